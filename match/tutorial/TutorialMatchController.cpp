/*
 * Plays the scripted tutorial match one minute at a time. Update raises currentMinute, and
 * RunTutorialMatchTimerActions then opens a lesson or raises OnContinue, which ContinueWithMatch
 * answers by playing the minute's clips. Three members pace this loop: sequenceActive holds Update
 * still, minuteSequenceStarted tells it whether to close a minute or open the next, and lastMinute
 * keeps a minute from running twice. Every minute that runs is stored, and OnTutMatchStart turns
 * the stored number into a place to resume. InitTutMatch has to come first, as it subscribes the
 * handlers and resets the counters.
 */
#include "match/tutorial/TutorialMatchController.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/StaffType.h"
#include "match/page/Match_Page.h"
#include "match/page/Match_Slide.h"
#include "match/tutorial/MatchTutorialOverlay.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"

#include <utility>

namespace Quorvela {

namespace {
using platform::Json;
using P = MatchPlayer::FieldPositions;

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// ResumeFor reports finished steps as a bare count, so the order matters: a count of 2 means the
// first two entries. Reordering them would complete the wrong steps after a restart.
constexpr TutorialState kSteps[] = {TutorialState::MATCH_BOOSTER_USED,
                                    TutorialState::MATCH_TACTICS_MENTALITY_CHANGED,
                                    TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION};

// Steps already complete are skipped, so resuming several times does not complete one again. The
// limit of 3 is the length of kSteps and has to change with it.
void MarkSteps(int count) {
    for (int i = 0; i < count && i < 3; ++i)
        if (TutorialManager::IsNotComplete(kSteps[i]))
            TutorialManager::MarkComplete(kSteps[i]);
}
} // namespace

void TutorialMatchController::Install() {
    Match_Page::createTutorialController = [](platform::SceneObject& page,
                                              MatchController& replaced) -> MatchController* {
        auto* tutorial = page.AddComponent<TutorialMatchController>();
        // The casts narrow both sides to the MatchControllerData base, so only that shared state
        // moves over and the tutorial's own members keep their initial values. The replaced
        // controller is left with moved-from data.
        static_cast<MatchControllerData&>(*tutorial) = std::move(static_cast<MatchControllerData&>(replaced));
        return tutorial;
    };
}

// From minute 15 on, a stored minute jumps ahead to the lesson it was leading up to. With 30
// stored, the sweep goes to 78 but currentMinute becomes 77, so Update's next step reaches 78 and
// opens the substitution lesson, with two tutorial steps counted as done.
TutorialMatchController::Resume TutorialMatchController::ResumeFor(int m) {
    using Kind = Resume::Kind;
    // Early minutes resume where they stood: 7 sweeps to 6, goes on from 7 and counts one step as
    // done, while 4 counts none and steps to the lesson of minute 5 next.
    if (m >= 3 && m <= 13)
        return {Kind::TO_MINUTE, m - 1, m, m, m >= 6 ? 1 : 0};
    if (m >= 15 && m <= 24)
        return {Kind::TO_MINUTE, 24, 23, 24, 1};
    if (m >= 26 && m <= 78)
        return {Kind::TO_MINUTE, 78, 77, 78, 2};
    if (m >= 80)
        return {Kind::END, 0, 0, 0, 3};
    // 0 to 2, 14, 25, 79 and anything outside the table start from the kick-off.
    return {};
}

// Can be null, so callers test the result before using it.
MatchTutorialOverlay* TutorialMatchController::Overlay() const {
    return tutorialOverlay.Get();
}

void TutorialMatchController::InitTutMatch(const Json* data) {
    if (auto* overlay = Overlay()) {
        overlay->GetSceneObject().SetActive(true);
        overlay->Init(this);
    }
    // The handlers are subscribed before the match data is processed, because with data given that
    // happens inside this very call.
    const auto owner = WeakThis<TutorialMatchController>();
    continue_ = OnContinue.Subscribe(platform::OwnedCallback<>(owner, [this] { ContinueWithMatch(); }));
    hideOverlay_ = OnHideTutorialOverlay.Subscribe(
        platform::OwnedCallback<bool>(owner, [this](bool deactivate) { OnResetOverlay(deactivate); }));
    tutStart_ = OnTutStart.Subscribe(platform::OwnedCallback<>(owner, [this] { OnTutMatchStart(); }));

    isTut = true;
    currentMinute = 0;
    useMatchSequence = true;
    // Holds Update back until the flag is cleared, so minute 1 cannot open before then.
    sequenceActive = true;
    // Lower than any minute, so the guard in RunTutorialMatchTimerActions lets the first one
    // through.
    lastMinute = -1;
    subs = 3;
    tempSubs = 3;
    movesLeft = 5;
    minuteSequenceStarted = false;

    // Data handed in is used at once and OnFakeMatch is not called; only a fetched reply reaches
    // it.
    if (data) {
        OnGetMatchSuccess(*data);
        return;
    }
    APICallManager::Instance().Get({{"tut_version", "2"}}, FAKE_MATCH_CALL,
                                   APICallManager::SuccessCallback(owner,
                                                                   [this](const Json& reply) {
                                                                       OnGetMatchSuccess(reply);
                                                                       if (OnFakeMatch)
                                                                           OnFakeMatch(reply);
                                                                   }),
                                   nullptr);
}

// A minute takes two working passes: one opens it by raising currentMinute and running its script,
// and another, once sequenceActive has been cleared, closes it with EndMainActions. The closing
// pass does not advance the minute itself.
void TutorialMatchController::Update() {
    if (!matchActive || !_running)
        return;
    EndEffectUnderModal();
    _timeGoneBy += platform::Time::DeltaTime();
    if (sequenceActive)
        return;
    if (!minuteSequenceStarted) {
        currentMinute += 1;
        RunTutorialMatchTimerActions();
    } else {
        EndMainActions(currentMinute);
        minuteSequenceStarted = false;
    }
}

void TutorialMatchController::OnDestroy() {
    PageManager::SetBlockSliding(true);
    MatchController::OnDestroy();
}

void TutorialMatchController::ContinueWithMatch() {
    SetMatchButtonsLocked(true);
    sequenceActive = true;
    PageManager::SetBlockSliding(false);
    // From here on this minute counts as played, and running its script again stops at the guard.
    lastMinute = currentMinute;
    SetMatchStateForMin(currentMinute);
    PlayMatchMinute(currentMinute);
    Play();
    // Listeners receive a list by reference, so a minute without actions needs an empty one that
    // outlives the call.
    static const ActionLists none;
    OnMatchSequenceMin.Invoke(matchActionsListForMin ? *matchActionsListForMin : none, currentMinute);
    // Makes Update's next free pass close this minute instead of opening another.
    minuteSequenceStarted = true;
}

// Passing false leaves the sliding block as it is; it does not lift it. ContinueWithMatch is what
// lifts it.
void TutorialMatchController::GoToLiveSlide(bool blockSliding) {
    if (auto* pages = PageManager::Instance())
        pages->GoToSlide(0, true);
    if (blockSliding)
        PageManager::SetBlockSliding(true);
}

void TutorialMatchController::Store(int minute) {
    platform::Settings::SetInt(PLAYER_PREF_TUT_MATCH_TIME, minute);
}

void TutorialMatchController::RunTutorialMatchTimerActions() {
    // Set ahead of the guard, so Update also goes idle when the minute is refused as already
    // played.
    sequenceActive = true;
    if (lastMinute >= currentMinute)
        return;
    // A local copy, so the minute stored at the end is the one that ran, even if a handler changes
    // currentMinute.
    const int minute = currentMinute;
    OnNewMinute.Invoke(minute);
    auto* overlay = Overlay();
    auto showOverlay = [overlay] {
        if (overlay)
            overlay->GetSceneObject().SetActive(true);
    };
    switch (minute) {
    case 1: {
        Pause();
        Store(1);
        auto* feedback = FeedbackModal::Instance();
        if (!feedback) {
            platform::Log::Warning("the tutorial match's first message has no staff overlay to show in");
            if (overlay)
                overlay->SetTutorialMoment1();
            OnContinue.Invoke();
            break;
        }
        feedback->ShowStaff(Tr("Misc/Buttons/Got It"), Tr("Staff/Staff_modals/tutmatch"),
                            StaffType::ASSISTANT_MANAGER, true);
        // The minute's clips wait until the message is closed. The overlay is looked up again
        // then, because the pointer taken above may no longer be valid.
        feedback->OnHide = platform::OwnedCallback<>(WeakThis<TutorialMatchController>(), [this] {
            if (auto* shown = Overlay())
                shown->SetTutorialMoment1();
            OnContinue.Invoke();
        });
        break;
    }
    // Like 24 and 78, this minute does not raise OnContinue here: the match stays paused until it
    // is raised elsewhere.
    case 5:
        Pause();
        GoToLiveSlide(true);
        SetMatchButtonsLocked(false);
        showOverlay();
        if (overlay)
            overlay->SetTutorialMoment5();
        if (!matchBoostersSetupOnce) {
            matchBoostersSetupOnce = true;
            if (auto* slide = dynamic_cast<Match_Slide*>(_matchSlide.Get()))
                slide->SetupMatchCards();
        }
        Store(5);
        break;
    case 10:
        GoToLiveSlide(true);
        showOverlay();
        if (overlay)
            overlay->SetTutorialMoment10();
        OnContinue.Invoke();
        break;
    case 23:
        GoToLiveSlide(false);
        if (auto* slide = dynamic_cast<Match_Slide*>(_matchSlide.Get()))
            slide->SetupTacticsButton();
        SetMatchButtonsLocked(false);
        if (overlay) {
            // The overlay is reset and hidden for this one minute; showOverlay brings it back at
            // 24.
            overlay->Reset();
            overlay->GetSceneObject().SetActive(false);
        }
        OnContinue.Invoke();
        break;
    case 24:
        Pause();
        SetMatchButtonsLocked(false);
        GoToLiveSlide(true);
        showOverlay();
        if (overlay)
            overlay->SetTutorialMoment24Part1();
        OnShowTacticsButtonForTutorial.Invoke();
        break;
    case 25:
    case 44:
    case 79:
        if (overlay)
            overlay->Reset();
        OnContinue.Invoke();
        break;
    case 78: {
        Pause();
        SetMatchButtonsLocked(false);
        GoToLiveSlide(true);
        showOverlay();
        // Has to run before the overlay's moment, since it may change the stored answer letter
        // that decides where the arrows point.
        const std::string name = ChooseTiredPlayer();
        if (overlay)
            overlay->SetTutorialMoment78Part1(name);
        OnShowTacticsButtonForTutorial.Invoke();
        break;
    }
    default:
        OnContinue.Invoke();
        break;
    }
    Store(minute);
}

// Looks in the user's own club for the OML player if the second answer letter is "a" or absent,
// and otherwise, or if nobody plays there, for the OMCL player. An empty name means neither was
// found, and the answers then stay untouched.
std::string TutorialMatchController::ChooseTiredPlayer() {
    auto& session = DataManager::Instance();
    std::string answers = session.InterviewAnswers();
    const bool secondIsA = answers.size() < 2 || answers[1] == 'a';
    std::shared_ptr<MatchClub> own;
    for (const auto& club : {HomeClub(), AwayClub()})
        if (club && club->ID == session.CLUBID())
            own = club;
    auto at = [&own](P position) -> std::shared_ptr<MatchPlayer> {
        if (!own)
            return nullptr;
        for (const auto& player : own->players)
            if (player && player->fieldPositionEnum == position)
                return player;
        return nullptr;
    };
    if (secondIsA)
        if (auto player = at(P::OML))
            return player->GetName(Player::Names::NameType::LAST);
    if (auto player = at(P::OMCL)) {
        // The arrows of the substitution lesson follow the letter.
        if (answers.size() < 2)
            answers.resize(2, 'a');
        // Only the second letter changes: "cac" becomes "cbc", and an empty string is first padded
        // to "aa" and ends as "ab".
        answers[1] = 'b';
        session.SetInterviewAnswers(answers);
        return player->GetName(Player::Names::NameType::LAST);
    }
    return "";
}

void TutorialMatchController::OnTutMatchStart() {
    const int stored = platform::Settings::GetInt(PLAYER_PREF_TUT_MATCH_TIME, 0);
    DebugLog::Log("prog: " + std::to_string(stored));
    if (match && match->settings)
        match->settings->priorityLevel = 1;
    const Resume resume = ResumeFor(stored);
    switch (resume.kind) {
    case Resume::Kind::START:
        return;
    case Resume::Kind::TO_MINUTE: {
        MarkSteps(resume.stepsDone);
        DebugLog::Log("prog UPDATE TO MIN: " + std::to_string(resume.target));
        _lastUpdatedStatsMin = 0;
        UpdateTUTMatchToMin(resume.target);
        // Assigned after the sweep, so the resume table has the last word on where Update
        // continues.
        currentMinute = resume.current;
        if (auto* overlay = Overlay())
            overlay->SetTutorialMoment1();
        SetMatchTimeMinutes(resume.current);
        OnNewMinute.Invoke(resume.announced);
        // Drops whatever is still queued, so that the skipped minutes' actions are not played on
        // resuming.
        _actionQue.clear();
        EndMainActions(resume.current);
        Play();
        return;
    }
    case Resume::Kind::END:
        MarkSteps(resume.stepsDone);
        DebugLog::Log("prog END: " + std::to_string(stored));
        _lastUpdatedStatsMin = 0;
        SetMatchTimeMinutes(0);
        // With both counters at 1, minute 1 counts as played, and its message cannot open during
        // the second before EndMatch.
        currentMinute = 1;
        lastMinute = 1;
        OnNewMinute.Invoke(1);
        Play();
        platform::Tweens::DelayedCall(
            1, [this] { EndMatch(); }, WeakThis<TutorialMatchController>());
        return;
    }
}

// The overlay's hints are cleared either way; the flag only decides whether its object is switched
// off too.
void TutorialMatchController::OnResetOverlay(bool deactivate) {
    auto* overlay = Overlay();
    if (!overlay)
        return;
    overlay->Reset();
    if (deactivate)
        overlay->GetSceneObject().SetActive(false);
}

} // namespace Quorvela
