#pragma once
#include "squad/PlayersSquadCellView.h"
#include "squad/PlayersSquadData.h"
#include "ui/scroll/ScrollerController.h"

#include <memory>
#include <vector>

namespace Quorvela {

// The squad list's data source: one row per entry of the squad page's sorted, padded list and one locked
// bot after them, each row 80 units high.
class PlayersSquadScrollerController : public ScrollerController<PlayersSquadData, PlayersSquadCellView> {
public:
    static constexpr char ROW_KIND[] = "PlayersSquadCellView";

    std::vector<PlayersSquadData> listData;
    platform::RecyclingListView* myReportScroller = nullptr;

    void AddPlayers(const std::vector<std::shared_ptr<Player>>& players, bool refreshCells);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return PlayersSquadCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
