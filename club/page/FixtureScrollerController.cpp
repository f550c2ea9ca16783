/*
 * Turns the server's fixture JSON into row data and serves those rows to a recycling list. A fill
 * replaces the rows, hands the controller to the list as its data source and starts a task that
 * scrolls one frame later. The list then pulls cells by index from the same vector, so row numbers
 * here count filtered rows, not server entries.
 */
#include "club/page/FixtureScrollerController.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "model/Fixture.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

// The result indexes the toggle array in FillFixturesData, so a new group needs a matching slot in
// FILTER_GROUPS. The comparison is exact and case-sensitive.
int FixtureScrollerController::FilterGroupOf(const std::string& matchType) {
    if (matchType == "l")
        return 0;
    if (matchType == "c")
        return 1;
    if (matchType == "cl" || matchType == "clknl" || matchType == "clf")
        return 2;
    if (matchType == "fl")
        return 3;
    if (matchType == "f")
        return 4;
    return -1;
}

// Leaves up to four rows of context above the target. With 10 rows, a first playable row 6 gives
// 2, and row 2 gives 0 instead of -2. A list of four rows or fewer yields -1.
int FixtureScrollerController::JumpRow(int firstPlayableRow, int rowCount) {
    if (rowCount <= ROWS_ABOVE_JUMP || firstPlayableRow < 0 || firstPlayableRow >= rowCount)
        return -1;
    return std::max(firstPlayableRow - ROWS_ABOVE_JUMP, 0);
}

void FixtureScrollerController::FillFixturesData(const platform::Json& fixtures,
                                                 const std::array<bool, FILTER_GROUPS>& toggleGroups,
                                                 bool hasLiveMatchCurrently) {
    hasLiveMatch = hasLiveMatchCurrently;
    // Emptied before parsing, so unreadable input ends in an empty list and not in the rows of the
    // previous fill.
    listOfCellData.clear();
    // Counted among the shown rows, so the jump never addresses a row the filters hid.
    oldestMatchFound = false;
    indexOfOldestUnplayedMatch = 0;
    // True as soon as one group is switched off, whether or not that hid a fixture.
    isInFilter = std::find(toggleGroups.begin(), toggleGroups.end(), false) != toggleGroups.end();
    std::vector<std::shared_ptr<Fixture>> parsed;
    try {
        // A value that is no array skips parsing without a warning; an exception is logged below.
        // Either way the fill goes on with no fixtures.
        if (fixtures.is_array())
            parsed = Fixture::FixturesFromToken(fixtures.get_ref<const platform::Json::array_t&>());
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("club fixtures could not be read: ") + failure.what());
    }
    for (const auto& fixture : parsed) {
        if (!fixture)
            continue;
        const int group = FilterGroupOf(fixture->match_type_text);
        // The negative test must come first: -1 cast to size_t would index far outside the array.
        if (group < 0 || !toggleGroups[static_cast<std::size_t>(group)])
            continue;
        FixtureCellData row;
        // Without team info, that side of the row keeps the defaults of FixtureCellData.
        if (auto& home = fixture->homeTeam_Info) {
            row.club1Kit = home->clubkit;
            row.clubId1 = home->id;
            row.clubName1 = home->name_medium;
            row.clubManagerName1 = home->manager_name;
            row.franchiseId1 = home->clubs_franchise_id;
        }
        if (auto& away = fixture->awayTeam_Info) {
            row.club2Kit = away->clubkit;
            row.clubId2 = away->id;
            row.clubName2 = away->name_medium;
            row.clubManagerName2 = away->manager_name;
            row.franchiseId2 = away->clubs_franchise_id;
        }
        row.showScore = fixture->show_score;
        if (!oldestMatchFound && fixture->is_playable) {
            // The size before push_back is the index this row is about to get: after two kept
            // rows, the third gets 2.
            indexOfOldestUnplayedMatch = static_cast<int>(listOfCellData.size());
            oldestMatchFound = true;
        }
        row.teamScore1 = fixture->show_score ? std::to_string(fixture->home_score) : "X";
        row.teamScore2 = fixture->show_score ? std::to_string(fixture->away_score) : "X";
        row.matchType = fixture->match_type_text;
        row.matchReadyToBePlayed = fixture->is_playable;
        row.matchIsLive = fixture->is_live;
        row.matchId = fixture->match_id;
        // Friendlies and fan-league matches stay open while another match is live.
        row.liveMatchBlock = !row.matchIsLive && row.matchReadyToBePlayed && hasLiveMatch &&
                             row.matchType != "f" && row.matchType != "fl";
        listOfCellData.push_back(std::move(row));
    }
    if (fixtureScroller)
        fixtureScroller->SetDataSource(this);
    // A jump still waiting from an earlier fill carries an index into the old rows, so it is
    // stopped even when no new one starts.
    jump_.Stop();
    if (oldestMatchFound)
        jump_ = StartTask(JumpToOldest(indexOfOldestUnplayedMatch));
}

// Waits a frame before scrolling. The row count is read after the wait, so JumpRow checks the
// position against the rows present at that moment.
platform::Task FixtureScrollerController::JumpToOldest(int position) {
    DebugLog::Log("Jumping to pos: " + std::to_string(position));
    co_await platform::NextFrame();
    const int row = JumpRow(position, static_cast<int>(listOfCellData.size()));
    // The row goes 10 units below the view's top. An offset of 10 views would put every row ten screens
    // down, clamped to the list's top, and the jump would never show the playable fixture.
    if (row >= 0 && fixtureScroller && fixtureScroller->ViewportSize() > 0)
        fixtureScroller->JumpToDataIndex(row, JUMP_MARGIN / fixtureScroller->ViewportSize(), 0, true);
}

// The list supplies a cell of this kind, with the lambda as the way to create one. An index
// outside the rows leaves the cell's content as it was, and a cell of another type comes back as
// null.
platform::RecyclingCellView* FixtureScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                    int dataIndex, int) {
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &FixtureCellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<FixtureCellView*>(cell);
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()))
        view->SetData(listOfCellData[dataIndex]);
    return view;
}

} // namespace Quorvela
