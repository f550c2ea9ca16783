/*
 * Holds a stadium per club and moves its builds forward without a timer. Of() creates the fixed
 * starting stadium, and Get() and Upgrade() both call Settle() first, so ended builds are counted
 * before anything is read or checked. Upgrade() pays through ClubStock and only notes an end time;
 * the level rises in a later Settle(). The endpoints at the end supply the club and the current
 * time.
 */
#include "devserver/StadiumState.h"

#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>
#include <utility>

namespace Quorvela::DevServer {

using platform::Json;

StadiumState::Club& StadiumState::Of(std::int64_t id) {
    // try_emplace reports whether the club is new; only then are the starting values filled in, so
    // later calls keep the progress.
    auto [at, made] = clubs_.try_emplace(id);
    if (!made)
        return at->second;
    Club& club = at->second;
    // Starting totals in their own right, not summed from the facility levels below. Only levels
    // finished later add to them.
    club.boosts = {{"match_revenue", 4.5f},
                   {"home_advantage", 2.0f},
                   {"sponsor_revenue", 3.0f},
                   {"repair_discount", 1.0f}};
    club.facilities = {
        {.key = "seats", .level = 3, .maxLevel = 10, .boosts = {{"match_revenue", 1.5f}}},
        {.key = "food",
         .level = 2,
         .maxLevel = 10,
         .boosts = {{"match_revenue", 0.75f}, {"sponsor_revenue", 0.5f}}},
        {.key = "toilets", .level = 1, .maxLevel = 10, .boosts = {{"home_advantage", 0.5f}}},
        {.key = "parking",
         .level = 4,
         .maxLevel = 10,
         .boosts = {{"match_revenue", 0.5f}, {"home_advantage", 0.25f}}},
        {.key = "merchandise", .level = 5, .maxLevel = 10, .boosts = {{"sponsor_revenue", 1.0f}}},
        {.key = "vipbooth",
         .level = 1,
         .maxLevel = 10,
         .boosts = {{"sponsor_revenue", 1.25f}, {"match_revenue", 0.5f}, {"home_advantage", 0.25f}}},
        {.key = "pitch", .level = 6, .maxLevel = 10, .boosts = {{"home_advantage", 1.0f}}},
        {.key = "roof",
         .level = 0,
         .maxLevel = 10,
         .boosts = {{"home_advantage", 0.75f}, {"repair_discount", 0.25f}}},
        {.key = "floodlight", .level = 10, .maxLevel = 10, .boosts = {{"sponsor_revenue", 0.5f}}},
        {.key = "repaircenter",
         .level = 0,
         .maxLevel = 10,
         .minLevel = 3,
         .boosts = {{"repair_discount", 2.0f}}},
    };
    return club;
}

// The price of the next level, taken from the current one: level 0 costs 400, level 3 costs 400 +
// 600 = 1000.
std::int64_t StadiumState::Price(const Facility& facility) {
    return 400 + 200 * static_cast<std::int64_t>(facility.level);
}

void StadiumState::Settle(Club& club, std::int64_t now) {
    for (auto& facility : club.facilities) {
        // A build ending exactly at `now` counts as finished.
        if (facility.buildEnds == 0 || facility.buildEnds > now)
            continue;
        // Clearing the end time makes the build count once; a second call at the same time finds
        // nothing to add.
        facility.buildEnds = 0;
        ++facility.level;
        for (const auto& [kind, gain] : facility.boosts)
            club.boosts[kind] += gain;
    }
}

StadiumState::Result StadiumState::Get(std::int64_t id, std::int64_t now) {
    Club& club = Of(id);
    Settle(club, now);
    Json facilities = Json::object();
    for (const auto& facility : club.facilities) {
        Json entry{{"level", facility.level}, {"min_level", facility.minLevel}};
        const bool locked = club.level < facility.minLevel;
        const bool atMax = facility.level >= facility.maxLevel;
        const bool building = facility.buildEnds != 0;
        // Looks at this facility alone. The balance and a build elsewhere are checked in
        // Upgrade().
        entry["can_upgrade"] = !locked && !atMax && !building;
        if (!atMax) {
            Json next = Json::object();
            // These are the gains of one more level, not the new totals: 1.5 for the seats'
            // "match_revenue".
            for (const auto& [kind, gain] : facility.boosts)
                next[kind] = gain;
            entry["next_level"] = next;
        }
        // Settle() has removed every end time up to `now`, so the seconds left are at least 1
        // here. A price is given only when the facility could be upgraded.
        if (building)
            entry["upgrade_finished"] = facility.buildEnds - now;
        else if (locked || atMax)
            entry["upgrade_finished"] = 0;
        else
            entry["upgrade_cost"] = Price(facility);
        facilities[facility.key] = entry;
    }
    Json boosts = Json::object();
    for (const auto& [kind, value] : club.boosts)
        boosts[kind] = value;
    return {Json{{"stadium", {{"level", club.level}, {"boosts", boosts}, {"facilities", facilities}}}}, {}};
}

StadiumState::Result StadiumState::Upgrade(std::int64_t id, const std::optional<std::string>& key,
                                           std::int64_t now) {
    Club& club = Of(id);
    // Must come before the checks: an ended build would otherwise still block the next one, and
    // the price would be that of the old level.
    Settle(club, now);
    // A missing key matches no facility and so ends as "unknown_facility".
    auto facility = std::find_if(club.facilities.begin(), club.facilities.end(),
                                 [&](const Facility& f) { return key && f.key == *key; });
    if (facility == club.facilities.end())
        return {nullptr, "unknown_facility"};
    if (club.level < facility->minLevel)
        return {nullptr, "facility_locked"};
    if (facility->level >= facility->maxLevel)
        return {nullptr, "max_level"};
    // Looks through all facilities, since one build blocks the whole stadium.
    if (std::any_of(club.facilities.begin(), club.facilities.end(),
                    [](const Facility& f) { return f.buildEnds != 0; }))
        return {nullptr, "already_building"};
    // Spending comes after every other check, so a refused upgrade costs nothing.
    if (!stock_.Spend(id, Price(*facility)))
        return {nullptr, "not_enough_credits"};
    facility->buildEnds = now + kBuildSeconds;
    return {Json{{"upgrade_finished", kBuildSeconds}}, {}};
}

void RegisterStadiumEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, StadiumState& stadium,
                              std::function<std::int64_t()> now) {
    // The stadium is captured by reference in the handlers below and must outlive the router's use
    // of them; the clock is copied.
    auto add = [&router, &login, &stock](const std::string& endpoint, ClubOperation operation) {
        RegisterClubEndpoint(router, login, stock, endpoint, std::move(operation));
    };
    add("club/get-stadium",
        [&stadium, now](std::int64_t club, const ApiRequest&) { return stadium.Get(club, now()); });
    // Both names run the same operation on the same state, so a tutorial upgrade is paid for and
    // built like any other.
    for (const char* endpoint : {"club/upgrade-facility", "tutorial/upgrade-facility"})
        add(endpoint, [&stadium, now](std::int64_t club, const ApiRequest& r) {
            return stadium.Upgrade(club, r.Field("facility_name"), now());
        });
}

} // namespace Quorvela::DevServer
