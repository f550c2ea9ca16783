#pragma once
#include <optional>
#include <string>
#include <vector>

#include "devserver/ApiRouter.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

// The player rankings of the sample league: the world's players ("data"."players" of
// "tournament/get-league-stats") ranked by goals, assists or average rating, best first (ties keep the
// world's order). Values in, values out.
class LeagueStats {
public:
    static constexpr const char* kKinds[] = {"goals", "assists", "rating"};

    explicit LeagueStats(std::vector<platform::Json> players) : players_(std::move(players)) {}

    // The ranking of one kind from offset, at most limit players; nothing for an unknown kind.
    std::optional<platform::Json> Page(const std::string& kind, std::size_t offset, std::size_t limit) const;
    // The first limit players of every kind, keyed by kind.
    platform::Json Leaders(std::size_t limit) const;

private:
    std::vector<platform::Json> players_;
};

// "tournament/get-league-stats": with "stats_type", "offset" and "limit" one page of that ranking
// ({"stats": {<kind>: [...]}}); with "limit" alone the leaders of every kind. An unknown kind answers an
// empty "stats"; paging fields that are no whole numbers answer the error "invalid_paging". With
// "division" and "group" the players are those of that group's clubs (as "tournament/get-league" names
// them); a group the table refuses is refused the same way.
void RegisterLeagueStatsEndpoints(ApiRouter& router);

} // namespace Quorvela::DevServer
