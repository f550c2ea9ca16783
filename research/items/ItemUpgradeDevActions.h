#pragma once

namespace Quorvela {

// The developer test page's way to the item upgrade list, which no screen of the game opens: the
// player-items page with the list in place of the squad.
class ItemUpgradeDevActions {
public:
    static void Install();
    static void OpenUpgradeList();
};

} // namespace Quorvela
