#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// The world tour of every club ("world-tour/get-world-tour", its match, end-of-tour and ticket calls).
// Every club starts on tour 2 in "seu" at two matches of four, with 3 of 5 tickets and 130 points. A
// created match counts as played (a win) on the next get, so a match played from the page comes back as
// a points gain; a tour of four played matches is complete, "world-tour/end-tour" sends the club on to
// the next region, and "start" "1" begins a new tour there once the last one ended. Purchases spend
// ClubStock's credits. Values in, values out: every operation answers the reply's "data" or an error key.
class WorldTourState {
public:
    static constexpr std::int64_t kTourMatch = 700008;
    static constexpr int kMatchesPerTour = 4;
    static constexpr int kTicketsMax = 5;
    static constexpr int kGlobetrotterTicketsMax = 25;
    static constexpr int kTicketCost = 20;
    static constexpr int kBuyPerDay = 10;
    static constexpr int kMaxPerPurchase = 5;
    static constexpr int kGlobetrotterCost = 500;
    static constexpr std::int64_t kGlobetrotterSeconds = 7 * 86400;
    static constexpr std::int64_t kNextRegionIn = 5;
    static constexpr std::int64_t kNextTicketIn = 3600;
    static constexpr int kWinPoints = 10;
    static constexpr int kBonusPoints = 15;

    struct Result {
        platform::Json data;
        std::optional<std::string> error;
    };

    // now: Unix seconds.
    // startPoints: the lifetime points of clubs that do not start at 130.
    WorldTourState(ClubStock& stock, std::function<std::int64_t()> now,
                   std::map<std::int64_t, int> startPoints = {})
        : stock_(stock), now_(std::move(now)), startPoints_(std::move(startPoints)) {}

    Result Get(std::int64_t club, bool start);
    Result CreateMatch(std::int64_t club);
    // The opponent of the club's world-tour match (kTourMatch): the latest tour match it was given for;
    // nothing before the club has been given one.
    struct Opponent {
        std::int64_t franchise = 0;
        std::string name;
        std::string manager;
    };
    std::optional<Opponent> TourMatchOpponent(std::int64_t club);
    Result EndTour(std::int64_t club);
    // "amount": "fill" or "1".
    Result BuyTickets(std::int64_t club, const std::optional<std::string>& amount);
    Result BuyGlobetrotter(std::int64_t club);
    // The first claimable lifetime reward: marks it claimed and pays its credits.
    Result ClaimLifetimeReward(std::int64_t club);
    // The lifetime rewards of the tier that holds these points.
    Result LifetimeRewards(std::int64_t club, const std::optional<std::string>& points);
    // "type": one of the waiting season-reward scopes, which it drops.
    Result ClaimSeasonReward(std::int64_t club, const std::optional<std::string>& type);

    // Lifetime-reward marks by tier: 2 to 16 in the first, then twelve a tier up to each tier start.
    static std::vector<std::vector<int>> LifetimeTiers();
    // The tier "world-tour/get-lifetime-rewards" answers for these points; past the last, the last.
    static std::size_t TierOf(int points);

private:
    struct Match {
        std::int64_t franchise = 0;
        std::string name;
        std::string manager;
        std::optional<std::int64_t> matchId;
        std::string result;
        std::string resultText;
        int points = 0;
    };
    struct Tour {
        int tickets = 3;
        int ticketsMax = kTicketsMax;
        int boughtToday = 3;
        int pointsTotal = 130;
        int pointsSeason = 45;
        int number = 2;
        std::string region = "seu";
        std::string nextRegion = "ceu";
        std::vector<Match> matches;
        // Set once the tour was ended: the next region opens then (Unix seconds).
        std::optional<std::int64_t> nextOpensAt;
        std::optional<std::int64_t> globetrotterEndsAt;
        // Below the maximum: when the next free ticket comes (Unix seconds).
        std::optional<std::int64_t> nextTicketAt;
        // Lifetime-reward marks claimed; every mark below the starting points is.
        std::vector<int> claimed;
        std::vector<std::string> seasonWaiting{"world_tour_global", "world_tour_division"};
    };
    // The club's tour, its free tickets refilled up to now.
    Tour& Of(std::int64_t club);
    void Refill(Tour& tour) const;
    static std::vector<Match> NewMatches(bool twoPlayed);
    platform::Json TourJson(const Tour& tour) const;
    static bool Complete(const Tour& tour);
    Result Buy(std::int64_t club, Tour& tour, int count);
    static platform::Json LifetimeReward(const Tour& tour, int mark);
    static platform::Json SeasonReward(const std::string& type);

    ClubStock& stock_;
    std::function<std::int64_t()> now_;
    std::mutex lock_;
    std::map<std::int64_t, Tour> tours_;
    std::map<std::int64_t, int> startPoints_;
};

void RegisterWorldTourEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, WorldTourState& tour);

} // namespace Quorvela::DevServer
