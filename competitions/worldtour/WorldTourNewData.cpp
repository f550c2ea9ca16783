/*
 * Reads the new world tour's reply into plain values and works out from them what the screen
 * should do next. The helpers at the top confine a failure to one key, so the reading of a reply
 * goes on past a bad value. The reply as a whole goes through WorldTourNewData::Read, its match
 * list through WorldTourRow::Read and a single match through WorldTourSlot::Read. The functions at
 * the end take plain numbers and texts, touch no shared state and so can be called in any order.
 */
#include "competitions/worldtour/WorldTourNewData.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"

#include "platform/engine/Log.h"

#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

// Reads one guarded key; an unreadable value is logged and leaves the field as it was.
template <class T> bool Take(const Json& object, const char* key, T& field) {
    // The exception ends here, so a bad value costs its own key and the caller moves on to the
    // next. False means the field was not filled.
    try {
        return JsonRead::Field(object, key, field);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("world tour: ") + failure.what());
        return false;
    }
}

// Keeps a missing value apart from a zero one: a key holding 0 gives 0, while a missing or
// unreadable key gives nullopt.
template <class T> std::optional<T> Optional(const Json& object, const char* key) {
    T value{};
    if (Take(object, key, value))
        return value;
    return std::nullopt;
}

// A count the page adds, subtracts and animates (points, tickets): within a count's range, so no sum of
// two overflows and every one is exact as a tween's float.
bool TakeCount(const Json& object, const char* key, int& field) {
    try {
        return FieldInRange(JsonRead::View(object), key, field, -kMostCount, kMostCount);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("world tour: ") + failure.what());
        return false;
    }
}

// The counterpart of Optional for counts, so a number outside the count range also ends as
// nullopt.
std::optional<int> OptionalCount(const Json& object, const char* key) {
    int value = 0;
    if (TakeCount(object, key, value))
        return value;
    return std::nullopt;
}

// An empty array fails the test too, which leaves the default empty array in place in the reader
// below.
bool HasElements(const Json* value) {
    return value && value->is_array() && !value->empty();
}

} // namespace

// A text other than these two counts as entered, which is also the default when the key is
// missing.
WorldTourNewData::LeagueStatus WorldTourNewData::StatusOf(const std::string& text) {
    if (text == "not_entered")
        return LeagueStatus::NOT_ENTERED;
    if (text == "pending")
        return LeagueStatus::PENDING;
    return LeagueStatus::ENTERED;
}

WorldTourNewData WorldTourNewData::Read(const Json& reply) {
    WorldTourNewData read;
    if (!reply.is_object())
        return read;
    // The error stands beside "data", not in it, so it is read before the return below; a reply
    // with an error and no data still reports noMatches.
    if (const Json* error = JsonRead::Present(reply, "error"))
        read.noMatches = JsonRead::TextOf(*error) == "no_matches";
    const Json* data = JsonRead::Present(reply, "data");
    if (!data || !data->is_object())
        return read;
    read.hasData = true;
    const auto tickets = OptionalCount(*data, "tickets");
    const auto ticketsMax = OptionalCount(*data, "tickets_max");
    if (tickets && ticketsMax) {
        read.tickets = tickets;
        read.ticketsMax = ticketsMax;
    }
    TakeCount(*data, "wt_amount", read.introAmount);
    if (const auto status = Optional<std::string>(*data, "league_status"))
        read.leagueStatus = StatusOf(*status);
    read.pointsTotal = OptionalCount(*data, "points_total");
    TakeCount(*data, "points_season", read.pointsSeason);
    read.nextTicketIn = Optional<std::int64_t>(*data, "next_ticket_in");
    if (const Json* rewards = JsonRead::Present(*data, "lifetime_rewards"); HasElements(rewards))
        read.lifetimeRewards = *rewards;
    if (const Json* rewards = JsonRead::Present(*data, "season_rewards"); HasElements(rewards))
        read.seasonRewards = *rewards;

    if (const Json* tour = JsonRead::Present(*data, "tour"); tour && tour->is_object() && !tour->empty()) {
        read.hasTour = true;
        bool complete = false;
        // The bonus is read for a complete tour alone; for a running one bonusPoints stays 0 even
        // if the key is there.
        if (Take(*tour, "is_complete", complete) && complete) {
            read.isComplete = true;
            read.tourIsComplete = true;
            TakeCount(*tour, "bonus_points", read.bonusPoints);
        }
        Take(*tour, "number", read.tourNumber);
        read.startIn = Optional<std::int64_t>(*tour, "start_in");
        // Presence is tested, not the value: a "start_in" of 0 marks the tour complete as well,
        // while isComplete stays as it was.
        if (read.startIn)
            read.tourIsComplete = true;
        Take(*tour, "next_region", read.nextRegion);
        // This needs next_region to be read already, because that name stands in for a missing
        // region.
        if (!Take(*tour, "region", read.region))
            read.region = read.nextRegion;
        // Unlike the rewards, an empty list counts here: hasMatches becomes true with no elements
        // in matches.
        if (const Json* matches = JsonRead::Present(*tour, "matches"); matches && matches->is_array()) {
            read.hasMatches = true;
            read.matches = *matches;
        }
    }
    if (const Json* campaign = JsonRead::Present(*data, "campaign");
        campaign && campaign->is_object() && !campaign->empty()) {
        read.hasCampaign = true;
        Take(*campaign, "expires_in", read.campaignExpiresIn);
        Take(*campaign, "multiplier", read.campaignMultiplier);
    }
    return read;
}

// Three matches, the first two with results and the texts "win" and "draw" and the third without a
// result, give nextMatch 2 and lastOutcome "draw".
WorldTourRow WorldTourRow::Read(const Json& matches) {
    WorldTourRow row;
    if (!matches.is_array())
        return row;
    // An element that is not an object counts as not played, so the loop below never reads a key
    // from one.
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (!matches[i].is_object() || !JsonRead::Present(matches[i], "result")) {
            row.nextMatch = static_cast<int>(i);
            break;
        }
    const std::size_t end = row.nextMatch < 0 ? matches.size() : static_cast<std::size_t>(row.nextMatch);
    // Later matches overwrite earlier ones, and one without a text leaves the earlier outcome
    // standing.
    for (std::size_t i = 0; i < end; ++i) {
        const auto outcome = Optional<std::string>(matches[i], "result_text");
        if (outcome && JsonRead::Present(matches[i], "result"))
            row.lastOutcome = *outcome;
    }
    return row;
}

// What is not an object gives an empty slot with the score "x-x". Otherwise each key stands alone,
// so a bad club name does not cost the points.
WorldTourSlot WorldTourSlot::Read(const Json& match) {
    WorldTourSlot slot;
    if (!match.is_object())
        return slot;
    slot.matchId = Optional<std::int64_t>(match, "match_id");
    Take(match, "result", slot.score);
    Take(match, "result_text", slot.outcome);
    slot.points = Optional<int>(match, "points");
    if (const Json* club = JsonRead::Present(match, "club"); club && club->is_object()) {
        slot.franchiseId = Optional<std::int64_t>(*club, "franchise_id");
        Take(*club, "name", slot.clubName);
        Take(*club, "manager_name", slot.managerName);
    }
    return slot;
}

// A changed total goes first: difference 3 gives GAIN even for a finished tour. With difference 0
// a finished tour gives TRAVEL whatever the bonus is, and a running one gives GAIN for a bonus of
// 5 and SHOW_TOTAL for 0.
WorldTourNext WorldTourNextState(int pointDifference, int bonusPoints, bool tourIsComplete) {
    if (pointDifference != 0)
        return WorldTourNext::GAIN;
    if (bonusPoints != 0)
        return tourIsComplete ? WorldTourNext::TRAVEL : WorldTourNext::GAIN;
    return tourIsComplete ? WorldTourNext::TRAVEL : WorldTourNext::SHOW_TOTAL;
}

// Returning the total itself makes the difference between the two figures zero, so no gain comes
// out of it.
int WorldTourPointsAtLastVisit(int pointsTotal, bool tourStarted, bool firstWorldTour, int stored) {
    // The stored figure can be edited on the device: one outside a count's range counts as no visit.
    if (tourStarted || firstWorldTour || stored < -kMostCount || stored > kMostCount)
        return pointsTotal;
    return stored;
}

// A finished tour with "win", difference 3 and bonus 5 gives the victory line with 3, then the
// bonus line with 5. An outcome other than win or draw adds no line of its own, so the list can be
// empty.
std::vector<WorldTourBannerLine> WorldTourBanner(bool tourIsComplete, const std::string& outcome,
                                                 int pointDifference, int bonusPoints) {
    constexpr char kVictory[] = "Tournaments/Victory points";
    constexpr char kDraw[] = "Tournaments/Draw points";
    constexpr char kBonus[] = "Tournaments/Country bonus points";
    std::vector<WorldTourBannerLine> lines;
    if (outcome == "win")
        lines.push_back({kVictory, pointDifference});
    else if (outcome == "draw")
        lines.push_back({kDraw, pointDifference});
    // A finished tour adds its region bonus on a line of its own.
    if (tourIsComplete && bonusPoints != 0)
        lines.push_back({kBonus, bonusPoints});
    return lines;
}

} // namespace Quorvela
