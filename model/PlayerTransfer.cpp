/*
 * Turns a JSON array of seasons into rows held by a container of the same class. Both overloads
 * end in the same loop, which reads each element into a fresh row and appends that row after its
 * last field. The returning overload hands back a container even when nothing could be read.
 */
#include "model/PlayerTransfer.h"

#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {

std::shared_ptr<PlayerTransfer> PlayerTransfer::TransferFromToken(const platform::Json& token) {
    auto container = std::make_shared<PlayerTransfer>();
    TransferFromToken(token, *container);
    return container;
}

void PlayerTransfer::TransferFromToken(const platform::Json& token, PlayerTransfer& container) {
    // Done before the guarded part, so a reused container loses its old rows even when the new
    // token cannot be read.
    container.transferList.clear();
    RecordParsing::Guarded("Construct player error ", ParseFailureLog::DeviceLog, [&] {
        for (const auto& element : JsonRead::Array(token, "transfers")) {
            auto row = std::make_shared<PlayerTransfer>();
            // Without this member the club pointer stays null. The id and name below are read from
            // the row itself and do not depend on it.
            if (JsonRead::Has(element, "club"))
                row->club = Club::ClubFromToken(*JsonRead::Member(element, "club"));
            JsonRead::Field(element, "season", row->season);
            JsonRead::Field(element, "club_id", row->club_id);
            JsonRead::Field(element, "goals", row->goals);
            JsonRead::Field(element, "assists", row->assists);
            JsonRead::Field(element, "cards", row->cards);
            JsonRead::Field(element, "mom", row->mom);
            JsonRead::Field(element, "rating", row->rating);
            JsonRead::Field(element, "avg_rating", row->avg_rating);
            JsonRead::Field(element, "matches", row->matches);
            JsonRead::Field(element, "type", row->type);
            JsonRead::Field(element, "group", row->group);
            JsonRead::Field(element, "division", row->division);
            JsonRead::Field(element, "transfer_price", row->transfer_price);
            JsonRead::Field(element, "drop_per_second", row->drop_per_second);
            JsonRead::Field(element, "club_name", row->clubName);
            // Appending last keeps half-read rows out of the list. If the third of five elements
            // fails, the list holds two rows and the last two elements are not read.
            container.transferList.push_back(row);
        }
    });
}

} // namespace Quorvela
