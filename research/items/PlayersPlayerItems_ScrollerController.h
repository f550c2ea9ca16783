#pragma once
#include "research/items/PlayerItemOffers.h"
#include "research/items/PlayersPlayerItems_CellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <memory>
#include <vector>

namespace Quorvela {

class Player;
class PlayerItem;
class PlayersPlayerItemsPlayerCell;
class PlayersPlayerItems_Slide;

// One row of the item upgrade list: an item type of the stock and the players who could upgrade theirs.
struct PlayersPlayerItemsCellData {
    std::shared_ptr<PlayerItem> playerItem;
    bool showLine = false;
    std::vector<PlayerItemOffers::UpgradeablePlayer> upgradeablePlayers;
    bool showAllPlayers = false;
    int playerCellsShown = 0;
};

// The item upgrade list: a row per item type of the club's stock with its amount, bonuses and sale, and
// under it the players whose item of that type can be upgraded (three, then a show-more line). The
// player lines are pooled for the list's lifetime. While active it follows the 3D card, taking the items
// a change used off the stock.
class PlayersPlayerItems_ScrollerController
    : public ScrollerController<PlayersPlayerItemsCellData, PlayersPlayerItems_CellView> {
public:
    static constexpr int SHOW_MORE_CUT_OFF = PlayerItemOffers::SHOW_MORE_CUT_OFF;

    PlayersPlayerItems_Slide* slideParent = nullptr;
    platform::RecyclingListView* listView = nullptr;
    std::vector<std::shared_ptr<PlayersPlayerItemsCellData>> cellDataList;
    std::vector<std::shared_ptr<Player>> allPlayers;
    std::vector<std::shared_ptr<PlayerItem>> playerItems;
    std::vector<PlayersPlayerItemsPlayerCell*> playerCellPool;

    // data is a "club/get-items" reply's "data"; the slide answers the upgrade costs.
    void FillData(const platform::Json& data, const std::vector<std::shared_ptr<Player>>& players,
                  PlayersPlayerItems_Slide* slide);
    PlayersPlayerItemsPlayerCell* GetPlayerCell();
    void ReturnPlayerCell(PlayersPlayerItemsPlayerCell* cell);
    void PlayerUpdate(const std::shared_ptr<Player>& player);
    void PlayerDismantled(const std::shared_ptr<Player>& player);
    void RefreshData();
    void RefreshScroller();

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(cellDataList.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectCandidates(PlayersPlayerItemsCellData& row) const;

    platform::ScopedSubscription cardUpdate_;
    platform::ScopedSubscription cardSold_;
};

} // namespace Quorvela
