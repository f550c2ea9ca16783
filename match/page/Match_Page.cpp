/*
 * Drives the match page by reacting to the events of its match controller. OnEnable starts
 * BeginMatch, which attaches the handlers and then gives the controller a match or an id; this
 * order matters, since events raised before it would be lost. MatchAvailable chooses between a
 * clip intro and a plain start, SkipAnim goes straight on, and OnMatchStart leads to SetPages,
 * which fills the slides and starts play. A tutorial swaps in another controller first, so the
 * handlers are attached after the swap. Clip texts in the intro start a timer that can reload a
 * stalled live match.
 */
#include "match/page/Match_Page.h"

#include "match/tutorial/TutorialMatchController.h"

#include "client/AppManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "match/controller/MatchController.h"
#include "match/controller/MatchFinalePreparation.h"
#include "match/feed/LiveMatchConnection.h"
#include "match/page/MatchBar.h"
#include "match/page/MatchEnumNames.h"
#include "match/page/MatchInfo_Slide.h"
#include "match/page/Match_Players_Slide.h"
#include "match/page/Match_Report_Slide.h"
#include "match/page/Match_Slide.h"
#include "match/page/Match_Stats_Slide.h"
#include "match/tutorial/TutorialMatchController.h"
#include "model/MatchClub.h"
#include "presentation/clips/ClipViewer.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "presentation/effects/MatchPreAnimation.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/sound/SoundManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <utility>

namespace Quorvela {

using RunningType = MatchControllerData::MatchRunningType;
using platform::Json;

namespace {

bool NoIntroType(const std::string& type) {
    return type == "wt" || type == "wt2" || type == "ld" || type == "f";
}

} // namespace

// An unknown, empty type counts as one with an intro. Otherwise the four types of NoIntroType say
// no: "f" gives false, a type outside that list gives true.
bool Match_Page::ShowIntro(const std::string& matchType) {
    if (matchType.empty())
        return true;
    DebugLog::Log("SI: C -> " + matchType);
    return !NoIntroType(matchType);
}

// Clips need more than 10 players in each club: 11 against 11 passes, 11 against 10 does not. A
// missing club also rules them out, and so does a type listed in NoIntroType.
bool Match_Page::IntroClipsAllowed(const MatchClub* home, const MatchClub* away,
                                   const std::string& matchType) {
    auto enough = [](const MatchClub* club) { return club && club->players.size() > 10; };
    return enough(home) && enough(away) && !NoIntroType(matchType);
}

std::string Match_Page::StallReportText(bool apiReturned, const std::string& socketState,
                                        const std::string& subscribe, RunningType type,
                                        std::int64_t matchId) {
    return std::string("API call returned success: ") + (apiReturned ? "True" : "False") +
           "\nWebSocket state: " + socketState + "\nWS subscribe : " + subscribe +
           "\nRunning type : " + std::string(EnumName(type)) + "\nMatch id: " + std::to_string(matchId);
}

void Match_Page::Awake() {
    _matchController = GetSceneObject().GetComponent<MatchController>();
    iconsConfigPublic = iconsConfigEditor;
}

// The report slide starts hidden, and sliding stays blocked until OnDisable releases it.
void Match_Page::OnEnable() {
    PageManager::BlockSliding();
    if (reportSlide)
        reportSlide->GetSceneObject().SetActive(false);
    StartTask(BeginMatch());
}

// Undoes what the page holds while enabled: the message timer, the sliding block, and the two
// subscriptions for page updates and the end of the match. The id is set back to 0 so that a later
// cancel doesn't refer to the old timer.
void Match_Page::OnDisable() {
    platform::Tweens::Cancel(errorMessageTimerTweenID);
    errorMessageTimerTweenID = 0;
    PageManager::UnblockSliding();
    swipeCheck_.Reset();
    reportAgain_.Reset();
}

void Match_Page::OnDestroy() {
    reportAgain_.Reset();
}

void Match_Page::ShowReportSlideAgain() {
    if (reportSlide)
        ShowSlide(reportSlide);
}

void Match_Page::MakeRoomForTopBar() {
    // The shift is relative to the current positions, so a second run would move everything again;
    // the flag is set and tested in one step to allow a single run.
    if (std::exchange(roomMadeForTopBar_, true))
        return;
    for (platform::Component* part :
         {static_cast<platform::Component*>(bar), static_cast<platform::Component*>(preAnimation)})
        if (auto* rect = part ? platform::RectTransform::Of(&part->GetSceneObject()) : nullptr)
            rect->SetAnchoredPosition(rect->AnchoredPosition() - platform::Vec2{0, TopBar::HIDDEN_Y});
    // The bar's lower band holds the live match's text and cards, both put away at full time: its backdrop
    // gives up that much at the bottom, so it still ends where the slides below it begin and covers none of
    // their headers.
    auto* backdrop =
        bar && bar->matchBG ? platform::RectTransform::Of(&bar->matchBG->GetSceneObject()) : nullptr;
    // With a centred pivot and a HIDDEN_Y of 100, a backdrop 400 high becomes 300 high and moves
    // up by 50: its top edge stays where it was after the shift above, and its bottom edge rises
    // by 100. The height is held at 0 or more.
    if (backdrop) {
        const auto size = backdrop->SizeDelta();
        backdrop->SetSizeDelta({size.x, std::max(0.0f, size.y - TopBar::HIDDEN_Y)});
        backdrop->SetAnchoredPosition(backdrop->AnchoredPosition() + platform::Vec2{0, TopBar::HIDDEN_Y / 2});
    }
}

// The slide gets the controller before its elements are activated. After a forfeit the slide
// pointer is null and the call does nothing.
void Match_Page::ActivateReport() {
    if (!reportSlide)
        return;
    reportSlide->OnData(_matchController);
    reportSlide->ActivateReportElements();
}

// Works on whichever controller _matchController points to at the time of the call, so it has to
// run after a tutorial swap and before the controller receives its match. The callbacks carry a
// weak owner, as they capture this. The end-of-match handler is kept as a subscription of its own
// so that OnDisable and OnDestroy can release it.
void Match_Page::AttachHandlers() {
    auto* c = _matchController;
    const auto owner = WeakThis<Match_Page>();
    reportAgain_ =
        c->OnEndMatch.Subscribe(platform::OwnedCallback<>(owner, [this] { ShowReportSlideAgain(); }));
    c->OnMatchLoadSkipAnim.Add(platform::OwnedCallback<Clubs, Clubs>(
        owner, [this](Clubs home, Clubs away) { SkipAnim(home, away); }));
    c->OnMatchAvailable.Add(platform::OwnedCallback<Clubs, Clubs>(
        owner, [this](Clubs home, Clubs away) { MatchAvailable(home, away); }));
    c->OnMatchStart.Add(platform::OwnedCallback<>(owner, [this] { SetPages(); }));
    c->OnFinaleWait.Add(platform::OwnedCallback<std::shared_ptr<Club>, std::shared_ptr<Club>, std::int64_t>(
        owner, [this](std::shared_ptr<Club> home, std::shared_ptr<Club> away, std::int64_t timeToStart) {
            MatchFinalePrepared(home, away, timeToStart);
        }));
    c->OnNodeError.Add(platform::OwnedCallback<>(owner, [this] {
        DebugLog::Log("POP NODE ERROR");
        ShowErrorMessage(
            platform::Localization::Instance().TranslateOrEmpty("Matches/Live match unavailable"));
    }));
    c->OnRelive.Add(platform::OwnedCallback<>(owner, [this] {
        DebugLog::Log("POP ONRELIVE");
        ShowErrorMessage(platform::Localization::Instance().TranslateOrEmpty("Matches/match_inrelive"));
    }));
    c->OnLiveActionError.Add(platform::OwnedCallback<MatchControllerData::MatchSkip>(
        owner, [this](MatchControllerData::MatchSkip reason) { OnSkipError(reason); }));
}

// Runs in one of four ways: tutorial or normal match, each with or without a reply in the page
// options. With a reply, the match is set a frame later and the intro prepared from it. Without
// one, a normal match hands over its id alone and leaves the page to the controller's events.
platform::Task Match_Page::BeginMatch() {
    const auto options =
        PageManager::Instance() ? PageManager::Instance()->GetPageOptions() : PageOptions::GetInstance();
    const std::int64_t matchId = options->GetLong(OPTS_MATCH_ID_LONG, 0);
    isTutorial_ = options->GetInt(OPTS_MATCH_IS_TUT, 0) > 0;
    if (!_matchController) {
        platform::Log::Error("the match page has no match controller");
        co_return;
    }
    const std::optional<Json>& data = options->Data();

    if (isTutorial_) {
        TopBar::BlockMainMenuOpen = true;
        if (!createTutorialController) {
            platform::Log::Error("the tutorial match is not available in this build");
            co_return;
        }
        MatchController* replaced = _matchController;
        // The new controller is made from the old one, so the old one is destroyed only after this
        // call has succeeded. The handlers then go on the new controller.
        _matchController = createTutorialController(GetSceneObject(), *replaced);
        if (!_matchController) {
            platform::Log::Error("the tutorial match controller could not be made");
            co_return;
        }
        GetSceneObject().DestroyComponent(replaced);
        AttachHandlers();
        auto* tutorial = dynamic_cast<TutorialMatchController*>(_matchController);
        if (!tutorial) {
            platform::Log::Error("the tutorial match controller is of another kind");
            co_return;
        }
        // The intro shows the clubs of the controller's match, so it is prepared once that match is built.
        if (data) {
            co_await platform::NextFrame();
            tutorial->InitTutMatch(&*data);
            PrepareTutorialAnimations(*data);
        } else {
            // Opened without a match (a push): the intro is prepared once the fake match arrives.
            tutorial->OnFakeMatch = [this](const Json& reply) { PrepareTutorialAnimations(reply); };
            // OnFakeMatch is set before this call, so a match that arrives at once still finds its
            // callback.
            tutorial->InitTutMatch(nullptr);
        }
    } else {
        AttachHandlers();
        if (data) {
            co_await platform::NextFrame();
            DebugLog::Log("A");
            // Has to come before the lines below: ClubsOf falls back on the controller's clubs,
            // and the choice of intro reads its running type, matchActive and matchType.
            _matchController->SetMatch(*data, matchId);
            DebugLog::Log("C");
            const auto [home, away] = ClubsOf(*data);
            // A relive or a match already in play gets no pre-match animation here.
            if (_matchController->matchRunningType != RunningType::RELIVE && !_matchController->matchActive) {
                const bool intro = ShowIntro(_matchController->matchType);
                DebugLog::Log(std::string("xx_1: ") + (intro ? "True" : "False"));
                PrepareAnimations(home, away, intro);
            }
        } else {
            DebugLog::Log("B");
            _matchController->SetMatchID(matchId);
        }
    }
    DebugLog::Log("MATCH ID: " + std::to_string(_matchController->matchId));
    auto& updated = PageManager::OnPageDataUpdated();
    swipeCheck_ = platform::ScopedSubscription(
        updated, updated.Add(platform::OwnedCallback<>(WeakThis<Match_Page>(), [this] { CheckOnSwipe(); })));
}

// Each club is looked up by itself: a reply with home_team but no away_team gives the home club
// from the reply and the away club from the controller. A reply whose data is missing or not an
// object takes both from the controller, where either may be null.
std::pair<std::shared_ptr<Club>, std::shared_ptr<Club>> Match_Page::ClubsOf(const Json& reply) const {
    auto club = [&](const char* key, const std::shared_ptr<MatchClub>& fallback) -> std::shared_ptr<Club> {
        const Json* section = JsonRead::Present(reply, "data");
        if (section && section->is_object() && JsonRead::Has(*section, key))
            return MatchClub::ClubFromToken(*JsonRead::Member(*section, key));
        return fallback;
    };
    return {club("home_team", _matchController->HomeClub()), club("away_team", _matchController->AwayClub())};
}

// Both clubs are needed; if either is missing, the animation is left unprepared. A tutorial asks
// for the intro whatever the match type.
void Match_Page::PrepareTutorialAnimations(const Json& reply) {
    const auto [home, away] = ClubsOf(reply);
    if (home && away)
        PrepareAnimations(home, away, true);
}

void Match_Page::PrepareAnimations(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                                   bool showIntro) {
    if (!preAnimation)
        return;
    preAnimation->GetSceneObject().SetActive(true);
    preAnimation->Setup(home, away, _matchController, showIntro);
}

// The clip intro has to pass several tests: no relive, enough players in both clubs, a permitted
// match type, a viewer, and either a tutorial or a live match with clips switched on by the
// server. Failing one of them leads to StartNoIntroClip, so the match goes on either way.
void Match_Page::MatchAvailable(const Clubs& home, const Clubs& away) {
    if (FinalePrepared)
        FinalePrepared->SetActive(false);
    if (preAnimation)
        preAnimation->GetSceneObject().SetActive(true);
    auto* c = _matchController;
    const bool allowed = IntroClipsAllowed(home.get(), away.get(), c->matchType);
    auto* viewer = matchSlide ? matchSlide->clipViewer : nullptr;
    if (c->matchRunningType != RunningType::RELIVE && allowed && viewer && home && away) {
        // The viewer gets the players of both clubs before it is asked to prepare a sequence with
        // them.
        viewer->SetupPlayers(MatchController::GeneratePlayersList(*home, *away));
        if (c->matchRunningType == RunningType::TUTORIALMATCH ||
            (c->matchRunningType == RunningType::LIVEMATCH && c->liveClipsOnFromServer)) {
            // The intro is taken only when the viewer accepts its clips; otherwise the match would wait
            // for an end that never comes.
            auto intro = c->GetIntoVid(*home, *away);
            if (!intro.empty() && viewer->PrepareSequenceData(intro.front())) {
                // Only a check: the intro prepares its clips again when it starts.
                viewer->ClearData();
                StartTask(IntroAnim(home, away));
                if (preAnimation)
                    preAnimation->PreparingMatchText(false);
                // Leaving here keeps StartNoIntroClip from running as well. The intro's own
                // callbacks now move the match on: OnClipComplete for a normal match,
                // OnIntroSequenceEnd for a tutorial.
                return;
            }
        }
    }
    StartNoIntroClip();
}

// Takes over what the intro's callbacks would have done. A tutorial has its start event raised
// here, while other matches ask the controller for SetMatchData, as OnClipComplete does after
// "intro3".
void Match_Page::StartNoIntroClip() {
    if (preAnimation)
        preAnimation->EndAnimationWithDelay(4);
    auto* c = _matchController;
    if (c->matchRunningType == RunningType::TUTORIALMATCH) {
        // As the intro's end would have.
        c->OnMatchStart.Invoke();
        c->sequenceActive = false;
        return;
    }
    c->SetMatchData();
}

// The clubs are taken by value because the task runs on after MatchAvailable has returned and its
// references may be gone.
platform::Task Match_Page::IntroAnim(Clubs home, Clubs away) {
    auto* viewer = matchSlide->clipViewer;
    if (matchSlide->renderTextureBackground)
        matchSlide->renderTextureBackground->GetSceneObject().GetTransform().SetLocalPosition({0, 80, 0});
    co_await platform::Seconds(1);
    const auto owner = WeakThis<Match_Page>();
    // Clears the handlers of an earlier intro first; with two sets attached, one clip would call
    // SetMatchData twice.
    DetachIntroHandlers();
    const auto end =
        viewer->OnSequenceComplete.Add(platform::OwnedCallback<>(owner, [this] { OnIntroSequenceEnd(); }));
    const auto text = viewer->OnClipTextStart.Add(platform::OwnedCallback<const ClipAction&>(
        owner, [this](const ClipAction& clip) { OnClipText(clip); }));
    const auto complete = viewer->OnClipComplete.Add(platform::OwnedCallback<const std::string&>(
        owner, [this](const std::string& name) { OnClipComplete(name); }));
    // Each entry remembers the viewer and the id of one handler, so DetachIntroHandlers can remove
    // exactly these three and leave other listeners alone.
    introHandlers_ = {[viewer, end] { viewer->OnSequenceComplete.Remove(end); },
                      [viewer, text] { viewer->OnClipTextStart.Remove(text); },
                      [viewer, complete] { viewer->OnClipComplete.Remove(complete); }};
    // Prepared again: the viewer may have been used since the list was accepted.
    auto intro = _matchController->GetIntoVid(*home, *away);
    if (!intro.empty() && viewer->PrepareSequenceData(intro.front())) {
        if (matchSlide->renderTextureBackground)
            matchSlide->renderTextureBackground->GetSceneObject().SetActive(true);
        if (matchSlide->rendertexture)
            matchSlide->rendertexture->GetSceneObject().SetActive(true);
        viewer->Play(true);
    }
    // The animation flow starts 1.7 seconds after the clips, about 2.7 seconds after the task
    // began.
    co_await platform::Seconds(1.7);
    if (preAnimation)
        preAnimation->StartIntroAnimationFlow();
}

// Emptying the list makes a second call harmless, which matters because both the start and the end
// of an intro call it.
void Match_Page::DetachIntroHandlers() {
    for (auto& off : introHandlers_)
        off();
    introHandlers_.clear();
}

// The clip itself is not used; its text is the signal that starts a stall check. Each text starts
// another check, and in matches that aren't live the check ends at once.
void Match_Page::OnClipText(const ClipAction&) {
    StartStallCheck();
}

// A normal match moves on when the clip named "intro3" completes, not when the whole sequence
// ends, so renaming that clip would leave the match data unset. A tutorial ignores the name and
// starts in OnIntroSequenceEnd.
void Match_Page::OnClipComplete(const std::string& name) {
    DebugLog::Log("CLIP NAME: " + name);
    if (name == "intro3" && !isTutorial_)
        _matchController->SetMatchData();
}

// Moves the background from the height IntroAnim gave it, y 80, to y -38 and hides the clip
// surfaces. The handlers go as well, so later sequences in the same viewer don't end the intro
// again.
void Match_Page::OnIntroSequenceEnd() {
    if (matchSlide && matchSlide->renderTextureBackground) {
        matchSlide->renderTextureBackground->GetSceneObject().GetTransform().SetLocalPosition({0, -38, 0});
        matchSlide->renderTextureBackground->GetSceneObject().SetActive(false);
    }
    if (matchSlide && matchSlide->rendertexture)
        matchSlide->rendertexture->GetSceneObject().SetActive(false);
    DetachIntroHandlers();
    if (preAnimation)
        preAnimation->EndAnimation();
    if (isTutorial_) {
        _matchController->OnMatchStart.Invoke();
        _matchController->sequenceActive = false;
    }
}

void Match_Page::StartStallCheck() {
    // On the controller: the check stops with it.
    if (_matchController)
        _matchController->StartTask(StartStallCheckTimer());
}

// Decides after reloadTime whether a live match has stalled. If the API call hasn't returned by
// then, the match is reported and reloaded at once. If it has, the feed gets another
// kFeedGraceSeconds, and a connected and subscribed socket ends the check without a reload.
platform::Task Match_Page::StartStallCheckTimer() {
    auto* c = _matchController;
    if (!c || c->matchRunningType != RunningType::LIVEMATCH)
        co_return;
    co_await platform::Seconds(MatchController::reloadTime);
    std::string title = "MATCH RELOAD";
    if (c->loadAPICallReturned) {
        co_await platform::Seconds(kFeedGraceSeconds);
        if (c->webSocketConnectedAndSubscribed)
            co_return;
        title = "MATCH RELOAD- WebSocket connect slow";
    }
    // With no feed object there is no state to ask for, so the report names the Initialized state.
    const auto* feed = c->_con.Get();
    const std::string state =
        feed ? feed->LiveMatchGetConnectionState()
             : VornicConnection::ConnectionStateName(VornicConnection::ConnectionState::Initialized);
    AppManager::Instance().SendErrorLogSimple(title, StallReportText(c->loadAPICallReturned, state,
                                                                     c->loadWSSubscribeReceied,
                                                                     c->matchRunningType, c->matchId));
    // A reload of the same match, not a step the back key returns to: kept in the history, the
    // redirect page would fetch and replay the match.
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance(OPTS_MATCH_ID_LONG, c->matchId),
                        false);
}

// The way in without an intro: the logos are placed at once, the clip surfaces are hidden if the
// viewer is active, and music gives way to the stadium atmosphere. Raising OnMatchStart then
// brings in SetPages, just as after an intro.
void Match_Page::SkipAnim(const Clubs& home, const Clubs& away) {
    if (preAnimation) {
        preAnimation->GetSceneObject().SetActive(true);
        preAnimation->SetLogosInstantly(home, away);
    }
    if (matchSlide && matchSlide->clipViewer && matchSlide->clipViewer->GetSceneObject().ActiveSelf()) {
        if (matchSlide->rendertexture)
            matchSlide->rendertexture->GetSceneObject().SetActive(false);
        if (matchSlide->renderTextureBackground)
            matchSlide->renderTextureBackground->GetSceneObject().SetActive(false);
    }
    if (auto* sound = SoundManager::Instance()) {
        sound->StopMusicPlayback();
        sound->soundConfig.matchBackgroundAtmosphere.Play();
    }
    _matchController->OnMatchStart.Invoke();
    if (isTutorial_)
        _matchController->sequenceActive = false;
}

// Runs on OnMatchStart, whichever way the match got there. The bar and the live slide get the
// controller before Play is called, so they are ready for what play brings; the other slides join
// half a second later.
void Match_Page::SetPages() {
    auto* c = _matchController;
    if (FinalePrepared)
        FinalePrepared->SetActive(false);
    if (bar)
        bar->SetMatchBar(c);
    if (matchSlide) {
        matchSlide->GetSceneObject().SetActive(true);
        matchSlide->OnData(c);
    }
    if (c->forfeit) {
        // A forfeit keeps only the live slide and the bar.
        std::vector<Slide*> others;
        for (Slide* slide :
             std::initializer_list<Slide*>{matchInfoSlide, playersSlide, statsSlide, reportSlide})
            if (slide)
                others.push_back(slide);
        RemoveSlides(others);
        // The removed slides must not be used again. Clearing the pointers makes later calls such
        // as ActivateReport and ShowReportSlideAgain do nothing.
        matchInfoSlide = nullptr;
        playersSlide = nullptr;
        statsSlide = nullptr;
        reportSlide = nullptr;
        if (!c->SkipIntroAnimation && preAnimation)
            preAnimation->EndAnimation();
    } else {
        StartTask(GiveMatchSlideSomeTime());
    }
    c->Play();
    if (preAnimation)
        preAnimation->EndAnimation([] {});
}

// Adds the players, info and stats slides in that order, skipping a missing one. The report slide
// is left out, as it is shown when OnEndMatch fires.
platform::Task Match_Page::GiveMatchSlideSomeTime() {
    co_await platform::Seconds(0.5);
    auto* c = _matchController;
    // The page places joining slides a frame later; until then they would lie over the live slide, so
    // they wait faded out, and the page shows whichever slide is current once they are in place.
    auto join = [this, c](auto* slide) {
        if (!slide)
            return;
        ShowSlide(slide);
        slide->HideSlide();
        slide->OnData(c);
    };
    join(playersSlide);
    join(matchInfoSlide);
    join(statsSlide);
}

// The panel is filled before it is shown. MatchAvailable and SetPages hide it again when the match
// itself is ready.
void Match_Page::MatchFinalePrepared(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                                     std::int64_t timeToStart) {
    if (!FinalePrepared)
        return;
    if (auto* finale = FinalePrepared->GetComponent<MatchFinalePreparation>())
        finale->SetupFinale(home, away, timeToStart, _matchController->matchId, _matchController);
    FinalePrepared->SetActive(true);
}

// Each known reason has its own text, for example NOTSTARTER shows "Matches/skip_block_notstarter"
// translated. A reason outside the four cases leaves the term empty, and the message is then empty
// without a lookup.
void Match_Page::OnSkipError(MatchControllerData::MatchSkip reason) {
    using Skip = MatchControllerData::MatchSkip;
    const char* term = "";
    switch (reason) {
    case Skip::BOTHONLINE:
        term = "Matches/skip_block_online";
        break;
    case Skip::BOOSTERORSUB:
        term = "Matches/skip_block_tactical";
        break;
    case Skip::NOTSTARTER:
        term = "Matches/skip_block_notstarter";
        break;
    case Skip::ORDERINPROGRESS:
        term = "Matches/liveorder_errortxt";
        break;
    }
    ShowErrorMessage(*term ? platform::Localization::Instance().TranslateOrEmpty(term) : std::string());
}

// The running timer is cancelled first; otherwise the timer of an earlier message would hide a
// newer one too soon. A message shown one second after another therefore still gets its full
// kMessageSeconds.
void Match_Page::ShowErrorMessage(const std::string& message) {
    platform::Tweens::Cancel(errorMessageTimerTweenID);
    if (labelErrorMessage)
        labelErrorMessage->SetText(message);
    if (!errorMessageHolder)
        return;
    errorMessageHolder->SetActive(true);
    // The callback captures this, so the call is tied to a weak reference to the page, and its id
    // is kept for OnDisable to cancel.
    errorMessageTimerTweenID = platform::Tweens::DelayedCall(
                                   kMessageSeconds, [this] { errorMessageHolder->SetActive(false); },
                                   platform::Weak<void>(WeakThis<Match_Page>()))
                                   .Id();
}

// Runs on each page data update. While the live slide is current nothing happens; once another
// slide is current, the running match effect is ended so that it doesn't play on over that slide.
void Match_Page::CheckOnSwipe() {
    auto* c = _matchController;
    if (!c || !matchSlide || matchSlide->IsCurrentSlide())
        return;
    if (auto* presenter = c->effectsPresenter.Get())
        presenter->EndEffect();
}

} // namespace Quorvela
