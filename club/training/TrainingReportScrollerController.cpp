/*
 * Turns a report reply into sorted rows and serves them to the recycling list. FillData parses the
 * squads before and after, computes each player's gains, adds the AI gains to the slide's total
 * and ends by reloading the list. The list then takes its rows from listOfCellData through
 * GetCellView, so that vector must be complete before the reload. Slide and list are plain
 * pointers set from outside, and FillData skips the steps for which one is null.
 */
#include "club/training/TrainingReportScrollerController.h"

#include "club/training/TrainingReport_Slide.h"

#include "core/JsonRead.h"
#include "model/Player.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <map>

namespace Quorvela {
namespace {

using platform::Json;

// Gives null for missing data, a missing key and a value that is no array, so the caller can treat
// all three as an empty squad.
const Json* ListOf(const Json* data, const char* key) {
    const Json* list = data ? JsonRead::Present(*data, key) : nullptr;
    return list && list->is_array() ? list : nullptr;
}
// Keeps the computed gain unless the reply holds a number under the key: with a fallback of 2,
// "d": 3 gives 3, while a missing or textual "d" leaves 2.
int Increase(const Json& increases, const char* key, int fallback) {
    const Json* value = JsonRead::Present(increases, key);
    return value && value->is_number() ? JsonRead::As<int>(*value, key) : fallback;
}

} // namespace

void TrainingReportScrollerController::FillData(const Json& reply) {
    // Each reply gives the whole list: a repeated showing must not add its rows twice.
    listOfCellData.clear();
    goalKeepers.clear();
    notGoalKeepers.clear();
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (data && !data->is_object())
        data = nullptr;
    const Json* beforeList = ListOf(data, "players_before");
    const Json* afterList = ListOf(data, "players_after");
    const auto before =
        beforeList ? Player::PlayersFromToken(*beforeList) : std::vector<std::shared_ptr<Player>>{};
    const auto after =
        afterList ? Player::PlayersFromToken(*afterList) : std::vector<std::shared_ptr<Player>>{};
    // An object keyed by the player id as text, with the skill increases of each player inside.
    const Json* gains = data ? JsonRead::Present(*data, "gains") : nullptr;
    if (gains && !gains->is_object())
        gains = nullptr;
    // Before and after pair by player id, so that a squad changed between the lists mixes no players.
    std::map<std::int64_t, std::shared_ptr<Player>> beforeById;
    // emplace keeps the first entry of an id, so a player listed twice is compared with the
    // earlier one.
    for (const auto& player : before)
        if (player)
            beforeById.emplace(player->id, player);
    for (const auto& player : after) {
        if (!player)
            continue;
        // The row shares ownership of the player, which therefore outlives the local lists for as
        // long as a row refers to it.
        TrainingReportCellData row;
        row.player = player;
        const auto sumsAfter = player->skillSum ? *player->skillSum : Player::SkillSum{};
        // A player found only in the later list, such as a newcomer, skips this block and keeps
        // gains of 0, so that the whole skill does not count as progress.
        if (auto it = beforeById.find(player->id); it != beforeById.end()) {
            const auto& old = *it->second;
            row.aiGain = player->artificialIntelligence - old.artificialIntelligence;
            const auto sumsBefore = old.skillSum ? *old.skillSum : Player::SkillSum{};
            row.keeperSkillGain = sumsAfter.goalkeeper - sumsBefore.goalkeeper;
            row.midSkillGain = sumsAfter.midfield - sumsBefore.midfield;
            row.attackSkillGain = sumsAfter.attack - sumsBefore.attack;
            row.defenseSkillGain = sumsAfter.defense - sumsBefore.defense;
        }
        // This only adds. The slide sets its total to 0 before it calls FillData; without that, a
        // second reply would count on top of the first. AI gains of 0.5, 0.25 and 0 add 0.75.
        if (trainingReportSlide)
            trainingReportSlide->playerGainsTotal += row.aiGain;
        const Json* entry = gains ? JsonRead::Present(*gains, std::to_string(player->id)) : nullptr;
        const Json* increases =
            entry && entry->is_object() ? JsonRead::Present(*entry, "skill_sum_increases") : nullptr;
        // Increases from the reply replace the computed skill gains key by key. The AI gain is not
        // among them and always comes from the two lists.
        if (increases && increases->is_object()) {
            if (player->isGoalkeeper) {
                row.keeperSkillGain = Increase(*increases, "g", row.keeperSkillGain);
            } else {
                row.defenseSkillGain = Increase(*increases, "d", row.defenseSkillGain);
                row.midSkillGain = Increase(*increases, "m", row.midSkillGain);
                row.attackSkillGain = Increase(*increases, "a", row.attackSkillGain);
            }
        }
        // Only the sums that fit the player's role are copied to the row; the others stay 0.
        // isAKeeper later decides which badges and circles the row shows.
        if (player->isGoalkeeper) {
            row.isAKeeper = true;
            row.keeperSkill = sumsAfter.goalkeeper;
            goalKeepers.push_back(row);
        } else {
            row.attackSkill = sumsAfter.attack;
            row.midSkill = sumsAfter.midfield;
            row.defenseSkill = sumsAfter.defense;
            notGoalKeepers.push_back(row);
        }
    }
    // The slide is told about the outcome here: whether there are outfield players, and whether to
    // show the error label because neither group has a row.
    if (trainingReportSlide) {
        if (!notGoalKeepers.empty())
            trainingReportSlide->hasNonKeepers = true;
        if (goalKeepers.empty() && notGoalKeepers.empty() && trainingReportSlide->errorLabel)
            trainingReportSlide->errorLabel->SetActive(true);
    }
    // Keepers go in first and the sort is stable, so at equal AI gain a keeper stays ahead of an
    // outfield player. A keeper with 0.5 and outfield players with 1.25 and 0.5 end up as 1.25,
    // keeper 0.5, outfield 0.5.
    combinedList = goalKeepers;
    combinedList.insert(combinedList.end(), notGoalKeepers.begin(), notGoalKeepers.end());
    std::stable_sort(
        combinedList.begin(), combinedList.end(),
        [](const TrainingReportCellData& a, const TrainingReportCellData& b) { return a.aiGain > b.aiGain; });
    listOfCellData.insert(listOfCellData.end(), combinedList.begin(), combinedList.end());
    // Comes last because the reload makes the list ask this object for its rows, which must be
    // final by then.
    if (listView) {
        listView->SetDataSource(this);
        listView->ReloadData(0);
    }
}

// The list is asked for a row of this kind and given a function that can build one. The row is
// then filled for dataIndex, whatever it showed before. An index outside listOfCellData leaves it
// unfilled, and a cell of another type makes the result null.
platform::RecyclingCellView* TrainingReportScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                           int dataIndex, int) {
    auto* cell = list.GetCellView(TrainingReportCellView::ROW_KIND, [](platform::SceneObject* parent) {
        return &TrainingReportCellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<TrainingReportCellView*>(cell);
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size())) {
        view->SetData(listOfCellData[dataIndex]);
        view->trainingReportSlide = trainingReportSlide;
    }
    return view;
}

} // namespace Quorvela
