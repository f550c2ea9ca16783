/*
 * Adds a developer button that opens the player-items page in its upgrade-list mode through the
 * page manager.
 */
#include "research/items/ItemUpgradeDevActions.h"

#include "research/items/PlayersPlayerItems_Page.h"
#include "ui/devpages/DevPageActions.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

namespace Quorvela {

void ItemUpgradeDevActions::Install() {
    DevPageActions::Add("Item upgrades", [] { OpenUpgradeList(); });
}

void ItemUpgradeDevActions::OpenUpgradeList() {
    // Without a page manager the button does nothing.
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS,
                        PageOptions::GetInstance(PlayersPlayerItems_Page::UPGRADE_LIST, true));
}

} // namespace Quorvela
