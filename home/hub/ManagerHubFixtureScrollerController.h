#pragma once
#include "club/FixtureCellData.h"
#include "club/FixtureCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <cstddef>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The hub's fixture list: one shared fixture row per fixture of the hub reply, in the server's order,
// then the "show more" row.
class ManagerHubFixtureScrollerController : public ScrollerController<FixtureCellData, FixtureCellView> {
public:
    static constexpr char ROW_KIND[] = "ManagerHubFixtureCellView";
    // The most fixtures the hub lists (more than a season of every competition); the rest of a longer
    // list is left out, logged, so a reply cannot grow the hub without bound.
    static constexpr std::size_t kMostRows = 200;

    platform::RecyclingListView* enhancedScroller = nullptr;
    std::vector<FixtureCellData> listOfCellData;

    // Rebuilds the rows from the reply's "data"."matches" (the first kMostRows) and redraws the list. A
    // fixture that does not read is skipped (logged).
    void FillData(const platform::Json& reply);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return FixtureCellView::ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
