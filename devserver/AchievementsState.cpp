/*
 * Builds achievement lists from one fixed table and lays each club's own history over it. The
 * table never changes; what differs between clubs is which types they have claimed and whether
 * they have read their own list yet. Claim records the time and pays through ClubStock, and the
 * next List shows the entry as claimed. The endpoints at the end turn request fields into
 * arguments and hold the state by reference, so it must outlive the router.
 */
#include "devserver/AchievementsState.h"

#include "devserver/PlayerCardEndpoints.h"

#include <cstdlib>
#include <utility>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// The numbers are written by hand and not derived from each other: progress is the percentage of
// current in goal (12 of 30 is 40), so change them together. claimable is only the starting state,
// since a recorded claim overrides it.
struct Sample {
    const char* type;
    int current, goal, reached, maxLevel, next, progress, rarity;
    bool claimable;
};

// The claimable ones reach their goal; the finished one has no next level.
const Sample kSamples[] = {
    {"play_ball", 50, 50, 2, 3, 3, 100, 2, true}, {"powerhouse", 25, 25, 1, 3, 2, 100, 1, true},
    {"devotion", 12, 30, 1, 3, 2, 40, 1, false},  {"entrepreneur", 3, 10, 0, 3, 1, 30, 0, false},
    {"up_rising", 0, 1, 0, 1, 1, 0, 2, false},    {"champion", 1, 1, 1, 1, 0, 100, 3, false},
};

} // namespace

Json AchievementsState::List(std::int64_t club, bool own) const {
    Json list = Json::array();
    // Looks the club up without adding it, as this method is const; a club without claims simply
    // has no entry.
    const auto claims = claimed_.find(club);
    int complete = 0;
    for (const Sample& sample : kSamples) {
        Json element = {{"type", sample.type},
                        {"current_value", sample.current},
                        {"goal_value", sample.goal},
                        {"reached_level", sample.reached},
                        {"current_level", sample.reached},
                        {"max_level", sample.maxLevel},
                        {"next", sample.next},
                        {"progress", sample.progress},
                        {"gift_rarity", sample.rarity},
                        {"claimed_level", 0}};
        if (std::string(sample.type) == "up_rising") {
            element["league_type"] = "sl";
            element["league_division"] = 2;
        }
        const bool claimed = claims != claimed_.end() && claims->second.contains(sample.type);
        if (claimed || std::string(sample.type) == "champion") {
            // "champion" counts as finished without a claim, so it has no recorded time and shows
            // a fixed one. This makes complete 1 for a new club and 3 once both claimable ones are
            // claimed.
            element["claimed_time"] = claimed ? claims->second.at(sample.type) : 1767225600;
            element["claimed_level"] = sample.reached;
            ++complete;
        }
        if (own) {
            element["claimable"] = sample.claimable && !claimed;
            if (std::string(sample.type) == "powerhouse" && !popped_.contains(club))
                element["pop"] = true;
        }
        list.push_back(std::move(element));
    }
    return {{"achievements", std::move(list)},
            {"total", static_cast<int>(std::size(kSamples))},
            {"complete", complete},
            {"club", {{"id", club}, {"league_type", "ll"}, {"league_division", 1}, {"entered_league", true}}},
            {"season_day", kSeasonDay}};
}

AchievementsState::Result AchievementsState::Get(std::int64_t club, std::int64_t requested, std::int64_t) {
    const bool own = requested == 0 || requested == club;
    // The list is built before the club is marked as popped; the other way round "pop" would never
    // be sent. Reading another club's list marks nothing.
    Result result{List(own ? club : requested, own), std::nullopt};
    if (own)
        popped_.insert(club);
    return result;
}

AchievementsState::Result AchievementsState::Claim(std::int64_t club, const std::optional<std::string>& type,
                                                   std::int64_t now) {
    const Sample* found = nullptr;
    for (const Sample& sample : kSamples)
        if (type && *type == sample.type)
            found = &sample;
    if (!found)
        return {Json(nullptr), "unknown_achievement"};
    // Once a type is in claimed_ it is refused here, so each one pays a club a single time. Both
    // error returns come before the payment.
    if (!found->claimable || claimed_[club].contains(found->type))
        return {Json(nullptr), "not_claimable"};
    claimed_[club][found->type] = now;
    stock_.Pay(club, kClaimCredits);
    return {Json{{"rewards", Json::array({Json{{"type", "credits"}, {"amount", kClaimCredits}}})}},
            std::nullopt};
}

void RegisterAchievementsEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                   AchievementsState& achievements, std::function<std::int64_t()> now) {
    auto add = [&router, &login, &stock](const std::string& endpoint, ClubOperation operation) {
        RegisterClubEndpoint(router, login, stock, endpoint, std::move(operation));
    };
    add("club/get-achievements", [&achievements, now](std::int64_t club, const ApiRequest& r) {
        // A missing club_id, or text that does not start with a number, becomes 0 and so means the
        // caller's own club.
        const auto requested = r.Field("club_id");
        return achievements.Get(club, requested ? std::strtoll(requested->c_str(), nullptr, 10) : 0, now());
    });
    add("club/claim-achievement", [&achievements, now](std::int64_t club, const ApiRequest& r) {
        return achievements.Claim(club, r.Field("type"), now());
    });
}

} // namespace Quorvela::DevServer
