/*
 * Turns a league reply into table rows and serves them to a recycling list. Both FillData
 * overloads end in Fill, which rebuilds listData, numbers the clubs in reply order and then names
 * this object as the list's data source. The list asks back through GetNumberOfCells,
 * GetCellViewSize and GetCellView, so listData has to be complete by then. When the own club
 * stands below fourth place, a task scrolls to it one frame later.
 */
#include "competitions/league/LeagueTableScrollerController.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/SafeArithmetic.h"
#include "session/DataManager.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <string>

namespace Quorvela {

// Leaves superLeague and premierLeague false for Fill to set, as they depend on which table is
// shown. 12 goals for and 7 against give "12-7" and "+5".
LeagueTableCellData LeagueTableScrollerController::RowOf(const Club& club, int position) {
    LeagueTableCellData row;
    row.position = position;
    row.franchiseId = club.FranchiseID;
    row.clubName = club.Name();
    row.clubOwner = club.ManagerName;
    row.userId = std::to_string(club.UserID);
    row.clubId = club.ID;
    row.clubkit = club.Kit;
    // A club without a league record shows zeros.
    const Club::League_info record = club.league_info ? *club.league_info : Club::League_info{};
    row.gamesPlayed = record.games_played;
    row.wins = record.won;
    row.draws = record.drawn;
    row.losses = record.lost;
    row.goalsForAgainst = std::to_string(record.goals) + "-" + std::to_string(record.goals_against);
    row.goalDifference =
        LeagueTableCellView::GoalDifferenceText(SaturatedSub(record.goals, record.goals_against));
    row.points = record.points;
    // Without a form the squares stay at na, which RecColor paints dark grey.
    if (club.club_form) {
        row.rec1 = club.club_form->Match1;
        row.rec2 = club.club_form->Match2;
        row.rec3 = club.club_form->Match3;
        row.rec4 = club.club_form->Match4;
        row.rec5 = club.club_form->Match5;
    }
    return row;
}

void LeagueTableScrollerController::FillData(const platform::Json& reply) {
    Fill(reply, false, false);
}

void LeagueTableScrollerController::FillData(const platform::Json& reply, bool forcedPremierDivision) {
    Fill(reply, true, forcedPremierDivision);
}

void LeagueTableScrollerController::Fill(const platform::Json& reply, bool superLeague,
                                         bool forcedPremierDivision) {
    // Emptied before the test for a list, so a call without one leaves no old rows behind.
    listData = {};
    if (!myReportScroller)
        return;
    counter = 0;
    standingPos = 1;
    const platform::Json* data = JsonRead::Present(reply, "data");
    const platform::Json* clubs = data ? JsonRead::Present(*data, "clubs") : nullptr;
    const std::string own = DataManager::Instance().UserID();
    if (clubs && clubs->is_array()) {
        for (const auto& element : *clubs) {
            if (!element.is_object()) {
                // A skipped element takes no place: an object, a number and another object give
                // places 1 and 2, because standingPos moves only when a row is made.
                platform::Log::Warning("a league table club was skipped: " +
                                       std::string(JsonRead::KindOf(element)));
                continue;
            }
            const auto club = Club::ClubFromToken(element);
            LeagueTableCellData row = RowOf(*club, standingPos++);
            row.superLeague = superLeague;
            row.premierLeague =
                superLeague && (forcedPremierDivision ||
                                (club->HasLeagueType && club->LeagueType == LeaguelLevelType::GOLD));
            goalDifference =
                club->league_info ? club->league_info->goals - club->league_info->goals_against : 0;
            // Raised before the comparison, so an own club in the sixth row gives jumpIndex 6.
            ++counter;
            if (row.userId == own)
                jumpIndex = counter;
            listData.push_back(std::move(row));
        }
    }
    myReportScroller->SetDataSource(this);
    // Place 4 already has three rows above it, so scrolling starts with place 5.
    if (jumpIndex > 4)
        StartTask(ScrollToPosition(jumpIndex));
}

// With pos 6 the own club has index 5. The offset of -4 brings index 2 to the top, which leaves
// rows 2, 3 and 4 above it.
platform::Task LeagueTableScrollerController::ScrollToPosition(int pos) {
    co_await platform::NextFrame();
    if (myReportScroller)
        myReportScroller->JumpToDataIndex(pos, 0, -(ROWS_ABOVE_OWN + 1), false);
    DebugLog::Log("JUMPING to pos:", pos);
}

platform::RecyclingCellView* LeagueTableScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                        int dataIndex, int) {
    auto* view = list.GetCellView<LeagueTableCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &LeagueTableCellView::Create(parent)->GetSceneObject();
    });
    // An index outside listData returns the row unfilled instead of reading past the end.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()))
        view->SetData(listData[dataIndex]);
    return view;
}

} // namespace Quorvela
