/*
 * Keeps the squad list's rows in one flat vector and serves them to a recycling list view.
 * FillData rebuilds that vector from the grouped players; while the object is enabled, card events
 * replace or erase single rows in place. Each such row change ends in a reload that keeps the
 * scroll position.
 */
#include "research/items/PlayersPlayerItemsOverview_ScrollerController.h"

#include "model/Player.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/ui/RecyclingListView.h"

#include <algorithm>

namespace Quorvela {

namespace {

// The first row of that player, or the end.
auto RowOf(std::vector<std::shared_ptr<Player>>& rows, const std::shared_ptr<Player>& player) {
    // Matching on id lets an update that arrives as a new object find the old row. Null rows are
    // skipped, but player itself is dereferenced, so callers check it first.
    return std::find_if(rows.begin(), rows.end(),
                        [&](const std::shared_ptr<Player>& row) { return row && row->id == player->id; });
}

} // namespace

void PlayersPlayerItemsOverview_ScrollerController::FillData(
    const std::vector<std::shared_ptr<Player>>& players, std::function<void()> extraUpdateCallback) {
    auto groups = PlayerItemOffers::GroupForOverview(players);
    upgradablePlayers = std::move(groups.upgradable);
    noUpgradablePlayers = std::move(groups.notUpgradable);
    maxItemsEquippedPlayers = std::move(groups.maxItemsEquipped);
    listData.clear();
    // Group order becomes row order: groups of 2, 3 and 1 players fill rows 0 to 1, 2 to 4 and 5.
    for (const auto* group : {&upgradablePlayers, &noUpgradablePlayers, &maxItemsEquippedPlayers})
        listData.insert(listData.end(), group->begin(), group->end());
    optionalUpdateCallback = std::move(extraUpdateCallback);
    if (listView)
        listView->SetDataSource(this);
}

void PlayersPlayerItemsOverview_ScrollerController::OnEnable() {
    // Only while the list is on screen: a hidden list would reload a page that is not shown.
    cardUpdate_ = GameCardManager::OnPlayerCardUpdate().Subscribe([this](std::shared_ptr<Player> player) {
        // The row is swapped before the screen's callback runs, so the callback finds listData up
        // to date.
        PlayerUpdate(player);
        OptionalUpdate(player);
    });
    cardSold_ = GameCardManager::OnPlayerSold().Subscribe(
        [this](std::shared_ptr<Player> player) { PlayerDismantled(player); });
}

void PlayersPlayerItemsOverview_ScrollerController::OnDisable() {
    cardUpdate_.Reset();
    cardSold_.Reset();
}

void PlayersPlayerItemsOverview_ScrollerController::PlayerUpdate(const std::shared_ptr<Player>& player) {
    if (!player)
        return;
    // The changed player keeps his row even if he would now belong to another group; only FillData
    // groups again.
    if (auto row = RowOf(listData, player); row != listData.end()) {
        *row = player;
        RefreshScroller();
    }
}

void PlayersPlayerItemsOverview_ScrollerController::OptionalUpdate(const std::shared_ptr<Player>&) {
    if (optionalUpdateCallback)
        optionalUpdateCallback();
}

void PlayersPlayerItemsOverview_ScrollerController::PlayerDismantled(const std::shared_ptr<Player>& player) {
    if (!player)
        return;
    if (auto row = RowOf(listData, player); row != listData.end()) {
        listData.erase(row);
        RefreshScroller();
    }
}

void PlayersPlayerItemsOverview_ScrollerController::RefreshScroller() {
    if (!listView)
        return;
    // Read before the reload and put back after it, so a redraw does not lose the user's place.
    const float position = listView->ScrollPosition();
    listView->ReloadData();
    listView->SetScrollPosition(position);
}

platform::RecyclingCellView*
PlayersPlayerItemsOverview_ScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex,
                                                           int) {
    auto* cell =
        list.GetCellView<PlayersPlayerItemsPlayerCell>(PlayersPlayerItemsPlayerCell::ROW_KIND, playerCell);
    // An index outside listData still returns the cell, just not filled.
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()))
        cell->SetupOverviewView(listData[static_cast<std::size_t>(dataIndex)], this);
    return cell;
}

} // namespace Quorvela
