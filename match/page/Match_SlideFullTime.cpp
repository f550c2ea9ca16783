// The live slide at full time: the pitch cleared, the end-of-match menu, the scorer rows of the whole
// match, the post-match summary and what follows its closing.
#include "match/page/Match_Slide.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/PlayerPrefsHelper.h"
#include "match/controller/MatchController.h"
#include "match/page/Match_Page.h"
#include "match/page/PostMatch_Modal.h"
#include "presentation/matchcards/MatchSlideMatchCard.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/RedirectLeagueSuperLeague.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using RunningType = MatchControllerData::MatchRunningType;

namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// Takes a component where ShowObject takes a scene object; both ignore null, so a slide lacking
// some parts can still be cleared.
void Hide(platform::Component* part) {
    if (part)
        part->GetSceneObject().SetActive(false);
}

void ShowObject(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

// Turns the match's type code into the target of the full-time button. Empty and "f" have no
// competition page. A code not listed falls through to the Champions League, so a new type needs
// its own test above the last return.
int Match_Slide::FullTimeButtonType(const std::string& typeOfMatch) {
    if (typeOfMatch.empty() || typeOfMatch == "f")
        return NO_BUTTON;
    if (typeOfMatch == "l")
        return LEAGUE;
    if (typeOfMatch == "c")
        return CUP;
    if (typeOfMatch == "fl")
        return FAN_LEAGUE;
    if (typeOfMatch == "wt" || typeOfMatch == "wt2")
        return WORLD_TOUR;
    if (typeOfMatch == "ld")
        return LADDER;
    return CHAMPIONS_LEAGUE;
}

// Clears the pitch before building the end-of-match view, and opens the summary last, when menu
// and scorers already stand behind it.
void Match_Slide::OnMatchEnd() {
    DebugLog::Log("Match_Slide OnMatchEnd called");
    auto* c = Controller();
    if (!c)
        return;
    c->forceQuitAndCleanLiveMin = true;
    SetFullTimeButton(c->matchType);
    ClearPitchAtFullTime();
    if (auto* page = GetSceneObject().GetComponentInParent<Match_Page>())
        page->ActivateReport();

    // The rows and the lists that go with them are emptied together, because the loop below builds
    // the scorers again from minute 1. Keeping either would mix old rows with new ones.
    for (auto* holder : {playerScoredRowHomeHolder, playerScoredRowAwayHolder})
        if (holder)
            holder->DestroyChildren();
    playerScoredHome.clear();
    playerScoredAway.clear();
    // SetFullTimeButton hides the holder when there is no competition to go to. Showing it again
    // leaves a match of type "f" its four information buttons, without the full-time button.
    ShowObject(endOfMatchButtonHolder, true);
    // The tutorial offers no way out through this menu, so the choice made from the match type is
    // overruled and the holder hidden again.
    if (c->isTut) {
        chosenButtonType = NO_BUTTON;
        ShowObject(endOfMatchButtonHolder, false);
    }
    const int last = c->GetMatchLastMin();
    // Includes the last minute, so a goal scored in it gets its row; with a last minute of 0
    // nothing is added.
    for (int min = 1; min <= last; ++min)
        UpdatePlayerScored(min);

    // The user's own match needs its post-match data before the summary opens, and also refreshes
    // the account. The tutorial match opens the summary without that data and without the refresh,
    // and a match merely watched opens none.
    if (c->IsMyTeamPlaying() && c->postMatchData) {
        PopPostMatchModal();
        UpdateCashPostgame();
    } else if (c->matchRunningType == RunningType::TUTORIALMATCH) {
        PopPostMatchModal();
    }
}

// Hides what belongs to play. Both badges are taken down whatever their timers say, since a card
// may have had minutes left at the final whistle.
void Match_Slide::ClearPitchAtFullTime() {
    HideFieldMarkers();
    if (matchbar) {
        matchbar->DisableActiveMatchCard(MatchBar::Team::HOME);
        matchbar->DisableActiveMatchCard(MatchBar::Team::AWAY);
    }
    Hide(matchSlideMatchCardPlayer);
    Hide(matchSlideMatchCardPlayerRelive);
    Hide(matchSlideMatchCardOpponent);
    HideFieldEffect();
    Hide(rendertexture);
    Hide(renderTextureBackground);
    Hide(labelCardPending);
    Hide(imageCardsLeft);
    Hide(cardsModalButton);
    Hide(tacticsButton);
}

// Shows the button and the menu first and then takes them back for a match without a competition,
// so the result doesn't depend on what was visible before.
void Match_Slide::SetFullTimeButton(const std::string& typeOfMatch) {
    DebugLog::Log("FULL TIME " + typeOfMatch, typeOfMatch);
    ShowObject(fulltimeButton ? &fulltimeButton->GetSceneObject() : nullptr, true);
    ShowObject(endOfMatchButtonHolder, true);
    chosenButtonType = FullTimeButtonType(typeOfMatch);
    if (chosenButtonType == NO_BUTTON) {
        Hide(fulltimeButton);
        ShowObject(endOfMatchButtonHolder, false);
    }
    const auto owner = WeakThis<Match_Slide>();
    // A missing button is skipped and the others are still set up.
    auto setup = [](PPMainButton* button, const char* term, platform::OwnedCallback<> click) {
        if (button)
            button->Setup(Tr(term), std::move(click));
    };
    // The handler reads chosenButtonType at the click, not now, so a later change to it counts.
    setup(fulltimeButton, "Matches/NextMatch/GoToTournament",
          platform::OwnedCallback<>(owner, [this] { ClickFullTimeButton(); }));
    // Makes a handler for one slide; the index is copied into it, so the four buttons don't share
    // a value.
    auto toSlide = [owner](int index) {
        return platform::OwnedCallback<>(owner, [index] {
            if (auto* pages = PageManager::Instance())
                pages->GoToSlide(index, true);
        });
    };
    setup(playerListButton, "Matches/Player List", toSlide(1));
    setup(teamsInforButton, "Matches/Team Info", toSlide(2));
    setup(statsButton, "Tournaments/Stats", toSlide(3));
    setup(matchReportButton, "Matches/Match Report", toSlide(4));
}

// Leads to the page of the match's competition, following the choice stored by SetFullTimeButton.
void Match_Slide::ClickFullTimeButton() {
    auto* pages = PageManager::Instance();
    auto* c = Controller();
    if (!pages || !c)
        return;
    switch (chosenButtonType) {
    case LEAGUE: {
        // The league page is found through the home club's division, level type and group, so
        // without that club there is no redirect.
        const auto home = c->HomeClub();
        if (!home)
            return;
        auto options = PageOptions::GetInstance("division_num", home->league_division);
        options->Add("division_type", home->LeagueLevelTypeAbbr);
        options->Add("group", home->Group);
        RedirectLeagueSuperLeague::RedirectViaPageOptions(options);
        return;
    }
    case CUP:
        pages->ShowPage(PageState::TOURNAMENTS_CUP, true, 0);
        return;
    case CHAMPIONS_LEAGUE:
        pages->ShowPage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, true, 0);
        return;
    case FAN_LEAGUE:
        pages->ShowPage(PageState::FANZONE_FANSECTION, true, 0);
        return;
    case WORLD_TOUR:
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, true, 0);
        return;
    case LADDER:
        // The points gained travel along as a page option for the ladder page.
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER,
                        PageOptions::GetInstance("ladderPointsGained", LadderPoints), true, 0);
        return;
    // NO_BUTTON ends here and the page stays as it is.
    default:
        return;
    }
}

// Clears away a player card and the match effects before the summary opens. The effects are hidden
// even when there is no modal manager to show it.
void Match_Slide::PopPostMatchModal() {
    if (GameCardManager::PlayerCardIsActive())
        GameCardManager::Hide();
    auto* c = Controller();
    if (c)
        c->HideMatchEffectPresenter();
    auto* modals = ModalManager::Instance();
    if (!modals || !c)
        return;
    auto* summary = dynamic_cast<PostMatch_Modal*>(modals->SetModal(ModalType::POST_MATCH));
    if (!summary) {
        platform::Log::Error("the post-match summary could not be opened");
        return;
    }
    // A weak reference, since the modal's lifetime isn't the slide's to decide.
    modalContentPostMatch = summary->WeakThis<PostMatch_Modal>();
    summary->SetContent(c, this);
    modals->Show();
    // Closing the summary leads on to OnPostMatchClosed, which brings back the way to the main
    // menu.
    modals->OnHide = platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] { OnPostMatchClosed(); });
}

// Gives null when there is no top bar, so a caller that needs the bar must test the result. The
// page makes room only when a bar is really shown.
TopBar* Match_Slide::ShowTopBarOverFinishedMatch() {
    // The match is over: the main menu leads on from any of its slides, above the match bar.
    auto* bar = TopBar::Current();
    if (!bar)
        return nullptr;
    bar->ToggleVisibility(true, true);
    if (auto* page = GetSceneObject().GetComponentInParent<Match_Page>())
        page->MakeRoomForTopBar();
    return bar;
}

// After the tutorial match a staff message comes first and the top bar appears when that closes.
// After other matches the bar appears at once, with a one-time hint at the full-time button.
void Match_Slide::OnPostMatchClosed() {
    auto* c = Controller();
    if (c && c->matchRunningType == RunningType::TUTORIALMATCH) {
        auto* feedback = FeedbackModal::Instance();
        if (!feedback)
            return;
        feedback->ShowStaff(Tr("Misc/Buttons/Great"), Tr("Staff/Staff_modals/investor_offer"),
                            StaffType::CLUB_PRESIDENT, true);
        feedback->OnHide = platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] {
            // The main menu is unblocked before its button is shown and pointed at.
            TopBar::BlockMainMenuOpen = false;
            // The tutorial goes on from the main menu: its button shows, and the arrow points at it.
            auto* bar = ShowTopBarOverFinishedMatch();
            // Without a menu button to aim at, the arrow goes to a fixed place on the slide
            // instead.
            if (bar && bar->buttonMainMenu)
                ShowArrowUncovered([this, menu = &bar->buttonMainMenu->GetSceneObject()] {
                    EffectTutorialArrow::ShowAt(tutorialArrowEffect, menu, 135);
                });
            else
                ShowArrowUncovered([this] {
                    EffectTutorialArrow::ShowIn(tutorialArrowEffect, {508, 225}, -45);
                });
        });
        return;
    }
    ShowTopBarOverFinishedMatch();
    // The hint is for a user who has neither closed such a summary before nor visited the league
    // table yet; either event alone rules it out.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_POSTMATCH_CLOSED) &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT)) {
        // Marked before the arrow is tried, so the chance is used up even if the full-time button
        // is hidden, as after a match of type "f".
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_POSTMATCH_CLOSED);
        // Beside the button to the match's competition, wherever the menu puts it; it goes with the
        // slide when the manager swipes to the others.
        if (fulltimeButton && fulltimeButton->GetSceneObject().ActiveInHierarchy())
            ShowArrowUncovered([this] {
                EffectTutorialArrow::ShowAt(tutorialArrowEffect, &fulltimeButton->GetSceneObject(), -90);
            });
    }
}

// Sends no fields and passes no failure handler, so a failed refresh goes unhandled here and the
// finished match stays on view.
void Match_Slide::UpdateCashPostgame() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, "user/refresh",
        {WeakThis<Match_Slide>(),
         [this](const platform::Json& reply) { OnUpdateCashPostgameSuccess(reply); }},
        nullptr);
}

void Match_Slide::OnUpdateCashPostgameSuccess(const platform::Json& reply) {
    // The credits and the user block were taken over by the client's common reply checks.
    DebugLog::Log("user/refresh: " + reply.dump());
}

} // namespace Quorvela
