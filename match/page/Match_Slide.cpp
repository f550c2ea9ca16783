// The live slide: wiring to the controller, playback of a minute, zones, scorer rows and live tactics.
#include "match/page/Match_Slide.h"
#include "match/tutorial/MatchTutorialOverlay.h"

#include "core/DebugLog.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchEnumNames.h"
#include "match/page/PlayerScoredRow.h"
#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "presentation/clips/ClipViewer.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Ease.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using RunningType = MatchControllerData::MatchRunningType;

namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// A null video and one flagged empty both count as no video.
bool HasVideo(const MatchControllerData::MatchAction& action) {
    return action.vid && !action.vid->empty;
}

// Adds a handler to an event of `source` and remembers how to take it off again while source lives.
template <class... Args, class F>
void Attach(std::vector<std::function<void()>>& off, platform::Component& source,
            platform::Event<Args...>& event, F handler) {
    const platform::EventHandle handle = event.Add(std::move(handler));
    // The closure holds the event by reference, so the event has to be a member of source: the
    // weak check on source then also tells whether the reference may still be used.
    off.push_back([alive = source.WeakThis<platform::Component>(), &event, handle] {
        if (alive.Get())
            event.Remove(handle);
    });
}

} // namespace

MatchController* Match_Slide::Controller() const {
    return _matchController.Get();
}

std::string Match_Slide::GetSlideName() {
    return Tr("Matches/Match");
}

// A controller that has gone counts as quit. Callers rely on this: after Quit() returned false
// they use Controller() without a null check of their own.
bool Match_Slide::Quit() const {
    const auto* c = Controller();
    return !c || c->forceQuitAndCleanLiveMin;
}

// As in Quit, a missing controller counts as the match being over.
bool Match_Slide::MatchOver() const {
    const auto* c = Controller();
    return !c || c->_matchEnded;
}

void Match_Slide::OnEnable() {
    Slide::OnEnable();
    if (fulltimeButton)
        fulltimeButton->GetSceneObject().SetActive(false);
    if (endOfMatchButtonHolder)
        endOfMatchButtonHolder->SetActive(false);
    // The arrows that point at the end-of-match menu would stay over the main menu.
    mainMenuOpen_ = TopBar::OnMainMenuOpen().Subscribe(
        platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] { DisableTutorialArrow(); }));
    if (auto* modals = ModalManager::Instance())
        modalShown_ = modals->BeforeAnyShow.Subscribe(
            platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] { PutArrowAwayWhileCovered(); }));
}

// Lets go of the two subscriptions taken in OnEnable. Those made in OnData stay, so a disabled
// slide still follows its controller.
void Match_Slide::OnDisable() {
    Slide::OnDisable();
    mainMenuOpen_.Reset();
    modalShown_.Reset();
    DisableTutorialArrow();
}

void Match_Slide::DisableTutorialArrow() {
    if (auto* c = Controller())
        c->HideMatchEffectPresenter();
    // The stored placing is emptied and the waiting task stopped before the arrow is hidden;
    // otherwise the task could put the arrow back once the modal closes.
    placeArrow_ = {};
    arrowUncovered_.Stop();
    EffectTutorialArrow::HideIn(tutorialArrowEffect);
}

namespace {

// Without a modal manager the page counts as uncovered.
bool PageCovered() {
    auto* modals = ModalManager::Instance();
    return modals && modals->ModalIsVisible();
}

} // namespace

// Shows a tutorial arrow now, or once no modal covers the page. The placing function is kept even
// when it runs at once, because a modal opened later hides the arrow and the same function has to
// bring it back.
void Match_Slide::ShowArrowUncovered(std::function<void()> place) {
    placeArrow_ = std::move(place);
    if (!PageCovered()) {
        placeArrow_();
        return;
    }
    // A wait already running is enough: it reads placeArrow_ only when it ends, so it uses the
    // newest function.
    if (!arrowUncovered_.IsRunning())
        arrowUncovered_ = StartTask(PlaceArrowOnceUncovered());
}

void Match_Slide::PutArrowAwayWhileCovered() {
    // Nothing stored means no arrow is wanted, so there is none to bring back later.
    if (!placeArrow_)
        return;
    EffectTutorialArrow::HideIn(tutorialArrowEffect);
    if (!arrowUncovered_.IsRunning())
        arrowUncovered_ = StartTask(PlaceArrowOnceUncovered());
}

platform::Task Match_Slide::PlaceArrowOnceUncovered() {
    co_await platform::Until([] { return !PageCovered(); });
    // Checked again after the wait, since DisableTutorialArrow may have emptied it in the
    // meantime.
    if (placeArrow_)
        placeArrow_();
}

// Runs the closures collected by Attach, then drops them, so a second call does nothing.
void Match_Slide::Unsubscribe() {
    for (auto& off : unsubscribe_)
        off();
    unsubscribe_.clear();
}

// Binds the slide to a controller: subscribes to its events, draws the line-ups, takes over the
// pauses and connects the clip viewer. A null controller leaves the former binding as it was.
void Match_Slide::OnData(MatchController* controller) {
    if (!controller)
        return;
    // Handlers of an earlier call come off first; without this, a second call would run every
    // handler twice.
    Unsubscribe();
    _matchController = controller->WeakThis<MatchController>();
    controller->_matchSlide = WeakThis<Slide>();
    const auto owner = WeakThis<Match_Slide>();
    auto& off = unsubscribe_;
    Attach(off, *controller, controller->OnEndMatch,
           platform::OwnedCallback<>(owner, [this] { OnMatchEnd(); }));
    Attach(off, *controller, controller->OnMatchAction,
           platform::OwnedCallback<const MatchAction&>(
               owner, [this](const MatchAction& action) { OnMatchAction(action); }));
    Attach(off, *controller, controller->OnEndMatchAction,
           platform::OwnedCallback<int>(owner, [this](int min) { UpdatePlayerScored(min); }));
    Attach(off, *controller, controller->OnMatchSlideCatchup,
           platform::OwnedCallback<int>(owner, [this](int min) { OnCatchUp(min); }));
    Attach(off, *controller, controller->OnPenaltiesStarted,
           platform::OwnedCallback<>(owner, [this] { OnPenaltiesStarted(); }));
    Attach(off, *controller, controller->OnShowTacticsButtonForTutorial,
           platform::OwnedCallback<>(owner, [this] { OnShowTacticsButtonForTutorial(); }));
    Attach(off, *controller, controller->OnNewMinute,
           platform::OwnedCallback<int>(owner, [this](int min) { CheckCardTimers(min); }));
    // Drawn again each minute, so substitutions and changed positions show on the pitch.
    Attach(off, *controller, controller->OnNewMinute,
           platform::OwnedCallback<int>(owner, [this](int) { DrawLineUps(); }));
    Attach(off, *controller, controller->OnMatchButtonsLocked,
           platform::OwnedCallback<>(owner, [this] { UpdateMatchButtons(); }));
    // The controller's single-handler events: this slide is their one listener.
    Attach(off, *controller, controller->OnBoostUsed,
           platform::OwnedCallback<int, std::shared_ptr<MatchReport::MatchCardParams>, bool>(
               owner, [this](int min, std::shared_ptr<MatchReport::MatchCardParams> params, bool catchup) {
                   OnBoostUsed(min, std::move(params), catchup);
               }));
    Attach(off, *controller, controller->OnMatchSequenceMin,
           platform::OwnedCallback<const ActionLists&, int>(owner, [this](const ActionLists& lists, int) {
               _clipsCompleted = 0;
               // The task takes the lists by value and so keeps its own copy after this event call
               // has returned.
               StartTask(RunMatchActionsFromHere(lists));
           }));
    Attach(off, *controller, controller->OnForceEndLiveMin,
           platform::OwnedCallback<>(owner, [this] { OnForceEndLiveMin(); }));
    Attach(off, *controller, controller->OnMatchEffectWithMatchClipStart,
           platform::OwnedCallback<MatchEffect>(
               owner, [this](MatchEffect effect) { ToggleMatchClipDarkeningMask(true, effect); }));
    Attach(off, *controller, controller->OnMatchEffectEnd, platform::OwnedCallback<>(owner, [this] {
               ToggleMatchClipDarkeningMask(false, MatchEffect::NONE);
           }));

    // Names as they come in an action's fieldhl. An image may be null here; the code that lights
    // or hides a zone checks for it.
    _zones = {{"h1", H1}, {"h2", H2}, {"h3", H3}, {"h4", H4}, {"h5", H5},
              {"a1", A1}, {"a2", A2}, {"a3", A3}, {"a4", A4}, {"a5", A5}};
    DrawLineUps();
    if (controller->forfeit && forfeitText)
        forfeitText->GetSceneObject().SetActive(true);
    // Tactics and cards are set up only for the user's own live match, and not during penalties.
    if (controller->IsMyTeamPlaying() && controller->matchRunningType == RunningType::LIVEMATCH &&
        controller->matchState != MatchControllerData::MatchState::PENALTIES)
        StartTask(SetupSlideElements());
    if (controller->matchRunningType == RunningType::LIVEMATCH && controller->match &&
        controller->match->settings) {
        // Milliseconds to whole seconds: 1500 waits 1 s, 600 waits none.
        _clipsTextSpeed = static_cast<float>(controller->match->settings->timeout / 1000);
        _clipsEmptyTextSpeed = static_cast<float>(controller->match->settings->timeout_empty / 1000);
    }

    if (renderTextureBackground)
        renderTextureBackground->GetSceneObject().GetTransform().SetLocalPosition({0, -38, 0});
    // All that follows needs the viewer. Without one the slide still works from the controller's
    // events, and PrepareClips falls back to texts.
    if (!clipViewer)
        return;
    clipViewer->GetSceneObject().SetActive(true);
    const auto home = controller->HomeClub();
    const auto away = controller->AwayClub();
    if (home && away)
        clipViewer->SetupPlayers(MatchController::GeneratePlayersList(*home, *away));
    Attach(off, *clipViewer, clipViewer->OnClipSound1Start,
           platform::OwnedCallback<const ClipAction&>(owner, [this](const ClipAction& clip) {
               if (!Quit())
                   Controller()->PlayMatchClipSound1(clip);
           }));
    Attach(off, *clipViewer, clipViewer->OnClipSound2Start,
           platform::OwnedCallback<const ClipAction&>(owner, [this](const ClipAction& clip) {
               if (!Quit())
                   Controller()->PlayMatchClipSound2(clip);
           }));
    Attach(off, *clipViewer, clipViewer->OnClipTextStart,
           platform::OwnedCallback<const ClipAction&>(
               owner, [this](const ClipAction& clip) { OnClipTextStart(clip); }));
    Attach(off, *clipViewer, clipViewer->OnClipComplete,
           platform::OwnedCallback<const std::string&>(owner, [this](const std::string& name) {
               if (!Quit() && !MatchOver() && name == "kickoff")
                   Controller()->OnMatchTextClearAction.Invoke();
           }));
    // The end of the clips does not end the list: SequenceEndDelay first plays the actions that
    // are left.
    Attach(off, *clipViewer, clipViewer->OnSequenceComplete, platform::OwnedCallback<>(owner, [this] {
               if (!Quit() && !MatchOver())
                   StartTask(SequenceEndDelay());
           }));
}

platform::Task Match_Slide::SetupSlideElements() {
    co_await platform::Seconds(0.5);
    // A match that ended meanwhile keeps its end-of-match menu alone.
    if (MatchOver())
        co_return;
    SetupTacticsButton();
    SetupMatchCards();
}

// --- Playback ---

platform::Task Match_Slide::RunMatchActionsFromHere(ActionLists lists) {
    auto* c = Controller();
    if (!c)
        co_return;
    // A replay holds the controller paused while its lists play and lets it go on after the last
    // one.
    const bool replay = c->matchRunningType == RunningType::RELIVE;
    if (replay)
        c->Pause();
    for (auto& list : lists) {
        if (Quit())
            co_return;
        // Raised before the playback starts, because the task that plays the last action lowers
        // it. Raised afterwards, a list that finished at once would leave the loop below waiting.
        c->runningListActions = true;
        _clipsCompleted = 0;
        actionList = list;
        // Chooses how the list starts. Without video all of it plays as texts; with video first
        // the clips start at once; with text, text, video the two texts come first and
        // PrepareClips is called with 2. When any action has video the list cannot be empty, so
        // front() is valid.
        const bool anyVideo = std::any_of(list.begin(), list.end(), HasVideo);
        if (!anyVideo)
            StartTask(RunMatchTextActionsFromHere(actionList));
        else if (!HasVideo(list.front()))
            StartTask(RunMatchTextActionsUntilClip(actionList));
        else
            PrepareClips();
        UpdateMatchButtons();
        // Holds back the next list until the current one has lowered the flag or OnForceEndLiveMin
        // has done so.
        while (c->runningListActions)
            co_await platform::NextFrame();
    }
    // After the last list the state is reset and the match text cleared, before a replay is
    // resumed.
    _clipsCompleted = 0;
    actionList.clear();
    c->clipsActive = false;
    c->sequenceActive = false;
    c->OnMatchTextClearAction.Invoke();
    if (replay)
        c->Play();
    co_await platform::NextFrame();
}

float Match_Slide::TextActionWait(const MatchAction& action) const {
    const auto* c = Controller();
    const RunningType type = c ? c->matchRunningType : RunningType::LIVEMATCH;
    // Tested first, so in a tutorial match a card action also waits 1 s with text or 0.2 s
    // without, whatever its animation time.
    if (type == RunningType::TUTORIALMATCH)
        return action.text.empty() ? 0.2f : 1.0f;
    if (action.matchcard)
        // Whole seconds: 2500 ms waits 2 s.
        return static_cast<float>(action.matchcardAnimation / 1000);
    // Only a live match has its own pause for empty texts; in the other types they wait as long as
    // full ones.
    if (type == RunningType::LIVEMATCH && action.text.empty())
        return _clipsEmptyTextSpeed;
    return _clipsTextSpeed;
}

namespace {
platform::Task Wait(float seconds) {
    // Zero still gives up one frame. A timeout of 600 ms becomes 0 s, and without this a whole
    // list would run through in a single frame.
    if (seconds <= 0)
        co_await platform::NextFrame();
    else
        co_await platform::Seconds(seconds);
}
} // namespace

// Plays actions as texts, each followed by its pause. It owns its list, so changes to actionList
// during the waits do not touch it.
platform::Task Match_Slide::RunMatchTextActionsFromHere(std::vector<MatchAction> list) {
    for (const auto& action : list) {
        if (Quit())
            co_return;
        Controller()->OnMatchAction.Invoke(action);
        co_await Wait(TextActionWait(action));
    }
    // Lowering the flag lets RunMatchActionsFromHere go on to the next list.
    if (auto* c = Controller())
        c->runningListActions = false;
    co_await platform::NextFrame();
}

// Plays the texts ahead of the first video, then hands over to the clips. It leaves
// runningListActions raised, because the list is not finished yet.
platform::Task Match_Slide::RunMatchTextActionsUntilClip(std::vector<MatchAction> list) {
    std::size_t index = 0;
    for (; index < list.size(); ++index) {
        if (Quit())
            co_return;
        if (HasVideo(list[index]))
            break;
        Controller()->OnMatchAction.Invoke(list[index]);
        co_await Wait(_clipsTextSpeed);
    }
    if (Quit())
        co_return;
    // The index is that of the first video, which tells PrepareClips how many actions have been
    // shown already.
    PrepareClips(index);
    co_await platform::NextFrame();
}

// Starts the clips for the whole actionList. The argument from matters only if that fails: with
// from at 2 in a list of 4, actions 2 and 3 are played as texts and the first two are not
// repeated. It is capped at the list's size, so the range cannot start past the end.
void Match_Slide::PrepareClips(std::size_t from) {
    const bool prepared = clipViewer && clipViewer->PrepareSequenceData(actionList);
    DebugLog::Log(std::string("Prepareing Sequence clipToPlay:") + (prepared ? "True" : "False"));
    if (!prepared) {
        // Nothing to play: the list goes on as texts, or the minute would never end.
        std::vector<MatchAction> rest(actionList.begin() +
                                          static_cast<std::ptrdiff_t>(std::min(from, actionList.size())),
                                      actionList.end());
        StartTask(RunMatchTextActionsFromHere(std::move(rest)));
        return;
    }
    // The video surfaces are switched on only once there is something to play; SequenceEndDelay
    // and OnForceEndLiveMin switch them off again.
    if (renderTextureBackground)
        renderTextureBackground->GetSceneObject().SetActive(true);
    if (rendertexture)
        rendertexture->GetSceneObject().SetActive(true);
    clipViewer->Play(false);
}

void Match_Slide::OnClipTextStart(const ClipAction& clip) {
    if (Quit() || MatchOver())
        return;
    _onClipComplete = false;
    if (clip.ClipMatchAction) {
        DebugLog::Log("!! CLIP TEXT INDEX !!:" + clip.clipName + " " +
                      std::to_string(clip.ClipMatchAction->indexer));
        Controller()->OnMatchAction.Invoke(*clip.ClipMatchAction);
        // Counts the actions done, taking indexer as the place in actionList: indexer 3 gives 4,
        // the place of the next action to play.
        _clipsCompleted = clip.ClipMatchAction->indexer + 1;
    }
    _onClipComplete = true;
}

// Hides the video surfaces after the last clip, waits, and then either plays the remaining actions
// as texts or closes the list.
platform::Task Match_Slide::SequenceEndDelay() {
    if (Quit())
        co_return;
    if (rendertexture)
        rendertexture->GetSceneObject().SetActive(false);
    if (renderTextureBackground)
        renderTextureBackground->GetSceneObject().SetActive(false);
    co_await Wait(_clipsTextSpeed);
    while (!_onClipComplete)
        co_await platform::NextFrame();
    if (Quit())
        co_await platform::NextFrame();
    auto* c = Controller();
    if (!c)
        co_return;
    // With 6 actions and _clipsCompleted at 4, actions 4 and 5 follow as texts, and that task
    // lowers the flag. With 6 done nothing is left, so the flag is lowered here.
    if (static_cast<std::size_t>(_clipsCompleted) < actionList.size()) {
        std::vector<MatchAction> rest(actionList.begin() + _clipsCompleted, actionList.end());
        StartTask(RunMatchTextActionsFromHere(std::move(rest)));
    } else {
        c->runningListActions = false;
    }
}

void Match_Slide::OnForceEndLiveMin() {
    // Releases the loop in RunMatchActionsFromHere, which would otherwise keep waiting for a list
    // that is no longer playing.
    if (auto* c = Controller())
        c->runningListActions = false;
    if (renderTextureBackground)
        renderTextureBackground->GetSceneObject().SetActive(false);
    if (rendertexture)
        rendertexture->GetSceneObject().SetActive(false);
    if (clipViewer)
        clipViewer->ClearData();
}

void Match_Slide::OnMatchAction(const MatchAction& action) {
    if (Quit())
        return;
    // Not null here, because Quit() has just returned false.
    auto* c = Controller();
    if (!action.fieldhl.empty())
        DoEffects(action.fieldhl);
    // The editor is opened again only for a change that came while its modal was open. If either
    // flag is off, a pending change is dropped and the action is done.
    if (!(c->tacticalChange && c->tacticsModalOpen)) {
        c->tacticalChange = false;
        return;
    }
    if (c->matchRunningType != RunningType::LIVEMATCH)
        return;
    c->HideMatchEffectPresenter();
    // Cleared before opening, so the next action does not open the editor a second time.
    c->tacticalChange = false;
    OpenLiveTactics(true);
}

// Lights one zone of the pitch and moves the ball there. The names a99 and h99 only clear the
// markers.
void Match_Slide::DoEffects(const std::string& zone) {
    if (zone == "a99" || zone == "h99") {
        HideFieldMarkers();
        return;
    }
    // Looked up before anything is hidden, so an unknown name leaves the lit zone as it is.
    const auto it = _zones.find(zone);
    if (it == _zones.end())
        return;
    HideFieldMarkers();
    if (!it->second)
        return;
    it->second->GetSceneObject().SetActive(true);
    // The ball goes to the lit zone.
    if (ball) {
        // Only the zone's x is used and y goes to 0, so the ball runs along the pitch's middle
        // line. The former move is cancelled, or two tweens would pull at the ball together.
        const auto at = it->second->GetSceneObject().GetTransform().LocalPosition();
        platform::Tweens::Cancel(ballTween_);
        ballTween_ = platform::Tweens::MoveLocal(ball, {at.x, 0, 0}, 0.4f)
                         .SetEase(platform::Ease::OutQuad)
                         .SetOwner(platform::Weak<void>(WeakThis<Match_Slide>()))
                         .Id();
    }
}

namespace {

// A slot's spot for the home side, which attacks to the right, in the pitch's units (1000 by 600, the
// centre spot at 0, 0): the depth by its row, the width by its lane, the left lane at the top.
platform::Vec3 SpotOf(MatchPlayer::FieldPositions position) {
    using P = MatchPlayer::FieldPositions;
    // The comparisons need the enum values to rise from DL through DML, ML and OML to FCL, and
    // must run from the highest down. A value below DL keeps -460, the deepest row. MCL, for
    // example, gets depth -210 and lane 95.
    const int value = static_cast<int>(position);
    float depth = -460;
    if (value >= static_cast<int>(P::FCL))
        depth = -70;
    else if (value >= static_cast<int>(P::OML))
        depth = -140;
    else if (value >= static_cast<int>(P::ML))
        depth = -210;
    else if (value >= static_cast<int>(P::DML))
        depth = -290;
    else if (value >= static_cast<int>(P::DL))
        depth = -370;
    // Positions not named in the switch, such as GK, stay in the middle lane.
    float lane = 0;
    switch (position) {
    case P::DL:
    case P::DML:
    case P::ML:
    case P::OML:
        lane = 220;
        break;
    case P::DCL:
    case P::DMCL:
    case P::MCL:
    case P::OMCL:
    case P::FCL:
        lane = 95;
        break;
    case P::DCR:
    case P::DMCR:
    case P::MCR:
    case P::OMCR:
    case P::FCR:
        lane = -95;
        break;
    case P::DR:
    case P::DMR:
    case P::MR:
    case P::OMR:
        lane = -220;
        break;
    default:
        break;
    }
    return {depth, lane, 0};
}

// Relies on GK and FCR being the two ends of the enum's range of places on the pitch.
bool OnThePitch(MatchPlayer::FieldPositions position) {
    const int value = static_cast<int>(position);
    return value >= static_cast<int>(MatchPlayer::FieldPositions::GK) &&
           value <= static_cast<int>(MatchPlayer::FieldPositions::FCR);
}

} // namespace

void Match_Slide::DrawLineUps() {
    auto* c = Controller();
    // Gives each player on the pitch the next free dot. A side of -1 mirrors the spot through the
    // centre: MCL is at (-210, 95) for the home club and at (210, -95) for the away club.
    auto place = [](const std::shared_ptr<MatchClub>& club, std::vector<platform::Image*>& dots, float side) {
        std::size_t used = 0;
        if (club)
            for (const auto& player : club->players) {
                // Players beyond the number of dots are left out.
                if (!player || player->subbedOut || used >= dots.size())
                    continue;
                // A matchPositionEnum still at its zero value counts as not set, and
                // fieldPositionEnum is used instead.
                const auto position = player->matchPositionEnum != MatchPlayer::FieldPositions{}
                                          ? player->matchPositionEnum
                                          : player->fieldPositionEnum;
                if (!OnThePitch(position))
                    continue;
                const auto spot = SpotOf(position);
                auto* dot = dots[used++];
                dot->GetSceneObject().GetTransform().SetLocalPosition({side * spot.x, side * spot.y, 0});
                dot->GetSceneObject().SetActive(true);
            }
        // Dots left over are hidden, so with 11 dots and 10 players on the pitch the last one
        // disappears.
        for (; used < dots.size(); ++used)
            dots[used]->GetSceneObject().SetActive(false);
    };
    // Without a controller both clubs are null, which hides every dot.
    place(c ? c->HomeClub() : nullptr, homeDots, 1);
    place(c ? c->AwayClub() : nullptr, awayDots, -1);
}

void Match_Slide::HideFieldMarkers() {
    for (auto* zone : {H1, H2, H3, H4, H5, A1, A2, A3, A4, A5})
        if (zone)
            zone->GetSceneObject().SetActive(false);
}

void Match_Slide::ToggleMatchClipDarkeningMask(bool toggle, MatchEffect effectType) {
    DebugLog::Log(std::string("ToggleMatchClipDarkeningMask ") + (toggle ? "True" : "False") + "  " +
                  std::string(EnumName(effectType)));
    // These three effects leave the mask alone. The handler for an effect's end passes NONE, so
    // this test does not hold back the fade out.
    if (effectType == MatchEffect::REFBLOW || effectType == MatchEffect::TACTICSCHANGE ||
        effectType == MatchEffect::HALFTIME || !matchClipDarkeningMask)
        return;
    auto* mask = matchClipDarkeningMask;
    // Switched on before fading in; when fading out the object stays on until the tween has
    // completed, or the fade would not be seen.
    if (toggle)
        mask->GetSceneObject().SetActive(true);
    // The running fade is cancelled and the new one starts from the present alpha, so a change
    // halfway does not jump.
    platform::Tweens::Cancel(matchClipDarkeningLayerTweenID);
    auto fade = platform::Tweens::Value(mask->Alpha(), toggle ? 1.0f : 0.0f, 0.25f, [mask](float alpha) {
                    mask->SetAlpha(alpha);
                }).SetOwner(platform::Weak<void>(WeakThis<Match_Slide>()));
    if (!toggle)
        fade.OnComplete([mask] { mask->GetSceneObject().SetActive(false); });
    matchClipDarkeningLayerTweenID = fade.Id();
}

// --- Scorer and red-card rows ---

void Match_Slide::UpdatePlayerScored(int min) {
    auto* c = Controller();
    if (!c || !c->match || !c->match->clubs)
        return;
    const auto home = c->HomeClub();
    const auto away = c->AwayClub();
    struct Side {
        std::shared_ptr<MatchClub> club;
        // A reference, so rows added in the loop land in the slide's own vectors even though Side
        // is copied.
        std::vector<PlayerScoredRow*>& rows;
        platform::SceneObject* holder;
    };
    for (Side side : {Side{home, playerScoredHome, playerScoredRowHomeHolder},
                      Side{away, playerScoredAway, playerScoredRowAwayHolder}}) {
        if (!side.club || !side.holder)
            continue;
        const auto& stats = c->matchStats[side.club->ID];
        // Adds a row and names it by the count so far: the first is playerScoredRow0.
        auto newRow = [&] {
            auto* row =
                PlayerScoredRow::Build(side.holder, "playerScoredRow" + std::to_string(side.rows.size()));
            side.rows.push_back(row);
            return row;
        };
        if (const auto goals = stats.scoredPlayers.find(min); goals != stats.scoredPlayers.end())
            for (const auto& shot : goals->second) {
                if (!shot)
                    continue;
                // One row per scorer: a player who scores in minutes 12 and 40 gets a row for the
                // first goal, and SetRow is called on that same row for the second.
                const auto same =
                    std::find_if(side.rows.begin(), side.rows.end(),
                                 [&](const PlayerScoredRow* row) { return row->playerId == shot->player; });
                (same != side.rows.end() ? *same : newRow())->SetRow(*c->match->clubs, *shot, min);
            }
        // Red cards are not matched with rows already there, so each call for a minute adds its
        // rows again.
        if (const auto reds = stats.redCardPlayers.find(min); reds != stats.redCardPlayers.end())
            for (const auto& name : reds->second)
                newRow()->SetAsRedCardRow(name, min);
    }
}

// Goes through the minutes before min, so with min at 30 the rows of minutes 0 to 29 are made and
// minute 30 is not included.
void Match_Slide::OnCatchUp(int min) {
    DebugLog::Log("ON catchup");
    for (int minute = 0; minute < min; ++minute)
        UpdatePlayerScored(minute);
}

// --- Live tactics ---

void Match_Slide::OpenLiveTactics(bool reset) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The modal is chosen first, then given its controller, and shown last, so it has its data
    // when it appears. The cast also gives null if another kind of modal comes back.
    auto* modal = dynamic_cast<LiveTactics_Modal*>(modals->SetModal(ModalType::LIVE_MATCH_TACTICS));
    if (!modal) {
        platform::Log::Error("the live tactics modal could not be opened");
        return;
    }
    modal->SetLiveTactics(Controller(), reset);
    modals->Show();
}

// Gives the button its label and action. The lock is tested at the press, since it may have
// changed after the setup.
void Match_Slide::SetupTacticsButton() {
    if (!tacticsButton)
        return;
    tacticsButton->Setup(Tr("Matches/Tactics/Tactics"),
                         platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] {
                             auto* c = Controller();
                             if (!c || c->MatchButtonsLocked())
                                 return;
                             c->HideMatchEffectPresenter();
                             OpenLiveTactics(false);
                         }));
}

// The button can be pressed only outside penalties and replays and while the match buttons are not
// locked. Before its prefab is placed there is nothing to change.
void Match_Slide::UpdatetacticsButton() {
    auto* c = Controller();
    auto* placed = tacticsButton ? tacticsButton->PlacedPrefab() : nullptr;
    if (!c || !placed)
        return;
    placed->SetIsInteractable(c->matchState != MatchControllerData::MatchState::PENALTIES &&
                              c->matchRunningType != RunningType::RELIVE && !c->MatchButtonsLocked());
}

// Shows the button for the tutorial and sets it up with an action that works only in minutes 24
// and 78; in other minutes a press does nothing.
void Match_Slide::OnShowTacticsButtonForTutorial() {
    if (!tacticsButton)
        return;
    tacticsButton->GetSceneObject().SetActive(true);
    tacticsButton->Setup(Tr("Matches/Tactics/Tactics"),
                         platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] {
                             auto* c = Controller();
                             if (!c || (c->currentMinute != 24 && c->currentMinute != 78))
                                 return;
                             c->HideMatchEffectPresenter();
                             OpenLiveTactics(false);
                             c->OnHideTutorialOverlay.Invoke(false);
                             // The arrow moves on top of the editor, to what the lesson asks for.
                             if (auto* overlay = c->tutorialOverlay.Get()) {
                                 // The test at the start of the handler let only 24 and 78
                                 // through, so the other branch is minute 78.
                                 if (c->currentMinute == 24)
                                     overlay->SetTutorialMoment24Part2();
                                 else
                                     overlay->SetTutorialMoment78Part2();
                             }
                         }));
}

// The lock is set on PageManager and not kept in this slide, so whoever sets it has to release it
// with false.
void Match_Slide::ToggleSlideLock(bool toggle) {
    PageManager::SetBlockSliding(toggle);
}

} // namespace Quorvela
