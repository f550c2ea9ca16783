/*
 * Loads a club's fixtures once, keeps the reply's list and passes it to the scroller controller
 * together with the filter switches. OnShow starts the call, OnDataSuccess stores the fixtures and
 * fills the list, and OpenFilterSelection lends the saved switches to the filter modal.
 * UpdateFilters then takes the changed switches back and refills from the stored list. A weak
 * handle guards the callbacks that may outlive the slide.
 */
#include "club/page/ClubFixtures_Slide.h"

#include "club/page/ClubFixtureFilter_Modal.h"
#include "club/page/Club_Page.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/FadeTween.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

using platform::Json;

std::string ClubFixtures_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Club") + " - " + LocalizeHelper::Get("Tournaments/Fixtures");
}

void ClubFixtures_Slide::OnEnable() {
    Slide::OnEnable();
    // The slide owns its button, which owns the callback.
    if (filterButton)
        filterButton->OnButtonClick = [this] { OpenFilterSelection(); };
}

void ClubFixtures_Slide::OnDisable() {
    // Undoes OnEnable, so a tap cannot reach this slide while it is disabled.
    if (filterButton)
        filterButton->OnButtonClick = nullptr;
}

void ClubFixtures_Slide::OnShow() {
    if (onShowAlreadyRun)
        return;
    // Set before the request goes out, so a second showing does not send another one while the
    // first is still under way.
    onShowAlreadyRun = true;
    if (auto* group = CanvasGroup())
        FadeTween::To(group, 1, 0.5f);
    PageManager::ShowLoadingOverlay();
    LoadData();
}

void ClubFixtures_Slide::LoadData() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    id = options->GetLong(Club_Page::OPTS_CLUB_ID, 0);
    // An id of 0 means that the page options name no club; the user's own club is asked for then,
    // while id itself stays 0.
    const std::int64_t club = id != 0 ? id : DataManager::Instance().CLUBID();
    APICallManager::Instance().Post(
        platform::HttpFields{{"club_id", std::to_string(club)}}, GET_FIXTURES_CALL,
        {WeakThis<ClubFixtures_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void ClubFixtures_Slide::OnDataSuccess(const Json& reply) {
    PageManager::HideLoadingOverlay();
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (data && data->is_object()) {
        // A season update takes precedence over the rest of the reply: the notice appears and no
        // fixtures are stored.
        if (const Json* update = JsonRead::Present(*data, "season_update");
            update && JsonRead::Flag(*update)) {
            if (seasonUpdateNotice)
                seasonUpdateNotice->SetActive(true);
            return;
        }
    }
    if (!reply.is_object() || JsonRead::Has(reply, "error") || !data || !data->is_object())
        return;
    const Json* live = JsonRead::Present(*data, "has_live_match");
    hasLiveMatchCurrently = live && JsonRead::Flag(*live);
    const Json* fixtures = JsonRead::Present(*data, "fixtures");
    // A reply without fixtures is stored as an empty array, so the list is still refilled and
    // later filter changes have data to work on.
    fixtureData = fixtures ? *fixtures : Json::array();
    if (controller)
        controller->FillFixturesData(*fixtureData, savedFilterToggles, hasLiveMatchCurrently);
    if (contentHolder)
        LeanTweenHelper::FadeInContent(contentHolder);
}

void ClubFixtures_Slide::OpenFilterSelection() {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* modal = dynamic_cast<ClubFixtureFilter_Modal*>(modals->SetModal(ModalType::FIXTURES_FILTER));
    if (!modal)
        return;
    const auto self = WeakThis<ClubFixtures_Slide>();
    // The boxes are set just before the modal shows, from the switches saved at that moment. The
    // modal pointer is captured raw, the slide only weakly.
    modals->OnBeforeShow = [self, modal] {
        auto* slide = self.Get();
        if (!slide)
            return;
        modal->SetData(slide->savedFilterToggles);
        modal->OnFilterUpdated =
            [self](const std::array<bool, FixtureScrollerController::FILTER_GROUPS>& boxes) {
                if (auto* owner = self.Get())
                    owner->UpdateFilters(boxes);
            };
    };
    modals->Show();
}

void ClubFixtures_Slide::UpdateFilters(
    const std::array<bool, FixtureScrollerController::FILTER_GROUPS>& checkBoxes) {
    savedFilterToggles = checkBoxes;
    // Before the first reply there is nothing to refill. The switches are saved all the same, and
    // OnDataSuccess applies them when the fixtures arrive.
    if (fixtureData && controller)
        controller->FillFixturesData(*fixtureData, savedFilterToggles, hasLiveMatchCurrently);
}

} // namespace Quorvela
