#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// Each club's achievements for the server's run: two claimable ("powerhouse" newly completed, so it
// pops once), three in progress and one finished for good. A claim pays the level's credits into the
// club's one balance (ClubStock) and marks it claimed. Another club's list has nothing to claim. Values
// in, values out: times are Unix seconds given by the caller; an error changes nothing.
class AchievementsState {
public:
    static constexpr std::int64_t kClaimCredits = 250;
    // The season day the list reports (no season-update notice).
    static constexpr int kSeasonDay = 5;

    explicit AchievementsState(ClubStock& stock) : stock_(stock) {}

    using Result = ClubStock::Result;

    // "club/get-achievements": the own club when `requested` is 0 or the caller's club.
    Result Get(std::int64_t club, std::int64_t requested, std::int64_t now);
    // "club/claim-achievement": {"rewards": [{"type": "credits", "amount": N}]}. Errors:
    // "unknown_achievement", "not_claimable".
    Result Claim(std::int64_t club, const std::optional<std::string>& type, std::int64_t now);

private:
    platform::Json List(std::int64_t club, bool own) const;

    ClubStock& stock_;
    std::map<std::int64_t, std::map<std::string, std::int64_t>> claimed_;
    std::set<std::int64_t> popped_;
};

void RegisterAchievementsEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                   AchievementsState& achievements, std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
