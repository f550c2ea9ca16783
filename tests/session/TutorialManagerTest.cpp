/*
 * Drives the static TutorialManager through its states and checks what follows from them: the
 * first page, the menu entries, the events sent to the server and the way the tutorial ends. A
 * state's number holds part, step and sub-step, and the tutorial moves through the states in the
 * order the enum declares them. Initialize sets the current state and the page after login; from
 * there MarkComplete moves on and SkipTutorial leaves early. Requests get answers prepared in
 * advance, and page switches are read back from a recorded list.
 */
#include "session/TutorialManager.h"
#include "client/AppManager.h"
#include "core/DateAndTimeHelper.h"
#include "platform/engine/Settings.h"
#include "tests/client/ScreensTestSupport.h"

#include <gtest/gtest.h>
#include <map>

using namespace Quorvela;
using platform::HttpMethod;
using platform::Json;
using Menu = MainMenuItemType;
using State = TutorialState;

namespace {

struct TutorialManagerTest : core_test::ScreensTest {
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> attribution;

    // Both endpoints get a good answer up front, so a test that looks at the sent requests need
    // not care about replies; the one about a failing server sets its own answer.
    TutorialManagerTest() {
        Answer(HttpMethod::Put, "public/send-delta-event", platform::FakeHttpClient::Reply::With(200, "{}"));
        AnswerPost("tutorial/finish-tutorial", 200, "{}");
        // A static hook, so each fixture points it at its own list.
        DataManager::SendAttributionEvent = [this](const std::string& name,
                                                   const std::map<std::string, std::string>& values) {
            attribution.emplace_back(name, values);
        };
    }
};

TEST_F(TutorialManagerTest, EveryStateWithItsPageAndMenuEntries) {
    // The number reads as part, two digits of step and three of sub-step: 102030 is part 1, step
    // 2, sub-step 30.
    const struct {
        int number;
        PageState page;
        std::vector<Menu> extra;
    } rows[] = {
        {101010, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {101011, PageState::INTRO_VIDEO, {}},
        {101020, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {102010, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {102020, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {102030, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {102040, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {102050, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {103010, PageState::INTRO_VIDEO, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {201010, PageState::WELCOME_LANDING_PAGE, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {201020, PageState::WELCOME_LANDING_PAGE, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {201030, PageState::WELCOME_LANDING_PAGE, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {201040, PageState::WELCOME_LANDING_PAGE, {Menu::MAIN_DNA, Menu::RD_DNA_MARKET}},
        {202010, PageState::RESEARCH_BUILD_CHAMBER, {Menu::RD_BUILD_CHAMBER}},
        {202020, PageState::RESEARCH_BUILD_CHAMBER, {Menu::RD_BUILD_CHAMBER}},
        {202030, PageState::RESEARCH_BUILD_CHAMBER, {Menu::RD_BUILD_CHAMBER}},
        {202040, PageState::RESEARCH_BUILD_CHAMBER, {Menu::RD_BUILD_CHAMBER}},
        {203010, PageState::MATCHES_TACTICS, {Menu::MATCHES_NEXT_MATCH}},
        {203020, PageState::MATCHES_TACTICS, {Menu::MATCHES_NEXT_MATCH}},
        {204010, PageState::MATCHES_NEXTMATCH, {Menu::MATCHES_NEXT_MATCH}},
        {204020, PageState::MATCHES_NEXTMATCH, {Menu::MATCHES_NEXT_MATCH}},
        {204030, PageState::MATCHES_NEXTMATCH, {Menu::MATCHES_NEXT_MATCH}},
        {204040, PageState::MATCHES_NEXTMATCH, {Menu::MATCHES_NEXT_MATCH}},
        {204050, PageState::MATCHES_NEXTMATCH, {Menu::SMALL_HOME}},
        {301010, PageState::MANAGER_HUB, {Menu::SMALL_HOME}},
        {301020, PageState::MANAGER_HUB, {Menu::MAIN_CLUB, Menu::CLUB_STADIUM}},
        {302010, PageState::MANAGER_HUB, {Menu::SMALL_HOME}},
        {302020, PageState::MANAGER_HUB, {Menu::MAIN_CLUB, Menu::CLUB_STAFF}},
        {303010, PageState::MANAGER_HUB, {Menu::SMALL_HOME}},
        {303020, PageState::MANAGER_HUB, {Menu::MAIN_CLUB, Menu::CLUB_MY_FRANCHISE}},
        {303030, PageState::MANAGER_HUB, {Menu::MAIN_CLUB, Menu::CLUB_MY_FRANCHISE}},
        {303040, PageState::MANAGER_HUB, {Menu::MAIN_CLUB, Menu::CLUB_MY_FRANCHISE}},
        {304010, PageState::MANAGER_HUB, {Menu::SMALL_HOME}},
    };
    ASSERT_EQ(std::size(rows), 33u);
    // Fails when a state is added to the enum without a row here, and keeps values[i] below within
    // its bounds.
    ASSERT_EQ(EnumMembers<TutorialState>::values.size(), 33u);
    // Has to come before the loop, where Initialize starts a tutorial.
    EXPECT_TRUE(TutorialManager::GetMainMenuItemsToShow().empty()); // no tutorial runs
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        const auto state = static_cast<State>(row.number);
        // The table fixes the declaration order too: MarkComplete follows it, so moving an enum
        // member would change the tutorial's course.
        EXPECT_EQ(EnumMembers<TutorialState>::values[i], state) << row.number;
        EXPECT_TRUE(TutorialManager::StateExists(state)) << row.number;
        EXPECT_EQ(TutorialManager::GetTutorialPageState(state), row.page) << row.number;
        // Puts the number together again from its parts: for 303020 that is 3 * 100000 + 3 * 1000
        // + 20.
        EXPECT_EQ(TutorialManager::GetPart(state) * 100000 + TutorialManager::GetStep(state) * 1000 +
                      TutorialManager::GetSubstep(state),
                  row.number);
        TutorialManager::Initialize(state);
        std::vector<Menu> expected{Menu::SMALL_SETTINGS};
        expected.insert(expected.end(), row.extra.begin(), row.extra.end());
        EXPECT_EQ(TutorialManager::GetMainMenuItemsToShow(), expected) << row.number;
        EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, row.page) << row.number;
    }
    EXPECT_EQ(TutorialManager::StateName(State::INTRO_VIDEO_SKIPPED), "INTRO_VIDEO_SKIPPED");
    EXPECT_TRUE(TutorialManager::IsFinalState(State::INVESTOR_SPONSOR_GIFT_CLAIMED));
}

TEST_F(TutorialManagerTest, NumbersThatAreNoState) {
    TutorialManager::Initialize(State::WELCOME_DNA_MESSAGE);
    // Apart from 0 and 999999 these look like real states but lie just past a declared one: 101012
    // after 101011, 201050 after 201040, 304020 after 304010. The cast itself does not check that
    // the number is declared.
    for (int number : {0, 101012, 201050, 304020, 999999}) {
        const auto state = static_cast<State>(number);
        EXPECT_FALSE(TutorialManager::StateExists(state)) << number;
        EXPECT_EQ(TutorialManager::GetTutorialPageState(state), PageState::WELCOME_LANDING_PAGE) << number;
        // Initialize keeps the tutorial as it was, but the first page follows the number.
        AppManager::Instance().FirstPageAfterLogin = PageState::EMPTY;
        TutorialManager::Initialize(state);
        EXPECT_EQ(TutorialManager::CurrentTutorialState, State::WELCOME_DNA_MESSAGE) << number;
        // The page was set to EMPTY beforehand, so a value left over from the loop's previous turn
        // cannot pass for this one.
        EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, PageState::WELCOME_LANDING_PAGE) << number;
        // Marking one done never moves the tutorial (it would otherwise start over).
        TutorialManager::MarkComplete(state);
        EXPECT_EQ(TutorialManager::CurrentTutorialState, State::WELCOME_DNA_MESSAGE) << number;
    }
    EXPECT_TRUE(SentJson("public/send-delta-event").empty());
    // A current state outside the table offers only the settings.
    TutorialManager::CurrentTutorialState = static_cast<State>(101012);
    // The menu does not go through the fallback page: the rows with WELCOME_LANDING_PAGE offer two
    // more entries, while here there are none. The state is assigned directly, since Initialize
    // would refuse it.
    EXPECT_EQ(TutorialManager::GetMainMenuItemsToShow(), std::vector<Menu>{Menu::SMALL_SETTINGS});
}

TEST_F(TutorialManagerTest, MarkCompleteAdvancesInDeclarationOrder) {
    std::vector<State> raised;
    // Called by Initialize as well as by a move, but not for a mark that changes nothing, hence
    // three entries for the four calls that follow.
    TutorialManager::OnNewState = [&](State state) { raised.push_back(state); };
    TutorialManager::Initialize(State::INTRO_VIDEO_START);
    TutorialManager::MarkComplete(State::INTRO_VIDEO_START);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, State::INTRO_VIDEO_SKIPPED);
    // Marks the state after the current one. The tutorial goes to the successor of the marked
    // state, and INTRO_VIDEO_SKIPPED counts as complete although it was never marked itself.
    TutorialManager::MarkComplete(State::INTRO_VIDEO_WATCHED_TILL_END);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, State::INTERVIEW_WELCOME);
    TutorialManager::MarkComplete(State::INTRO_VIDEO_WATCHED_TILL_END); // done already
    EXPECT_EQ(TutorialManager::CurrentTutorialState, State::INTERVIEW_WELCOME);
    EXPECT_EQ(raised, (std::vector<State>{State::INTRO_VIDEO_START, State::INTRO_VIDEO_SKIPPED,
                                          State::INTERVIEW_WELCOME}));
    EXPECT_TRUE(TutorialManager::IsComplete(State::INTRO_VIDEO_SKIPPED));
    EXPECT_TRUE(TutorialManager::IsNotComplete(State::INTERVIEW_WELCOME));

    // Every member in turn leads to the next one.
    const auto& members = EnumMembers<TutorialState>::values;
    // Stops one short, as the last state has no successor and marking it ends the tutorial.
    // Initialize sets the start anew in each turn, so one wrong move does not spoil the following
    // ones.
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        TutorialManager::Initialize(members[i]);
        TutorialManager::MarkComplete(members[i]);
        EXPECT_EQ(TutorialManager::CurrentTutorialState, members[i + 1]) << static_cast<int>(members[i]);
    }
}

TEST_F(TutorialManagerTest, MarkingALaterStepJumpsAheadAndReportsIt) {
    LogIn(100001, 5001);
    TutorialManager::Initialize(State::BUILD_PLAYER_DNA_FOUND);
    // The states in between are not reported. The single event describes the marked state, part 2,
    // step 3, sub-step 10, and not the one the tutorial moves to; the second argument travels as
    // typeThing.
    TutorialManager::MarkComplete(State::TACTICS_ADD_PLAYER_TO_LINEUP, "extra info");
    EXPECT_EQ(TutorialManager::CurrentTutorialState, State::TACTICS_PRESET_SAVED);
    const auto events = SentJson("public/send-delta-event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "tutorialStep");
    EXPECT_EQ(events[0]["user_id"], "100001");
    EXPECT_EQ(events[0]["params"], Json({{"tutorialPart", "2"},
                                         {"tutorialStep", "3"},
                                         {"tutorialSubstep", "10"},
                                         {"tutorialVersion", "2"},
                                         {"typeThing", "extra info"}}));
    EXPECT_FALSE(events[0].contains("use_dev_key"));
    // The login token travels only as the request's own common field, never inside the event.
    EXPECT_EQ(events[0]["token"], core_test::kToken);
    EXPECT_EQ(events[0]["params"].dump().find(core_test::kToken), std::string::npos);
}

TEST_F(TutorialManagerTest, WithoutAUserTheEventHasNoUserId) {
    TutorialManager::Initialize(State::INTRO_VIDEO_START);
    TutorialManager::MarkComplete(State::INTRO_VIDEO_START);
    const auto events = SentJson("public/send-delta-event");
    ASSERT_EQ(events.size(), 1u);
    // Without a login the key is left out, not sent empty, whereas typeThing is sent even when
    // MarkComplete got no text.
    EXPECT_FALSE(events[0].contains("user_id"));
    EXPECT_EQ(events[0]["params"]["typeThing"], "");
}

TEST_F(TutorialManagerTest, TheLastStepEndsTheTutorial) {
    LogIn(100001, 5001);
    TutorialManager::Initialize(State::INVESTOR_SPONSOR_GIFT_CLAIMED);
    TutorialManager::MarkComplete(State::INVESTOR_SPONSOR_GIFT_CLAIMED);
    EXPECT_FALSE(TutorialManager::TutorialInProgress);
    // The clock has not moved since the call, so the stored text must match exactly. The league
    // and recharger alerts of TimeChecker are timed from this setting.
    EXPECT_EQ(platform::Settings::GetString("TutCompleteTime"),
              DateAndTimeHelper::UtcTimeToText(world.Clock().UtcNow()));
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].first, "Tutorial completed");
    EXPECT_EQ(attribution[0].second,
              (std::map<std::string, std::string>{{"userId", "100001"}, {"clubId", "5001"}}));
    // With the tutorial over, the final state counts as complete as well, though no later state
    // exists to show that it was passed.
    for (State state : EnumMembers<TutorialState>::values)
        EXPECT_TRUE(TutorialManager::IsComplete(state));
    EXPECT_EQ(SentJson("public/send-delta-event").size(), 1u);
    // Reaching the end sends the step event alone; the finish request belongs to the early endings
    // tested below.
    EXPECT_TRUE(Sent("tutorial/finish-tutorial").empty());
}

TEST_F(TutorialManagerTest, TestingModeSendsNoEventsButStillAdvances) {
    TutorialManager::IsInTestingMode = true;
    TutorialManager::Initialize(State::INTERVIEW_START);
    TutorialManager::MarkComplete(State::INTERVIEW_START);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, State::INTERVIEW_Q1_ANSWERED);
    EXPECT_TRUE(SentJson("public/send-delta-event").empty());
}

TEST_F(TutorialManagerTest, BypassAndStartStates) {
    TutorialManager::BypassTutorial = true;
    // With the bypass on, Initialize starts nothing and the first page stays at EMPTY, even for a
    // valid state.
    TutorialManager::Initialize(State::INTERVIEW_START);
    EXPECT_FALSE(TutorialManager::TutorialInProgress);
    EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, PageState::EMPTY);
    TutorialManager::BypassTutorial = false;
    // Takes part and step without a sub-step and then has the effect of Initialize: the tutorial
    // runs and the page after login is set.
    TutorialManager::SetStartStateAndInit(2, 1);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, State::WELCOME_WELCOME_TO_THE_CLUB);
    EXPECT_TRUE(TutorialManager::TutorialInProgress);
    EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, PageState::WELCOME_LANDING_PAGE);
}

TEST_F(TutorialManagerTest, TheFallbackRestartsTheStepOnItsPage) {
    const struct {
        State current;
        State after;
        PageState page;
    } cases[] = {
        // The step's sub-step goes back to 10: the match step restarts at its kick-off.
        {State::MATCH_TACTICS_MENTALITY_CHANGED, State::MATCH_KICKOFF_CLICKED, PageState::MATCHES_NEXTMATCH},
        {State::TACTICS_ADD_PLAYER_TO_LINEUP, State::TACTICS_ADD_PLAYER_TO_LINEUP,
         PageState::MATCHES_TACTICS},
        {State::INTRO_VIDEO_SKIPPED, State::INTRO_VIDEO_START, PageState::INTRO_VIDEO},
    };
    for (const auto& c : cases) {
        // Cleared before Initialize, so the count of one below covers Initialize and the fallback
        // together.
        screens->switches.clear();
        TutorialManager::Initialize(c.current);
        TutorialManager::GoToPageStateFallback();
        EXPECT_EQ(TutorialManager::CurrentTutorialState, c.after);
        ASSERT_EQ(screens->switches.size(), 1u);
        EXPECT_EQ(screens->switches[0].state, c.page);
        // The restart adds no history entry, whereas the switch made by SkipTutorial does.
        EXPECT_FALSE(screens->switches[0].addHistory);
        EXPECT_EQ(screens->switches[0].startAtSlide, 0);
    }
}

TEST_F(TutorialManagerTest, EndingEarlyTellsTheServerOnce) {
    Session().ApiToken = core_test::kToken;
    TutorialManager::SkipTutorial(); // no tutorial runs: nothing
    // Gives a request the chance to go out; without this an empty list would prove nothing.
    Settle();
    EXPECT_TRUE(Sent("tutorial/finish-tutorial").empty());
    EXPECT_TRUE(screens->switches.empty());

    TutorialManager::Initialize(State::INVESTOR_STAFF_HIRED);
    TutorialManager::SkipTutorial();
    // Checked before Settle: the local end, the stored time and the page switch do not wait for
    // the server's answer.
    EXPECT_FALSE(TutorialManager::TutorialInProgress);
    EXPECT_TRUE(platform::Settings::HasKey("TutCompleteTime"));
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::MANAGER_HUB);
    EXPECT_TRUE(screens->switches[0].addHistory);
    Settle();
    auto sent = Sent("tutorial/finish-tutorial");
    ASSERT_EQ(sent.size(), 1u);
    // The request carries these three fields and nothing about the state in which the tutorial was
    // left.
    EXPECT_EQ(FieldNames(sent[0]), (std::vector<std::string>{"token", "APP_VERSION", "DEVICE_PLATFORM"}));

    // Its failure shows nothing.
    AppManager::Instance();
    AnswerPost("tutorial/finish-tutorial", 500, "");
    // Called directly, since SkipTutorial does nothing once the tutorial has ended.
    TutorialManager::FinishTutorialPrematurely();
    Settle();
    EXPECT_FALSE(screens->Overlay());
}

} // namespace
