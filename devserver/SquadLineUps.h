#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvela::DevServer {

// The line-ups of the clubs for the server's run. Every club starts with the world's sample squad
// (world/squads/sample.json: {"players": [...], "tactics": {...}, "finals_info": {...},
// "finals_info_by_club": {"<club id>": {...}}}, the last giving some clubs finals of their own); a move
// changes only that club's copy. Values in, values out: the transport is elsewhere.
class SquadLineUps {
public:
    explicit SquadLineUps(platform::Json sample) : sample_(std::move(sample)) {}
    // The sample squad of a world folder; an empty squad (and the reason) when the file is missing or
    // broken.
    static platform::Json LoadSample(const std::string& worldDir, std::string& error);

    // Called on each new copy's players with its club, before anyone sees it: some clubs name their
    // robots their own way.
    void NameRobotsWith(std::function<void(platform::Json& players, std::int64_t clubId)> name) {
        nameRobots_ = std::move(name);
    }
    // The club's squad document (created from the sample on first use).
    platform::Json& Squad(std::int64_t clubId);
    // Moves one or two players: "player1_id" with "player1_pos", and optionally "player2_id" with
    // "player2_pos". A position is a slot's lower-case name or "" (off the pitch). Answers the error key
    // ("unknown_player", "unknown_position", "missing_player") or nothing when the move was applied;
    // nothing changes on an error.
    std::optional<std::string> Move(std::int64_t clubId, const std::optional<std::string>& player1Id,
                                    const std::optional<std::string>& player1Pos,
                                    const std::optional<std::string>& player2Id,
                                    const std::optional<std::string>& player2Pos);
    // Replaces the whole line-up from form fields "lineup[<id>]" = position (a slot's lower-case name):
    // the listed players take their positions and every other player leaves the pitch. Other fields are
    // not looked at. Answers the error key ("unknown_player", "unknown_position") or nothing when the
    // line-up was stored; nothing changes on an error.
    std::optional<std::string> SetFullLineUp(std::int64_t clubId,
                                             const std::vector<std::pair<std::string, std::string>>& fields);
    // Sets the club's "mentality" (in its "tactics") from a decimal text 1 to 7. Answers the error key
    // ("missing_mentality", "unknown_mentality") or nothing when it was stored; nothing changes on an
    // error.
    std::optional<std::string> SetMentality(std::int64_t clubId, const std::optional<std::string>& mentality);
    // The same for "playing_style" (1 to 6, errors "missing_attacking_style", "unknown_attacking_style")
    // and "focus_side" (1 to 4, errors "missing_focus_side", "unknown_focus_side").
    std::optional<std::string> SetAttackingStyle(std::int64_t clubId,
                                                 const std::optional<std::string>& style);
    std::optional<std::string> SetFocusSide(std::int64_t clubId, const std::optional<std::string>& side);
    // Names a squad player from "player_id" as the holder of a role of the club's "tactics" ("captain",
    // "freekick", "corners" or "penalty"). Answers the error key ("missing_player", "unknown_player") or
    // nothing when it was stored; nothing changes on an error.
    std::optional<std::string> SetRole(std::int64_t clubId, const char* key,
                                       const std::optional<std::string>& playerId);
    // The "data" of "tactics/get-tactics".
    platform::Json Tactics(std::int64_t clubId);
    // The "data" of "player/get-players": the club's players and its number of squad slots.
    platform::Json Players(std::int64_t clubId);

    // Every club's number of squad slots: room for a few more robots than the sample squad holds, so
    // the squad screens show free slots.
    static constexpr int kMaxPlayers = 24;

    // Whether a text names a slot of a line-up ("gk" ... "fcr", "sub1" ... "sub5") or is empty.
    static bool IsLineUpPosition(const std::string& position);

private:
    // Stores a one-digit value from 1 to highest as the tactics key; the error key or nothing.
    std::optional<std::string> SetTactic(std::int64_t clubId, const char* key,
                                         const std::optional<std::string>& text, char highest,
                                         const std::string& errorName);

    platform::Json sample_;
    std::map<std::int64_t, platform::Json> squads_;
    std::function<void(platform::Json& players, std::int64_t clubId)> nameRobots_;
};

} // namespace Quorvela::DevServer
