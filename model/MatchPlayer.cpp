/*
 * Reads match players and converts pitch slots between enum, wire text and member name. Both
 * directions of the conversion rest on one name table, and the reader runs the base Player filler
 * before it adds the two slots.
 */
#include "model/MatchPlayer.h"

#include "core/JsonRead.h"
#include "model/MemberName.h"
#include "model/RecordParsing.h"

#include <array>

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

// Indexed by enum value: entry 1 is "GK", entry 31 "NONE", and entry 0 is empty because no member
// has that value. A new slot needs its name at the same index.
constexpr std::array<std::string_view, 32> kPositionNames = {
    "",    "GK", "DL",  "DCL",  "DC",   "DCR",  "DR",   "DML",  "DMCL",   "DMC",  "DMCR",
    "DMR", "ML", "MCL", "MC",   "MCR",  "MR",   "OML",  "OMCL", "OMC",    "OMCR", "OMR",
    "FCL", "FC", "FCR", "SUB1", "SUB2", "SUB3", "SUB4", "SUB5", "SUBOUT", "NONE"};

using FieldPositions = MatchPlayer::FieldPositions;

FieldPositions ReadPosition(JsonValue value, std::string_view key) {
    return MatchPlayer::ParseFieldPosition(JsonRead::As<std::string>(value, key));
}
} // namespace

// The list is allocated up front, so moments can be appended without a null test.
MatchPlayer::MatchPlayer() : matchEvents(std::make_shared<std::vector<MatchIcon>>()) {}

std::string_view MatchPlayer::FieldPositionName(FieldPositions position) {
    const auto value = static_cast<std::size_t>(position);
    // A negative value becomes a huge unsigned one, so this single comparison covers both ends.
    return value < kPositionNames.size() ? kPositionNames[value] : std::string_view();
}

FieldPositions MatchPlayer::ParseFieldPosition(std::string_view text) {
    auto position = MemberName::Parse<FieldPositions>(MemberName::Upper(text), kPositionNames);
    if (position == FieldPositions::OMC)
        return FieldPositions::OMCL;
    if (position == FieldPositions::DMC)
        return FieldPositions::DMCL;
    // Turning 0 into NONE keeps 0 as the mark of a key that was not sent. "omc" gives OMCL (18),
    // and an unknown text gives NONE (31).
    return static_cast<int>(position) == 0 ? FieldPositions::NONE : position;
}

std::string MatchPlayer::FieldPositionText(FieldPositions position) {
    if (position == FieldPositions::NONE)
        return {};
    std::string text(FieldPositionName(position));
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::shared_ptr<MatchPlayer> MatchPlayer::PlayerFromToken(JsonValue token) {
    auto player = std::make_shared<MatchPlayer>();
    Player::PlayerFromJTokenConstructor(token, *player);
    if (const std::optional<JsonValue> position = JsonRead::Member(token, "field_position"))
        player->fieldPositionEnum = ReadPosition(*position, "field_position");
    if (const std::optional<JsonValue> position = JsonRead::Member(token, "match_position"))
        player->matchPositionEnum = ReadPosition(*position, "match_position");
    return player;
}

std::vector<std::shared_ptr<MatchPlayer>> MatchPlayer::PlayersFromToken(JsonValue token) {
    return RecordParsing::ListFromArray<MatchPlayer>(token, [](JsonValue e) { return PlayerFromToken(e); });
}

bool MatchPlayer::IsSub(bool matchPos) const {
    int position = static_cast<int>(matchPos ? matchPositionEnum : fieldPositionEnum);
    // Relies on SUB1 to SUB5 being consecutive (25 to 29); SUBOUT (30) is not a substitute here.
    return position >= static_cast<int>(FieldPositions::SUB1) &&
           position <= static_cast<int>(FieldPositions::SUB5);
}

} // namespace Quorvela
