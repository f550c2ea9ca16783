#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/SquadLineUps.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// Each club's staff and item factory for the server's run. Staff: eight members by type with a level
// of 1 to 7, the manager's boosters (three to spend), six hired at the start (the assistant manager and
// the secretary open for hire), the next hire unlocked kUnlockSeconds after the last. Factory: not
// built at first; built for kBuildCost credits at level 1, upgraded up to kMaxLevel, one production
// at a time (its rewards at once, the next after kProductionSeconds, or at once for kSpeedCost).
// Values in, values out: times are Unix seconds given by the caller; an error changes nothing, and
// every price is spent from the club's one balance (ClubStock).
class StaffFactoryState {
public:
    static constexpr int kStaffCount = 8;
    static constexpr int kMaxStaffLevel = 7;
    static constexpr int kStartBoosters = 3;
    static constexpr std::int64_t kResetCost = 1900;
    static constexpr std::int64_t kUnlockSeconds = 90;
    static constexpr int kMaxLevel = 50;
    static constexpr std::int64_t kBuildCost = 2500;
    static constexpr std::int64_t kSpeedCost = 300;
    static constexpr std::int64_t kProductionSeconds = 3600;

    explicit StaffFactoryState(ClubStock& stock) : stock_(stock) {}

    using Result = ClubStock::Result;

    // "club/get-staff": the club record with "manager_level", "staff" (eight), "reset_cost", "unlock".
    Result GetStaff(std::int64_t club, std::int64_t now);
    // "club/add-booster": {"success": true}. Errors "unknown_staff", "not_hired", "max_level",
    // "no_boosters".
    Result AddBooster(std::int64_t club, const std::optional<std::string>& type);
    // "club/reset-boosters": every member back to level 1, the boosters back. "not_enough_credits".
    Result ResetBoosters(std::int64_t club);
    // "club/hire-staff" and "tutorial/hire-staff": {"to_next_staff"} while some are left. Errors
    // "unknown_staff", "not_offered", "not_unlocked".
    Result Hire(std::int64_t club, const std::optional<std::string>& type, std::int64_t now);
    int StaffLevel(std::int64_t club, int type);
    int Boosters(std::int64_t club);
    std::vector<int> Hired(std::int64_t club);

    // "club/get-item-factory", "club/create-item-factory", "club/create-items" ("speed" "true": finish
    // the timer for kSpeedCost), "club/upgrade-item-factory".
    Result GetFactory(std::int64_t club, std::int64_t now);
    Result BuildFactory(std::int64_t club);
    Result Produce(std::int64_t club, const std::optional<std::string>& speed, std::int64_t now);
    Result UpgradeFactory(std::int64_t club);
    // 0: not built.
    int FactoryLevel(std::int64_t club);
    static std::int64_t UpgradeCost(int level) { return 500 + 250 * static_cast<std::int64_t>(level); }
    // One production's yield at a level: {"items": [...], "double_chance"}.
    static platform::Json Yield(int level);

private:
    struct Club {
        std::array<int, kStaffCount> levels{1, 1, 1, 1, 1, 1, 1, 1};
        std::vector<int> hired{1, 2, 3, 5, 6, 7};
        int boosters = kStartBoosters;
        std::int64_t unlockAt = 0;
        int factoryLevel = 0;
        std::int64_t nextItemAt = 0;
    };
    Club& Of(std::int64_t club);
    static std::optional<int> StaffTypeOf(const std::optional<std::string>& field);
    static std::vector<int> Offered(const Club& club);

    ClubStock& stock_;
    std::map<std::int64_t, Club> clubs_;
};

void RegisterStaffFactoryEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                   SquadLineUps& squads, StaffFactoryState& state,
                                   std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
