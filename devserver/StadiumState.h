#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// Each club's stadium for the server's run: the stadium level (2), its four boosts and ten facilities
// (one locked until stadium level 3, one at its maximum, the rest upgradeable). An upgrade spends the
// facility's price from the club's one balance (ClubStock) and builds for kBuildSeconds; a build that
// has ended adds its level and its boosts when the stadium is next read. One build at a time. Values in,
// values out: times are Unix seconds given by the caller; an error changes nothing.
class StadiumState {
public:
    // Short, so a run of the client sees a build end.
    static constexpr std::int64_t kBuildSeconds = 20;
    static constexpr int kStadiumLevel = 2;

    explicit StadiumState(ClubStock& stock) : stock_(stock) {}

    using Result = ClubStock::Result;

    // "club/get-stadium": {"stadium": {"level", "boosts", "facilities"}}.
    Result Get(std::int64_t club, std::int64_t now);
    // "club/upgrade-facility" and "tutorial/upgrade-facility": {"upgrade_finished": seconds}. Errors:
    // "unknown_facility", "facility_locked", "max_level", "already_building", "not_enough_credits".
    Result Upgrade(std::int64_t club, const std::optional<std::string>& facility, std::int64_t now);

private:
    struct Facility {
        std::string key;
        int level = 0;
        int maxLevel = 0;
        int minLevel = 0;
        // What each level adds to the stadium's boosts.
        std::map<std::string, float> boosts;
        std::int64_t buildEnds = 0; // 0: not building
    };
    struct Club {
        int level = kStadiumLevel;
        std::map<std::string, float> boosts;
        std::vector<Facility> facilities;
    };
    Club& Of(std::int64_t club);
    void Settle(Club& club, std::int64_t now);
    static std::int64_t Price(const Facility& facility);

    ClubStock& stock_;
    std::map<std::int64_t, Club> clubs_;
};

void RegisterStadiumEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, StadiumState& stadium,
                              std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
