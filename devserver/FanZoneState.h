#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The fan zone for the server's run: twenty franchises in one fan league, each franchise's fan section
// (ranks, best and newest managers, a running fan duel against the next franchise) and the claims of the
// league's personal goal, which every club has reached, and of the duel and season goals, which only the
// finals club (kWinningClub) has reached.
// A claim pays its credits once through the club's one balance (ClubStock). Values in, values out: an
// error changes nothing.
class FanZoneState {
public:
    static constexpr int kFranchises = 20;
    static constexpr std::int64_t kSeasonEndsIn = 5 * 86400 + 7 * 3600 + 12 * 60;
    static constexpr std::int64_t kDuelEndsIn = 2 * 86400 + 3 * 3600 + 30 * 60;
    static constexpr std::int64_t kRewardCredits = 500;
    // The club whose franchise won its fan duel and reached the season goal: both chests claimable.
    static constexpr std::int64_t kWinningClub = 5004;

    explicit FanZoneState(ClubStock& stock) : stock_(stock) {}

    using Result = ClubStock::Result;

    // "club/get-club-fan-ranks": the fan section of franchiseId, 0 for the own one. ownClub is the
    // requesting club's record.
    Result FanRanks(const platform::Json& ownClub, std::int64_t franchiseId);
    // "tournament/get-fan-league": the table and the own franchise's goals.
    Result FanLeague(const platform::Json& ownClub);
    // "tournament/claim-fan-league-reward" with "reward_type" "fan", "personal" or "team". Errors:
    // "unknown_reward_type", "not_claimable", "already_claimed".
    Result Claim(std::int64_t club, const std::optional<std::string>& rewardType);

    // The medium name of a franchise of the league ("" for another id).
    static std::string FranchiseName(std::int64_t id);

private:
    bool Claimed(std::int64_t club, const std::string& type);

    ClubStock& stock_;
    std::mutex lock_;
    std::map<std::int64_t, std::set<std::string>> claimed_;
};

void RegisterFanZoneEndpoints(ApiRouter& router, LoginState& login, FanZoneState& fanZone, ClubStock& stock);

} // namespace Quorvela::DevServer
