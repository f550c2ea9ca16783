/*
 * Moves a player through a fixed sequence of numbered tutorial states and derives page, menu
 * entries and analytics fields from the current one. Initialize enters the sequence; MarkComplete
 * then advances it through UpdateState, which stores the state before calling OnNewState. The
 * table kRows decides which numbers count as states, and lookups go through RowOf. The sequence
 * ends either at the final state or through FinishTutorialPrematurely, and both clear
 * TutorialInProgress and store the completion time that the timed alert checks read.
 */
#include "session/TutorialManager.h"

#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/DeltaDNAEventHelper.h"
#include "core/Extensions.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"
#include "session/DataManager.h"

#include <algorithm>
#include <initializer_list>

namespace Quorvela {

bool TutorialManager::TutorialInProgress = false;
TutorialState TutorialManager::CurrentTutorialState = static_cast<TutorialState>(0);
std::function<void(TutorialState)> TutorialManager::OnNewState;
bool TutorialManager::BypassTutorial = false;
bool TutorialManager::IsInTestingMode = false;

namespace {

using Menu = MainMenuItemType;

// The initializer_list member only points at its entries. They live as long as the table because
// each row is aggregate-initialised in static storage; giving Row a constructor that takes the
// list would leave it dangling.
struct Row {
    TutorialState state;
    const char* name;
    PageState page;
    std::initializer_list<Menu> extraMenuItems;
};

// Builds the enum value and its text from the same word, so a state and its logged name cannot
// drift apart. The trailing arguments may be empty, as for INTRO_VIDEO_SKIPPED.
#define QUORVELA_ROW(member, page, ...)                                                                      \
    {                                                                                                        \
        TutorialState::member, #member, PageState::page, {                                                   \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }
// One row per state, in declaration order: its page and the main-menu entries it offers besides the
// settings.
const Row kRows[] = {
    QUORVELA_ROW(INTRO_VIDEO_START, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(INTRO_VIDEO_SKIPPED, INTRO_VIDEO),
    QUORVELA_ROW(INTRO_VIDEO_WATCHED_TILL_END, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(INTERVIEW_WELCOME, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(INTERVIEW_START, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(INTERVIEW_Q1_ANSWERED, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(INTERVIEW_Q2_ANSWERED, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(INTERVIEW_Q3_ANSWERED, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(TEAM_SELECT_TEAM_SELECTED, INTRO_VIDEO, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(WELCOME_WELCOME_TO_THE_CLUB, WELCOME_LANDING_PAGE, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(WELCOME_DNA_MESSAGE, WELCOME_LANDING_PAGE, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(WELCOME_ENTER_DNA_MARKET, WELCOME_LANDING_PAGE, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(WELCOME_DNA_RECEIVED, WELCOME_LANDING_PAGE, Menu::MAIN_DNA, Menu::RD_DNA_MARKET),
    QUORVELA_ROW(BUILD_PLAYER_ASSISTANT_SHOWN, RESEARCH_BUILD_CHAMBER, Menu::RD_BUILD_CHAMBER),
    QUORVELA_ROW(BUILD_PLAYER_SETUP_CHOSEN, RESEARCH_BUILD_CHAMBER, Menu::RD_BUILD_CHAMBER),
    QUORVELA_ROW(BUILD_PLAYER_DNA_FOUND, RESEARCH_BUILD_CHAMBER, Menu::RD_BUILD_CHAMBER),
    QUORVELA_ROW(BUILD_PLAYER_PLAYER_BUILT, RESEARCH_BUILD_CHAMBER, Menu::RD_BUILD_CHAMBER),
    QUORVELA_ROW(TACTICS_ADD_PLAYER_TO_LINEUP, MATCHES_TACTICS, Menu::MATCHES_NEXT_MATCH),
    QUORVELA_ROW(TACTICS_PRESET_SAVED, MATCHES_TACTICS, Menu::MATCHES_NEXT_MATCH),
    QUORVELA_ROW(MATCH_KICKOFF_CLICKED, MATCHES_NEXTMATCH, Menu::MATCHES_NEXT_MATCH),
    QUORVELA_ROW(MATCH_BOOSTER_USED, MATCHES_NEXTMATCH, Menu::MATCHES_NEXT_MATCH),
    QUORVELA_ROW(MATCH_TACTICS_MENTALITY_CHANGED, MATCHES_NEXTMATCH, Menu::MATCHES_NEXT_MATCH),
    QUORVELA_ROW(MATCH_TACTICS_MAKE_SUBSTITUTION, MATCHES_NEXTMATCH, Menu::MATCHES_NEXT_MATCH),
    QUORVELA_ROW(MATCH_POST_MATCH_SHOWN, MATCHES_NEXTMATCH, Menu::SMALL_HOME),
    QUORVELA_ROW(INVESTOR_STADIUM_QUEST_RECEIVED, MANAGER_HUB, Menu::SMALL_HOME),
    QUORVELA_ROW(INVESTOR_STADIUM_UPGRADE_STARTED, MANAGER_HUB, Menu::MAIN_CLUB, Menu::CLUB_STADIUM),
    QUORVELA_ROW(INVESTOR_STAFF_QUEST_RECEIVED, MANAGER_HUB, Menu::SMALL_HOME),
    QUORVELA_ROW(INVESTOR_STAFF_HIRED, MANAGER_HUB, Menu::MAIN_CLUB, Menu::CLUB_STAFF),
    QUORVELA_ROW(INVESTOR_SPONSOR_QUEST_RECEIVED, MANAGER_HUB, Menu::SMALL_HOME),
    QUORVELA_ROW(INVESTOR_SPONSOR_MINIGAME_STARTED, MANAGER_HUB, Menu::MAIN_CLUB, Menu::CLUB_MY_FRANCHISE),
    QUORVELA_ROW(INVESTOR_SPONSOR_MINIGAME_COMPLETED, MANAGER_HUB, Menu::MAIN_CLUB, Menu::CLUB_MY_FRANCHISE),
    QUORVELA_ROW(INVESTOR_SPONSOR_SIGN_DEAL, MANAGER_HUB, Menu::MAIN_CLUB, Menu::CLUB_MY_FRANCHISE),
    QUORVELA_ROW(INVESTOR_SPONSOR_GIFT_CLAIMED, MANAGER_HUB, Menu::SMALL_HOME),
};
#undef QUORVELA_ROW

// Linear search; null means the number is no state, and each caller has its own fallback for that.
const Row* RowOf(TutorialState state) {
    for (const Row& row : kRows)
        if (row.state == state)
            return &row;
    return nullptr;
}

void ResetState() {
    TutorialManager::TutorialInProgress = false;
    TutorialManager::CurrentTutorialState = static_cast<TutorialState>(0);
    TutorialManager::OnNewState = nullptr;
    TutorialManager::BypassTutorial = false;
    TutorialManager::IsInTestingMode = false;
}

// The variable exists for its initialiser, which hands ResetState over before any test code uses
// these fields.
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests(ResetState);

} // namespace

void TutorialManager::Initialize(TutorialState state) {
    if (BypassTutorial)
        return;
    // Set before the state is checked, so an unknown number still gets a first page:
    // WELCOME_LANDING_PAGE.
    if (navigation)
        navigation->SetFirstPageAfterLogin(GetTutorialPageState(state));
    if (StateExists(state)) {
        UpdateState(state);
        TutorialInProgress = true;
    } else {
        DebugLog::LogError("TutorialState: " + std::to_string(static_cast<int>(state)) + " doesn't exist");
    }
}

// Part 2, step 3 gives 2 * 100000 + 3 * 1000 + 10 = 203010, which GetPart, GetStep and GetSubstep
// split back into 2, 3 and 10. A combination without a row is logged by Initialize and starts
// nothing.
void TutorialManager::SetStartStateAndInit(int part, int step) {
    Initialize(
        static_cast<TutorialState>(part * PART_MULTIPLIER + step * STEP_MULTIPLIER + SUBSTEP_DEFAULT_VALUE));
}

void TutorialManager::SetStartStateAndInit(TutorialState state) {
    Initialize(state);
}

void TutorialManager::MarkComplete(TutorialState state) {
    MarkComplete(state, "");
}

void TutorialManager::MarkComplete(TutorialState state, const std::string& extraInfo) {
    // Also true when no tutorial runs, so a repeated or late mark changes nothing and reports
    // nothing.
    if (IsComplete(state))
        return;
    // The next member of a number that is no member would be the very first state: the tutorial would
    // start over. Such a number is refused instead.
    if (!StateExists(state)) {
        DebugLog::LogError("TutorialState: " + std::to_string(static_cast<int>(state)) + " doesn't exist");
        return;
    }
    // The final state has no successor to move to. CurrentTutorialState stays where it is, and
    // clearing the flag alone makes IsComplete true for every state.
    if (IsFinalState(state)) {
        TutorialInProgress = false;
        SaveTutorialCompletedTimeStamp();
        DebugLog::Log("Tutorial Done!");
        if (DataManager::SendAttributionEvent) {
            auto& session = DataManager::Instance();
            // A standard exception from the attribution hook is logged here, so the analytics
            // report below is still sent.
            try {
                DataManager::SendAttributionEvent(
                    "Tutorial completed",
                    {{"userId", session.UserID()}, {"clubId", std::to_string(session.CLUBID())}});
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("attribution event failed: ") + e.what());
            }
        }
    } else {
        // Continues from the marked state, not the current one. Marking a state further ahead
        // therefore skips those between, and IsComplete then counts them as done.
        UpdateState(Extensions::Next(state));
    }
    SubmitDeltaDNA(state, extraInfo);
}

// Relies on state numbers rising in play order. With 203010 current, 202010 is complete while
// 203010 itself is not.
bool TutorialManager::IsComplete(TutorialState state) {
    return !TutorialInProgress || static_cast<int>(state) < static_cast<int>(CurrentTutorialState);
}

bool TutorialManager::StateExists(TutorialState state) {
    return RowOf(state) != nullptr;
}

std::string TutorialManager::StateName(TutorialState state) {
    const Row* row = RowOf(state);
    return row ? row->name : std::to_string(static_cast<int>(state));
}

void TutorialManager::UpdateState(TutorialState state) {
    CurrentTutorialState = state;
    if (OnNewState)
        OnNewState(state);
}

// Does not check that a tutorial is running; a call without one would overwrite the stored
// completion time and post again. Neither OnNewState nor the analytics report is triggered.
void TutorialManager::FinishTutorialPrematurely() {
    TutorialInProgress = false;
    SaveTutorialCompletedTimeStamp();
    APICallManager::Instance().PostSilent("tutorial/finish-tutorial", nullptr, nullptr);
}

void TutorialManager::SkipTutorial() {
    if (!TutorialInProgress)
        return;
    FinishTutorialPrematurely();
    if (navigation)
        navigation->ShowPage(PageState::MANAGER_HUB, true);
}

void TutorialManager::GoToPageStateFallback() {
    // Read before the state changes: the restarted number may have no row, and the lookup would
    // then fall back to WELCOME_LANDING_PAGE.
    const PageState page = GetTutorialPageState(CurrentTutorialState);
    const int state = static_cast<int>(CurrentTutorialState);
    // Replaces only the sub-step: 203040 loses its remainder 40 and gains 10, giving 203010.
    UpdateState(static_cast<TutorialState>(state - state % STEP_MULTIPLIER + SUBSTEP_DEFAULT_VALUE));
    if (navigation)
        navigation->ShowPage(page, false);
}

void TutorialManager::SubmitDeltaDNA(TutorialState state, const std::string& extra) {
    DebugLog::Log("<color=cyan>Tutorial State Completed:</color> " + StateName(state));
    // Testing mode stops the event but not the log line above.
    if (IsInTestingMode)
        return;
    auto& session = DataManager::Instance();
    std::string userId = session.UserID();
    // A user id of "0" is reported as empty text.
    if (userId == "0")
        userId.clear();
    DeltaDNAEventHelper::SendTutorialEvent(session.ApiToken, userId, GetPart(state), GetStep(state),
                                           GetSubstep(state), extra, TUTORIAL_VERSION);
}

void TutorialManager::SaveTutorialCompletedTimeStamp() {
    // Stored as UTC text, the form TimeChecker parses to measure how long ago the tutorial ended.
    platform::Settings::SetString(TUTORIAL_COMPLETED_TIMESTAMP_PP_KEY,
                                  DateAndTimeHelper::UtcTimeToText(platform::Clock::Current().UtcNow()));
}

PageState TutorialManager::GetTutorialPageState(TutorialState state) {
    const Row* row = RowOf(state);
    return row ? row->page : PageState::WELCOME_LANDING_PAGE;
}

std::vector<MainMenuItemType> TutorialManager::GetMainMenuItemsToShow() {
    if (!TutorialInProgress)
        return {};
    std::vector<MainMenuItemType> items{MainMenuItemType::SMALL_SETTINGS};
    // Settings come first and the row's entries follow in table order: INVESTOR_STAFF_HIRED yields
    // SMALL_SETTINGS, MAIN_CLUB, CLUB_STAFF. A current state without a row leaves settings alone.
    if (const Row* row = RowOf(CurrentTutorialState))
        items.insert(items.end(), row->extraMenuItems.begin(), row->extraMenuItems.end());
    return items;
}

} // namespace Quorvela
