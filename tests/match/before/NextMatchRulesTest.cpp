// The hub's rules as values: each tab's state from its match object, the tab row's lines and stored
// states, the countdown label texts and the scene timer's text.
#include "match/before/NextMatchJson.h"
#include "match/before/NextMatch_Slide.h"
#include "match/before/TimerMatches.h"

#include "core/localization/LocalizeHelper.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::Json;
using State = NextMatch_Slide::PossibleMatchStates;
using Tab = NextMatch_Slide::MatchTypes;
using League = NextMatch_Slide::LeagueStatus;

// The club the rules are asked for. A home team with this id makes the match the club's own home
// match.
constexpr std::int64_t kOwnClub = 5001;

// Play info is read in a fixed order: play now, live, the preparation flag, and last whose home
// match it is. So play_now true with is_live true and prep_status false still gives READY.
TEST(NextMatchRulesTest, EachTabsStateFollowsTheFirstRuleItsMatchObjectMeets) {
    testing_support::TestWorld world;
    struct Row {
        const char* what;
        Json match;
        League league;
        State state;
    };
    const Json own = {{"id", kOwnClub}};
    const Json other = {{"id", 5002}};
    // Without a usable match object the league entry decides: AVAILABLE gives SEASON_UPDATE, the
    // other two NO_LEAGUE. The season_update key counts by being there with a value other than
    // null, so false is enough even without a league. The preparation flag matters in both its
    // values: false is a final still to prepare, true a prepared one. An object with teams but no
    // play info falls back to the league entry.
    const Row rows[] = {
        {"no object, league entered", nullptr, League::AVAILABLE, State::SEASON_UPDATE},
        {"no object, league pending", nullptr, League::WAITING, State::NO_LEAGUE},
        {"no object, no league", nullptr, League::NOT_AVAILABLE, State::NO_LEAGUE},
        {"a text is no match object", "l", League::AVAILABLE, State::SEASON_UPDATE},
        {"season update false still counts",
         {{"season_update", false}},
         League::NOT_AVAILABLE,
         State::SEASON_UPDATE},
        {"season update null does not",
         {{"season_update", nullptr}},
         League::NOT_AVAILABLE,
         State::NO_LEAGUE},
        {"play now", {{"play_info", {{"play_now", true}}}}, League::NOT_AVAILABLE, State::READY},
        {"play now beats live and preparation",
         {{"play_info", {{"play_now", true}, {"is_live", true}, {"prep_status", false}}}},
         League::AVAILABLE,
         State::READY},
        {"live", {{"play_info", {{"play_now", false}, {"is_live", true}}}}, League::AVAILABLE, State::LIVE},
        {"final not prepared",
         {{"play_info", {{"prep_status", false}}}},
         League::AVAILABLE,
         State::FINALE_PREPARE},
        {"final prepared",
         {{"play_info", {{"prep_status", true}}}},
         League::AVAILABLE,
         State::FINAL_PREPARED},
        {"own home match tomorrow",
         {{"play_info", Json::object()}, {"home_team", own}},
         League::AVAILABLE,
         State::TOMORROW},
        {"waiting for the home side",
         {{"play_info", Json::object()}, {"home_team", other}},
         League::AVAILABLE,
         State::WAITING_FOR_AWAY},
        {"teams without play info", {{"home_team", own}}, League::AVAILABLE, State::SEASON_UPDATE},
        {"an empty object", Json::object(), League::NOT_AVAILABLE, State::NO_LEAGUE},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NextMatch_Slide::FindMatchState(row.match, row.league, kOwnClub), row.state) << row.what;
}

TEST(NextMatchRulesTest, TheLeagueEntryComesFromItsWord) {
    testing_support::TestWorld world;
    EXPECT_EQ(NextMatch_Slide::LeagueStatusFrom("not_entered"), League::NOT_AVAILABLE);
    EXPECT_EQ(NextMatch_Slide::LeagueStatusFrom("pending"), League::WAITING);
    // Only the two words above are special; an empty or unknown word counts as entered.
    for (const char* word : {"entered", "", "anything"})
        EXPECT_EQ(NextMatch_Slide::LeagueStatusFrom(word), League::AVAILABLE) << word;
}

// The first line of a tab's label, the competition's name. A label that ends here, with its line
// break, tells no stage.
std::string Head(const char* name) {
    return "<uppercase>" + LocalizeHelper::Get(name) + "</uppercase>\n";
}
std::string Line(const std::string& text) {
    return "<size=20>" + text + "</size>";
}

// Each row gives a competition's status word and checks the second line of its label, the state it
// is left with and its colour.
TEST(NextMatchRulesTest, TheTabRowTellsEachCompetitionsStageAndStoredState) {
    testing_support::TestWorld world;
    const std::string league = Head("Tournaments/TourneyNames/League");
    const std::string cup = Head("Tournaments/TourneyNames/Cup");
    const std::string cl = Head("Tournaments/TourneyNames/Champions League");
    const std::string round = LocalizeHelper::Get("Tournaments/RoundNames/Round");
    // The status gives only the 12. No total is passed in, so the 13 is the slide's own number.
    const std::string matchday = Extensions::ReplaceAll(
        Extensions::ReplaceAll(LocalizeHelper::Get("Matches/NextMatch/MatchdayXofY"), "[match_number]", "12"),
        "[total_rounds]", "13");
    using C = MainButtonColorPreset;
    // The first four fields go in: the tab described, its status, the tab on screen and the league
    // entry. The last three are expected back.
    struct Row {
        Tab tab;
        Json status;
        Tab shown;
        League entry;
        std::string label;
        State state;
        C colour;
    };
    // Cup numbers count down to the final: "1" is the final and "5" the round of 32. Higher ones
    // are named by 10 minus the number, so "7" is round 3 and "10" round 0, while "11" and "0" get
    // no second line. In the champions league "5" and "8" both read as the group stage. A number
    // and its text count alike, but "3rd" is no number. A null status is pending and grey.
    const Row rows[] = {
        {Tab::LEAGUE, nullptr, Tab::LEAGUE, League::AVAILABLE,
         league + Line(LocalizeHelper::Get("Matches/Pending")), State::SEASON_UPDATE, C::GREY_DISABLED},
        {Tab::CUP, "knocked_out", Tab::LEAGUE, League::AVAILABLE,
         cup + Line(LocalizeHelper::Get("Matches/NextMatch/KnockedOut")), State::KNOCKED_OUT,
         C::WHITE_STANDARD},
        {Tab::CL, "dnq", Tab::LEAGUE, League::AVAILABLE,
         cl + Line(LocalizeHelper::Get("Matches/NextMatch/NotQualified_CL")), State::NOT_QUALIFIED,
         C::WHITE_STANDARD},
        {Tab::CUP, "to_be_drawn", Tab::CUP, League::AVAILABLE,
         cup + Line(LocalizeHelper::Get("Matches/NextMatch/WaitingForDraw")), State::WAITING_FOR_DRAW,
         C::WHITE_STANDARD},
        {Tab::CL, "winner", Tab::CL, League::AVAILABLE,
         cl + Line(LocalizeHelper::Get("Matches/NextMatch/Winner")), State::WINNER, C::WHITE_STANDARD},
        {Tab::LEAGUE, "runner_up", Tab::LEAGUE, League::AVAILABLE,
         league + Line(LocalizeHelper::Get("Matches/NextMatch/RunnerUp")), State::RUNNER_UP,
         C::WHITE_STANDARD},
        // "waiting" depends on the tab shown, not on the tab described.
        {Tab::CUP, "waiting", Tab::CL, League::AVAILABLE,
         cup + Line(LocalizeHelper::Get("Matches/NextMatch/WaitingForDraw")), State::WAITING_CL,
         C::GREY_DISABLED},
        {Tab::CL, "waiting", Tab::LEAGUE, League::AVAILABLE,
         cl + Line(LocalizeHelper::Get("Matches/NextMatch/WaitingForDraw")), State::WAITING_CUP,
         C::GREY_DISABLED},
        {Tab::LEAGUE, "season_done", Tab::LEAGUE, League::AVAILABLE,
         league + Line(LocalizeHelper::Get("Matches/NextMatch/Season Done")), State::NO_MORE_MATCHES,
         C::WHITE_STANDARD},
        {Tab::LEAGUE, "season_done", Tab::LEAGUE, League::WAITING,
         league + Line(LocalizeHelper::Get("Matches/Pending")), State::READY, C::WHITE_STANDARD},
        // Status words are compared exactly.
        {Tab::CUP, "Knocked_Out", Tab::CUP, League::AVAILABLE, cup, State::READY, C::WHITE_STANDARD},
        {Tab::LEAGUE, "12", Tab::LEAGUE, League::AVAILABLE, league + Line(matchday), State::READY,
         C::WHITE_STANDARD},
        {Tab::LEAGUE, 12, Tab::LEAGUE, League::AVAILABLE, league + Line(matchday), State::READY,
         C::WHITE_STANDARD},
        {Tab::CUP, "1", Tab::CUP, League::AVAILABLE,
         cup + Line(LocalizeHelper::Get("Tournaments/RoundNames/Final")), State::READY, C::WHITE_STANDARD},
        {Tab::CUP, "5", Tab::CUP, League::AVAILABLE,
         cup + Line(LocalizeHelper::Get("Tournaments/RoundNames/Roundof32")), State::READY,
         C::WHITE_STANDARD},
        {Tab::CL, "5", Tab::CUP, League::AVAILABLE,
         cl + Line(LocalizeHelper::Get("Tournaments/RoundNames/Group Stage")), State::READY,
         C::WHITE_STANDARD},
        {Tab::CUP, "7", Tab::CUP, League::AVAILABLE, cup + Line(round + " 3"), State::READY,
         C::WHITE_STANDARD},
        {Tab::CUP, "10", Tab::CUP, League::AVAILABLE, cup + Line(round + " 0"), State::READY,
         C::WHITE_STANDARD},
        {Tab::CL, "8", Tab::CUP, League::AVAILABLE,
         cl + Line(LocalizeHelper::Get("Tournaments/RoundNames/Group Stage")), State::READY,
         C::WHITE_STANDARD},
        {Tab::CUP, "11", Tab::CUP, League::AVAILABLE, cup, State::READY, C::WHITE_STANDARD},
        {Tab::CUP, "0", Tab::CUP, League::AVAILABLE, cup, State::READY, C::WHITE_STANDARD},
        {Tab::CUP, "3rd", Tab::CUP, League::AVAILABLE, cup, State::READY, C::WHITE_STANDARD},
    };
    for (const Row& row : rows) {
        // READY goes in as the state so far, so a row that expects READY says that the status left
        // the state alone. A null status is passed as a null pointer.
        const auto line = NextMatch_Slide::TabRowLine(
            row.tab, State::READY, row.status.is_null() ? nullptr : &row.status, row.shown, row.entry);
        // The dump keeps the quotes, so a failure tells the text "12" from the number 12.
        const std::string what = row.status.dump();
        EXPECT_EQ(line.label, row.label) << what;
        EXPECT_EQ(line.state, row.state) << what;
        EXPECT_EQ(line.colour, row.colour) << what;
    }
}

// The last argument says whether the countdown has ticked yet. The placeholder is filled either
// way; a text without one shows no time until the first tick, then gets it after a blank.
TEST(NextMatchRulesTest, ACountdownLabelPutsTheTimeInItsPlaceholderOrAfterABlankOnceItRuns) {
    using next_match_json::CountdownText;
    EXPECT_EQ(CountdownText("Kick off before [countdown]!", "01:20", false), "Kick off before 01:20!");
    EXPECT_EQ(CountdownText("Kick off before [countdown]!", "01:19", true), "Kick off before 01:19!");
    EXPECT_EQ(CountdownText("Kicks off in", "01:20", false), "Kicks off in");
    EXPECT_EQ(CountdownText("Kicks off in", "01:19", true), "Kicks off in 01:19");
}

TEST(NextMatchRulesTest, TheSceneTimerLeavesOutHoursBelowAnHourAndPadsTheRest) {
    // 3725 s is 1 hour, 2 minutes and 5 seconds, so the minutes are padded to 02. Below an hour
    // the minutes lead and are not padded: 125 s is 2:05 and 59 s is 0:59. The 80000 s the scene
    // timer starts from is 22 hours (79200 s), 13 minutes (780 s) and 20 seconds.
    const std::pair<float, const char*> rows[] = {
        {3725, "1:02:05"}, {125, "2:05"}, {59, "0:59"}, {36000 + 600, "10:10:00"}, {80000, "22:13:20"}};
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(TimerMatches::TimeText(seconds), text) << seconds;
}

} // namespace
} // namespace Quorvela
