#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/SquadLineUps.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace Quorvela::DevServer {

// Every club that a competition lists is a club of the world: the league tables of every division and
// group, the cup's and the champions league's brackets and groups, the fixtures. The directory holds a
// record of each club the world's replies list, made on the pattern of the directory's first other club
// with what the replies say of it (its name, manager, kit and league record); a club of a twin group is
// made the same way from its group's table when it is asked for. Each of these clubs fields robots named
// after it, so its star is its own. Values in, values out.
class WorldClubs {
public:
    // The clubs of the world's replies under replies/tournament, the club fixtures and the sample
    // accounts' logins, as listed objects (an "id", a "name", and a "manager_name" or "franchise_id"),
    // the league tables first.
    static std::vector<platform::Json> Listed(const std::filesystem::path& worldDir);
    // A directory record for a listed club; `table` names the league it was listed in ("ll3"), if any.
    static platform::Json Record(const platform::Json& pattern, const platform::Json& listed,
                                 const std::string& table);
    // Adds a record for every listed club the directory lacks; answers the ids of the clubs whose
    // robots carry names of their own: every club of the directory that no sample account plays.
    static std::set<std::int64_t> AddListed(platform::Json& directory, const std::filesystem::path& worldDir);
    // Adds a record for each of the clubs (listed objects) the directory lacks, its "rank" its world rank:
    // the sample friends, whose list shows that rank.
    static void AddRanked(platform::Json& directory, const platform::Json& clubs);
    // A club record as a friends list shows it: its "rank" is its world rank.
    static platform::Json AsFriend(platform::Json record);
    // The directory's record of a club, or the record of a twin group's club from that group's table
    // (asked of the router's league endpoint); nothing for any other id.
    static std::optional<platform::Json> Find(const ApiRouter& router, const platform::Json& directory,
                                              std::int64_t clubId);
    // Every reply that shows a side of one of these clubs with its players under the club's own name
    // (a match's "clubs") names them as the club's squad names its robots, so two sides never field the
    // same names. A side under another name (the tutorial's made-up match) is left as it is.
    static void NameRobotsInReplies(ApiRouter& router, const platform::Json& directory,
                                    const std::set<std::int64_t>& clubs);
    // Names a club's copy of the sample squad after the club: every robot a name of its own, none of
    // them the sample squad's.
    static void NameRobots(platform::Json& players, std::int64_t clubId);
    // As the server wires them: the ranked clubs (the sample friends), then every listed club, join the
    // directory, and the squads of the named clubs and of twin groups' clubs name their robots after
    // their club. Answers the named clubs.
    static std::set<std::int64_t> Join(platform::Json& directory, SquadLineUps& squads,
                                       const std::filesystem::path& worldDir);
};

} // namespace Quorvela::DevServer
