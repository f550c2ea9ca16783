/*
 * Checks the rules behind the home screen without building the screen: which text and countdown
 * the next match shows, how login gifts choose pictures and modals, where a quest leads and how
 * its description is filled in, and how texts and tutorial steps map to states. Most rules are
 * called as plain functions over tables of cases. The exceptions depend on shared state: the
 * day-eleven modal reads the test world's clock, and the investor tasks read the static tutorial
 * state, which the test has to set first.
 */
#include "home/hub/InvestorTutorialView.h"
#include "home/hub/LoginGiftRules.h"
#include "home/hub/ManagerHub_Slide.h"
#include "home/hub/NextMatchCountdown.h"
#include "home/hub/QuestRules.h"

#include "core/DateAndTimeHelper.h"
#include "session/TutorialManager.h"
#include "tests/support/TestWorld.h"

#include "core/localization/LocalizeHelper.h"
#include "platform/engine/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <chrono>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

struct TermCase {
    NextMatchPlayState state;
    const char* term;
};

TEST(NextMatchCountdownTest, TheTermFollowsCompetitionAndPlayState) {
    // The same numbers can give different terms in different competitions. With playNow set,
    // playIn 0 and playBefore -1, "l" says both managers can kick off while "c" shows the ready
    // term. In "l" a playIn of 30 means waiting for the home team even though playNow is set, and
    // before play opens nextHomeMatch decides: 4 gives the ready term, -1 the waiting one. Fields
    // left out of a row keep the struct's defaults.
    const std::vector<TermCase> cases = {
        {{.matchType = "l", .playNow = true, .playIn = 0, .playBefore = -1},
         "Matches/bothmanagers_cankickoff"},
        {{.matchType = "l", .playNow = true, .playIn = 0, .playBefore = 120},
         "Matches/homematch_playbefore_countdown"},
        {{.matchType = "l", .playNow = true, .playIn = 30, .playBefore = 120},
         "Matches/NextMatch/Waitingfor_HomeTeam_KickOff"},
        {{.matchType = "l", .playNow = false, .playIn = 60, .playBefore = -1, .nextHomeMatch = 4},
         "Matches/NextMatch/ReadyforKickoff_in"},
        {{.matchType = "l", .playNow = false, .playIn = 60, .playBefore = -1, .nextHomeMatch = -1},
         "Matches/NextMatch/Waitingfor_HomeTeam_KickOff"},
        {{.matchType = "c", .playNow = false, .playIn = 3600, .playBefore = -1},
         "Matches/NextMatch/Waitingfor_HomeTeam_KickOff"},
        {{.matchType = "c", .playNow = false, .playIn = 0, .playBefore = 50},
         "Matches/NextMatch/ReadyforKickoff_in"},
        {{.matchType = "c", .playNow = true, .playIn = 0, .playBefore = 5},
         "Matches/homematch_playbefore_countdown"},
        {{.matchType = "c", .playNow = true, .playIn = 0, .playBefore = -1},
         "Matches/NextMatch/ReadyforKickoff_in"},
        {{.matchType = "cl", .playNow = true}, "Matches/NextMatch/Kicks off in"},
        {{.matchType = "f", .playNow = false}, "Matches/homematch_playbefore_countdown"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the loop would otherwise not show which case
        // failed.
        SCOPED_TRACE(c.state.matchType + " " + std::to_string(c.state.playIn) + " " +
                     std::to_string(c.state.playBefore));
        // Compares the characters; a plain equality check would compare the two pointers.
        EXPECT_STREQ(NextMatchCountdownTerm(c.state), c.term);
    }
}

TEST(NextMatchCountdownTest, TheCountdownRunsFromTheDeadlineThenTheWait) {
    // A playBefore of 120 wins over a playIn of 30. At -1 it gives way to playIn, so the second
    // case starts at 3600 and the last at 0.
    EXPECT_EQ(NextMatchCountdownStart({.playIn = 30, .playBefore = 120}), 120);
    EXPECT_EQ(NextMatchCountdownStart({.playIn = 3600, .playBefore = -1}), 3600);
    EXPECT_EQ(NextMatchCountdownStart({.playIn = 0, .playBefore = -1}), 0);
}

TEST(LoginGiftRulesTest, TimerTextShowsHoursOnlyFromAnHour) {
    // 3909 seconds are 3600 + 5 * 60 + 9. The minutes are padded to two digits only behind an
    // hour, so 309 gives "5:09" and not "05:09".
    EXPECT_EQ(LoginGiftRules::TimerText(3909), "1:05:09");
    EXPECT_EQ(LoginGiftRules::TimerText(309), "5:09");
    EXPECT_EQ(LoginGiftRules::TimerText(2), "0:02");
    EXPECT_EQ(LoginGiftRules::TimerText(0), "0:00");
    // The hour appears at exactly 3600 seconds, not one second later.
    EXPECT_EQ(LoginGiftRules::TimerText(3600), "1:00:00");
}

TEST(LoginGiftRulesTest, PicturesAndModalsByGiftType) {
    using P = LoginGiftRules::Picture;
    EXPECT_EQ(LoginGiftRules::PictureFor("day1", true), P::SUPER_RARE_CHEST);
    EXPECT_EQ(LoginGiftRules::PictureFor("day2", true), P::SUPER_RARE_CHEST);
    EXPECT_EQ(LoginGiftRules::PictureFor("day3", true), P::EPIC_CHEST);
    EXPECT_EQ(LoginGiftRules::PictureFor("day4", true), P::CANISTER_EPIC);
    EXPECT_EQ(LoginGiftRules::PictureFor("day11", true), P::CANISTER_LEGENDARY);
    // The flag does not matter for day11, but day3 loses its chest and falls back to LAYOUT when
    // it is false. day9 gets LAYOUT even with the flag set.
    EXPECT_EQ(LoginGiftRules::PictureFor("day11", false), P::CANISTER_LEGENDARY);
    EXPECT_EQ(LoginGiftRules::PictureFor("day3", false), P::LAYOUT);
    EXPECT_EQ(LoginGiftRules::PictureFor("day9", true), P::LAYOUT);
    EXPECT_EQ(LoginGiftRules::ModalFor("day1"), ModalType::LOGIN_REWARD_DAY_1);
    EXPECT_EQ(LoginGiftRules::ModalFor("day4"), ModalType::LOGIN_REWARD_2_TO_4);
    EXPECT_EQ(LoginGiftRules::ModalFor("day11"), ModalType::LOGIN_REWARD_5_TO_11);
    // A type outside the login days has no modal, which is an empty result and not a default
    // modal.
    EXPECT_EQ(LoginGiftRules::ModalFor("week1"), std::nullopt);
}

// The day-5-to-11 modal: a UTC day change counts as a day; the clock is the test world's.
TEST(LoginGiftRulesTest, DayElevenModalOpensOnANewUtcDay) {
    testing_support::TestWorld world;
    using namespace std::chrono;
    // The clock stands at 00:30 UTC, so two hours back is already the day before, while twenty
    // minutes back is still the same day.
    const auto noon = sys_days{year{2026} / 12 / 27} + hours(0) + minutes(30);
    world.Clock().SetUtc(noon);
    // The rule takes the earlier time as text, in whole seconds since the Unix epoch.
    const auto unix = [](auto time) {
        return std::to_string(duration_cast<seconds>(time.time_since_epoch()).count());
    };
    // Two hours are enough because the UTC date changed; a full day need not have passed.
    EXPECT_TRUE(LoginGiftRules::Day11ModalDue(unix(noon - hours(2)), 5, 100)) << "the evening before";
    EXPECT_FALSE(LoginGiftRules::Day11ModalDue(unix(noon - minutes(20)), 5, 100)) << "twenty minutes ago";
    // A missing or unreadable time counts as due, so bad stored text cannot keep the modal shut.
    EXPECT_TRUE(LoginGiftRules::Day11ModalDue("", 5, 100));
    EXPECT_TRUE(LoginGiftRules::Day11ModalDue("not a date", 5, 100));
    // The same time was refused above with 5 and 100; with 7 and 0 the modal is due without a new
    // day.
    EXPECT_TRUE(LoginGiftRules::Day11ModalDue(unix(noon - minutes(20)), 7, 0));
}

TEST(QuestRulesTest, TypesAreExactLowerCaseNames) {
    EXPECT_EQ(QuestTypeFromText("win_matches"), I2LConversionTypes::win_matches);
    EXPECT_EQ(QuestTypeFromText("sponsor_negotiation1"), I2LConversionTypes::sponsor_negotiation1);
    // Case matters: the upper-case name is treated like an unknown type.
    EXPECT_EQ(QuestTypeFromText("WIN_MATCHES"), I2LConversionTypes::non_existing);
    EXPECT_EQ(QuestTypeFromText(""), I2LConversionTypes::non_existing);
}

// An empty optional means the destination leaves that value unset, which differs from setting it
// to "" or 0. The score_world_top_x row expects those two as real values, while draw_dna expects
// nothing but a page.
struct DestinationCase {
    const char* type;
    const char* matchType;
    std::optional<PageState> page;
    std::optional<std::string> clubSlide;
    std::optional<std::string> sortType;
    std::optional<std::int64_t> franchiseId;
};

TEST(QuestRulesTest, EachQuestTypeLeadsToItsPage) {
    // The id is above 2147483647, so a path that cut it to a signed 32-bit number would fail the
    // comparison.
    const QuestOwnClub club{.region = "utk", .franchiseId = 3000000000LL, .clubNameMedium = "Dev Circuit"};
    // The match type can change the page: score_x_goals leads to the manager ranking for "f" and
    // to the next match for "l". personal_trainings has no page at all, while an unknown type such
    // as something_new falls back to the manager hub.
    const std::vector<DestinationCase> cases = {
        {"personal_trainings", "", std::nullopt, {}, {}, {}},
        {"draw_dna", "", PageState::RESEARCH_DNA_MARKET, {}, {}, {}},
        {"stadium_facilities1", "", PageState::CLUB_STADIUM, {}, {}, {}},
        {"hire_staff", "", PageState::CLUB, "Staff", {}, {}},
        {"win_country_top_x", "", PageState::CLUB_MANAGER_RANKING, {}, "utk", 3000000000LL},
        {"score_world_top_x", "", PageState::CLUB_MANAGER_RANKING, {}, "", 0},
        {"win_top_x", "", PageState::FANZONE_FANSECTION_MANAGER_RANK, {}, {}, 3000000000LL},
        {"score_x_goals", "f", PageState::CLUB_MANAGER_RANKING, {}, "utk", 3000000000LL},
        {"score_x_goals", "l", PageState::MATCHES_NEXTMATCH, {}, {}, {}},
        {"win_matches", "", PageState::MATCHES_NEXTMATCH_LADDER, {}, {}, {}},
        {"world_tour_tier", "", PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, {}, {}, {}},
        {"friendly_challenge", "", PageState::TOURNAMENTS_LEAGUE, {}, {}, {}},
        {"claim_factory", "", PageState::RESEARCH_FACTORY, {}, {}, {}},
        {"scrap_dna", "", PageState::PLAYERS_INVENTORY, {}, {}, {}},
        {"add_player_item", "", PageState::PLAYERS_PLAYER_ITEMS, {}, {}, {}},
        {"something_new", "", PageState::MANAGER_HUB, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.matchType);
        const auto d = QuestDestinationFor(QuestTypeFromText(c.type), c.matchType, club);
        EXPECT_EQ(d.page, c.page);
        EXPECT_EQ(d.clubSlide, c.clubSlide);
        EXPECT_EQ(d.sortType, c.sortType);
        EXPECT_EQ(d.franchiseId, c.franchiseId);
    }
    // Checked apart from the table because DestinationCase has no column for the upgrade flag, nor
    // for the club name below.
    const auto upgrade = QuestDestinationFor(I2LConversionTypes::upgrade_player, "", club);
    EXPECT_EQ(upgrade.page, PageState::PLAYERS_SQUAD);
    EXPECT_TRUE(upgrade.isPlayerUpgradeFlow);
    EXPECT_EQ(QuestDestinationFor(I2LConversionTypes::win_top_x, "", club).clubName, "Dev Circuit");
}

TEST(QuestRulesTest, PlaceholdersApplyInOrderByTheirRules) {
    const auto translate = [](const std::string& term) { return "<" + term + ">"; };
    // The replace text goes into the JSON unquoted, so it must be a complete JSON value such as an
    // object; the key is put between quotes.
    const auto quest = [](const char* key, const char* replace) {
        return platform::Json::parse(std::string(R"({"type":"win_matches","text_key":")") + key +
                                     R"(","text_replace":)" + replace + "}");
    };
    std::string matchType;
    // The translation of a text key is stood in for by the translator's own text here.
    auto text = QuestDescription(
        quest("Q", R"({"[match_type]":"cl","[amount]":3})"),
        [](const std::string& t) {
            // Only "Q" returns a sentence with placeholders. Other terms come back in angle
            // brackets, so the result shows which parts went through the translator.
            return t == "Q" ? std::string("Win [amount] [match_type] games, [amount]!") : "<" + t + ">";
        },
        "utk", &matchType);
    // The 3 fills both [amount] places, while "cl" is first turned into a tournament term and then
    // translated. The caller's matchType receives the raw "cl".
    EXPECT_EQ(text, "Win 3 <Tournaments/TourneyNames/Champions League> games, 3!");
    EXPECT_EQ(matchType, "cl");

    text = QuestDescription(
        quest("Q", R"({"[world]":"x"})"),
        [](const std::string& t) {
            return t == "Q" ? std::string("[world] [rank_type]") : std::string("World Rank");
        },
        "utk", nullptr);
    // The [world] entry leaves the text [world] as it stands and fills [rank_type] instead, with
    // the translated "World Rank" in lower case. The null pointer shows that the match type need
    // not be asked for.
    EXPECT_EQ(text, "[world] world rank");

    text = QuestDescription(
        quest("Q", R"({"[region]":"x"})"),
        [](const std::string& t) { return t == "Q" ? std::string("in [region]") : "<" + t + ">"; }, "utk",
        nullptr);
    // The region comes from the argument "utk"; the "x" stored in the quest is not used.
    EXPECT_EQ(text, "in <Countries/Country/utk>");

    // A quest without text_replace is valid and gives its plain translation.
    text = QuestDescription(platform::Json::parse(R"({"type":"win_matches","text_key":"Plain"})"), translate,
                            "", nullptr);
    EXPECT_EQ(text, "<Plain>");

    // A youth pull's target is a rarity, named in lower case.
    std::string rarity = LocalizeHelper::GetRarityName(3);
    // With an empty name the last check could pass even if the target were dropped from the text.
    ASSERT_FALSE(rarity.empty());
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for letters outside ASCII.
    std::transform(rarity.begin(), rarity.end(), rarity.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    text = QuestDescription(
        platform::Json::parse(R"({"type":"youth_pull","text_key":"Q","text_replace":{"[target]":3}})"),
        [](const std::string& t) { return t == "Q" ? std::string("Pull a [target] robot") : "<" + t + ">"; },
        "", nullptr);
    EXPECT_EQ(text, "Pull a " + rarity + " robot");
}

TEST(HubRulesTest, LeagueStatusReadsUnknownTextsAsEntered) {
    using S = ManagerHub_Slide::LeagueStatus;
    EXPECT_EQ(ManagerHub_Slide::LeagueStatusFrom("not_entered"), S::NOT_ENTERED);
    EXPECT_EQ(ManagerHub_Slide::LeagueStatusFrom("pending"), S::PENDING);
    EXPECT_EQ(ManagerHub_Slide::LeagueStatusFrom("entered"), S::ENTERED);
    // A text that is none of the known ones counts as entered, so a new server value does not look
    // like a club that has yet to join.
    EXPECT_EQ(ManagerHub_Slide::LeagueStatusFrom("relegated"), S::ENTERED);
}

TEST(InvestorTasksTest, TheTaskFollowsTheTutorialStepAndTheArrowItsTask) {
    struct Case {
        TutorialState state;
        int task;
    };
    // Several steps can belong to one task: both stadium steps give 1 and signing the sponsor deal
    // is still 3. Claiming the sponsor gift moves on to 4.
    const std::vector<Case> cases = {
        {TutorialState::INVESTOR_STADIUM_QUEST_RECEIVED, 1},
        {TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED, 1},
        {TutorialState::INVESTOR_STAFF_QUEST_RECEIVED, 2},
        {TutorialState::INVESTOR_SPONSOR_QUEST_RECEIVED, 3},
        {TutorialState::INVESTOR_SPONSOR_SIGN_DEAL, 3},
        {TutorialState::INVESTOR_SPONSOR_GIFT_CLAIMED, 4},
    };
    // The tutorial state is static, so it is set here rather than on a view, and it outlives this
    // test.
    TutorialManager::TutorialInProgress = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        TutorialManager::CurrentTutorialState = c.state;
        EXPECT_EQ(InvestorTutorialView::CurrentTaskFromState(), c.task);
    }
    // Turned off again so that later tests in the same process do not start inside a tutorial; the
    // arrow checks below do not need it.
    TutorialManager::TutorialInProgress = false;
    EXPECT_EQ(InvestorTutorialView::ArrowFor(1).position, (platform::Vec2{-263.2f, -138}));
    EXPECT_EQ(InvestorTutorialView::ArrowFor(1).zRotation, -45);
    EXPECT_EQ(InvestorTutorialView::ArrowFor(3).position, (platform::Vec2{275, -81}));
    EXPECT_EQ(InvestorTutorialView::ArrowFor(4).zRotation, -90);
    // The way back from task to step gives the step that opens the task: 2 leads to the staff
    // quest, which the table above maps to 2.
    EXPECT_EQ(InvestorTutorialView::StartStepOf(2), TutorialState::INVESTOR_STAFF_QUEST_RECEIVED);
}

} // namespace
} // namespace Quorvela
