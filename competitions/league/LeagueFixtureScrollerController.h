#pragma once
#include "club/FixtureCellData.h"
#include "club/FixtureCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The fixture list of a league group: the shared fixture rows in the server's order, a matchday header
// before every 14 fixtures, scrolled to the oldest match that can be played now. While one of the club's
// matches runs live, the other playable fixtures cannot be opened.
class LeagueFixtureScrollerController : public ScrollerController<FixtureCellData, FixtureCellView> {
public:
    static constexpr char ROW_KIND[] = "LeagueFixtureCellView";
    static constexpr int FIXTURES_PER_MATCHDAY = 14;
    static constexpr float ROW_HEIGHT = 70;

    platform::RecyclingListView* scroller = nullptr;
    std::vector<FixtureCellData> listOfCellData;
    int matchDayInt = 0;
    int indexOfOldestUnplayedMatch = 0;
    bool oldestMatchFound = false;
    bool hasLiveMatch = false;
    platform::Json allLeagueFixtures = platform::Json::array();

    // Appends the rows of "data"."fixtures" and hands them to the list. A fixture that does not read is
    // skipped (logged).
    void FillData(const platform::Json& reply);
    // One frame later, puts row pos third from the top.
    platform::Task ScrollToPosition(int pos);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
