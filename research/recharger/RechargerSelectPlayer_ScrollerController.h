#pragma once
#include "research/recharger/RechargerSelectPlayer_CellView.h"
#include "ui/scroll/ScrollerController.h"

#include <memory>
#include <vector>

namespace Quorvela {

// The picker's list: the robots that are not charging, those without charge first, each group by top
// skill from high to low, two to a row.
class RechargerSelectPlayer_ScrollerController
    : public ScrollerController<RechargerSelectPlayerData, RechargerSelectPlayer_CellView> {
public:
    platform::RecyclingListView* enhancedScroller = nullptr;
    PlayerClick OnClick;
    std::vector<RechargerSelectPlayerData> dataList;

    // Does nothing without a list view.
    void FillData(const std::vector<std::shared_ptr<Player>>& players);
    // The display order FillData uses.
    static std::vector<std::shared_ptr<Player>>
    DisplayOrder(const std::vector<std::shared_ptr<Player>>& players);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(dataList.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return RechargerSelectPlayer_CellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
