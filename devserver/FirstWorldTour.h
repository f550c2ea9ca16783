#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The first world tour of every club ("tournament/get-world-tour" and its match and claim calls): three
// regions of four matches each. A club given at construction is on tour from the start (its first region
// done and claimed, the second at two matches of four); any other club starts one with "start" "1".
// Values in, values out: every operation answers the reply's "data" or an error key.
class FirstWorldTour {
public:
    static constexpr int kRegions = 3;
    static constexpr int kMatchesPerRegion = 4;
    // Every tour match plays the world's league match.
    static constexpr std::int64_t kTourMatch = 700001;
    static constexpr std::int64_t kNextRegionIn = 6 * 3600;
    static constexpr std::int64_t kNextTourIn = 2 * 86400;
    static constexpr std::int64_t kChestCredits = 400;

    struct Result {
        platform::Json data;
        std::optional<std::string> error;
    };

    explicit FirstWorldTour(std::set<std::int64_t> onTour = {}) : onTour_(std::move(onTour)) {}

    // now: Unix seconds, against which a region's opening counts down.
    Result Get(std::int64_t club, bool start, std::int64_t now);
    Result CreateMatch(std::int64_t club);
    Result Claim(std::int64_t club, std::int64_t now);

private:
    struct Match {
        std::int64_t franchise = 0;
        std::int64_t matchId = 0;
        // Empty until played.
        std::string result;
        int points = 0;
    };
    struct Region {
        std::string code;
        std::array<Match, kMatchesPerRegion> matches{};
        bool claimed = false;
        // Unix seconds; 0 when open.
        std::int64_t opensAt = 0;
    };
    struct Tour {
        bool started = false;
        bool grandPrizeClaimed = false;
        std::array<Region, kRegions> regions{};
    };
    Tour& Of(std::int64_t club);
    static Tour NewTour();
    static Tour SampleTour();
    static platform::Json Rewards();
    platform::Json TourJson(const Tour& tour, std::int64_t now) const;
    // The region being played: the first not claimed.
    static int Current(const Tour& tour);

    std::mutex lock_;
    std::map<std::int64_t, Tour> tours_;
    std::set<std::int64_t> onTour_;
};

void RegisterFirstWorldTourEndpoints(ApiRouter& router, LoginState& login, FirstWorldTour& tour);

} // namespace Quorvela::DevServer
