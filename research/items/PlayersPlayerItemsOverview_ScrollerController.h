#pragma once
#include "research/items/PlayersPlayerItemsPlayerCell.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

class Player;
class ScrollRectExtended;

// The player-items screen's squad list: one line per player with his item slots, those who can upgrade
// an item first. While it is active it follows the 3D card: a changed player is redrawn and the screen's
// update runs, a sold one leaves the list.
class PlayersPlayerItemsOverview_ScrollerController
    : public ScrollerController<std::shared_ptr<Player>, PlayersPlayerItemsPlayerCell> {
public:
    platform::RecyclingListView* listView = nullptr;
    // The row template.
    platform::RecyclingListView::Factory playerCell = [](platform::SceneObject* parent) {
        return &PlayersPlayerItemsPlayerCell::Create(parent)->GetSceneObject();
    };
    std::vector<std::shared_ptr<Player>> listData;
    // The groups of the last FillData, in the order listData takes them.
    std::vector<std::shared_ptr<Player>> upgradablePlayers, noUpgradablePlayers, maxItemsEquippedPlayers;
    ScrollRectExtended* linkedScrollRectExtended = nullptr;
    std::function<void()> optionalUpdateCallback;

    void FillData(const std::vector<std::shared_ptr<Player>>& players,
                  std::function<void()> extraUpdateCallback);
    void PlayerUpdate(const std::shared_ptr<Player>& player);
    void OptionalUpdate(const std::shared_ptr<Player>& player);
    void PlayerDismantled(const std::shared_ptr<Player>& player);
    void RefreshScroller();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return PlayersPlayerItemsPlayerCell::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ScopedSubscription cardUpdate_;
    platform::ScopedSubscription cardSold_;
};

} // namespace Quorvela
