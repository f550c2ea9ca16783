/*
 * Sorts the player list, then saves the line-up once changes have settled. SaveFieldRefresh
 * collects the players on the field into saveList and starts a delayed CheckForSave;
 * SetAllPositions turns that list into a form and passes it to SaveLineUp, whose callback leads to
 * ReloadLineUp, where the server's positions are put back on the local players. setLineUpOnDisable
 * marks a save still owed, so OnDisable can send it at once instead of waiting.
 */
#include "tactics/pitch/TacticsField.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "session/TutorialManager.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/Tactics_Slide.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

namespace Quorvela {

namespace {
constexpr double kSaveWait = 1.5;
} // namespace

void TacticsField::SaveFieldRefresh() {
    if (auto* list = tacticsPlayerList.Get()) {
        // Keeper sum, then the defence and midfield keys, then attack sum; each key worked out once a
        // player, so the line counters grow as they do in any other sort.
        using Rank = std::tuple<int, int, int, int>;
        std::vector<std::pair<Rank, PlayerPtr>> ranked;
        ranked.reserve(list->players.size());
        for (auto& player : list->players) {
            Rank rank{0, 0, 0, 0};
            if (player) {
                const int keeper = player->skillSum ? player->skillSum->goalkeeper : 0;
                const int defence = LineKey(LineUpKey::Def, *player);
                const int midfield = LineKey(LineUpKey::Mid, *player);
                rank = {keeper, defence, midfield, player->skillSum ? player->skillSum->attack : 0};
            }
            ranked.emplace_back(rank, player);
        }
        // Tuples compare from left to right and higher comes first: (80, 5, 3, 10) stands before
        // (12, 9, 9, 90) on the keeper sum alone. Equal ranks keep their earlier order, and null
        // players rank as four zeros.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < ranked.size(); ++i)
            list->players[i] = std::move(ranked[i].second);
        list->RefreshListData();
    }
    if (auto* slide = parentSlide.Get()) {
        slide->ShowPositions(false);
        slide->HidePositions();
    }
    // Refilled after the sort, so it follows the list's new order; the delayed save and OnDisable
    // both read it later.
    saveList.clear();
    if (auto* list = tacticsPlayerList.Get())
        for (auto& player : list->players)
            if (player && player->onField)
                saveList.push_back(player);
    setLineUpOnDisable = true;
    saveFieldRoutine.Stop();
    // The counter tells a delayed save whether it is still the newest. With refreshes at 0 s and 1
    // s, the first task is stopped and the second sends at 2.5 s.
    ++saveFieldCounter;
    saveFieldRoutine = StartTask(CheckForSave(saveFieldCounter));
    refreshComplete = true;
}

platform::Task TacticsField::CheckForSave(int counter) {
    co_await platform::Seconds(kSaveWait);
    // A newer save, or a fill under way that ends in one, takes this one's place.
    if (refreshComplete && counter == saveFieldCounter)
        SetAllPositions(saveList);
}

void TacticsField::SetAllPositions(const std::vector<PlayerPtr>& players) {
    // Cleared first, so a later OnDisable does not send the same line-up again.
    setLineUpOnDisable = false;
    DebugLog::Log("TacticsField.SetAllPositions:", players.size(), "players");
    platform::HttpFields form;
    for (const auto& player : players) {
        if (!player)
            continue;
        // Player 57 gives the field lineup[57]. A player listed twice keeps one field: it stays in
        // its first place and takes the later position.
        const std::string name = "lineup[" + std::to_string(player->id) + "]";
        const std::string position = MatchPlayer::FieldPositionText(player->fieldPositionEnum);
        auto same =
            std::find_if(form.begin(), form.end(), [&](const auto& field) { return field.first == name; });
        if (same != form.end())
            same->second = position;
        else
            form.emplace_back(name, position);
    }
    // Between these two tutorial steps the save goes to the tutorial endpoint with an extra field;
    // before and after them it goes to the tactics endpoint.
    if (TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) &&
        !TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED)) {
        form.emplace_back("tut_version", "2");
        SaveLineUp({"tutorial/set-full-lineup", std::move(form)});
    } else {
        SaveLineUp({"tactics/set-full-lineup", std::move(form)});
    }
}

void TacticsField::SaveLineUp(TacticsSave::Body body) {
    lineUpSave_.SaveForm(std::move(body), platform::Weak<void>(WeakThis<TacticsField>()),
                         [this] { ReloadLineUp(); });
}

void TacticsField::ReloadLineUp() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, "tactics/get-tactics",
        APICallManager::SuccessCallback(
            WeakThis<TacticsField>(),
            [this](const platform::Json& reply) {
                // Each level is checked before it is read, and a reply without a players array
                // leaves the line-up as it is.
                const platform::Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
                const platform::Json* players =
                    data && data->is_object() ? JsonRead::Present(*data, "players") : nullptr;
                if (!players || !players->is_array())
                    return;
                std::vector<PlayerPtr> held;
                try {
                    // Nothing local has been touched yet, so returning after a failed read keeps
                    // the current line-up whole.
                    held = MatchPlayer::PlayersFromToken(*players);
                } catch (const std::exception& failure) {
                    platform::Log::Warning(
                        std::string("tactics/get-tactics: the line-up could not be read: ") + failure.what());
                    return;
                }
                // The list's own players take the positions the server holds; one it does not name is off.
                LineUp lineUp = CurrentLineUp();
                for (auto& [player, position] : lineUp) {
                    position = FieldPositions::NONE;
                    for (const auto& fresh : held)
                        if (fresh && fresh->id == player->id)
                            position = fresh->fieldPositionEnum;
                }
                PutBackLineUp(lineUp);
            }),
        nullptr);
}

void TacticsField::SetValueSucces(const platform::Json& reply) {
    DebugLog::Log(reply);
}

void TacticsField::OnDisable() {
    if (!setLineUpOnDisable)
        return;
    // The waiting task is stopped before the direct send, or the same list could go out twice.
    saveFieldRoutine.Stop();
    SetAllPositions(saveList);
}

} // namespace Quorvela
