/*
 * Loads a league group's fixtures once and passes them to the list's controller. The first OnShow
 * starts LoadData, which posts the form built from the page's options; OnDataSuccess then lets
 * Fills decide whether the reply reaches the controller.
 */
#include "competitions/league/LeagueFixtures_Slide.h"

#include "competitions/league/LeagueFixtureScrollerController.h"
#include "competitions/league/LeagueOptions.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/navigation/PageManager.h"

namespace Quorvela {

using platform::Json;

std::string LeagueFixtures_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/League") + " - " +
           LocalizeHelper::Get("Tournaments/Fixtures");
}

// Empty when the options name no division.
platform::HttpFields LeagueFixtures_Slide::RequestForm(const PageOptions& options) {
    platform::HttpFields form;
    LeagueOptions::AddLeagueFields(options, form);
    return form;
}

bool LeagueFixtures_Slide::Fills(const Json& reply) {
    if (JsonRead::Present(reply, "error"))
        return false;
    const Json* data = JsonRead::Present(reply, "data");
    // A "season_update" key stops the fill whatever it says.
    return data && JsonRead::HasContent(*data) && data->is_object() &&
           !JsonRead::Present(*data, "season_update");
}

void LeagueFixtures_Slide::OnShow() {
    if (onShowAlreadyRun)
        return;
    // Set before the request goes out, so showing the slide again while the reply is pending does
    // not send a second one.
    onShowAlreadyRun = true;
    LoadData();
}

void LeagueFixtures_Slide::LoadData() {
    ShowLoadingOverlay();
    auto* pages = PageManager::Instance();
    // Without a page manager a fresh set of options stands in, so the form can still be built.
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    APICallManager::Instance().Post(
        Form(*options), GET_LEAGUE_FIXTURES_CALL,
        {WeakThis<LeagueFixtures_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void LeagueFixtures_Slide::OnDataSuccess(const Json& reply) {
    if (Fills(reply))
        leagueFixtureScrollerController->FillData(reply);
    // Outside the condition, so the overlay also goes away when the reply is not used.
    HideLoadingOverlay();
}

} // namespace Quorvela
