#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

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
    // The group and table place (1 first) of a twin's club id; nothing for an id outside the twins.
    static std::optional<std::pair<Group, int>> TwinPlace(std::int64_t clubId);
    // "division" as the table's endpoint reads it ("sl4").
    static std::string DivisionName(const Group& group);
    // The world's table of a league type, as named in its variants.
    static std::string WorldDivisionOf(const std::string& type);
    // The reply for a group, from the world's table of its league type (worldGroup: that table's group).
    static platform::Json Table(const platform::Json& worldReply, int worldGroup, const Group& asked);

    // A group's whole season, matchday by matchday: each matchday every club of the table plays once,
    // and each two clubs meet once (the circle method, the own club at its centre, the home side taken in
    // turn, so every club plays at home in about half of its matches). The own club's matches are those
    // of `ownFixtures` in order, as far as they go; every other one is made from the own club's match of
    // its matchday (its date, type and season, a score when that one shows its score), its id from
    // idBase on, a hundred a matchday.
    static platform::Json Season(const platform::Json& tableClubs, const platform::Json& ownFixtures,
                                 std::int64_t ownClub, std::int64_t idBase);

    // The world's fixtures and players are those of the own group's clubs. A club of that table, by
    // id, paired with the club at its place in another group's table.
    static std::map<std::int64_t, platform::Json> ClubsByPlace(const platform::Json& ownTable,
                                                               const platform::Json& groupTable);
    // "data"."fixtures" of the own group retold for the clubs of another: each club by its place, the
    // match ids from idBase on, none of them to be played by the own club.
    static platform::Json Fixtures(const platform::Json& ownFixtures,
                                   const std::map<std::int64_t, platform::Json>& clubs, std::int64_t idBase);
    // The world's players of the own group as players of another group's clubs, their ids from idBase on.
    static std::vector<platform::Json> Players(const std::vector<platform::Json>& ownPlayers,
                                               const std::map<std::int64_t, platform::Json>& clubs,
                                               std::int64_t idBase);
};

// The own group's clubs paired with those of the group a request names ("division", "group"): nothing
// without "division" (the own league), the clubs of the table otherwise; an error reply when the
// table's endpoint refuses that group.
struct GroupClubs {
    std::optional<std::map<std::int64_t, platform::Json>> clubs;
    std::optional<Reply> error;
    // Ids for what the group's replies make, apart from every other group's: its players', and its
    // fixtures', a season of them a group.
    std::int64_t idBase = 0;
    std::int64_t fixtureIdBase = 0;
};
GroupClubs ClubsOfAskedGroup(const ApiRouter& router, const ApiRequest& request);

// The own group's season: its table's clubs, the sample club's matches as the world's
// "tournament/get-league-fixtures" lists them. Empty when the world holds either of them not.
platform::Json OwnLeagueSeason(const ApiRouter& router);

// "tournament/get-league": without "division" the world's reply; with it, the table of that division
// and group ("group" missing: 1). A division that does not read, an unknown league type or a group past
// the picker's count answers "unknown_league". "tournament/get-league-fixtures" answers the own group's
// season and follows the same division and group: that group's clubs play it, place for place.
void RegisterLeagueGroupEndpoints(ApiRouter& router);

} // namespace Quorvela::DevServer
