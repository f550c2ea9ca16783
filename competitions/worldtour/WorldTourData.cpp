/*
 * Turns the JSON of one region into a WorldTourData object in a single pass. The region's code and
 * timing come first, then its matches, then two counts derived from that list, and last the points
 * and the flags. One try block surrounds the whole pass, so this order decides what survives a
 * failure: fields read before it keep their values, later ones their defaults. The result is a
 * non-null pointer in either case.
 */
#include "competitions/worldtour/WorldTourData.h"

#include "core/DebugLog.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "platform/engine/Log.h"

#include <string>

namespace Quorvela {

std::shared_ptr<WorldTourData> WorldTourData::WorldTourDataFromToken(const platform::Json& token) {
    auto data = std::make_shared<WorldTourData>();
    try {
        JsonRead::Field(token, "region", data->regionCode);
        JsonRead::Field(token, "available_in", data->available_in);
        if (const platform::Json* matches = JsonRead::Present(token, "matches");
            matches && matches->is_array() && !matches->empty()) {
            for (const auto& element : JsonRead::Array(*matches, "matches")) {
                // The cap is tested before an element is read: a list of exactly 64 fills up
                // without a warning, and a 65th element logs it and ends the loop.
                if (data->tourFranchises.size() == kMostMatches) {
                    platform::Log::Warning("world tour: a region lists more than " +
                                           std::to_string(kMostMatches) + " matches; the rest are left out");
                    break;
                }
                WorldTourFranchise match;
                // An element without content still takes a place, so later matches keep their
                // position; its default "x-x" leaves it out of the played count.
                if (!JsonRead::HasContent(element)) {
                    data->tourFranchises.push_back(match);
                    continue;
                }
                if (const platform::Json* franchise = JsonRead::Present(element, "franchise"))
                    match.franchise = Franchise::FranchiseFromToken(*franchise);
                std::int64_t franchiseId = 0;
                // Read as 64 bits and then narrowed to int; a missing id leaves 0.
                if (JsonRead::Field(element, "franchise_id", franchiseId))
                    match.franchiseId = static_cast<int>(franchiseId);
                JsonRead::Field(element, "match_id", match.match_id);
                // Points are added up over the tour: each within a count's range, so no sum overflows.
                FieldInRange(JsonRead::View(element), "points", match.points, -kMostCount, kMostCount);
                JsonRead::Field(element, "result", match.resultOfMatch);
                data->tourFranchises.push_back(std::move(match));
            }
        }
        data->clubsCount = static_cast<int>(data->tourFranchises.size());
        // Results "2-1", "0-3" and "x-x" give clubsCount 3 and currentClub 2.
        data->currentClub = 0;
        for (const auto& match : data->tourFranchises)
            if (match.Played())
                ++data->currentClub;
        FieldInRange(JsonRead::View(token), "points", data->points, -kMostCount, kMostCount);
        JsonRead::Field(token, "active", data->active);
        JsonRead::Field(token, "done", data->done);
        JsonRead::Field(token, "claimed", data->claimed);
    } catch (const std::exception& failure) {
        // The failure may come in the middle of the list, before the count above was set. The
        // match being read then is not in the list, since a match is added once its fields are
        // done.
        data->clubsCount = static_cast<int>(data->tourFranchises.size());
        DebugLog::Log("a world-tour region stopped reading:", failure.what());
    }
    return data;
}

} // namespace Quorvela
