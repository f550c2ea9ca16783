/*
 * Asks the server for a match and passes the player on to the page that the reply calls for. Start
 * reads the id from the page options and posts the request; the success callback hands the reply
 * to RouteFor, which turns the JSON into a Route without touching the page, and then carries that
 * Route out by opening a page with the reply attached, starting music or showing an error. The
 * loading overlay goes up before the request and comes down once the reply has been routed.
 */
#include "match/page/MatchRedirectPage.h"

#include "client/AppManager.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

using platform::Json;

// The sections are tried in the order prematch, match, home_team, and the first one present
// decides: a reply with both prematch and match is routed by prep_status alone. Data that is
// missing or not an object falls through to the error test.
MatchRedirectPage::Route MatchRedirectPage::RouteFor(const Json& reply) {
    Route route;
    if (const Json* data = JsonRead::Member(reply, "data");
        data && JsonRead::Has(reply, "data") && data->is_object()) {
        if (JsonRead::Has(*data, "prematch")) {
            bool prepared = false;
            JsonRead::Field(*data, "prep_status", prepared);
            route.page =
                prepared ? PageState::MATCHES_NEXTMATCH_MATCH_CENTER : PageState::MATCHES_NEXTMATCH_PREMATCH;
            route.playPreMatchMusic = prepared;
            return route;
        }
        if (JsonRead::Has(*data, "match")) {
            route.page = PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
            // The music needs is_live to be present, to be read successfully and to be false; a
            // match reply without that key opens the page with no music.
            bool live = true;
            route.playPreMatchMusic =
                JsonRead::Has(*data, "is_live") && JsonRead::Field(*data, "is_live", live) && !live;
            return route;
        }
        if (JsonRead::Has(*data, "home_team")) {
            route.page = PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
            route.playPreMatchMusic = true;
            return route;
        }
    }
    // A reply with neither a known section nor an error gives an empty route, for which the caller
    // opens no page and shows no message.
    route.matchNotFound = JsonRead::Has(reply, "error");
    return route;
}

void MatchRedirectPage::Start() {
    GamePage::Start();
    const auto* pages = PageManager::Instance();
    _matchId = pages ? pages->GetPageOptions()->GetLong("matchId", 0) : 0;
    DebugLog::Log("MatchId", _matchId);
    GetData();
}

void MatchRedirectPage::GetData() {
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Post(
        {{"match_id", std::to_string(_matchId)}, {"empty_bots", "true"}}, "match/get-match",
        APICallManager::SuccessCallback(WeakThis<MatchRedirectPage>(),
                                        [this](const Json& reply) { OnGetMatchSuccess(reply); }),
        nullptr);
}

void MatchRedirectPage::OnGetMatchSuccess(const Json& reply) {
    const Route route = RouteFor(reply);
    PageManager::HideLoadingOverlay();
    if (route.page) {
        auto options = PageOptions::GetInstance("matchId", _matchId);
        options->SetData(reply);
        // A pass-through, never a page to come back to: back from the match leaves to the page that
        // opened it rather than fetching and replaying the match again.
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(*route.page, options, false);
        if (route.playPreMatchMusic)
            if (auto* sound = SoundManager::Instance())
                sound->soundConfig.preMatchMusic.Play();
        return;
    }
    if (route.matchNotFound)
        AppManager::Instance().PopErrorMessage(
            platform::Localization::Instance().TranslateOrEmpty("Game/Error/Match could not be found"), true);
}

platform::SceneObject* MatchRedirectPage::Build(platform::SceneObject* parent) {
    auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
    root->Stretch();
    auto* page = &root->GetSceneObject();
    // The page stays inactive until its components and its pageState are in place.
    page->SetActive(false);
    page->AddComponent<platform::FadeGroup>();
    platform::RectTransform::Create("Slides", page)->Stretch();
    page->AddComponent<MatchRedirectPage>()->pageState = PageState::MATCHES_REDIRECT;
    page->SetActive(true);
    return page;
}

void MatchRedirectPage::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
