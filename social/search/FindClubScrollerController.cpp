/*
 * Turns found clubs into row data and serves them to the recycling list. FillClubs appends rows
 * and hands the controller to the list as its data source; the list then calls GetCellView, which
 * fetches a row view, wires its tap and fills it.
 */
#include "social/search/FindClubScrollerController.h"

#include "model/Club.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

// Rows are added to those already held, so a new result needs ClearList first, or the old clubs
// stay above it. Null clubs are skipped.
void FindClubScrollerController::FillClubs(const std::vector<std::shared_ptr<Club>>& data) {
    if (!scroller)
        return;
    for (const auto& club : data) {
        if (!club)
            continue;
        FindClubScrollerData row;
        row.clubName = club->Name();
        row.managerName = club->ManagerName;
        row.leagueLevel = club->league_division;
        row.leagueLevelType = club->LeagueType;
        if (club->ranks)
            row.worldRank = club->ranks->world;
        row.countryId = club->ManagerCountry;
        // Two different ids travel in a row: FranchiseID picks the logo, while the club's ID, as
        // text, is what a tap reports.
        row.clubId = club->FranchiseID;
        row.identifier = std::to_string(club->ID);
        rows.push_back(std::move(row));
    }
    scroller->SetDataSource(this);
}

void FindClubScrollerController::ClearList() {
    rows.clear();
    if (scroller) {
        scroller->ClearAll();
        scroller->SetDataSource(this);
    }
}

platform::RecyclingCellView* FindClubScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                     int dataIndex, int) {
    // The factory builds a view of this kind when the list needs a new one.
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &FindClubCellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<FindClubCellView*>(cell);
    // An index outside the rows returns the view without wiring or filling it, and a view of
    // another type gives null.
    if (!view || dataIndex < 0 || dataIndex >= static_cast<int>(rows.size()))
        return view;
    // The tap reads the row the view shows at that moment; the controller owns the list, which owns the
    // row views.
    view->buttonStandardCell->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this, view] {
        if (OnCellClick)
            OnCellClick(view->identifier);
    });
    view->SetData(rows[static_cast<std::size_t>(dataIndex)]);
    return view;
}

} // namespace Quorvela
