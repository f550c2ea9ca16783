#pragma once
#include "competitions/league/LeagueTableCellData.h"
#include "competitions/league/LeagueTableCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The standings list of a league table: one row per club of the reply, in the server's order, scrolled
// so that the own club shows as the fourth row when it stands below fourth place.
class LeagueTableScrollerController : public ScrollerController<LeagueTableCellData, LeagueTableCellView> {
public:
    static constexpr char ROW_KIND[] = "LeagueTableCellView";
    // Rows shown above the own club after the jump.
    static constexpr int ROWS_ABOVE_OWN = 3;

    platform::RecyclingListView* myReportScroller = nullptr;
    std::vector<LeagueTableCellData> listData;
    int standingPos = 1;
    int counter = 0;
    // The own club's place (1-based), that is the zero-based index of the row after it; 0 until found.
    int jumpIndex = 0;
    int goalDifference = 0;

    // Builds the rows from "data"."clubs" and hands them to the list. A club that does not read is
    // skipped (logged).
    void FillData(const platform::Json& reply);
    // The super league's rows: its zones, and of the premier division when forced or when the club's
    // "league_type" says so.
    void FillData(const platform::Json& reply, bool forcedPremierDivision);
    // One frame later, puts the row before pos fourth from the top.
    platform::Task ScrollToPosition(int pos);

    // A row of the table from one club of the reply, at that place.
    static LeagueTableCellData RowOf(const Club& club, int position);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return LeagueTableCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    void Fill(const platform::Json& reply, bool superLeague, bool forcedPremierDivision);
};

} // namespace Quorvela
