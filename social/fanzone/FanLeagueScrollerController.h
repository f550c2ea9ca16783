#pragma once
#include "social/fanzone/FanLeagueCellData.h"
#include "social/fanzone/FanLeagueCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The fan league's table: one row per franchise of the reply's standings, in the server's order.
class FanLeagueScrollerController : public ScrollerController<FanLeagueCellData, FanLeagueCellView> {
public:
    static constexpr char ROW_KIND[] = "FanLeagueCellView";
    // The most standings rows shown (a league has a few dozen clubs): a longer list is cut there and
    // logged, so a reply cannot grow the page beyond it.
    static constexpr std::size_t kMostRows = 1000;
    // The rows shown of a standings list of `count` rows.
    static std::size_t RowsShown(std::size_t count) { return count < kMostRows ? count : kMostRows; }

    platform::RecyclingListView* scroller = nullptr;
    std::vector<FanLeagueCellData> listOfCellData;

    // Rebuilds the rows from "data"."data"."standings" and reloads the list.
    void FillData(const platform::Json& reply);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return FanLeagueCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
