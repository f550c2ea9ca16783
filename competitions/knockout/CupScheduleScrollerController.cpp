/*
 * Turns one round of the cup reply into row data and serves it to the recycling list of a bracket
 * column. FillData rebuilds listOfCellData with exactly the asked number of rows and reloads the
 * list, which then comes back through GetCellViewSize and GetCellView for the rows it wants to
 * show. RowOf does the reading of a single match and leaves whatever it cannot find at its empty
 * default.
 */
#include "competitions/knockout/CupScheduleScrollerController.h"

#include "competitions/knockout/CupScheduleMatchCellView.h"
#include "core/JsonRead.h"
#include "model/Club.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <exception>

namespace Quorvela {

using platform::Json;

CupScheduleMatchCellData CupScheduleScrollerController::RowOf(const Json& match) {
    CupScheduleMatchCellData row;
    row.hasIds = true;
    const char* keys[2] = {"home_team_info", "away_team_info"};
    bool* present[2] = {&row.homeTeamPresent, &row.awayTeamPresent};
    for (int i = 0; i < 2; ++i) {
        // Each side is read on its own, so a match with one known club still shows that club while
        // the other side stays empty.
        const Json* info = match.is_object() ? JsonRead::Present(match, keys[i]) : nullptr;
        if (!info || !JsonRead::HasContent(*info))
            continue;
        auto club = Club::ClubFromToken(*info);
        if (!club)
            continue;
        *present[i] = true;
        row.clubNames[i] = club->NameMed();
        row.managerNames[i] = club->ManagerName;
        row.clubIDs[i] = club->ID;
        row.franchiseIDs[i] = club->FranchiseID;
    }
    const Json* shown = match.is_object() ? JsonRead::Present(match, "show_score") : nullptr;
    // The scores count only when both clubs are there and the reply allows showing them; otherwise
    // the row stays unplayed and the view keeps its "X" marks.
    if (row.homeTeamPresent && row.awayTeamPresent && shown && JsonRead::Flag(*shown)) {
        row.matchHasBeenPlayed = true;
        JsonRead::Field(match, "home_score", row.results[0]);
        JsonRead::Field(match, "away_score", row.results[1]);
    }
    return row;
}

void CupScheduleScrollerController::FillData(const Json& fixtures, const std::string& round, int cellAmount) {
    listOfCellData.clear();
    const Json* matches = fixtures.is_object() ? JsonRead::Present(fixtures, round) : nullptr;
    for (int i = 0; i < cellAmount; ++i) {
        CupScheduleMatchCellData row;
        // A round that is present but lacks this match still goes through RowOf and gets hasIds
        // set; a round that is missing altogether leaves the plain placeholder row with hasIds
        // false.
        if (matches && matches->is_object()) {
            // A side not yet drawn is sent empty; a missing one counts the same.
            const Json* match = JsonRead::Present(*matches, std::to_string(i));
            // Caught per match, so that one unreadable entry costs a single row and the rest of
            // the round is still listed.
            try {
                row = RowOf(match ? *match : Json::object());
            } catch (const std::exception& failure) {
                platform::Log::Warning("cup round " + round + " match " + std::to_string(i) +
                                       " was left empty: " + failure.what());
                row = {};
            }
        }
        // Set after the reading, because assigning RowOf's result replaces the whole row. The
        // final is recognised by its single row, and its arrow is hidden.
        row.isLastDivision = cellAmount == 1;
        listOfCellData.push_back(row);
    }
    if (list) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

float CupScheduleScrollerController::GetCellViewSize(platform::RecyclingListView&, int) {
    return knockOutScroller ? knockOutScroller->matchCellSize.y : 0;
}

platform::RecyclingCellView* CupScheduleScrollerController::GetCellView(platform::RecyclingListView& view,
                                                                        int dataIndex, int) {
    // The size matters only when a new row is built; a recycled one keeps its layout. It has to
    // agree with GetCellViewSize, which takes its height from the same matchCellSize.
    const platform::Vec2 size = knockOutScroller ? knockOutScroller->matchCellSize : platform::Vec2{360, 150};
    auto* cell = view.GetCellView<CupScheduleMatchCellView>(
        CupScheduleMatchCellView::ROW_KIND, [size](platform::SceneObject* parent) {
            return &CupScheduleMatchCellView::Create(parent, size)->GetSceneObject();
        });
    if (cell && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size())) {
        // Assigned before SetData on every request, as a freshly built row does not know its slide
        // yet.
        cell->slideParent = cupScheduleSlide;
        cell->SetData(listOfCellData[dataIndex]);
    }
    return cell;
}

} // namespace Quorvela
