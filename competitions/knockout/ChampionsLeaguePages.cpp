/*
 * Builds the champions-league hub page and its not-qualified notice in code, and passes the
 * competition's reply between pages through the page options. Each page class registers its own
 * Build as the template; Build makes a one-slide frame, places the widgets, stores the ones the
 * slide has to drive in the slide's members and finishes the frame under its page state. A page
 * that needs the reply asks FromOptions for it, and OpenHubInstead is the way out when the result
 * is empty.
 */
#include "competitions/knockout/ChampionsLeaguePages.h"

#include "competitions/CompetitionPages.h"
#include "competitions/knockout/TournamentsChampionsLeagueHub_Slide.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace ChampionsLeagueData {

std::optional<platform::Json> FromOptions() {
    auto* pages = PageManager::Instance();
    if (!pages)
        return std::nullopt;
    // An empty Json stands in for an option that was not set. Whatever is not a JSON object ends
    // as nullopt, so a caller has a single case to test.
    auto reply = pages->GetPageOptions()->GetObject<platform::Json>(OPTION, platform::Json());
    if (!reply.is_object())
        return std::nullopt;
    return reply;
}

void OpenHubInstead() {
    platform::Log::Info("champions league: opened without its reply; the hub loads it");
    PageManager::Navigate(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, PageOptions::GetInstance(), false, 0);
}

} // namespace ChampionsLeagueData

namespace {

using platform::SceneObject;
using HubFrame =
    CompetitionPages::OneSlidePage<TournamentsChampionsLeagueHub_Page, TournamentsChampionsLeagueHub_Slide>;
using DnqFrame =
    CompetitionPages::OneSlidePage<TournamentsChampionsLeagueDNQ_Page, TournamentsChampionsLeagueDNQ_Slide>;

} // namespace

SceneObject* TournamentsChampionsLeagueHub_Page::Build(SceneObject* parent) {
    auto frame = HubFrame::Make(parent, {0, 0});
    auto* s = frame.slide;
    // The message and the season-update panel sit at the same spot, {0, 300}, and both start
    // hidden; showing both at once would draw them over each other.
    s->errorMessage = ScreenBlocks::Label(frame.content, "errorMessage", {960, 200}, 36, {0, 300});
    s->errorMessage->GetSceneObject().SetActive(false);
    s->backButton =
        CompetitionPages::Placer<PPMainButton>(frame.content, "backButton", {400, 100}, {0, -200});
    s->suPendingObj = ScreenBlocks::Panel(frame.content, "suPendingObj", {1000, 300}, {0, 300});
    ScreenBlocks::Label(s->suPendingObj, "labelSeasonUpdate", {900, 200}, 32, {0, 0})
        ->SetText(LocalizeHelper::Get("Misc/Season update"));
    s->suPendingObj->SetActive(false);
    return frame.Finish(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE);
}

void TournamentsChampionsLeagueHub_Page::RegisterTemplate() {
    HubFrame::Register(Build);
}

SceneObject* TournamentsChampionsLeagueDNQ_Page::Build(SceneObject* parent) {
    auto frame = DnqFrame::Make(parent, {0, 0});
    // Unlike the hub's messages, the notice is visible from the start with a fixed text, so the
    // slide is handed nothing but the back button.
    auto* notice = ScreenBlocks::Panel(frame.content, "notice", {1000, 400}, {0, 300});
    ScreenBlocks::Label(notice, "labelNotice", {900, 300}, 34, {0, 0})
        ->SetText(LocalizeHelper::Get("Tournaments/ChampionsLeague/NotQualified"));
    frame.slide->backButton =
        CompetitionPages::Placer<PPMainButton>(frame.content, "backButton", {400, 100}, {0, -200});
    return frame.Finish(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ);
}

void TournamentsChampionsLeagueDNQ_Page::RegisterTemplate() {
    DnqFrame::Register(Build);
}

} // namespace Quorvela
