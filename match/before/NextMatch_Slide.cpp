/*
 * Asks for the next match on each enabling, derives one state per competition from the reply and
 * shows the panel, labels and buttons of one tab. OnEnable wires the buttons and subscriptions
 * before LoadData sends the request; the reply handlers store the data and go through SetState,
 * then Render lifts the loading overlay and brings in the button row. SetState first clears what
 * the previous tab left, then records the type, state and data that the display helpers read from
 * members. The tutorial uses its own request and fills the league block alone. Two pointing arrows
 * are taken down while a modal covers the slide, and one shared task puts them back.
 */
#include "match/before/NextMatch_Slide.h"

#include "match/before/NextMatchJson.h"
#include "match/before/Next_Match_EntryAnimation.h"
#include "match/before/PlayerModelForMatch.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/Match.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/RedirectLeagueSuperLeague.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

using platform::Json;
using namespace next_match_json;
using State = NextMatch_Slide::PossibleMatchStates;

namespace {

// The layout references are plain pointers that may be unset. The small helpers here turn a
// missing one into no effect, so callers can pass them unchecked.
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Show(platform::Text* text, bool shown) {
    if (text)
        text->GetSceneObject().SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void Paint(platform::Text* text, ColorPresets colour) {
    if (text)
        text->SetColor(UIColorPresets::GetColorF(colour));
}

// A null options pointer is replaced by PageOptions::GetInstance(), so callers with nothing to
// hand over pass nullptr. Without a page manager the request is dropped.
void Open(PageState page, PageOptionsPtr options, bool history = true) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(page, options ? std::move(options) : PageOptions::GetInstance(), history);
}

// The range test leans on the declaration order of the enum: whatever stands from WINNER to
// WAITING_CL counts as having no match to show. Moving or inserting a state there changes the
// answer, and with it whether SetState starts the model intro.
bool NoMatchState(State s) {
    const int v = static_cast<int>(s);
    return (v >= static_cast<int>(State::WINNER) && v <= static_cast<int>(State::WAITING_CL)) ||
           s == State::SEASON_UPDATE;
}

} // namespace

std::string NextMatch_Slide::GetSlideName() {
    return LocalizeHelper::Get("Matches/NextMatch/NextMatch");
}

// Any text besides the two tested, an empty or unknown one included, counts as AVAILABLE.
// FindMatchState then falls back to SEASON_UPDATE instead of NO_LEAGUE.
NextMatch_Slide::LeagueStatus NextMatch_Slide::LeagueStatusFrom(const std::string& text) {
    if (text == "not_entered")
        return LeagueStatus::NOT_AVAILABLE;
    if (text == "pending")
        return LeagueStatus::WAITING;
    return LeagueStatus::AVAILABLE;
}

// --- Enabling ---

void NextMatch_Slide::OnEnable() {
    // No base hook: this slide loads once per enabling and never follows published page data.
    tutorialMatchHasBeenStarted = platform::Settings::GetInt(PREF_TUTORIAL_MATCH_STARTED, 0);
    // Read before anything else is set up, because the request, the kick-off and the team display
    // all branch on this flag afterwards.
    tutorialMode_ = TutorialManager::IsNotComplete(TutorialState::MATCH_POST_MATCH_SHOWN);
    if (tutorialMode_) {
        Show(buttomButtonsHolder, false);
        Show(buttomTutorialHolder, true);
        TopBar::BlockMainMenuOpen = true;
        // The arrow is for a player who has not kicked off yet. Once the stored value is 1 it is
        // left out, and SetState shows the tutorial match as LIVE.
        if (TutorialManager::IsNotComplete(TutorialState::MATCH_KICKOFF_CLICKED) &&
            tutorialMatchHasBeenStarted == 0)
            ShowTutorialMatchArrow();
    } else {
        Show(buttomButtonsHolder, true);
        Show(buttomTutorialHolder, false);
    }
    // The subscription is a member, so the handler runs only while this slide lives.
    mainMenuSubscription_ = TopBar::OnMainMenuOpen().Subscribe([this] { HideWTArrow(); });
    // An opening modal takes the arrows down first; ShowArrowsOnceUncovered brings them back when
    // no modal is visible.
    if (auto* modals = ModalManager::Instance())
        modalShown_ = modals->BeforeAnyShow.Subscribe([this] { PutArrowsAwayWhileCovered(); });
    Alerts::ForcedAlertRemove(Alerts::AlertType::NEXT_MATCH);
    // Parks the row at y -600 while the reply is awaited. ShowButtons later moves it to -360,
    // keeping x and z.
    if (buttomButtonsHolder) {
        auto& t = buttomButtonsHolder->GetTransform();
        const auto p = t.LocalPosition();
        t.SetLocalPosition({p.x, -600, p.z});
    }
    // This slide owns its buttons, which own the callbacks.
    const std::pair<PPMainButton*, MatchTypes> tabs[] = {{buttonSelectionLeague, MatchTypes::LEAGUE},
                                                         {buttonSelectionCup, MatchTypes::CUP},
                                                         {buttonSelectionCL, MatchTypes::CL},
                                                         {buttonSelectionChallenges, MatchTypes::WORLDTOUR}};
    // The league tab has to stay first in the table: its label height is read on the first pass
    // and then given to the labels after it, so the tabs share one size.
    float labelHeight = 0;
    for (const auto& [button, tab] : tabs) {
        if (!button)
            continue;
        const MatchTypes chosen = tab;
        button->Setup("", [this, chosen] { SelectTab(chosen); });
        auto* placed = button->PlacedPrefab();
        auto* label = placed && placed->buttonLabel
                          ? placed->buttonLabel->GetSceneObject().GetComponent<platform::RectTransform>()
                          : nullptr;
        if (!label)
            continue;
        if (button == buttonSelectionLeague)
            labelHeight = label->SizeDelta().y;
        label->SetSizeDelta({210, labelHeight});
    }
    if (matchReadyButton)
        matchReadyButton->Setup("", MainButtonColorPreset::ORANGE_IMPORTANT, [this] { KickOff(); });
    if (matchPrepareButton)
        matchPrepareButton->Setup("", MainButtonColorPreset::GREEN_WIN,
                                  [] { Open(PageState::MATCHES_TACTICS, nullptr); });
    // An empty action for now. The real one depends on state and tab, so SetOtherPageState sets it
    // up each time it shows this button.
    if (matchOtherButton)
        matchOtherButton->Setup("", [] {});
    if (worldTourButton)
        worldTourButton->Setup("", [this] { WorldTourAction(); });
    // The tabs are shrunk before the request goes out, since Render, which runs from the reply
    // handlers, scales them back up.
    HideGUI();
    LoadData();
}

void NextMatch_Slide::OnDisable() {
    mainMenuSubscription_.Reset();
    modalShown_.Reset();
    // Hiding also clears the arrow's waiting flag, so an arrow put off because of a modal is
    // forgotten together with one that is standing.
    HideWTArrow();
    // An arrow left standing would point into the next page.
    HideTutorialMatchArrow();
    // The slide's delayed calls are tied to its object.
    platform::Tweens::CancelAll(&GetSceneObject());
}

void NextMatch_Slide::HideWTArrow() {
    DebugLog::Log("HIDE WT ARROW");
    wtArrowWaiting_ = false;
    EffectTutorialArrow::HideIn(arrowWorldTour);
}

// No modal manager counts as uncovered, so arrows are then shown at once and the waiting task has
// nothing to hold it.
bool NextMatch_Slide::Covered() {
    auto* modals = ModalManager::Instance();
    return modals && modals->ModalIsVisible();
}

void NextMatch_Slide::PutArrowsAwayWhileCovered() {
    // An arrow already waiting counts like one on screen. Otherwise a second modal opening over
    // the first would lose the request.
    const bool worldTour = arrowWorldTour.Get() || wtArrowWaiting_;
    const bool tutorial = arrowTutorialMatch.Get() || tutorialArrowWaiting_;
    if (!worldTour && !tutorial)
        return;
    HideWTArrow();
    HideTutorialMatchArrow();
    // The flags are set again after the hides, because both hide methods clear them. Setting them
    // earlier would leave the task with nothing to show.
    wtArrowWaiting_ = worldTour;
    tutorialArrowWaiting_ = tutorial;
    WaitUntilUncovered();
}

// Returns true when the caller must stop: its arrow is then marked as waiting and the shared task
// will call the show method again. The flag passed in has to be the one belonging to that arrow.
bool NextMatch_Slide::WaitIfCovered(bool& waiting) {
    if (!Covered())
        return false;
    waiting = true;
    WaitUntilUncovered();
    return true;
}

// One task serves both arrows. If it is already running, setting the flag is enough, since the
// flags are read after the wait.
void NextMatch_Slide::WaitUntilUncovered() {
    if (!uncovered_.IsRunning())
        uncovered_ = StartTask(ShowArrowsOnceUncovered());
}

platform::Task NextMatch_Slide::ShowArrowsOnceUncovered() {
    co_await platform::Until([] { return !Covered(); });
    // The flags are read after the wait and not before, so an arrow hidden in the meantime stays
    // hidden. The exchange takes the request and clears it in one step, which means each mark is
    // served once.
    if (std::exchange(wtArrowWaiting_, false))
        ShowWorldTourArrow();
    if (std::exchange(tutorialArrowWaiting_, false))
        ShowTutorialMatchArrow();
}

void NextMatch_Slide::ShowTutorialMatchArrow() {
    if (WaitIfCovered(tutorialArrowWaiting_))
        return;
    // Beside the kick-off button, pointing at it wherever the layout puts it.
    if (matchReadyButton)
        EffectTutorialArrow::ShowAt(arrowTutorialMatch, &matchReadyButton->GetSceneObject(), -90);
    else
        EffectTutorialArrow::ShowIn(arrowTutorialMatch, {0, 20}, -180);
}

void NextMatch_Slide::HideTutorialMatchArrow() {
    tutorialArrowWaiting_ = false;
    EffectTutorialArrow::HideIn(arrowTutorialMatch);
}

// Runs when a countdown reaches its end. The slide does not work out the following state itself
// but loads the page anew; the event's argument is not needed.
void NextMatch_Slide::ReloadPage(float) {
    if (auto* pages = PageManager::Instance())
        pages->ReloadPage();
}

// The tabs are scaled to zero and not deactivated, which gives ShowButtons a starting point for
// its scale tween.
void NextMatch_Slide::HideGUI() {
    for (auto* button :
         {buttonSelectionLeague, buttonSelectionCup, buttonSelectionCL, buttonSelectionChallenges})
        if (button)
            button->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
}

// --- Loading ---

void NextMatch_Slide::LoadData() {
    // Render takes this overlay down again, which is why both reply handlers call it even when the
    // reply holds no usable match.
    PageManager::ShowLoadingOverlay();
    auto self = WeakThis<NextMatch_Slide>();
    // The tutorial flag picks both the request and the handler. The two replies are read
    // differently: the normal one is split into competitions, the tutorial one is a single match.
    if (!tutorialMode_) {
        APICallManager::Instance().Post(
            GET_NEXT_MATCH_CALL,
            APICallManager::SuccessCallback(self, [this](const Json& reply) { OnDataSuccess(reply); }),
            nullptr);
        return;
    }
    APICallManager::Instance().Post(
        {{"tut_version", "2"}}, GET_FAKE_MATCH_CALL,
        APICallManager::SuccessCallback(self, [this](const Json& reply) { OnDataSuccessTutorial(reply); }),
        nullptr);
}

void NextMatch_Slide::OnDataSuccess(const Json& reply) {
    // The zero point for the countdowns. The seconds in the reply are counted from this moment,
    // and SetCountdownLabel subtracts what has passed since.
    timeOfData = static_cast<float>(platform::Time::RealTimeSinceStart());
    const Json* match = ReplyMatch(reply);
    // A reply of the wrong shape shows no state, as one without a match does.
    if (match && !match->is_object()) {
        platform::Log::Warning("next match: the reply's match is no object; no tab is shown");
        match = nullptr;
    } else if (const Json* status = match ? JsonRead::Present(*match, "match_status") : nullptr;
               match && !(status && status->is_object())) {
        platform::Log::Warning("next match: the reply's match has no match status; no tab is shown");
        match = nullptr;
    }
    // Without a usable match, SetState is not called and the stored blocks and states stay as they
    // were. Render stands outside this branch, so the overlay and the tabs are dealt with either
    // way.
    if (match) {
        platform::GuardedCall("next match: reading the reply", [&] {
            // Has to come before the FindMatchState calls below, which use the league status to
            // choose their fallback.
            if (const Json* status = JsonRead::Present(*match, "league_status"))
                currentLeagueStatus = LeagueStatusFrom(JsonRead::TextOf(*status));
            intSeasonDay = Read(ObjectOf(reply, "data"), "season_day", intSeasonDay);
            // Stored before any SetState call, because SetState builds the bottom row from it.
            matchStatusData = ObjectOf(*match, "match_status");
            ReadWorldTourBlock(*match);
            matchData = *match;
            // World-tour data is replaced by null when the reply has none. The three competitions
            // below differ: a missing block, or one that is no object, leaves the former data in
            // place.
            const Json* wt = JsonRead::Present(*match, "wt2");
            worldTourMatchData = wt ? *wt : Json(nullptr);
            const std::tuple<const char*, Json*, const char*> competitions[] = {
                {"l", &leagueMatchData, "LEAGUE missing (Lazy data check)"},
                {"c", &cupMatchData, "CUP missing (Lazy data check)"},
                {"cl", &championsLeagueMatchData, "CL missing (Lazy data check)"}};
            for (const auto& [key, field, missing] : competitions) {
                const Json* value = JsonRead::Present(*match, key);
                if (!value)
                    continue;
                if (value->is_object())
                    *field = *value;
                else
                    // Named without the login token, which stays out of every log.
                    DebugLog::Log(missing);
            }
            // All four states are worked out here, after the blocks are stored, although SetState
            // below takes just one of them. A block that is no object still gets a state,
            // SEASON_UPDATE or NO_LEAGUE, depending on the league status.
            leagueMatchState = FindMatchState(leagueMatchData);
            cupMatchState = FindMatchState(cupMatchData);
            clMatchState = FindMatchState(championsLeagueMatchData);
            wtMatchState = FindMatchState(worldTourMatchData);
            // The reply chooses the tab to open. Text other than the three tested values, such as
            // an unknown one, opens the league tab.
            const std::string tab = TextAt(matchStatusData, "match_tab");
            if (tab == "c")
                SetState(MatchTypes::CUP, cupMatchState, cupMatchData);
            else if (tab == "cl")
                SetState(MatchTypes::CL, clMatchState, championsLeagueMatchData);
            else if (tab == "ch")
                SetState(MatchTypes::WORLDTOUR, wtMatchState, worldTourMatchData);
            else
                SetState(MatchTypes::LEAGUE, leagueMatchState, leagueMatchData);
        });
    }
    Render(true);
}

void NextMatch_Slide::OnDataSuccessTutorial(const Json& reply) {
    // A reply with an error entry is treated as one without a match: nothing is stored and Render
    // still runs.
    const Json* match = JsonRead::Present(reply, "error") ? nullptr : ReplyMatch(reply);
    if (match && match->is_object()) {
        platform::GuardedCall("next match: reading the tutorial match", [&] {
            leagueMatchData = *match;
            // Must exist before SetState, because SetTeamInfo and TutorialDraw take the tutorial's
            // names and players from this object and not from the JSON.
            tutorialMatch = std::make_shared<Match>(*match);
            // READY is only the starting value: SetState turns it into LIVE when the tutorial
            // match was already started. The block is passed by reference, so leagueMatchData may
            // be replaced only after this call returns.
            SetState(MatchTypes::LEAGUE, State::READY, leagueMatchData);
            // The kick-off hands the whole reply to the match page.
            leagueMatchData = reply;
        });
    }
    Render(true);
}

NextMatch_Slide::PossibleMatchStates NextMatch_Slide::FindMatchState(const Json& value) const {
    return FindMatchState(value, currentLeagueStatus, DataManager::Instance().CLUBID());
}

// The checks run in order of precedence and the first hit wins. With play_now false and is_live
// true the result is LIVE, whatever prep_status says. With neither flag set and no prep_status,
// the home team decides: for own club 12, home id 12 gives TOMORROW and home id 13 gives
// WAITING_FOR_AWAY. Data without play_info ends in the fallback.
NextMatch_Slide::PossibleMatchStates
NextMatch_Slide::FindMatchState(const Json& data, LeagueStatus leagueStatus, std::int64_t ownClubId) {
    State fallback = leagueStatus == LeagueStatus::AVAILABLE ? State::SEASON_UPDATE : State::NO_LEAGUE;
    if (!data.is_object())
        return fallback;
    // The entry's presence is enough, its content is not read. It changes NO_LEAGUE to
    // SEASON_UPDATE, and matters only if none of the checks below returns first.
    if (JsonRead::Present(data, "season_update"))
        fallback = State::SEASON_UPDATE;
    const Json& play = ObjectOf(data, "play_info");
    const bool hasPlay = JsonRead::Present(data, "play_info") != nullptr;
    if (const Json* now = JsonRead::Present(play, "play_now"); now && JsonRead::Flag(*now))
        return State::READY;
    if (const Json* live = JsonRead::Present(play, "is_live"); live && JsonRead::Flag(*live))
        return State::LIVE;
    // Here presence and value both count: a true flag gives FINAL_PREPARED, a false one gives
    // FINALE_PREPARE, and without the entry the home-team check goes on.
    if (const Json* prep = JsonRead::Present(play, "prep_status"))
        return JsonRead::Flag(*prep) ? State::FINAL_PREPARED : State::FINALE_PREPARE;
    if (hasPlay && JsonRead::Present(data, "home_team"))
        return Read<std::int64_t>(ObjectOf(data, "home_team"), "id", 0) == ownClubId
                   ? State::TOMORROW
                   : State::WAITING_FOR_AWAY;
    return fallback;
}

// --- One tab ---

void NextMatch_Slide::DisableStates() {
    // The handlers go along with the time. A timer started for the previous tab could otherwise
    // reload the page or write its text into a label that now belongs to another state.
    for (auto* countdown : {countDownTimer, countDownTimerTop})
        if (countdown) {
            countdown->Reset();
            countdown->OnCountdownEnd = {};
            countdown->OnCountdownUpdate = {};
        }
    for (auto* object :
         {stateObjMatch, stateObjOther, challengeObj, stateNoLeague, isLiveObj, seasonUpdateObj})
        Show(object, false);
    if (matchReadyButton)
        matchReadyButton->GetSceneObject().SetActive(false);
    if (matchPrepareButton)
        matchPrepareButton->GetSceneObject().SetActive(false);
    if (matchOtherButton)
        matchOtherButton->GetSceneObject().SetActive(false);
    if (matchPrepareButton)
        matchPrepareButton->UpdateButtonColor(MainButtonColorPreset::GREEN_WIN);
    // The ready button is shared by several states, so its label and colour go back to their
    // defaults here. After LIVE it would otherwise still carry the watch label.
    if (matchReadyButton) {
        matchReadyButton->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        matchReadyButton->UpdateLabel(LocalizeHelper::Get("Matches/Kick-off"));
    }
    if (auto* other = matchOtherButton ? matchOtherButton->PlacedPrefab() : nullptr)
        other->UpdateButtonColor(MainButtonColorPreset::GREEN_WIN);
    // Not every state fills every label; LIVE, for one, sets none over the button. Emptying them
    // here keeps the previous tab's text from showing through.
    for (auto* text : {labelInTopMatch, labelOverButtonMatch, headerNoMatch, subHeaderNoMatch})
        SetText(text, "");
}

// The order matters: the reset comes first because the later steps only switch things on, and the
// members are set next because the display helpers read the state, type and data from them.
void NextMatch_Slide::SetState(MatchTypes t, State s, const Json& data, const Json&) {
    DisableStates();
    currentMatchState = s;
    currentMatchType = t;
    if (!NoMatchState(s) && modelIntroScript)
        modelIntroScript->StartModelInto();
    currentSelectedMatchData = data;
    // Outside the tutorial the bottom row is refreshed from the match status. In the tutorial a
    // started match overrides the state passed in, and this has to happen before the switch below
    // looks at it.
    if (!tutorialMode_)
        SetButtomRowStates(matchStatusData);
    else if (tutorialMatchHasBeenStarted == 1)
        currentMatchState = State::LIVE;
    // The world tour shares the reset and the bottom row but has its own display steps, so it
    // leaves before the state switch and the top label.
    if (t == MatchTypes::WORLDTOUR) {
        WorldTourSteps(data);
        return;
    }
    if (countdownWTCanvasGroup)
        countdownWTCanvasGroup->SetAlpha(0);
    if (!tutorialMode_ &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT))
        ShowFirstVisitMessage();

    switch (currentMatchState) {
    case State::READY:
    case State::LIVE:
    case State::WAITING_FOR_AWAY:
    case State::TOMORROW:
    case State::FINALE_PREPARE:
    case State::FINAL_PREPARED:
        ShowMatchPanel(data);
        break;
    default:
        ShowOtherState();
        break;
    }

    // Runs after the panel is built, so a text set here replaces a top label from ShowMatchPanel.
    // An earlier result takes precedence over the intro line when both are present.
    if (data.is_object() && JsonRead::Present(data, "play_info")) {
        const Json& play = ObjectOf(data, "play_info");
        if (const Json* previous = JsonRead::Present(play, "previous_match")) {
            SetLabelTop(Extensions::ReplaceAll(LocalizeHelper::Get("Matches/first_leg_result"),
                                               "[match_result]",
                                               platform::RichText::Escape(JsonRead::TextOf(*previous))),
                        false, 0);
        } else if (const Json* intro = JsonRead::Present(play, "show_intro");
                   intro && JsonRead::Flag(*intro)) {
            SetLabelTop(LocalizeHelper::Get("Matches/NextMatch/Cup will begin Thursday"), false, 0);
        }
    }
}

void NextMatch_Slide::ShowFirstVisitMessage() {
    // Marked before the overlay is looked up, so the visit counts as made even if there is no
    // overlay to show the message.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT);
    auto* feedback = FeedbackModal::Instance();
    if (!feedback) {
        platform::Log::Warning("next match: the first-visit message is not shown: no staff overlay");
        return;
    }
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                        LocalizeHelper::Get("Staff/Staff_modals/firstnextmatchtxt"),
                        StaffType::ASSISTANT_MANAGER, true);
    // The world-tour arrow follows the message: it is requested when the overlay hides, and waits
    // further if a modal is still visible then.
    feedback->OnHide =
        platform::OwnedCallback<>(WeakThis<NextMatch_Slide>(), [this] { ShowWorldTourArrow(); });
}

void NextMatch_Slide::ShowWorldTourArrow() {
    if (WaitIfCovered(wtArrowWaiting_))
        return;
    // Above the world-tour tab at the row's end, pointing down at it and following the row as it slides.
    if (buttonSelectionChallenges)
        EffectTutorialArrow::ShowAt(arrowWorldTour, &buttonSelectionChallenges->GetSceneObject(), 0);
    else
        EffectTutorialArrow::ShowIn(arrowWorldTour, {450, -140}, -180);
}

void NextMatch_Slide::ShowMatchPanel(const Json& data) {
    const State s = currentMatchState;
    // KickOff opens the match with this id. It is stored for exactly the three states that show
    // the ready button; the others offer the prepare button, which needs no id, and the tutorial
    // kick-off does not use it.
    if (!tutorialMode_ && (s == State::READY || s == State::LIVE || s == State::FINAL_PREPARED))
        matchID = Read<std::int64_t>(data, "match_id", 0);
    SetTeamInfo(data);
    Show(stateObjMatch, true);
    const Json& play = ObjectOf(data, "play_info");
    const std::int64_t playIn = Read<std::int64_t>(play, "play_in", 0);
    // Each state below calls either this or prepare, never both. DisableStates has hidden both
    // buttons, so exactly one of them becomes visible.
    auto ready = [this](const std::string& label, MainButtonColorPreset colour) {
        if (!matchReadyButton)
            return;
        matchReadyButton->GetSceneObject().SetActive(true);
        matchReadyButton->UpdateLabel(label);
        matchReadyButton->UpdateButtonColor(colour);
    };
    auto prepare = [this](MainButtonColorPreset colour) {
        if (!matchPrepareButton)
            return;
        matchPrepareButton->GetSceneObject().SetActive(true);
        matchPrepareButton->UpdateLabel(LocalizeHelper::Get("Matches/NextMatch/PrepareTactics"));
        matchPrepareButton->UpdateButtonColor(colour);
    };
    switch (s) {
    case State::READY: {
        ready(LocalizeHelper::Get("Matches/Kick-off"), MainButtonColorPreset::ORANGE_IMPORTANT);
        if (tutorialMode_)
            break;
        // A positive value starts a countdown: 3600 runs down from one hour. A missing, zero or
        // negative value gives the plain text that both managers can kick off, without a timer.
        const std::int64_t before = Read<std::int64_t>(play, "play_before", 0);
        if (JsonRead::Present(play, "play_before") && before > 0)
            SetLabelOverButton(LocalizeHelper::Get("Matches/homematch_playbefore_countdown"), true, before);
        else
            SetLabelOverButton(LocalizeHelper::Get("Matches/bothmanagers_cankickoff"), false, 0);
        break;
    }
    case State::LIVE:
        ready(LocalizeHelper::Get("Matches/NextMatch/Watch"), MainButtonColorPreset::ORANGE_IMPORTANT);
        Show(isLiveObj, true);
        break;
    // FindMatchState gives this state when the own club is not the home team, so the label speaks
    // of the home team's kick-off and the button offers tactics instead.
    case State::WAITING_FOR_AWAY:
        prepare(MainButtonColorPreset::GREEN_WIN);
        SetLabelOverButton(LocalizeHelper::Get("Matches/NextMatch/Waitingfor_HomeTeam_KickOff"), false, 0);
        if (JsonRead::Present(play, "next_home_match"))
            SetLabelTop(LocalizeHelper::Get("Matches/next_home_countdown"), true,
                        Read<std::int64_t>(play, "next_home_match", 0));
        break;
    case State::TOMORROW:
        prepare(MainButtonColorPreset::GREEN_WIN);
        SetLabelOverButton(LocalizeHelper::Get("Matches/NextMatch/ReadyforKickoff_in"), true, playIn);
        break;
    // This case and FINAL_PREPARED show the same label and timer. They differ in prep_status:
    // while it is false the orange prepare button is shown, once it is true the green kick-off
    // button.
    case State::FINALE_PREPARE:
        prepare(MainButtonColorPreset::ORANGE_IMPORTANT);
        SetLabelOverButton(LocalizeHelper::Get("Matches/NextMatch/Kicks off in"), true, playIn);
        break;
    case State::FINAL_PREPARED:
        ready(LocalizeHelper::Get("Matches/Kick-off"), MainButtonColorPreset::GREEN_WIN);
        SetLabelOverButton(LocalizeHelper::Get("Matches/NextMatch/Kicks off in"), true, playIn);
        break;
    default:
        break;
    }
}

void NextMatch_Slide::ShowOtherState() {
    const MatchTypes t = currentMatchType;
    const std::string go = LocalizeHelper::Get("Matches/NextMatch/GoToTournament");
    // Shared path for states with a background and a headline. With button false the button text
    // is left empty and the button stays hidden from the reset; a null sub gives an empty
    // sub-header.
    auto other = [&](bool button, const platform::SpritePtr& sprite, const char* header, const char* sub) {
        Show(stateObjOther, true);
        SetOtherPageState(button, sprite, LocalizeHelper::Get(header), button ? go : "",
                          sub ? LocalizeHelper::Get(sub) : "", MainButtonColorPreset::WHITE_STANDARD);
    };
    switch (currentMatchState) {
    case State::WINNER:
        other(true,
              t == MatchTypes::CUP  ? winnerBackgroundSpriteCup
              : t == MatchTypes::CL ? winnerBackgroundSpriteCL
                                    : winnerBackgroundSpriteLeague,
              "Matches/NextMatch/Winner", nullptr);
        break;
    case State::RUNNER_UP:
        other(true, runnerUpBackgroundSprite, "Matches/NextMatch/RunnerUp", nullptr);
        break;
    case State::NO_MORE_MATCHES:
        other(true, noMatchesBackgroundSprite, "Matches/NextMatch/No More Matches This Season",
              "Matches/NextMatch/New Season Starts Monday");
        break;
    // Three outcomes: the cup tab without an available league explains the missing league, the cup
    // tab with one announces the next season's cup, and any other tab gets the Champions League
    // text.
    case State::NOT_QUALIFIED:
        if (t == MatchTypes::CUP && currentLeagueStatus != LeagueStatus::AVAILABLE) {
            Show(stateObjOther, true);
            Show(stateNoLeague, true);
            SetText(labelNoLeague, LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext3"));
        } else if (t == MatchTypes::CUP) {
            other(false, notQualifiedBackgroundSpriteCup, "Matches/NextMatch/CupWillStart_NextSeason",
                  nullptr);
        } else {
            other(false, notQualifiedBackgroundSpriteCL, "Matches/NextMatch/NotQualified_CLtxt",
                  "Matches/NextMatch/FinishTop4_toGetIn");
        }
        break;
    case State::KNOCKED_OUT:
        if (t == MatchTypes::CUP)
            other(true, knockedOutBackgroundSpriteCup, "Matches/NextMatch/KnockedOut_Cup", nullptr);
        else
            other(true, knockedOutBackgroundSpriteCL, "Matches/NextMatch/KnockedOut_CL", nullptr);
        break;
    case State::WAITING_FOR_DRAW:
        other(true,
              t == MatchTypes::CL    ? waitingCLBackgroundSprite
              : t == MatchTypes::CUP ? waitingCupBackgroundSprite
                                     : waitingForDrawBackgroundSprite,
              "Matches/NextMatch/WaitingFor_NextRoundDraw", nullptr);
        break;
    // Both states share one display. The background follows the open tab and not the state's name.
    case State::WAITING_CUP:
    case State::WAITING_CL:
        other(true, t == MatchTypes::CL ? waitingCLBackgroundSprite : waitingCupBackgroundSprite,
              "Matches/NextMatch/Waiting for last matches", nullptr);
        break;
    // Does not go through the helper above, so no headline, sub-header or button is set; the
    // season-update object is shown over its own background.
    case State::SEASON_UPDATE:
        Show(stateObjOther, true);
        Show(seasonUpdateObj, true);
        if (backgroundImageOther)
            backgroundImageOther->SetSprite(seasonUpdateBackgroundSprite);
        break;
    case State::NO_LEAGUE: {
        Show(stateNoLeague, true);
        // NOT_AVAILABLE gets the text with the amount filled in. Any other league status, WAITING
        // included, gets the second text, which has no placeholder to fill.
        if (currentLeagueStatus != LeagueStatus::NOT_AVAILABLE) {
            SetText(labelNoLeague, LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"));
        } else {
            SetText(labelNoLeague,
                    Extensions::ReplaceAll(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext1"),
                                           "[amount]", std::to_string(intNoLeagueAmount)));
        }
        break;
    }
    default: // MATCH_CHALLENGES: nothing beyond the reset.
        break;
    }
}

void NextMatch_Slide::SetOtherPageState(bool buttonActive, platform::SpritePtr imageForBg,
                                        const std::string& headerText, const std::string& buttonText,
                                        const std::string& subHeaderText, MainButtonColorPreset buttonColor) {
    const int s = static_cast<int>(currentMatchState);
    // Tells whether the button should lead to the open tab's own competition. The range again
    // depends on the enum's order, here from KNOCKED_OUT to WAITING_CL, so new states must be
    // placed with care.
    const bool ownTournament =
        currentMatchState == State::WINNER || currentMatchState == State::RUNNER_UP ||
        (s >= static_cast<int>(State::KNOCKED_OUT) && s <= static_cast<int>(State::WAITING_CL));
    // The league page is the default. WINNER on the cup tab leads to TOURNAMENTS_CUP and RUNNER_UP
    // on the Champions League tab to TOURNAMENTS_CHAMPIONS_LEAGUE, while WINNER on the league tab
    // keeps the default.
    PageState target = PageState::TOURNAMENTS_LEAGUE;
    if (ownTournament && currentMatchType == MatchTypes::CUP)
        target = PageState::TOURNAMENTS_CUP;
    else if (ownTournament && currentMatchType == MatchTypes::CL)
        target = PageState::TOURNAMENTS_CHAMPIONS_LEAGUE;
    if (matchOtherButton && buttonActive) {
        matchOtherButton->GetSceneObject().SetActive(true);
        if (target == PageState::TOURNAMENTS_LEAGUE)
            matchOtherButton->Setup(buttonText, buttonColor, [] {
                // The league page needs division, type and group, so it is opened through the
                // redirect. The club is read when the button is pressed, not when it is set up;
                // without a club the numbers are 0 and the type is the default one.
                const auto club = DataManager::Instance().Club();
                auto options = PageOptions::GetInstance();
                options->Add("division_num", club ? club->league_division : 0)
                    .Add("division_type",
                         Club::GetLeagueLevelString(club ? club->LeagueType : LeaguelLevelType{}))
                    .Add("group", club ? club->Group : 0);
                RedirectLeagueSuperLeague::RedirectViaPageOptions(options);
            });
        else
            matchOtherButton->Setup(buttonText, buttonColor, [target] { Open(target, nullptr); });
    }
    if (backgroundImageOther)
        backgroundImageOther->SetSprite(std::move(imageForBg));
    SetText(headerNoMatch, headerText);
    SetText(subHeaderNoMatch, subHeaderText);
}

void NextMatch_Slide::SetTeamInfo(const Json& data) {
    // Back to white first, because the yellow marking of a previous match would otherwise stay on
    // the labels.
    for (auto* label : {homeTeamName, homeTeamManagerName, awayTeamName, awayTeamManagerName})
        Paint(label, ColorPresets::WHITE);
    // Both lists start empty and are handed to the model system in every case, so a side without
    // players replaces the models of the match shown before.
    std::vector<std::shared_ptr<Player>> home, away;
    if (!tutorialMode_) {
        const Json& best = ObjectOf(currentSelectedMatchData, "best_players");
        // Lists of the wrong kind show as silhouettes rather than stopping the tab.
        platform::GuardedCall(
            "next match: the home side's best players",
            [&] {
                if (const Json* list = JsonRead::Present(best, "home_team"))
                    home = Player::PlayersFromToken(*list);
            },
            platform::LogLevel::Warning);
        platform::GuardedCall(
            "next match: the away side's best players",
            [&] {
                if (const Json* list = JsonRead::Present(best, "away_team"))
                    away = Player::PlayersFromToken(*list);
            },
            platform::LogLevel::Warning);
        if (JsonRead::Present(data, "home_team") || JsonRead::Present(data, "away_team")) {
            const Json& h = ObjectOf(data, "home_team");
            const Json& a = ObjectOf(data, "away_team");
            // Other managers' club and manager names.
            SetText(homeTeamName, platform::RichText::Escape(TextAt(h, "name_medium")));
            SetText(homeTeamManagerName, platform::RichText::Escape(TextAt(h, "manager_name")));
            SetText(awayTeamName, platform::RichText::Escape(TextAt(a, "name_medium")));
            SetText(awayTeamManagerName, platform::RichText::Escape(TextAt(a, "manager_name")));
            const Json* homeFranchise = JsonRead::Present(h, "franchise_id");
            const Json* awayFranchise = JsonRead::Present(a, "franchise_id");
            // Two clubs of the same franchise are hard to tell apart by name, so the own side is
            // painted yellow. With franchise 7 on both sides and the home user_id equal to the own
            // one, the home labels turn yellow; if it differs, the away labels do. Different
            // franchises leave all four white.
            if (homeFranchise && awayFranchise && *homeFranchise == *awayFranchise) {
                const bool homeIsOwn = TextAt(h, "user_id") == DataManager::Instance().UserID();
                Paint(homeIsOwn ? homeTeamName : awayTeamName, ColorPresets::YELLOW);
                Paint(homeIsOwn ? homeTeamManagerName : awayTeamManagerName, ColorPresets::YELLOW);
            }
        }
    } else if (tutorialMatch && tutorialMatch->clubs) {
        home = TutorialDraw(true);
        away = TutorialDraw(false);
        const auto& clubs = *tutorialMatch->clubs;
        SetText(homeTeamName, clubs.home ? platform::RichText::Escape(clubs.home->NameMed()) : "");
        SetText(homeTeamManagerName, clubs.home ? platform::RichText::Escape(clubs.home->ManagerName) : "");
        SetText(awayTeamName, clubs.away ? platform::RichText::Escape(clubs.away->NameMed()) : "");
        SetText(awayTeamManagerName, clubs.away ? platform::RichText::Escape(clubs.away->ManagerName) : "");
    }
    if (playerForMatchSystem)
        playerForMatchSystem->SetModelsForMatch(home, away);
}

// Draws three field players with repetition, so one player can appear more than once: a side with
// a single field player A gives A, A, A. The caller must have checked that tutorialMatch and its
// clubs exist, as SetTeamInfo does.
std::vector<std::shared_ptr<Player>> NextMatch_Slide::TutorialDraw(bool home) const {
    std::vector<std::shared_ptr<Player>> drawn;
    const auto& clubs = *tutorialMatch->clubs;
    const auto& club = home ? clubs.home : clubs.away;
    if (!club)
        return drawn;
    // Only field players are drawn; a side without any stays empty (a silhouette) instead of drawing for
    // ever.
    std::vector<std::shared_ptr<Player>> field;
    for (const auto& player : club->players)
        if (player && player->type_simplified != Player::PlayerTypeSimplified::goalkeeper)
            field.push_back(player);
    if (field.empty())
        return drawn;
    // The size is passed as the upper bound, which relies on Random::Range leaving that bound out;
    // the largest index drawn is size minus one.
    for (int i = 0; i < 3; ++i)
        drawn.push_back(
            field[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(field.size())))]);
    return drawn;
}

// --- Labels with countdown ---

void NextMatch_Slide::SetLabelOverButton(const std::string& text, bool isCountdown, std::int64_t timer) {
    SetCountdownLabel(labelOverButtonMatch, countDownTimer, text, isCountdown, timer);
}

void NextMatch_Slide::SetLabelTop(const std::string& text, bool isCountdown, std::int64_t timer) {
    SetCountdownLabel(labelInTopMatch, countDownTimerTop, text, isCountdown, timer);
}

void NextMatch_Slide::SetCountdownLabel(platform::Text* label, Countdown* countdown, const std::string& text,
                                        bool isCountdown, std::int64_t timer) {
    if (!label)
        return;
    Show(label, true);
    label->SetText(text);
    // The plain text is already in the label at this point, so a missing countdown leaves a
    // readable label without a running time.
    if (!isCountdown || !countdown)
        return;
    // The timer value is as old as the reply, so the time since then comes off. With timer 3600, a
    // reply at second 100 and a label set at second 130, since is 30 and the countdown starts at
    // 3570. Without this, a tab opened later would run late.
    const float since = static_cast<float>(platform::Time::RealTimeSinceStart()) - timeOfData;
    const float remaining = static_cast<float>(timer) - since;
    countdown->ResetSeconds(remaining);
    countdown->LeadingZeros = true;
    countdown->showText = false;
    // Both events are emptied before a handler is added, so setting the same countdown twice does
    // not leave two handlers on it.
    countdown->OnCountdownEnd = {};
    countdown->OnCountdownEnd.Add([this](float at) { ReloadPage(at); });
    // Written once by hand, so the label shows the time straight away and does not wait for the
    // countdown's first update.
    label->SetText(CountdownText(text, countdown->SecondsToTimeString(remaining), false));
    countdown->OnCountdownUpdate = {};
    // The update handler keeps a weak reference and looks the label up at each call, so a label
    // that has gone is skipped.
    platform::Weak<platform::Text> target = label->WeakThis<platform::Text>();
    // The countdown sits on this slide's layout, so its event dies with the slide.
    countdown->OnCountdownUpdate.Add([countdown, target, text, remaining](float elapsed) {
        // The elapsed time is rounded down to whole seconds: with 3570 remaining and 12.7 elapsed,
        // the text shows 3570 - 12 = 3558 seconds.
        if (auto* shown = target.Get())
            shown->SetText(
                CountdownText(text, countdown->SecondsToTimeString(remaining - std::floor(elapsed)), true));
    });
    // Started last, when the handlers and the first text are in place.
    countdown->Play();
}

// --- Rendering and kick-off ---

void NextMatch_Slide::Render(bool) {
    PageManager::HideLoadingOverlay();
    ShowButtons();
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::NEXT_MATCH, nullptr);
}

void NextMatch_Slide::ShowButtons() {
    // The fade pointer is copied into both lambdas. Setting the slide's object as the target lets
    // CancelAll in OnDisable end this tween, which could otherwise start after its delay on a
    // slide already left.
    if (buttomButtonsFade)
        platform::Tweens::To([fade = buttomButtonsFade] { return fade->Alpha(); },
                             [fade = buttomButtonsFade](float a) { fade->SetAlpha(a); }, 1, 0.3f)
            .SetDelay(0.1f)
            .SetEase(platform::Ease::OutQuart)
            .SetTarget(&GetSceneObject());
    // Undoes the parking from OnEnable in one jump; the visible movement comes from the fade and
    // the tabs' scaling.
    if (buttomButtonsHolder) {
        auto& t = buttomButtonsHolder->GetTransform();
        const auto p = t.LocalPosition();
        t.SetLocalPosition({p.x, -360, p.z});
    }
    for (auto* button :
         {buttonSelectionLeague, buttonSelectionCup, buttonSelectionCL, buttonSelectionChallenges})
        if (button)
            platform::Tweens::Scale(&button->GetSceneObject(), 1, 0.1f).SetEase(platform::Ease::OutBack);
}

void NextMatch_Slide::KickOff() {
    if (!tutorialMode_) {
        // The id was stored by ShowMatchPanel when it showed the ready button, so it belongs to
        // the match on display.
        Open(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchID));
        return;
    }
    // Written to the settings as well as the member: the stored value is what the next OnEnable
    // reads, while the member covers the current enabling. Either way SetState then shows the
    // tutorial match as LIVE.
    platform::Settings::SetInt(PREF_TUTORIAL_MATCH_STARTED, 1);
    tutorialMatchHasBeenStarted = 1;
    TutorialManager::MarkComplete(TutorialState::MATCH_KICKOFF_CLICKED);
    HideTutorialMatchArrow();
    auto options = PageOptions::GetInstance("isTutorial", 1);
    options->SetData(leagueMatchData);
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, options);
}

} // namespace Quorvela
