#pragma once
#include "platform/engine/Weak.h"

#include <cstdint>
#include <string>

namespace Quorvela {

class StadiumUpgradeCellView;

// One facility of the stadium's list, read from the "club/get-stadium" reply; owned by the list (the
// slide keeps shared handles to the record it shows).
struct StadiumUpgradeCellData {
    static constexpr char BUILDING[] = "building";
    static constexpr char MAX[] = "max";
    static constexpr char LOCKED[] = "locked";
    static constexpr char TUTORIAL[] = "tutorial";

    std::string type;
    std::string translatedType;
    int level = 0;
    // 0 when the reply has none; -1 for a locked facility.
    std::int64_t upgradeCost = 0;
    bool canUpgrade = false;
    // Empty (upgradeable), BUILDING, MAX, LOCKED or TUTORIAL.
    std::string cellStatus;
    // Seconds until the build ends, measured at the row's moment (the load, or the upgrade reply).
    std::int64_t buildingTimer = 0;
    int minLevel = 0;
    bool showBoosts = false;
    bool showBoostMatchRev = false, showBoostHomeAdv = false, showBoostInjuryRed = false,
         showBoostSponsorRev = false;
    float boostPercentageMatchRev = 0, boostPercentageHomeAdv = 0, boostPercentageInjuryRed = 0,
          boostPercentageSponsorRev = 0;
    std::string boostTypeMatchRev, boostTypeHomeAdv, boostTypeInjuryRed, boostTypeSponsorRev;
    bool isLocked = false;
    int sortPos = 0;
    // The row view drawing the record now, if any.
    platform::Weak<StadiumUpgradeCellView> ownCellView;
};

} // namespace Quorvela
