/*
 * Turns an achievements reply into the rows of a recycling list. FillData makes a header row and,
 * through RowOf, a row per achievement, puts them in order, numbers them and registers itself as
 * the list's data source. The header takes part in the sort through a made-up percentage instead
 * of being placed by hand. From then on the list calls back: GetCellViewSize gives a height and
 * GetCellView fills a cell from listData. For the own club, RowOf also queues the completed modal
 * as a side effect.
 */
#include "club/info/AchievementScrollerController.h"

#include "club/info/AchievementCompleted_Modal.h"

#include "core/JsonRead.h"
#include "session/DataManager.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

namespace Quorvela {
namespace {

using platform::Json;

// The member whose name matches the key ignoring case; UNSIGNED when none does.
AchievementType TypeIgnoringCase(const std::string& key) {
    std::string lower;
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char.
    for (char c : key)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The result is turned back into its key and compared, so whatever ConvertJsonToEnum returns
    // for an unknown key does not pass as a match.
    const AchievementType type = AchievementsConfig::ConvertJsonToEnum(lower);
    return AchievementsConfig::ServerKey(type) == lower ? type : AchievementType::UNSIGNED;
}

// An unreadable value costs only its own field: the exception is logged and the caller goes on
// with the rest of the row.
template <class T> void Read(const Json& element, const char* key, T& field) {
    try {
        JsonRead::Field(element, key, field);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("achievement field ") + key + " unreadable: " + failure.what());
    }
}

} // namespace

// The set lives as long as the program, so it is shared by all controllers and outlasts reloads.
std::set<std::string>& AchievementScrollerController::PoppedKeys() {
    static std::set<std::string> keys;
    return keys;
}

AchievementCellData AchievementScrollerController::RowOf(const Json& element, const Json* club,
                                                         bool ownClub) {
    AchievementCellData row;
    if (const Json* type = JsonRead::Present(element, "type"))
        row.name = JsonRead::TextOf(*type);
    // achType is matched without regard to case, whereas achievementID, which Order compares
    // inside a run, converts the key as it came.
    row.achType = TypeIgnoringCase(row.name);
    row.achievementID = static_cast<int>(AchievementsConfig::ConvertJsonToEnum(row.name));
    if (club && club->is_object())
        row.clubInfo = Club::ClubFromToken(*club);
    if (const Json* league = JsonRead::Present(element, "league_type"))
        row.goalLeagueType = JsonRead::TextOf(*league);
    Read(element, "league_division", row.goalLeagueDivision);
    // The presence of claimed_time decides: the row counts as claimed even if the time itself
    // can't be read.
    if (JsonRead::Has(element, "claimed_time")) {
        Read(element, "claimed_time", row.completedDate);
        row.isClaimed = true;
    }
    Read(element, "reached_level", row.reachedLevel);
    Read(element, "current_value", row.progressCurrentValue);
    Read(element, "goal_value", row.progressGoalValue);
    Read(element, "next", row.nextLevel);
    Read(element, "claimed_level", row.claimedLevel);
    Read(element, "current_level", row.currentLevel);
    Read(element, "max_level", row.maxLevel);
    if (ownClub) {
        Read(element, "claimable", row.isClaimable);
        // A key pops at most once per run, even if later replies still carry "pop". This has to
        // follow the reading of current_level, which Queue passes on to choose the frame.
        if (JsonRead::Present(element, "pop") && !PoppedKeys().contains(row.name)) {
            DataManager::Instance().AchievementCompletedPopped = row.name;
            PoppedKeys().insert(row.name);
            AchievementCompleted_Modal::Queue(row.achType, row.currentLevel);
        }
    }
    // A claimable row counts as 100 whatever progress the reply gives, which lifts it above the
    // own club's header at 99.9999.
    if (row.isClaimable)
        row.progressPercentage = 100;
    else
        Read(element, "progress", row.progressPercentage);
    Read(element, "gift_rarity", row.giftRarity);
    if (JsonRead::Has(element, "hide_progress")) {
        Read(element, "hide_progress", row.hideProgressBar);
        if (row.isClaimable)
            row.progressPercentage = 100;
    }
    // The first case that fits wins. With 5 of 10 reached and nothing claimed the place is 3; with
    // 10 of 10 and no next level it is 4, and the percentage of -1 puts the row below those at 0
    // or more. A row that fits no case keeps its default place.
    if (row.isClaimable)
        row.sortPos = 1;
    else if (row.progressCurrentValue != row.progressGoalValue && !row.isClaimed)
        row.sortPos = 3;
    else if (row.nextLevel == 0) {
        row.sortPos = 4;
        row.progressPercentage = -1;
    }
    return row;
}

// The percentage decides where the runs lie, but inside a run the id wins: (80, place 3, id 7),
// (40, place 3, id 2), (-1, place 4, id 1) ends up as ids 2, 7, 1.
void AchievementScrollerController::Order(std::vector<AchievementCellData>& rows) {
    std::sort(rows.begin(), rows.end(), [](const AchievementCellData& a, const AchievementCellData& b) {
        if (a.progressPercentage != b.progressPercentage)
            return a.progressPercentage > b.progressPercentage;
        return a.sortPos > b.sortPos;
    });
    // Each run of neighbours with the same place goes by id, in n log n however long the list.
    for (auto run = rows.begin(); run != rows.end();) {
        // The row at run always matches its own place, so end lies at least one further on and the
        // loop advances.
        const auto end = std::find_if(run, rows.end(), [pos = run->sortPos](const AchievementCellData& row) {
            return row.sortPos != pos;
        });
        std::stable_sort(run, end, [](const AchievementCellData& a, const AchievementCellData& b) {
            return a.achievementID < b.achievementID;
        });
        run = end;
    }
}

void AchievementScrollerController::FillData(const Json& data, bool ownClub) {
    if (!myReportScroller)
        return;
    AchievementCellData header;
    header.isHeader = true;
    // A sort key, not a progress: 99.9999 falls just below the claimable rows at 100, while 101
    // puts the header of another club above rows of up to 100.
    header.progressPercentage = ownClub ? 99.9999f : 101;
    if (!ownClub)
        firstCellIsHeader = true;
    if (data.is_object()) {
        Read(data, "total", header.headerTotalAch);
        Read(data, "complete", header.headerCompletedAch);
    }
    listData.push_back(header);
    const Json* list = data.is_object() ? JsonRead::Present(data, "achievements") : nullptr;
    if (!list || !list->is_array())
        return;
    const Json* club = JsonRead::Present(data, "club");
    for (const Json& element : *list)
        if (element.is_object())
            listData.push_back(RowOf(element, club, ownClub));
    Order(listData);
    if (!listData.empty() && listData.front().isHeader)
        firstCellIsHeader = true;
    // Numbered only after Order, since sorting moves the rows.
    for (std::size_t i = 0; i < listData.size(); ++i)
        listData[i].achIndex = static_cast<int>(i);
    myReportScroller->SetDataSource(this);
    myReportScroller->ReloadData(0);
}

// HEADER_HEIGHT goes only to a header at index 0; one that sorted below claimable rows gets
// ROW_HEIGHT.
float AchievementScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    return dataIndex == 0 && firstCellIsHeader ? HEADER_HEIGHT : ROW_HEIGHT;
}

platform::RecyclingCellView* AchievementScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                        int dataIndex, int) {
    // The lambda builds a cell when the list needs a new one. A reused cell still holds its former
    // row, so SetData runs for new and reused cells alike.
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &AchievementCellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<AchievementCellView*>(cell);
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()))
        view->SetData(listData[dataIndex], this);
    return view;
}

} // namespace Quorvela
