/*
 * Asks the server for the cup state and turns the reply into one destination. Enabling the slide
 * puts up the loading overlay and showing it posts the call; OnDataSuccess then opens another page
 * or stays here with a message. An outcome that stays has to hide the overlay itself. The group
 * view and the knock-out page receive the reply through the page options. The second slide here is
 * the notice for clubs that are not in the cup.
 */
#include "competitions/knockout/TournamentsChampionsLeagueHub_Slide.h"

#include "competitions/knockout/ChampionsLeaguePages.h"
#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Json;

namespace {

bool HasContentAt(const Json& data, const char* key) {
    const Json* value = JsonRead::Present(data, key);
    return value && JsonRead::HasContent(*value);
}

void Open(PageState state, PageOptionsPtr options, int slide = 0) {
    PageManager::Navigate(state, options ? options : PageOptions::GetInstance(), false, slide);
}

} // namespace

int TournamentsChampionsLeagueHub_Slide::SlideOfGroup(const std::string& letter) {
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'H')
        return letter[0] - 'A';
    return 0;
}

std::string TournamentsChampionsLeagueHub_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Champions League");
}

void TournamentsChampionsLeagueHub_Slide::OnEnable() {
    Slide::OnEnable();
    backButton->Setup(LocalizeHelper::Get("Misc/Buttons/Back"), [] {
        if (auto* pages = PageManager::Instance())
            pages->HistoryGoBack();
    });
    ShowLoadingOverlay();
}

void TournamentsChampionsLeagueHub_Slide::OnShow() {
    LoadData();
}

// The lambda holds a raw this, so a weak reference to the slide goes with it: the reply may come
// after the slide is gone.
void TournamentsChampionsLeagueHub_Slide::LoadData() {
    APICallManager::Instance().Post(GET_CUP_CALL,
                                    {Self(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void TournamentsChampionsLeagueHub_Slide::PopErrorMessage(const std::string& msg) {
    errorMessage->GetSceneObject().SetActive(true);
    errorMessage->SetText(msg);
    HideLoadingOverlay();
}

void TournamentsChampionsLeagueHub_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json none = Json::object();
    // Missing or non-object data is read as an empty object, which ends in the no-data message
    // below. none has to outlive d, which may refer to it.
    const Json& d = data && data->is_object() ? *data : none;
    // Checked first, so a season update wins over whatever else the reply holds.
    if (const Json* update = JsonRead::Present(d, "season_update"); update && JsonRead::Flag(*update)) {
        HideLoadingOverlay();
        suPendingObj->SetActive(true);
        return;
    }
    const Json* drawn = JsonRead::Present(d, "cup_drawn");
    const Json* inCup = JsonRead::Present(d, "in_cup");
    const Json* status = JsonRead::Present(d, "status");
    const std::string phase = status ? JsonRead::TextOf(*status) : std::string();
    // Without the draw flag, or drawn without the club's part in it, the reply says nothing to route on.
    if (!drawn || (JsonRead::Flag(*drawn) && !inCup)) {
        PopErrorMessage(LocalizeHelper::Get("Game/Error/NoDataAvailable"));
        return;
    }
    auto withReply = [&reply] { return PageOptions::GetInstance(ChampionsLeagueData::OPTION, reply); };
    const bool knockOut = phase == "knock_out" && HasContentAt(d, "knockout");
    if (JsonRead::Flag(*drawn)) {
        // inCup can't be null here: the check above let a drawn reply through only with in_cup.
        const bool inTheCup = JsonRead::Flag(*inCup);
        // A club outside the cup can still view the knock-out rounds; in the group phase it gets
        // the not-qualified page.
        if (!inTheCup && knockOut)
            return Open(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT, withReply());
        if (!inTheCup)
            return Open(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ, nullptr);
        const Json* groups = JsonRead::Present(d, "all_groups_standings");
        // A group phase without content for group A ends in the no-data message below. With
        // group_name "C" the view opens at slide 2, without a name at slide 0.
        if (phase == "group" && groups && HasContentAt(*groups, "A")) {
            const Json* own = JsonRead::Present(d, "group_standings");
            const Json* letter = own ? JsonRead::Present(*own, "group_name") : nullptr;
            return Open(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW, withReply(),
                        SlideOfGroup(letter ? JsonRead::TextOf(*letter) : std::string()));
        }
        if (knockOut)
            return Open(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT, withReply());
        PopErrorMessage(LocalizeHelper::Get("Game/Error/NoDataAvailable"));
        return;
    }
    // Before the draw, an explicit false is needed to open the not-qualified page; a missing, null
    // or non-boolean in_cup leads to the waiting message.
    if (inCup && inCup->is_boolean() && !inCup->get<bool>())
        return Open(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ, nullptr);
    PopErrorMessage(LocalizeHelper::Get("Matches/NextMatch/WaitingForDraw"));
}

void TournamentsChampionsLeagueDNQ_Slide::OnEnable() {
    Slide::OnEnable();
    backButton->Setup(LocalizeHelper::Get("Misc/Buttons/Back"), [] {
        auto* pages = PageManager::Instance();
        if (!pages)
            return;
        if (pages->HistoryExists())
            pages->HistoryGoBack();
        else
            pages->ShowPage(PageState::MANAGER_HUB);
    });
}

} // namespace Quorvela
