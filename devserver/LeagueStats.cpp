/*
 * Answers the league stats endpoint by ranking a list of player objects on one statistic and
 * cutting a page from the result. The handler takes the players from the world's reply, lets
 * ClubsOfAskedGroup refuse the request or move them to another group's clubs, and only then reads
 * the paging fields. The final list goes into a LeagueStats built for that one request, so nothing
 * is kept between calls.
 */
#include "devserver/LeagueStats.h"

#include "devserver/LeagueGroups.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr const char* kEndpoint = "tournament/get-league-stats";
// Enough for any page the client asks for, and no more than a reply should carry.
constexpr std::size_t kMaxLimit = 100;

// A missing or non-numeric statistic counts as 0, so such a player ranks level with a true 0
// instead of dropping out.
double ValueOf(const Json& player, const std::string& kind) {
    const char* key = kind == "rating" ? "avg_rating" : kind.c_str();
    if (!player.is_object() || !player.contains("stats") || !player["stats"].is_object())
        return 0;
    const Json& stats = player["stats"];
    return stats.contains(key) && stats[key].is_number() ? stats[key].get<double>() : 0;
}

// Only an absent field takes the fallback. Empty text, a sign, trailing characters ("10x") or an
// overflowing number give nothing, which the handler turns into an error.
std::optional<std::size_t> Whole(const std::optional<std::string>& text, std::size_t fallback) {
    if (!text)
        return fallback;
    std::size_t value = 0;
    const auto* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Json> LeagueStats::Page(const std::string& kind, std::size_t offset, std::size_t limit) const {
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
        return std::nullopt;
    // Sorting pointers leaves players_ untouched and copies only the players that reach the page.
    std::vector<const Json*> ranked;
    for (const auto& player : players_)
        ranked.push_back(&player);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Json* a, const Json* b) { return ValueOf(*a, kind) > ValueOf(*b, kind); });
    Json page = Json::array();
    // Offset 10 with limit 10 gives ranks 11 to 20; an offset past the end gives an empty array.
    for (std::size_t i = offset; i < ranked.size() && page.size() < limit; ++i)
        page.push_back(*ranked[i]);
    return page;
}

Json LeagueStats::Leaders(std::size_t limit) const {
    Json stats = Json::object();
    // Page has a value for every entry of kKinds, which the dereference relies on.
    for (const char* kind : kKinds)
        stats[kind] = *Page(kind, 0, limit);
    return stats;
}

void RegisterLeagueStatsEndpoints(ApiRouter& router) {
    // The router outlives its handlers.
    router.Register(kEndpoint, [&router](const ApiRequest& request) {
        const World::Found found = router.GetWorld().Find(request);
        std::vector<Json> players;
        if (found.reply && found.reply->is_object() && found.reply->contains("data") &&
            (*found.reply)["data"].is_object() && (*found.reply)["data"].contains("players") &&
            (*found.reply)["data"]["players"].is_array())
            players = (*found.reply)["data"]["players"].get<std::vector<Json>>();
        // Another division's or group's players: the world's, playing for that group's clubs.
        const GroupClubs group = ClubsOfAskedGroup(router, request);
        if (group.error)
            return *group.error;
        // Ids are given by list position before ranking, so they do not depend on the kind or page
        // asked for.
        if (group.clubs)
            players = LeagueGroups::Players(players, *group.clubs, group.idBase);
        const LeagueStats league(std::move(players));
        const auto offset = Whole(request.Field("offset"), 0);
        const auto limit = Whole(request.Field("limit"), 10);
        if (!offset || !limit)
            return Reply::ApiError(200, "invalid_paging");
        // A limit of 500 is cut to 100, not refused; 0 gives empty rankings.
        const std::size_t count = std::min(*limit, kMaxLimit);
        const auto kind = request.Field("stats_type");
        Json stats = Json::object();
        // The offset has no effect here, yet an unreadable one has already been refused above.
        if (!kind) {
            stats = league.Leaders(count);
        } else if (auto page = league.Page(*kind, *offset, count)) {
            stats[*kind] = std::move(*page);
        }
        return Reply::FromJson({{"data", {{"stats", stats}}}, {"error", nullptr}});
    });
}

} // namespace Quorvela::DevServer
