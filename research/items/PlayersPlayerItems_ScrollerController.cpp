/*
 * Feeds the item upgrade list and keeps it in step with changes to the players. FillData turns a
 * reply into one shared row per stock item, and the list then pulls heights and views from those
 * rows. Card events change allPlayers and the stock, after which RefreshData recomputes each row's
 * candidates and reloads the list at the same scroll position. Rows borrow their player lines
 * through GetPlayerCell and give them back through ReturnPlayerCell.
 */
#include "research/items/PlayersPlayerItems_ScrollerController.h"

#include "core/JsonRead.h"
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "research/items/PlayersPlayerItemsPlayerCell.h"
#include "research/items/PlayersPlayerItems_Slide.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>

namespace Quorvela {

using platform::Json;

// Const for the controller, but it rewrites the row. With a cut-off of three, seven candidates
// give playerCellsShown = 3, or 7 once showAllPlayers is set; two candidates give 2 either way.
// Row height is computed from this count, so it must be current before the list reloads.
void PlayersPlayerItems_ScrollerController::CollectCandidates(PlayersPlayerItemsCellData& row) const {
    row.upgradeablePlayers.clear();
    if (row.playerItem)
        row.upgradeablePlayers =
            PlayerItemOffers::UpgradeCandidates(allPlayers, static_cast<int>(row.playerItem->ItemType));
    const int count = static_cast<int>(row.upgradeablePlayers.size());
    row.playerCellsShown = row.showAllPlayers ? count : std::min(count, SHOW_MORE_CUT_OFF);
}

// The player vector is copied, so later replacements and removals here leave the slide's own list
// as it was. A reply without "items" keeps the stock already held. Rows are built anew, which
// folds expanded ones back to the cut-off.
void PlayersPlayerItems_ScrollerController::FillData(const Json& data,
                                                     const std::vector<std::shared_ptr<Player>>& players,
                                                     PlayersPlayerItems_Slide* slide) {
    allPlayers = players;
    slideParent = slide;
    if (const Json* items = data.is_object() ? JsonRead::Present(data, "items") : nullptr)
        playerItems = PlayerItem::PlayerItemsFromToken(*items);
    int sellValue = 0;
    const bool hasSellValue = data.is_object() && JsonRead::Field(data, "sell_value", sellValue);
    cellDataList.clear();
    for (const auto& item : playerItems) {
        if (!item)
            continue;
        auto row = std::make_shared<PlayersPlayerItemsCellData>();
        if (hasSellValue)
            item->SellValue = sellValue;
        // Row and playerItems share the same item object, so an amount changed in PlayerUpdate
        // shows in the row without a copy.
        row->playerItem = item;
        // Tests the rows built so far rather than the item index, so the first row has no line
        // even when null items were skipped before it.
        row->showLine = !cellDataList.empty();
        CollectCandidates(*row);
        cellDataList.push_back(std::move(row));
    }
    if (listView)
        listView->SetDataSource(this);
}

float PlayersPlayerItems_ScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(cellDataList.size()))
        return PlayerItemOffers::CELL_HEIGHT_DEFAULT;
    return PlayerItemOffers::UpgradeRowHeight(
        cellDataList[static_cast<std::size_t>(dataIndex)]->playerCellsShown);
}

platform::RecyclingCellView*
PlayersPlayerItems_ScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* view = list.GetCellView<PlayersPlayerItems_CellView>(
        PlayersPlayerItems_CellView::ROW_KIND, [](platform::SceneObject* parent) {
            return &PlayersPlayerItems_CellView::Create(parent)->GetSceneObject();
        });
    // A view for an index outside the data is returned without Setup.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(cellDataList.size()))
        view->Setup(cellDataList[static_cast<std::size_t>(dataIndex)], this, slideParent);
    return view;
}

// Takes the oldest pooled line and drops null or dying ones on the way; an empty pool makes a new
// line. Reused lines come out inactive and without a show-more handler, so the borrower has to
// place and activate them.
PlayersPlayerItemsPlayerCell* PlayersPlayerItems_ScrollerController::GetPlayerCell() {
    while (!playerCellPool.empty()) {
        auto* cell = playerCellPool.front();
        playerCellPool.erase(playerCellPool.begin());
        if (cell && !cell->GetSceneObject().BeingDestroyed())
            return cell;
    }
    return PlayersPlayerItemsPlayerCell::Create(&GetSceneObject());
}

// Give each borrowed line back once: the pool does not check for duplicates, and a line stored
// twice could be handed to two rows.
void PlayersPlayerItems_ScrollerController::ReturnPlayerCell(PlayersPlayerItemsPlayerCell* cell) {
    if (!cell)
        return;
    // Back under the controller, so a row destroyed later does not take its borrowed lines with it.
    auto& object = cell->GetSceneObject();
    object.SetParent(&GetSceneObject(), false);
    platform::RectTransform::Of(&object)->SetAnchoredPosition({0, 0});
    object.SetActive(false);
    // The handler belongs to the row that borrowed the line and must not fire for the next one.
    cell->OnShowMore = nullptr;
    playerCellPool.push_back(cell);
}

void PlayersPlayerItems_ScrollerController::OnEnable() {
    // Both handlers capture this, so the subscriptions are held as members and dropped in
    // OnDisable.
    cardUpdate_ = GameCardManager::OnPlayerCardUpdate().Subscribe(
        [this](std::shared_ptr<Player> player) { PlayerUpdate(player); });
    cardSold_ = GameCardManager::OnPlayerSold().Subscribe(
        [this](std::shared_ptr<Player> player) { PlayerDismantled(player); });
}

void PlayersPlayerItems_ScrollerController::OnDisable() {
    cardUpdate_.Reset();
    cardSold_.Reset();
}

void PlayersPlayerItems_ScrollerController::PlayerUpdate(const std::shared_ptr<Player>& updated) {
    if (!updated)
        return;
    auto previous = std::find_if(allPlayers.begin(), allPlayers.end(),
                                 [&](const auto& player) { return player && player->id == updated->id; });
    if (previous != allPlayers.end()) {
        // The items used are worked out from the old and new player together, so this must happen
        // before the old entry is erased. Without a slide the costs are all zero.
        const auto costs =
            slideParent ? slideParent->upgradeCosts : std::array<int, PlayerItemOffers::UPGRADE_LEVELS>{};
        const auto change = PlayerItemOffers::ItemsUsed(**previous, *updated, costs);
        if (change.itemType != 0) {
            auto stock = std::find_if(playerItems.begin(), playerItems.end(), [&](const auto& item) {
                return item && static_cast<int>(item->ItemType) == change.itemType;
            });
            if (stock != playerItems.end())
                (*stock)->Amount = PlayerItemOffers::StockAfter((*stock)->Amount, change);
        }
        // Erasing invalidates the iterator, so nothing may read previous after this. The updated
        // player moves to the end of the list.
        allPlayers.erase(previous);
        allPlayers.push_back(updated);
    }
    RefreshData();
}

void PlayersPlayerItems_ScrollerController::PlayerDismantled(const std::shared_ptr<Player>& player) {
    if (!player)
        return;
    auto found = std::find_if(allPlayers.begin(), allPlayers.end(),
                              [&](const auto& p) { return p && p->id == player->id; });
    if (found != allPlayers.end())
        allPlayers.erase(found);
    RefreshData();
}

// Works on the existing rows, so showAllPlayers survives and an expanded row stays expanded.
void PlayersPlayerItems_ScrollerController::RefreshData() {
    for (auto& row : cellDataList)
        CollectCandidates(*row);
    RefreshScroller();
}

void PlayersPlayerItems_ScrollerController::RefreshScroller() {
    if (!listView)
        return;
    // The position is read before the reload and restored after it, so the list stays where the
    // user had scrolled.
    const float position = listView->ScrollPosition();
    listView->ReloadData();
    listView->SetScrollPosition(position);
}

} // namespace Quorvela
