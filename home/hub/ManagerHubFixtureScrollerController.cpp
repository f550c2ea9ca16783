/*
 * Converts the fixtures of a hub reply into row data and serves those rows to a recycling list.
 * FillData rebuilds the vector in full, works out which matches are blocked, adds the closing row
 * and then attaches itself as the data source; after that the list asks for cells by index through
 * GetCellView.
 */
#include "home/hub/ManagerHubFixtureScrollerController.h"

#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "model/Fixture.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace Quorvela {
namespace {

// Rounds down to a whole day before splitting the date. The buffer holds two digits and the
// terminator, enough for 01 to 31; the fifth gives "05".
std::string DayOfMonth(platform::SystemTimePoint time) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
    char text[3];
    std::snprintf(text, sizeof text, "%02u", static_cast<unsigned>(date.day()));
    return text;
}

} // namespace

void ManagerHubFixtureScrollerController::FillData(const platform::Json& reply) {
    listOfCellData.clear();
    const platform::Json* data = JsonRead::Member(reply, "data");
    const platform::Json* matches = data && data->is_object() ? JsonRead::Member(*data, "matches") : nullptr;
    if (matches && matches->is_array()) {
        for (const auto& element : *matches) {
            if (!JsonRead::HasContent(element))
                continue;
            // Counts the rows kept, not the elements read, so empty or unreadable fixtures do not
            // use up the limit.
            if (listOfCellData.size() == kMostRows) {
                platform::Log::Warning("manager hub: " + std::to_string(matches->size()) +
                                       " fixtures; the first " + std::to_string(kMostRows) + " are listed");
                break;
            }
            // The row is added as the last step of the block, so a fixture that throws halfway
            // leaves nothing in the list and the loop goes on with the next.
            try {
                Fixture fixture;
                Fixture::FixtureFromToken(element, fixture);
                FixtureCellData row;
                row.matchType = fixture.match_type_text;
                row.showScore = fixture.show_score;
                // A missing team leaves that side's fields at their defaults; the row is still
                // listed.
                if (auto& home = fixture.homeTeam_Info) {
                    row.clubName1 = home->name_medium;
                    row.club1Kit = home->clubkit;
                    row.clubManagerName1 = home->manager_name;
                    row.clubId1 = home->id;
                    row.franchiseId1 = home->clubs_franchise_id;
                }
                if (auto& away = fixture.awayTeam_Info) {
                    row.clubName2 = away->name_medium;
                    row.club2Kit = away->clubkit;
                    row.clubManagerName2 = away->manager_name;
                    row.clubId2 = away->id;
                    row.franchiseId2 = away->clubs_franchise_id;
                }
                // The score is replaced by "X" while it may not be shown, so the real numbers
                // never reach the row.
                row.teamScore1 = fixture.show_score ? std::to_string(fixture.home_score) : "X";
                row.teamScore2 = fixture.show_score ? std::to_string(fixture.away_score) : "X";
                row.calenderDate = DayOfMonth(fixture.match_time_formatted);
                row.matchReadyToBePlayed = fixture.is_playable;
                row.matchIsLive = fixture.is_live;
                row.matchId = fixture.match_id;
                listOfCellData.push_back(std::move(row));
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("a hub fixture was skipped: ") + failure.what());
            }
        }
    }
    // A playable match is blocked only while another listed match is live; a live or finished one never.
    bool anyLive = false;
    // Needs a pass of its own, because a live match may stand after the playable ones it blocks.
    // With one live and one playable match, only the second is blocked.
    for (const auto& row : listOfCellData)
        anyLive = anyLive || row.matchIsLive;
    for (auto& row : listOfCellData)
        row.liveMatchBlock = anyLive && row.matchReadyToBePlayed && !row.matchIsLive;
    // Added after the limit and the blocking pass, so it counts towards neither. It is present
    // even when the reply has no matches, and a full list has 201 entries.
    FixtureCellData showMore;
    showMore.isShowMore = true;
    listOfCellData.push_back(showMore);
    if (enhancedScroller)
        enhancedScroller->SetDataSource(this);
}

platform::RecyclingCellView*
ManagerHubFixtureScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &FixtureCellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<FixtureCellView*>(cell);
    // The index is checked against the current rows, so an outdated one returns a cell without new
    // data instead of reading past the vector.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()))
        view->SetData(listOfCellData[dataIndex]);
    return view;
}

} // namespace Quorvela
