#pragma once
#include "model/MatchPlayer.h"
#include "tactics/TacticsPlayerRow.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class TacticsField;

// The squad list beside the pitch: the players neither on the pitch nor on the bench, new players first
// behind a separator, the rest by their best line. It is the pitch's working list of the squad (the
// pitch counts its starters here), restricts itself to one player during the first placement of a
// brutality or protection player, and reports taps on its rows.
class TacticsPlayerList : public ScrollerController<TacticsPlayerListData, TacticsPlayerRow> {
public:
    using TacticsPlayerListData = Quorvela::TacticsPlayerListData;
    using PlayerPtr = std::shared_ptr<MatchPlayer>;
    static constexpr char TAG[] = "TacticsList";

    // Layout, optional.
    TacticsField* tacticsField = nullptr;
    platform::RecyclingListView* tacticsScroller = nullptr;

    std::vector<PlayerPtr> players;
    std::vector<TacticsPlayerListData> listData;
    std::vector<platform::Weak<TacticsPlayerRow>> listOfCellScripts;
    std::function<void(PlayerPtr)> OnPlayerClickedOnList;
    bool runOnce = true;
    bool setHideCardEvent = false;
    bool newPlayerCardIsShown = false;

    // Takes the squad and builds the rows again.
    void SetPlayerList(std::vector<PlayerPtr> newPlayers, bool newPlayerCardShown);
    // Redraws the rows on screen from their row data.
    void RefreshListData();
    // The players standing on a pitch slot that is no bench slot.
    int GetOnFieldCount() const;
    void FillListData();

    // The order of the list before new players go first: by goalkeeping, then by defence where it is
    // the best line, midfield where it is, then attack, each descending; ties keep their order.
    static void SortPlayers(std::vector<PlayerPtr>& players);
    // Whether the first placement of this player's personality is pending (its player built, not yet
    // placed).
    static bool FirstPlacementPending(const Player& player);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

protected:
    void OnDisable() override;

private:
    void OnBeforeHidePlayerCard();
    void OnHidePlayerCard();

    platform::ScopedSubscription beforeHide_, hide_;
};

} // namespace Quorvela
