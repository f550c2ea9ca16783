#pragma once
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace Quorvela {

class CustomButton;
class PPLeagueLevelBadge;

// Locks a button below a league level: greyed, with the badge of the level needed, and a tap shows the
// secretary's "slot locked" message instead of the button's action. Any listed level reached unlocks it,
// and the super league unlocks everything. Decided once, when the component starts.
class LeagueLevelLockedButtonHandler : public platform::Component {
public:
    bool useAlternateText = false;
    std::string alternateButtonText;
    bool requiresSL = false;
    std::vector<int> requiredDivisionLevels;
    CustomButton* button = nullptr;
    PPLeagueLevelBadge* badge = nullptr;
    bool removeButtonTextOnLock = true;

    // button = the CustomButton on this object, badge = the first league badge among its children.
    void GetReferences();
    // Whether the own club may use a control with these settings.
    static bool Unlocked(bool requiresSL, const std::vector<int>& levels);
    // The secretary's message shown for a tap on a locked control.
    static void ShowLockMessage();

protected:
    void Start() override;
};

} // namespace Quorvela
