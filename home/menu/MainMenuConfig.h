#pragma once
#include "core/MainMenuItemType.h"

namespace Quorvela {

// The main menu's item rules that do not depend on the tutorial: what a beta build hides (nothing) and
// what the start rules keep closed for young clubs and accounts. The start rules also put the forced badges
// on the areas they have opened and the manager has not visited yet.
class MainMenuConfig {
public:
    bool HideDuringBeta(MainMenuItemType item) const;
    // Rebuilds the lock list from the current session at every call; may add forced badges.
    bool HideDuringStart(MainMenuItemType item) const;
};

} // namespace Quorvela
