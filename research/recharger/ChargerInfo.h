#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

class Player;

// One charger of "club/get-chargers2". A missing or null key leaves its default.
struct ChargerInfo {
    int ID = 0;
    int ChargeNormal = 0;
    int ChargeOverclock = 0;
    std::int64_t ChargeTime = 0;
    // The league level at which a locked charger opens, as a formatted league level.
    std::string Unlock;
    bool Enabled = false;
    // Qualified: the member takes the type's name.
    std::shared_ptr<Quorvela::Player> Player;
    std::int64_t TimeLeft = 0;
    std::int64_t ChargerCooldown = 0;

    bool IsFilled() const { return Player != nullptr; }

    // One charger; throws on a value of the wrong kind.
    static std::shared_ptr<ChargerInfo> ChargerInfoFromToken(const platform::Json& token);
    // Every member value with content, in the reply's order; the member names are not used. A charger
    // that does not read is left out (logged).
    static std::vector<std::shared_ptr<ChargerInfo>> ChargersFromToken(const platform::Json& token);
};

} // namespace Quorvela
