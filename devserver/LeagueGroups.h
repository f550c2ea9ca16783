#pragma once
#include <optional>
#include <string>

#include "devserver/ApiRouter.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

// The league tables of every division and group the group picker can ask for. The world holds one
// table a league type ("ll3", "sl2", "pd1"); a group of another division or number is that table's
// twin with its own club ids and names, every club marked with the league type and division asked for,
// and the own club only in its own group. Values in, values out.
class LeagueGroups {
public:
    struct Group {
        std::string type; // "ll", "sl" or "pd"
        int division = 0;
        int group = 0;
    };
    // The first ids of the twins: one block of a hundred a group.
    static constexpr std::int64_t kFirstTwinId = 6000000;

    // "division" ("sl4") and "group" ("3") as sent; nothing when either does not read.
    static std::optional<Group> GroupOf(const std::string& division, const std::string& group);
    // The world's table of a league type, as named in its variants.
    static std::string WorldDivisionOf(const std::string& type);
    // The reply for a group, from the world's table of its league type (worldGroup: that table's group).
    static platform::Json Table(const platform::Json& worldReply, int worldGroup, const Group& asked);
};

// "tournament/get-league": without "division" the world's reply; with it, the table of that division
// and group ("group" missing: 1). A division that does not read, an unknown league type or a group past
// the picker's count answers "unknown_league".
void RegisterLeagueGroupEndpoints(ApiRouter& router);

} // namespace Quorvela::DevServer
