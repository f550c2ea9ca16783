/*
 * Loads the champions-league reply shortly after the slide is enabled and spreads it over the
 * bracket's columns. LoadData fetches the reply or opens the hub instead; SetupPage checks it,
 * sets up the scroller and fills the five controllers, which the page must have added beforehand.
 */
#include "competitions/knockout/ChampionsLeagueKnockOut_Slide.h"

#include "competitions/knockout/CLMatchScrollerController.h"
#include "competitions/knockout/ChampionsLeaguePages.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {

using platform::Json;

std::string ChampionsLeagueKnockOut_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/Knockout Phase");
}

void ChampionsLeagueKnockOut_Slide::OnEnable() {
    Slide::OnEnable();
    platform::Tweens::DelayedCall(
        LOAD_DELAY, [this] { LoadData(); }, WeakThis());
}

// Cancels the pending load, so a slide disabled within the delay does not start filling itself.
void ChampionsLeagueKnockOut_Slide::OnDisable() {
    platform::Tweens::CancelAll(&GetSceneObject());
}

void ChampionsLeagueKnockOut_Slide::LoadData() {
    auto data = ChampionsLeagueData::FromOptions();
    if (!data) {
        ChampionsLeagueData::OpenHubInstead();
        return;
    }
    SetupPage(*data);
}

void ChampionsLeagueKnockOut_Slide::SetupPage(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* drawn = data ? JsonRead::Present(*data, "cup_drawn") : nullptr;
    int lastRound = 0;
    // A true value here implies that data is not null, which is what allows *data below. An
    // undrawn cup, a missing round or a failed read all end at the error label, before any column
    // is filled.
    bool readable = drawn && JsonRead::Flag(*drawn);
    try {
        readable = readable && JsonRead::Field(*data, "club_last_round", lastRound);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("champions-league bracket: ") + failure.what());
        readable = false;
    }
    if (!readable) {
        errorLabel->GetSceneObject().SetActive(true);
        HideLoadingOverlay();
        return;
    }
    // Matches the controllers' indices: a last round of 4 gives 5 - 4 = 1, the column filled from
    // key "4".
    knockOutScroller->currentRoundClub = COLUMNS - lastRound;
    knockOutScroller->SetupScroller();
    controllers[0]->FillGroupData(reply, 0);
    const Json* knockout = JsonRead::Present(*data, "knockout");
    const Json* rounds = knockout ? JsonRead::Present(*knockout, "knockout_rounds_info") : nullptr;
    // An empty object stands in for missing rounds, so FillData finds no key and draws
    // placeholders: 8, 4, 2 and 1 rows.
    const Json none = Json::object();
    static const char* const keys[] = {"4", "3", "2", "1"};
    static const int rows[] = {8, 4, 2, 1};
    for (int i = 0; i < 4; ++i)
        controllers[i + 1]->FillData(rounds ? *rounds : none, keys[i], i + 1, rows[i]);
    HideLoadingOverlay();
}

} // namespace Quorvela
