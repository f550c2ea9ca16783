#pragma once
#include "club/FixtureCellData.h"
#include "club/FixtureCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The club's fixture list: one shared fixture row per fixture of "club/get-fixtures" whose match type an
// enabled filter group lets through, in the server's order. A playable match is blocked while another
// match is live, except friendlies and fan-league matches. After each fill the list jumps to show the
// first playable fixture near its top.
class FixtureScrollerController : public ScrollerController<FixtureCellData, FixtureCellView> {
public:
    static constexpr char ROW_KIND[] = "FixtureCellView";
    static constexpr int FILTER_GROUPS = 5;
    // Rows kept above the first playable fixture when the list jumps.
    static constexpr int ROWS_ABOVE_JUMP = 4;
    // Units between the view's top and the row jumped to.
    static constexpr float JUMP_MARGIN = 10;

    // The filter group (0 league, 1 cup, 2 champions league, 3 fan league, 4 friendly) of a match type;
    // -1 for a type the list never shows.
    static int FilterGroupOf(const std::string& matchType);
    // The row the list jumps to for the first playable row's index, or -1 for no jump.
    static int JumpRow(int firstPlayableRow, int rowCount);

    platform::RecyclingListView* fixtureScroller = nullptr;
    std::vector<FixtureCellData> listOfCellData;
    // The shown row of the first playable fixture of the last fill.
    int indexOfOldestUnplayedMatch = 0;
    bool isInFilter = false;
    bool hasLiveMatch = false;
    bool oldestMatchFound = false;

    void FillFixturesData(const platform::Json& fixtures, const std::array<bool, FILTER_GROUPS>& toggleGroups,
                          bool hasLiveMatchCurrently);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return FixtureCellView::ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    platform::Task JumpToOldest(int position);
    platform::TaskHandle jump_;
};

} // namespace Quorvela
