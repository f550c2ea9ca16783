/*
 * Keeps one JSON squad document per club in memory and edits it in place. Squad() is the way in
 * for reads and edits alike: on a club's first use it copies the sample and fits the copy to that
 * club. The editing methods check their texts before the first write, so a returned error key
 * means no position, tactic or role was changed. Tactics() and Players() answer with copies of
 * parts of the document.
 */
#include "devserver/SquadLineUps.h"

#include <array>
#include <fstream>
#include <string_view>

namespace Quorvela::DevServer {

namespace {
// Matched exactly, so "GK" is no slot. The array size must equal the number of names: spare
// elements would be empty views.
constexpr std::array<std::string_view, 27> kSlots = {
    "gk", "dl",  "dcl",  "dc",   "dcr", "dr",  "dml", "dmcl", "dmcr", "dmr",  "ml",   "mcl",  "mc",  "mcr",
    "mr", "oml", "omcl", "omcr", "omr", "fcl", "fc",  "fcr",  "sub1", "sub2", "sub3", "sub4", "sub5"};

// Takes digits only, so a sign, a space or an empty text gives nothing. At most 18 digits fit a
// 64-bit integer, which keeps std::stoll from throwing on overflow. Leading zeros are accepted:
// "007" is 7.
std::optional<std::int64_t> ParseId(const std::optional<std::string>& text) {
    if (!text || text->empty() || text->size() > 18 ||
        text->find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(*text);
}

// The pointer leads into the squad's own array, so writing through it changes the document; it
// holds only until players are added or removed. With duplicate ids the first entry wins.
platform::Json* FindPlayer(platform::Json& squad, std::int64_t id) {
    if (!squad.contains("players") || !squad["players"].is_array())
        return nullptr;
    // The type checks come before get(), so an entry without an integer id is passed over instead
    // of throwing.
    for (auto& player : squad["players"])
        if (player.is_object() && player.contains("id") && player["id"].is_number_integer() &&
            player["id"].get<std::int64_t>() == id)
            return &player;
    return nullptr;
}
} // namespace

// Writes `error` only on failure; the empty squad returned then still has both keys the other
// methods read.
platform::Json SquadLineUps::LoadSample(const std::string& worldDir, std::string& error) {
    const std::string path = worldDir + "/squads/sample.json";
    std::ifstream in(path);
    platform::Json empty = {{"players", platform::Json::array()}, {"tactics", platform::Json::object()}};
    if (!in) {
        error = "no sample squad at " + path;
        return empty;
    }
    // The last argument turns parse exceptions off: broken text comes back as a discarded value,
    // which the next check catches.
    auto doc = platform::Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("players") || !doc["players"].is_array()) {
        error = "the sample squad " + path + " is no object with a \"players\" array";
        return empty;
    }
    return doc;
}

bool SquadLineUps::IsLineUpPosition(const std::string& position) {
    // Move() uses the empty position to take a player off the pitch; SetFullLineUp() refuses it
    // separately.
    if (position.empty())
        return true;
    for (auto slot : kSlots)
        if (slot == position)
            return true;
    return false;
}

// The reference stays valid while other clubs are added, because std::map does not move its
// elements.
platform::Json& SquadLineUps::Squad(std::int64_t clubId) {
    auto it = squads_.find(clubId);
    if (it == squads_.end()) {
        // The sample is copied, never handed out, so edits of one club cannot reach clubs created
        // later.
        it = squads_.emplace(clubId, sample_).first;
        platform::Json& squad = it->second;
        // Done before the naming callback runs, so the callback already finds each player's club.
        for (auto& player : squad["players"])
            if (player.is_object())
                player["club_id"] = clubId;
        if (nameRobots_ && squad.contains("players"))
            nameRobots_(squad["players"], clubId);
        // JSON object keys are text: club 12 is looked up as "12". A club without an entry keeps
        // the sample's general "finals_info", if there is one.
        const std::string club = std::to_string(clubId);
        if (squad.contains("finals_info_by_club") && squad["finals_info_by_club"].is_object() &&
            squad["finals_info_by_club"].contains(club))
            squad["finals_info"] = squad["finals_info_by_club"][club];
        // Dropped from every copy, so a club's document does not carry the finals of other clubs.
        squad.erase("finals_info_by_club");
    }
    return it->second;
}

std::optional<std::string> SquadLineUps::Move(std::int64_t clubId,
                                              const std::optional<std::string>& player1Id,
                                              const std::optional<std::string>& player1Pos,
                                              const std::optional<std::string>& player2Id,
                                              const std::optional<std::string>& player2Pos) {
    platform::Json& squad = Squad(clubId);
    if (!player1Id || !player1Pos)
        return "missing_player";
    // The second player is optional, but only as a pair: an id without a position, or the reverse,
    // is refused.
    if (player2Id.has_value() != player2Pos.has_value())
        return "missing_player";
    auto id1 = ParseId(player1Id);
    // Both pointers stay good up to the writes because nothing is added to the array in between.
    // If both ids are the same, the second position is the one that remains.
    platform::Json* first = id1 ? FindPlayer(squad, *id1) : nullptr;
    platform::Json* second = nullptr;
    if (player2Id) {
        auto id2 = ParseId(player2Id);
        second = id2 ? FindPlayer(squad, *id2) : nullptr;
        if (!second)
            return "unknown_player";
    }
    if (!first)
        return "unknown_player";
    // Last check before the writes; moving a write above it would leave half a move behind on an
    // error.
    if (!IsLineUpPosition(*player1Pos) || (player2Pos && !IsLineUpPosition(*player2Pos)))
        return "unknown_position";
    (*first)["field_position"] = *player1Pos;
    if (second)
        (*second)["field_position"] = *player2Pos;
    return std::nullopt;
}

std::optional<std::string>
SquadLineUps::SetFullLineUp(std::int64_t clubId,
                            const std::vector<std::pair<std::string, std::string>>& fields) {
    platform::Json& squad = Squad(clubId);
    constexpr std::string_view prefix = "lineup[";
    // Collected first and applied only after every field has passed, so a bad last field leaves
    // the old line-up whole.
    std::map<std::int64_t, std::string> lineUp;
    for (const auto& [name, value] : fields) {
        // The shortest match is nine characters: "lineup[7]" has the seven of the prefix, one
        // digit and the bracket. "lineup[]" is skipped like any unrelated field.
        if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 2 || name.back() != ']')
            continue;
        const auto id = ParseId(name.substr(prefix.size(), name.size() - prefix.size() - 1));
        if (!id || !FindPlayer(squad, *id))
            return "unknown_player";
        if (value.empty() || !IsLineUpPosition(value))
            return "unknown_position";
        // A player listed twice keeps the later position.
        lineUp[*id] = value;
    }
    // With no matching fields the map is empty, and every player with an integer id leaves the
    // pitch.
    for (auto& player : squad["players"]) {
        if (!player.is_object() || !player.contains("id") || !player["id"].is_number_integer())
            continue;
        const auto listed = lineUp.find(player["id"].get<std::int64_t>());
        player["field_position"] = listed == lineUp.end() ? std::string() : listed->second;
    }
    return std::nullopt;
}

std::optional<std::string> SquadLineUps::SetTactic(std::int64_t clubId, const char* key,
                                                   const std::optional<std::string>& text, char highest,
                                                   const std::string& errorName) {
    if (!text || text->empty())
        return "missing_" + errorName;
    // Compares characters, so `highest` is a digit such as '7', not a number. "7" passes for
    // mentality, while "8" and "07" are refused.
    if (text->size() != 1 || (*text)[0] < '1' || (*text)[0] > highest)
        return "unknown_" + errorName;
    platform::Json& squad = Squad(clubId);
    if (!squad.contains("tactics") || !squad["tactics"].is_object())
        squad["tactics"] = platform::Json::object();
    // Stored as a number: '5' - '0' is 5.
    squad["tactics"][key] = (*text)[0] - '0';
    return std::nullopt;
}

std::optional<std::string> SquadLineUps::SetMentality(std::int64_t clubId,
                                                      const std::optional<std::string>& mentality) {
    return SetTactic(clubId, "mentality", mentality, '7', "mentality");
}

std::optional<std::string> SquadLineUps::SetAttackingStyle(std::int64_t clubId,
                                                           const std::optional<std::string>& style) {
    // The stored key and the name in the error keys differ here, so both are passed.
    return SetTactic(clubId, "playing_style", style, '6', "attacking_style");
}

std::optional<std::string> SquadLineUps::SetFocusSide(std::int64_t clubId,
                                                      const std::optional<std::string>& side) {
    return SetTactic(clubId, "focus_side", side, '4', "focus_side");
}

std::optional<std::string> SquadLineUps::SetRole(std::int64_t clubId, const char* key,
                                                 const std::optional<std::string>& playerId) {
    if (!playerId || playerId->empty())
        return "missing_player";
    platform::Json& squad = Squad(clubId);
    const auto id = ParseId(playerId);
    if (!id || !FindPlayer(squad, *id))
        return "unknown_player";
    if (!squad.contains("tactics") || !squad["tactics"].is_object())
        squad["tactics"] = platform::Json::object();
    // Stores the numeric player id under `key`, which is not checked here; the caller must pass a
    // proper role name.
    squad["tactics"][key] = *id;
    return std::nullopt;
}

platform::Json SquadLineUps::Tactics(std::int64_t clubId) {
    const platform::Json& squad = Squad(clubId);
    platform::Json data = {{"players", squad.value("players", platform::Json::array())},
                           {"tactics", squad.value("tactics", platform::Json::object())}};
    // The squad is const here, and indexing a const object by an absent key is undefined, hence
    // the test first.
    if (squad.contains("finals_info"))
        data["finals_info"] = squad["finals_info"];
    return data;
}

platform::Json SquadLineUps::Players(std::int64_t clubId) {
    const platform::Json& squad = Squad(clubId);
    return {{"players", squad.value("players", platform::Json::array())}, {"max_players", kMaxPlayers}};
}

} // namespace Quorvela::DevServer
