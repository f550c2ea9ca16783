#pragma once
#include "club/page/ClubPlayersCellView.h"
#include "club/page/ClubPlayersScrollerData.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <vector>

namespace platform {
class RecyclingListView;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ClubPlayers_Slide;

// The squad list of the club page: one row per player of "player/get-players", sorted, with empty bots
// up to the squad size when the list is the own club's; it picks the best player of each position for
// the slide's cards.
class ClubPlayersScrollerController
    : public ScrollerController<ClubPlayersScrollerData, ClubPlayersCellView> {
public:
    static constexpr char ROW_KIND[] = "ClubPlayersCellView";

    ClubPlayers_Slide* slideParent = nullptr;
    platform::RecyclingListView* scroller = nullptr;
    std::vector<ClubPlayersScrollerData> listOfCellData;
    bool maskMoved = false;
    int bestGoalKeeperStat = 0;
    int bestDefenderStat = 0;
    int bestMidfielderStat = 0;
    int bestAttackerStat = 0;
    // Receives the list's content container once.
    platform::SceneObject* mask = nullptr;

    void FillData(const platform::Json& reply);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return ClubPlayersCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    void TakeBest(const ClubPlayersScrollerData& row);
};

} // namespace Quorvela
