/*
 * Turns a league fixtures reply into rows for a recycling list. FillData reads the JSON, turns
 * each readable fixture into a row through RowOf, and puts a matchday header in front of each
 * group. Only when the rows are complete does the list get this controller as its data source;
 * from then on it asks GetCellView for a view per row index. Headers and fixtures share
 * listOfCellData, so an index used for scrolling or drawing counts both.
 */
#include "competitions/league/LeagueFixtureScrollerController.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "model/Fixture.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

namespace Quorvela {
namespace {

// The day alone, padded to two digits: the 7th gives "07". Days run from 1 to 31, so two digits
// and the terminator fill the three bytes exactly. No time zone is applied before the day is cut
// off.
std::string DayOfMonth(platform::SystemTimePoint time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    char text[3];
    std::snprintf(text, sizeof text, "%02u", static_cast<unsigned>(date.day()));
    return text;
}

FixtureCellData RowOf(const Fixture& fixture) {
    FixtureCellData row;
    row.showScore = fixture.show_score;
    // A team without info leaves its half of the row at the defaults of FixtureCellData.
    if (auto& home = fixture.homeTeam_Info) {
        row.clubName1 = home->name_medium;
        row.club1Kit = home->clubkit;
        row.clubManagerName1 = home->manager_name;
        row.franchiseId1 = home->clubs_franchise_id;
        row.clubId1 = home->id;
    }
    if (auto& away = fixture.awayTeam_Info) {
        row.clubName2 = away->name_medium;
        row.club2Kit = away->clubkit;
        row.clubManagerName2 = away->manager_name;
        row.franchiseId2 = away->clubs_franchise_id;
        row.clubId2 = away->id;
    }
    row.matchType = fixture.match_type_text;
    row.matchReadyToBePlayed = fixture.is_playable;
    row.matchIsLive = fixture.is_live;
    row.matchId = fixture.match_id;
    row.calenderDate = DayOfMonth(fixture.match_time_formatted);
    // Without a score to show, both sides read "X", so a 0:0 result stays distinct from a match
    // without one.
    row.teamScore1 = fixture.show_score ? std::to_string(fixture.home_score) : "X";
    row.teamScore2 = fixture.show_score ? std::to_string(fixture.away_score) : "X";
    return row;
}

} // namespace

void LeagueFixtureScrollerController::FillData(const platform::Json& reply) {
    const platform::Json* data = JsonRead::Present(reply, "data");
    if (!data)
        return;
    // Without a "fixtures" array the list keeps what allLeagueFixtures already holds, at first an
    // empty array.
    if (const auto* fixtures = JsonRead::Present(*data, "fixtures"); fixtures && fixtures->is_array())
        allLeagueFixtures = *fixtures;
    // Read before the loop, because each row's liveMatchBlock depends on it.
    if (const auto* live = JsonRead::Present(*data, "has_live_match"))
        hasLiveMatch = JsonRead::Flag(*live);
    int index = 0;
    for (const auto& element : allLeagueFixtures) {
        Fixture fixture;
        try {
            // Thrown inside the try so that a wrong kind of element ends in the same warning and
            // skip as a fixture that fails to parse.
            if (!element.is_object())
                throw std::runtime_error(std::string("a fixture is ") +
                                         std::string(JsonRead::KindOf(element)));
            Fixture::FixtureFromToken(element, fixture);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("a league fixture was skipped: ") + failure.what());
            continue;
        }
        // matchDayInt is the number of headers so far: index 0 meets 0 * 14 and gets header 1,
        // index 14 meets 1 * 14 and gets header 2. A skipped fixture does not advance index.
        if (index == matchDayInt * FIXTURES_PER_MATCHDAY) {
            FixtureCellData header;
            header.isHeader = true;
            header.matchDayIntNumber = ++matchDayInt;
            listOfCellData.push_back(header);
        }
        ++index;
        FixtureCellData row = RowOf(fixture);
        // Taken after a possible header and before the row is appended, so the size is the row's
        // own index. If the first playable fixture has index 15, two headers and 15 fixtures
        // precede it and the position is 17.
        if (!row.showScore && row.matchReadyToBePlayed && !oldestMatchFound) {
            oldestMatchFound = true;
            indexOfOldestUnplayedMatch = static_cast<int>(listOfCellData.size());
        }
        row.liveMatchBlock = hasLiveMatch && row.matchReadyToBePlayed && !row.matchIsLive;
        listOfCellData.push_back(std::move(row));
    }
    if (scroller)
        scroller->SetDataSource(this);
    if (oldestMatchFound)
        StartTask(ScrollToPosition(indexOfOldestUnplayedMatch));
}

platform::Task LeagueFixtureScrollerController::ScrollToPosition(int pos) {
    DebugLog::Log("Jumping to pos: ", pos);
    co_await platform::NextFrame();
    // Checked after the wait, so it judges the list as it is in the new frame; an empty list is
    // not scrolled.
    if (scroller && scroller->NumberOfCells() > 0)
        scroller->JumpToDataIndex(pos, 0, -2, true);
}

platform::RecyclingCellView* LeagueFixtureScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                          int dataIndex, int) {
    auto* view = list.GetCellView<FixtureCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &FixtureCellView::Create(parent)->GetSceneObject();
    });
    // An index outside the rows leaves the view without new data instead of reading past the
    // vector.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()))
        view->SetData(listOfCellData[dataIndex]);
    return view;
}

} // namespace Quorvela
