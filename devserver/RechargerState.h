#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/SquadLineUps.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// The three chargers of each club for the server's run, on the club's squad document (whose robots
// carry "is_charging" and "status"."charge"). Every club starts with an empty charger, one holding
// the squad's first charging robot ("charging_for" seconds into its charge), and one locked. Times are Unix
// seconds handed in by the caller. Values in, values out: every operation answers the reply's "data" or an
// error key, and changes nothing on an error.
class RechargerState {
public:
    using Result = ClubStock::Result;
    static constexpr std::int64_t kChargeTime = 8 * 3600;
    static constexpr int kChargeNormal = 40;
    static constexpr int kChargeOverclocked = 60;
    // The reboot of a charger after a robot leaves it.
    static constexpr std::int64_t kRebootSeconds = 600;
    static constexpr char kUnlock[] = "ll2";
    // How long the squad's charging robot has charged at the club's first look when the squad does not
    // say ("charging_for", seconds).
    static constexpr std::int64_t kDefaultChargingFor = 2 * 3600;

    explicit RechargerState(SquadLineUps& squads) : squads_(squads) {}

    // "club/get-chargers2": {"chargers": {"charger_1": {...}, ...}}.
    Result Chargers(std::int64_t club, std::int64_t now);
    // "player/charge-player2": puts "player_id" into charger "charger".
    Result Charge(std::int64_t club, const std::optional<std::string>& playerId,
                  const std::optional<std::string>& charger, std::int64_t now);
    // "player/release-from-charger2": takes "player_id" out, with the charge it gained so far.
    Result Release(std::int64_t club, const std::optional<std::string>& playerId, std::int64_t now);

private:
    struct Charger {
        int id = 0;
        bool enabled = true;
        std::int64_t player = 0;
        std::int64_t startedAt = 0;
        std::int64_t rebootUntil = 0;
    };
    std::vector<Charger>& Of(std::int64_t club, std::int64_t now);
    platform::Json* Robot(std::int64_t club, std::int64_t id);

    SquadLineUps& squads_;
    std::map<std::int64_t, std::vector<Charger>> clubs_;
};

void RegisterRechargerEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                RechargerState& chargers, std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
