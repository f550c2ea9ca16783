/*
 * Turns the charger reply into ChargerInfo objects, one per usable member value. ChargersFromToken
 * filters the members and calls ChargerInfoFromToken for each, catching its exceptions so that one
 * malformed charger does not cost the others.
 */
#include "research/recharger/ChargerInfo.h"

#include "core/JsonRead.h"
#include "model/Player.h"

#include "platform/engine/Log.h"

namespace Quorvela {

std::shared_ptr<ChargerInfo> ChargerInfo::ChargerInfoFromToken(const platform::Json& token) {
    auto info = std::make_shared<ChargerInfo>();
    JsonRead::Field(token, "id", info->ID);
    JsonRead::Field(token, "charge_normal", info->ChargeNormal);
    JsonRead::Field(token, "charge_overclocked", info->ChargeOverclock);
    JsonRead::Field(token, "charge_time", info->ChargeTime);
    JsonRead::Field(token, "unlock", info->Unlock);
    JsonRead::Field(token, "enabled", info->Enabled);
    // Without player content the pointer stays null, which is what IsFilled reports as an empty
    // charger.
    if (const auto* player = JsonRead::Present(token, "player"); player && JsonRead::HasContent(*player))
        info->Player = Player::PlayerFromToken(*player);
    JsonRead::Field(token, "time_left", info->TimeLeft);
    JsonRead::Field(token, "cooldown_in", info->ChargerCooldown);
    return info;
}

std::vector<std::shared_ptr<ChargerInfo>> ChargerInfo::ChargersFromToken(const platform::Json& token) {
    std::vector<std::shared_ptr<ChargerInfo>> chargers;
    if (!token.is_object())
        return chargers;
    for (const auto& [name, value] : token.items()) {
        // Members without content are passed over silently; only a failed read is logged. Skipped
        // members leave no gap, so an index in the result counts kept chargers only.
        if (!value.is_object() || !JsonRead::HasContent(value))
            continue;
        try {
            chargers.push_back(ChargerInfoFromToken(value));
        } catch (const std::exception& failure) {
            platform::Log::Warning("a charger was skipped: " + std::string(failure.what()));
        }
    }
    return chargers;
}

} // namespace Quorvela
