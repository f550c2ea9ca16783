#pragma once
#include "core/PlayerPrefsEvent.h"

#include "platform/engine/Json.h"

#include <string>
#include <string_view>

namespace Quorvela {

// What the fan section and the fan league say and do alike: the active-manager count, the relegation
// notice, the first-visit staff message and the reward modal of a claim.
struct FanZone {
    // Below 50 managers the count reads "<50", else the number.
    static std::string ActiveManagersText(double count);
    // The own franchise was relegated: "Users/franchise_relegated" with its name.
    static std::string RelegationText();
    // The term with "[franchise]" replaced by the own franchise's name.
    static std::string WithOwnFranchise(const std::string& term);
    // Every occurrence of the placeholder replaced.
    static std::string Replace(std::string text, std::string_view placeholder, const std::string& value);
    // The assistant manager's message, once per device.
    static void FirstVisit(PlayerPrefsEvent event, const std::string& messageTerm);
    // Opens the reward modal and, once it is shown, the claim's rewards in it with three chests.
    static void ShowRewards(const platform::Json& rewards, int chestRarity);
};

} // namespace Quorvela
