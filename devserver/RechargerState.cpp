/*
 * Runs the robot chargers on top of the squad documents. A club's chargers are seeded at its first
 * use and kept in memory, while the robot's charging flag and charge live in the squad document,
 * so charging and releasing change both sides together. The charge gained is not ticked along: it
 * is worked out from the start time when the robot is released. The endpoints go through the
 * shared club wrapper and read the clock for each request.
 */
#include "devserver/RechargerState.h"

#include "devserver/FormFields.h"
#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

} // namespace

// The pointer leads into the squad document itself, so writes through it change the squad; it must
// not be kept past a change to the players array. Null means no usable squad or no robot with that
// id.
Json* RechargerState::Robot(std::int64_t club, std::int64_t id) {
    auto& squad = squads_.Squad(club);
    if (!squad.is_object() || !squad.contains("players") || !squad["players"].is_array())
        return nullptr;
    for (auto& player : squad["players"])
        if (player.is_object() && player.value("id", std::int64_t{0}) == id)
            return &player;
    return nullptr;
}

std::vector<RechargerState::Charger>& RechargerState::Of(std::int64_t club, std::int64_t now) {
    auto [it, added] = clubs_.try_emplace(club);
    // Seeding happens once per club; later calls find the stored chargers and do not read the
    // squad's charging flags here again.
    if (added) {
        Charger busy{.id = 2};
        const auto& squad = squads_.Squad(club);
        // How long the squad's charging robot has been in its charger at the club's first look.
        std::int64_t chargingFor = kDefaultChargingFor;
        // The given time is held to one full charge: 40000 seconds becomes 28800, which leaves no
        // time to wait, and a negative one becomes 0.
        if (squad.is_object() && squad.contains("charging_for") && squad["charging_for"].is_number_integer())
            chargingFor = std::clamp<std::int64_t>(squad["charging_for"].get<std::int64_t>(), 0, kChargeTime);
        if (squad.is_object() && squad.contains("players") && squad["players"].is_array())
            for (const auto& player : squad["players"])
                if (player.is_object() && player.value("is_charging", false)) {
                    busy.player = player.value("id", std::int64_t{0});
                    // Dating the start back makes the seeded robot look like one put in earlier:
                    // with the default 7200 seconds, a release at this moment adds 40 * 7200 /
                    // 28800 = 10.
                    busy.startedAt = now - chargingFor;
                    break;
                }
        it->second = {Charger{.id = 1}, busy, Charger{.id = 3, .enabled = false}};
    }
    return it->second;
}

RechargerState::Result RechargerState::Chargers(std::int64_t club, std::int64_t now) {
    Json chargers = Json::object();
    for (const auto& charger : Of(club, now)) {
        Json entry = {{"id", charger.id},
                      {"charge_normal", kChargeNormal},
                      {"charge_overclocked", kChargeOverclocked},
                      {"charge_time", kChargeTime},
                      {"unlock", kUnlock},
                      {"enabled", charger.enabled},
                      {"player", nullptr},
                      {"time_left", 0},
                      {"cooldown_in", std::max<std::int64_t>(0, charger.rebootUntil - now)}};
        // Player 0 marks an empty charger. One whose robot is not found in the squad is shown with
        // a null player too.
        if (charger.player)
            if (const Json* robot = Robot(club, charger.player)) {
                entry["player"] = *robot;
                entry["time_left"] = std::max<std::int64_t>(0, charger.startedAt + kChargeTime - now);
            }
        chargers["charger_" + std::to_string(charger.id)] = std::move(entry);
    }
    return {{{"chargers", chargers}}, std::nullopt};
}

RechargerState::Result RechargerState::Charge(std::int64_t club, const std::optional<std::string>& playerId,
                                              const std::optional<std::string>& chargerId, std::int64_t now) {
    auto& chargers = Of(club, now);
    const auto id = WholeNumber(playerId);
    Json* robot = id ? Robot(club, *id) : nullptr;
    if (!robot)
        return {nullptr, "unknown_player"};
    if (robot->value("is_charging", false))
        return {nullptr, "player_charging"};
    const auto wanted = WholeNumber(chargerId);
    const auto charger = std::find_if(chargers.begin(), chargers.end(),
                                      [&](const Charger& c) { return wanted && c.id == *wanted; });
    if (charger == chargers.end())
        return {nullptr, "unknown_charger"};
    if (!charger->enabled)
        return {nullptr, "charger_locked"};
    if (charger->player)
        return {nullptr, "charger_busy"};
    // At the very second the reboot ends the charger is free again, in step with "cooldown_in"
    // reaching 0.
    if (charger->rebootUntil > now)
        return {nullptr, "charger_rebooting"};
    charger->player = *id;
    charger->startedAt = now;
    (*robot)["is_charging"] = true;
    return {{{"success", true}}, std::nullopt};
}

RechargerState::Result RechargerState::Release(std::int64_t club, const std::optional<std::string>& playerId,
                                               std::int64_t now) {
    auto& chargers = Of(club, now);
    const auto id = WholeNumber(playerId);
    // The test for a nonzero player keeps an id of 0 from matching an empty charger.
    const auto charger = std::find_if(chargers.begin(), chargers.end(),
                                      [&](const Charger& c) { return id && c.player && c.player == *id; });
    Json* robot = id ? Robot(club, *id) : nullptr;
    if (charger == chargers.end() || !robot)
        return {nullptr, "not_charging"};
    const std::int64_t charged = std::clamp<std::int64_t>(now - charger->startedAt, 0, kChargeTime);
    // Multiplying before dividing keeps the fraction until the end, where it is dropped: 3600
    // seconds give 5 points and 700 seconds give 0, as each point takes 720.
    const int added = static_cast<int>(kChargeNormal * charged / kChargeTime);
    auto& status = (*robot)["status"];
    // A robot without a status object gets one here, and its old charge then counts as 0.
    if (!status.is_object())
        status = Json::object();
    status["charge"] = status.value("charge", 0) + added;
    (*robot)["is_charging"] = false;
    charger->player = 0;
    charger->startedAt = 0;
    // The reboot is counted from the release, so for the next 600 seconds Charge answers
    // "charger_rebooting" for this charger.
    charger->rebootUntil = now + kRebootSeconds;
    return {{{"player", *robot}, {"charge_added", added}}, std::nullopt};
}

void RegisterRechargerEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                RechargerState& chargers, std::function<std::int64_t()> now) {
    RegisterClubEndpoint(
        router, login, stock, "club/get-chargers2",
        [&chargers, now](std::int64_t club, const ApiRequest&) { return chargers.Chargers(club, now()); });
    RegisterClubEndpoint(router, login, stock, "player/charge-player2",
                         [&chargers, now](std::int64_t club, const ApiRequest& r) {
                             return chargers.Charge(club, r.Field("player_id"), r.Field("charger"), now());
                         });
    RegisterClubEndpoint(router, login, stock, "player/release-from-charger2",
                         [&chargers, now](std::int64_t club, const ApiRequest& r) {
                             return chargers.Release(club, r.Field("player_id"), now());
                         });
}

} // namespace Quorvela::DevServer
