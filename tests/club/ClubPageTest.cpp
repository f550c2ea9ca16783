/*
 * Tests the club page with its overview, fixtures, players and history slides against a fake game
 * server. SetUp gives each request a harmless default reply; a test replaces the ones it cares
 * about, opens the page with a set of options and reads the slide that is shown. Those options
 * decide which slides exist, and the own club behaves differently from a visited one throughout:
 * sponsor deal instead of friend and challenge buttons, and empty places in the squad. The rules
 * for countdown, experience bar, goal difference and jump row are static functions and are checked
 * with plain tables. Tutorial and session state is shared between tests, so it's set before the
 * page opens and put back afterwards.
 */
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/effects/ArrowAim.h"
#include "tests/ui/modals/OverlayScene.h"

#include "club/page/ClubFixtureFilter_Modal.h"
#include "club/page/ClubFixtures_Slide.h"
#include "club/page/ClubHistory_Slide.h"
#include "club/page/ClubOwn_Slide.h"
#include "club/page/ClubPlayersScrollerController.h"
#include "club/page/ClubPlayers_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/page/Club_Page.h"
#include "club/page/FixtureScrollerController.h"
#include "core/config/AchievementsConfig.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"

#include "model/Club.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/cards/CardTemplates.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/navigation/PageOptions.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <array>
#include <fstream>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kGetClub[] = "/api/v1/club/get-club";
constexpr char kFriends[] = "/api/v1/user/get-friends";
constexpr char kAdd[] = "/api/v1/user/add-friend";
constexpr char kDelete[] = "/api/v1/user/delete-friend";
constexpr char kFriendly[] = "/api/v1/match/create-friendly";
constexpr char kFixtures[] = "/api/v1/club/get-fixtures";
constexpr char kPlayers[] = "/api/v1/player/get-players";
constexpr char kHistory[] = "/api/v1/club/get-history";
constexpr std::int64_t kOwn = 5001;

// The names carry markup on purpose, so a label that fails to escape them shows up. The default
// experience, 1500 between 1200 and 1800, fills half the bar.
Json ClubRecord(std::int64_t id, std::int64_t userId, Json extra = Json::object()) {
    Json club = {{"id", id},
                 {"user_id", userId},
                 {"franchise_id", 3},
                 {"name", "Club <b>" + std::to_string(id)},
                 {"name_medium", "Club " + std::to_string(id)},
                 {"manager_name", "Boss <i>"},
                 {"region", "utk"},
                 {"group", 4},
                 {"division", 2},
                 {"league_type", "ll"},
                 {"team_strength", {{"g", 10}, {"d", 20}, {"m", 30}, {"a", 40}}},
                 {"ranks", {{"world", 1834}, {"region", 95}, {"club", 31}}},
                 {"traits", {{"1", 3}, {"4", 2}}},
                 {"manager_level",
                  {{"xp", 1500},
                   {"current", {{"level", 6}, {"xp", 1200}}},
                   {"next", {{"xp", 1800}}},
                   {"available_boosters", 0}}}};
    // A key in extra replaces the whole value. A test that passes a manager_level with only
    // available_boosters therefore drops the experience values above.
    club.update(extra);
    return club;
}

Json Reply(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}};
}

// The score is always 2 to 1 in the data, and shown only says whether the player may see it. The
// match id follows from the home club, for example 805002 for 5002, so fixtures with the same home
// club share an id.
Json Fixture(const std::string& type, bool playable = false, bool live = false, std::int64_t home = 5002,
             std::int64_t away = 5003, bool shown = false) {
    return {{"match_id", 800000 + home},
            {"match_type_text", type},
            {"show_score", shown},
            {"home_score", 2},
            {"away_score", 1},
            {"play_info", {{"play_now", playable}, {"is_live", live}}},
            {"home_team_info",
             {{"id", home}, {"name_medium", "Home"}, {"manager_name", "H"}, {"franchise_id", 1}}},
            {"away_team_info",
             {{"id", away}, {"name_medium", "Away"}, {"manager_name", "A"}, {"franchise_id", 2}}}};
}

// Stands for a player whose own club is 5001. The tests differ in the club they open and in the
// replies they route before opening it.
class ClubPageTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        Club_Page::RegisterTemplate();
        ServePage(PageState::CLUB, Club_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto own = std::make_shared<Club>();
        own->ID = kOwn;
        own->SetNameMed("Dev <Circuit>");
        session.SetClub(own);
        // A recognisable value: one test looks for it in the friends request and makes sure it
        // isn't in the log.
        session.FacebookToken = "fb-secret";
        // By default the sponsor deal still runs, with 9000 seconds or two and a half hours left.
        AnswerClub(ClubRecord(kOwn, 100001, {{"sponsor_expiry", 9000}}));
        Answer(kFriends, Reply({{"friends", Json::array()}}));
        Answer(kFixtures, Reply({{"fixtures", Json::array()}}));
        Answer(kPlayers, Reply({{"players", Json::array()}}));
        Answer(kHistory, Reply(Json::object()));
    }
    // The tutorial flag is static. Left on, it would lock the overview in the tests that follow.
    void TearDown() override {
        TutorialManager::TutorialInProgress = false;
        OverlayScene::TearDown();
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    void AnswerClub(const Json& club) {
        Answer(kGetClub, Reply({{"club", club}, {"best_players", Json::array()}}));
    }
    // The second that passes lets the replies arrive, so the slide is filled when a test reads it.
    // It also counts against a running sponsor deal.
    void Open(PageOptionsPtr options = PageOptions::GetInstance()) {
        pages->ShowPage(PageState::CLUB, options);
        world.Advance(1);
    }
    ClubOwn_Slide* Overview() const { return ShownSlide<ClubOwn_Slide>(); }
    // A button has no label until its prefab is placed; until then the text is empty instead of a
    // null access.
    static std::string Label(PPMainButton* button) {
        return button->PlacedPrefab() ? button->PlacedPrefab()->buttonLabel->GetText() : "";
    }
    static bool Shown(PPMainButton* button) { return button->GetSceneObject().ActiveSelf(); }
    std::string LastField(const char* path, const char* field) const {
        const auto requests = http->RequestsTo(path);
        if (requests.empty())
            return "<none>";
        return FakeHttpClient::Field(requests.back().request, field).value_or("<absent>");
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST(ClubPageSlides, TheOptionsPickTheSlides) {
    using Choice = Club_Page::SlideChoice;
    // The flags stand for overview, staff, fixtures, history and players, in that order, as the
    // named slides in the table show. A visited club has all but the staff.
    const Choice overviewOnly{true, false, false, false, false, ""};
    const Choice otherClub{true, false, true, true, true, ""};
    // No id, an id of 0 and the own id all mean the own club and give the overview alone. The id
    // may come as a number or as text. A named slide opens by itself, except "Players", which
    // brings all five.
    const struct {
        PageOptionsPtr options;
        Choice expected;
    } cases[] = {
        {PageOptions::GetInstance(), overviewOnly},
        {PageOptions::GetInstance("club_id", std::int64_t{0}), overviewOnly},
        {PageOptions::GetInstance("club_id", kOwn), overviewOnly},
        {PageOptions::GetInstance("club_id", std::string("5002")), otherClub},
        {PageOptions::GetInstance("club_slide", std::string("Fixtures")),
         {false, false, true, false, false, "Fixtures"}},
        {PageOptions::GetInstance("club_slide", std::string("Staff")),
         {false, true, false, false, false, "Staff"}},
        {PageOptions::GetInstance("club_slide", std::string("History")),
         {false, false, false, true, false, "History"}},
        {PageOptions::GetInstance("club_slide", std::string("Players")),
         {true, true, true, true, true, "Players"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Club_Page::ChooseSlides(*c.options, kOwn), c.expected) << c.expected.namedSlide;
}

TEST(ClubSponsorCountdown, DaysAboveTwoDaysThenAClock) {
    // Above 172800 seconds the text counts whole days, rounded up: 172801 is just over two days
    // and reads as 3. Below that a clock takes over and drops fractions, so 3599.5 gives 59:59,
    // and hours appear only once there is one. At 0.6 it already reads 0:00 but still counts; at
    // -0.2 it has stopped.
    const struct {
        double seconds;
        const char* tail;
        bool counting;
    } cases[] = {
        {172801, "Expires in 3 days", false}, {172799.97, "Expires in 47:59:59", true},
        {3599.5, "Expires in 59:59", true},   {3600.5, "Expires in 1:00:00", true},
        {3661.5, "Expires in 1:01:01", true}, {65.5, "Expires in 1:05", true},
        {0.6, "Expires in 0:00", true},       {-0.2, "Expires in 0:00", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what's expected, so a function that never writes the flag
        // fails.
        bool counting = !c.counting;
        const std::string text = ClubOwn_Slide::SponsorCountdownText(c.seconds, counting);
        EXPECT_EQ(text, std::string("Sponsor \n <size=20>") + c.tail) << c.seconds;
        EXPECT_EQ(counting, c.counting) << c.seconds;
    }
}

TEST(ClubExperienceBar, FillsFromTheLevelsThresholdAndNeverDividesByZero) {
    // The bar measures only the current level: 1500 is 300 above the threshold of 1200, and the
    // level spans 600, hence 50.
    EXPECT_FLOAT_EQ(ClubOwn_Slide::ExperiencePercent(1500, 1800, 1200), 50);
    EXPECT_FLOAT_EQ(ClubOwn_Slide::ExperiencePercent(1200, 1800, 1200), 0);
    // With equal thresholds the span is 0, and the bar counts as full instead of dividing by it.
    EXPECT_FLOAT_EQ(ClubOwn_Slide::ExperiencePercent(1200, 1200, 1200), 100);
    EXPECT_FLOAT_EQ(ClubOwn_Slide::ExperiencePercent(0, 0, 0), 100);
}

TEST_F(ClubPageTest, TheOwnClubCountsTheSponsorDealDownAndCopiesItsLeague) {
    // Exactly two days, so the countdown is a clock as soon as any time has passed.
    AnswerClub(ClubRecord(kOwn, 100001, {{"sponsor_expiry", 172800}}));
    Open(PageOptions::GetInstance("club_id", kOwn));
    auto* slide = Overview();
    ASSERT_NE(slide, nullptr);
    // For the own club the page holds the overview only, even when its id is given explicitly.
    EXPECT_EQ(pages->CurrentPageInfo().NumberOfSlides, 1);
    EXPECT_EQ(slide->GetSlideName(), platform::RichText::Escape("Dev <Circuit>"));
    EXPECT_EQ(LastField(kGetClub, "club_id"), "5001");
    // Nobody can befriend their own club, so the friends list isn't even asked for.
    EXPECT_TRUE(http->RequestsTo(kFriends).empty());
    EXPECT_TRUE(slide->timerHasBeenSet);
    // The last digit is left open, since the clock has moved on by about a second while the page
    // opened.
    EXPECT_NE(Label(slide->financesButton).find("47:59:5"), std::string::npos)
        << Label(slide->financesButton);
    EXPECT_FALSE(Shown(slide->buttonAddFriend));
    EXPECT_TRUE(slide->reputationBarPanel->ActiveSelf());
    EXPECT_EQ(slide->managerNameLabel->GetText(), platform::RichText::Escape("Boss <i>"));
    // The league badge, drawn at its own height, stays below the manager's name.
    ASSERT_NE(slide->leagueBadge->PlacedPrefab(), nullptr);
    // The name's lower edge is its position less half its height; the badge's upper edge is its
    // position plus half its height, times its scale. Leaving out the scale would compare a size
    // that isn't drawn.
    const auto* name = platform::RectTransform::Of(&slide->managerNameLabel->GetSceneObject());
    const auto* badge = slide->leagueBadge->PlacedPrefab()->mainRectTransform;
    const float nameBottom = name->GetTransform().LocalPosition().y - name->SizeDelta().y / 2;
    const float badgeTop = slide->leagueBadge->GetSceneObject().GetTransform().LocalPosition().y +
                           badge->SizeDelta().y * badge->GetTransform().LocalScale().y / 2;
    EXPECT_GE(nameBottom, badgeTop);
    // The session's club began with only an id and a name, so its group, division and league type
    // can only have come from the reply.
    const auto own = DataManager::Instance().Club();
    EXPECT_EQ(own->Group, 4);
    EXPECT_EQ(own->league_division, 2);
    EXPECT_TRUE(own->HasLeagueType);
}

TEST_F(ClubPageTest, AnExpiredDealLeadsToTheMiniGameUntilOneWasPlayed) {
    // An expiry of 0 means that the deal has run out, and an available booster brings up the
    // level-up panel in place of the reputation bar.
    AnswerClub(
        ClubRecord(kOwn, 100001, {{"sponsor_expiry", 0}, {"manager_level", {{"available_boosters", 1}}}}));
    Open();
    auto* slide = Overview();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(Label(slide->financesButton), "Renew sponsor deal");
    EXPECT_TRUE(slide->goToSponsorMiniGame);
    EXPECT_TRUE(slide->levelUpPanel->ActiveSelf());
    EXPECT_FALSE(slide->reputationBarPanel->ActiveSelf());
    // The mini-game opens without a place in the history: back from it returns to the club.
    RegisterPageTemplate("SponsorGameTestPage", PageState::MINIGAME_SPONSOR);
    ServePage(PageState::MINIGAME_SPONSOR, "SponsorGameTestPage", false);
    // Makes sure that there is a history entry to begin with, so the check after the tap says
    // something about the mini-game.
    const auto before = pages->CurrentHistoryElement();
    ASSERT_TRUE(before.has_value());
    Click(slide->financesButton);
    world.Advance(1);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::MINIGAME_SPONSOR);
    ASSERT_TRUE(pages->CurrentHistoryElement().has_value());
    EXPECT_EQ(pages->CurrentHistoryElement()->GetPageState(), PageState::CLUB);
    // Once a game was played the same button leads to the sponsor page, from a club page opened anew
    // (the mini-game's page replaced the one the slide stood on).
    world.ExpectLog("Current State>>CLUB_SPONSOR");
    // This setting alone decides where the button of an expired deal leads; the server's reply
    // stays the same.
    platform::Settings::SetInt("NegotiationGamePlayed", 1);
    Open();
    slide = Overview();
    ASSERT_NE(slide, nullptr);
    Click(slide->financesButton);
    world.Advance(1);
    EXPECT_TRUE(world.Logged("Current State>>CLUB_SPONSOR"));
}

TEST_F(ClubPageTest, AnotherClubShowsFourSlidesAndFindsItsManagerAmongTheFriends) {
    AnswerClub(ClubRecord(5002, 100052));
    // The manager looked for is the second friend, so a slide that compared only the first entry
    // would fail.
    Answer(kFriends, Reply({{"friends", Json::array({ClubRecord(7, 9), ClubRecord(5002, 100052)})}}));
    Open(PageOptions::GetInstance("club_id", std::string("5002")));
    auto* slide = Overview();
    ASSERT_NE(slide, nullptr);
    // A visited club has four slides; the staff slide is the one missing.
    EXPECT_EQ(pages->CurrentPageInfo().NumberOfSlides, 4);
    EXPECT_EQ(ShownSlide<ClubStaff_Slide>(), nullptr);
    EXPECT_EQ(pages->CurrentPageInfo().SlideName, "Club");
    EXPECT_EQ(LastField(kGetClub, "club_id"), "5002");
    EXPECT_EQ(LastField(kFriends, "offset"), "0");
    EXPECT_EQ(LastField(kFriends, "facebook_token"), "fb-secret");
    // The token belongs in the request but must not appear in the log, not even at debug level.
    EXPECT_FALSE(world.Logged("fb-secret", platform::LogLevel::Debug));
    EXPECT_FALSE(Shown(slide->financesButton));
    EXPECT_TRUE(Shown(slide->buttonChallenge));
    EXPECT_TRUE(slide->isAlreadyFriends);
    EXPECT_NE(Label(slide->buttonAddFriend).find("Remove friend"), std::string::npos);

    // Removing changes the friendship once the server answers, and reloads; with the manager gone from the
    // list the button offers adding. A second quick tap sends nothing.
    Answer(kFriends, Reply({{"friends", Json::array()}}));
    // The friends list without the manager is routed before the tap, because the reload after the
    // removal asks for it at once.
    Answer(kDelete, Reply({{"success", true}}));
    Click(slide->buttonAddFriend);
    Click(slide->buttonAddFriend);
    // No time has passed yet, so the server hasn't answered and the slide must still show the
    // friendship.
    EXPECT_TRUE(slide->isAlreadyFriends);
    world.Advance(1);
    EXPECT_FALSE(slide->isAlreadyFriends);
    EXPECT_EQ(http->RequestsTo(kDelete).size(), 1u);
    EXPECT_TRUE(http->RequestsTo(kAdd).empty());
    EXPECT_EQ(LastField(kDelete, "user_id"), "100052");
    // One request for opening the page and one for the reload after the removal; adding the friend
    // later makes it three.
    EXPECT_EQ(http->RequestsTo(kGetClub).size(), 2u);
    EXPECT_NE(Label(slide->buttonAddFriend).find("Add friend"), std::string::npos);

    Answer(kAdd, Reply({{"success", true}}));
    Click(slide->buttonAddFriend);
    Click(slide->buttonAddFriend);
    world.Advance(1);
    EXPECT_EQ(http->RequestsTo(kAdd).size(), 1u);
    // Still the one removal from before: the button now adds, and a tap that used the old state
    // would have sent a second.
    EXPECT_EQ(http->RequestsTo(kDelete).size(), 1u);
    EXPECT_EQ(LastField(kAdd, "user_id"), "100052");
    EXPECT_EQ(http->RequestsTo(kGetClub).size(), 3u);
}

TEST_F(ClubPageTest, AClubWithoutAUserHasNoFriendButton) {
    AnswerClub(ClubRecord(5101, 0));
    Open(PageOptions::GetInstance("club_id", std::int64_t{5101}));
    auto* slide = Overview();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(Shown(slide->buttonAddFriend));
    // The button is hidden, so the handler is called directly. It must turn down a user id of 0 by
    // itself and send nothing.
    slide->FriendButtonPressed();
    world.Advance(1);
    EXPECT_TRUE(http->RequestsTo(kAdd).empty());
}

TEST_F(ClubPageTest, ChallengeOpensTheRedirectPageOrSaysTooManyFriendlies) {
    AnswerClub(ClubRecord(5002, 100052));
    Open(PageOptions::GetInstance("club_id", std::int64_t{5002}));
    auto* slide = Overview();
    ASSERT_NE(slide, nullptr);
    // Built by hand because Reply always sets the error to null.
    Answer(kFriendly, Json{{"data", nullptr}, {"error", "too_many_friendlies"}});
    Click(slide->buttonChallenge);
    world.Advance(1);
    EXPECT_EQ(LastField(kFriendly, "club_id"), "5002");
    EXPECT_NE(feedback->labelStaffText->GetText().find("too many friendlies"), std::string::npos);

    world.ExpectLog("Current State>>MATCHES_REDIRECT");
    // This time the server names a match and the slide moves on. No redirect page is served here,
    // so the log line stands for the arrival.
    Answer(kFriendly, Reply({{"match_id", 700002}}));
    slide->ChallengeButtonPressed();
    world.Advance(1);
    EXPECT_TRUE(world.Logged("Current State>>MATCHES_REDIRECT"));
}

TEST_F(ClubPageTest, NoUsableReplyShowsTheNoClubPanel) {
    // Two ways to get no club: an error with null data, and a reply without an error that lacks
    // the club. Both must end in the same panel.
    const Json replies[] = {Json{{"data", nullptr}, {"error", "club_not_found"}},
                            Reply({{"season_update", true}})};
    for (const auto& reply : replies) {
        Answer(kGetClub, reply);
        Open();
        auto* slide = Overview();
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(slide->noClubPanel->ActiveSelf()) << reply.dump();
        EXPECT_EQ(slide->noClubLabel->GetText(), "Sorry, no club was found");
    }
}

TEST_F(ClubPageTest, TheSponsorStepLocksTheOverviewAndPointsAtTheSponsorButton) {
    // The tutorial state has to be in place before the page opens, since the slide locks its
    // buttons and brings up the staff's word as it loads.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_SPONSOR_SIGN_DEAL;
    Open();
    auto* slide = Overview();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    EXPECT_FALSE(slide->buttonWorldRank->PlacedPrefab()->IsInteractable());
    ASSERT_TRUE(feedback->ModalIsVisible());
    // The arrow waits until the player has confirmed the word, so it can't be there yet.
    EXPECT_EQ(slide->effectTutorialArrow.Get(), nullptr);
    world.Advance(2); // its button comes with the word
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    // On the button wherever the layout puts it, its bounce ending inside it.
    EXPECT_TRUE(
        testing_effects::AimsAt(slide->effectTutorialArrow.Get(), &slide->financesButton->GetSceneObject()));
    world.ExpectLog("Current State>>CLUB_SPONSOR"); // no sponsor page in this test
    // The tap takes the arrow away before it leaves for the sponsor page, which takes the slide along.
    Click(slide->financesButton);
    EXPECT_EQ(slide->effectTutorialArrow.Get(), nullptr) << "the sponsor button's tap takes the arrow away";
    world.Step();
    // The block on the main menu is static as well and would outlast this test.
    TopBar::BlockMainMenuOpen = false;
}

class ClubFixturesTest : public ClubPageTest {
protected:
    // Opens the fixtures slide with these matches and gives back its list, or null if the slide
    // isn't shown, which the callers assert on. The toggles stand for the match types, the last
    // one for friendlies.
    FixtureScrollerController* Fill(const Json& fixtures, bool live,
                                    std::array<bool, 5> toggles = {true, true, true, true, true}) {
        Answer(kFixtures, Reply({{"fixtures", fixtures}, {"has_live_match", live}}));
        Open(PageOptions::GetInstance("club_slide", std::string("Fixtures")));
        auto* slide = ShownSlide<ClubFixtures_Slide>();
        if (!slide)
            return nullptr;
        // Filters are applied to the loaded list afterwards, and only if they differ from those
        // the slide already has.
        if (toggles != slide->savedFilterToggles)
            slide->UpdateFilters(toggles);
        return slide->controller;
    }
};

TEST_F(ClubFixturesTest, RowsFollowScoresBlocksLiveMatchesAndTheOwnSide) {
    // Eight matches go in and six come out: "wt2" is dropped although it's playable, and so is the
    // unknown "xx". The live flag given to Fill says that a match is being played somewhere, which
    // is what blocks the playable league match.
    const Json fixtures =
        Json::array({Fixture("l", false, false, 5002, 5003, false),
                     Fixture("l", false, false, 5004, kOwn, true), Fixture("l", true), Fixture("f", true),
                     Fixture("fl", true), Fixture("c", false, true), Fixture("wt2", true), Fixture("xx")});
    auto* controller = Fill(fixtures, true);
    ASSERT_NE(controller, nullptr);
    const auto& rows = controller->listOfCellData;
    ASSERT_EQ(rows.size(), 6u) << "\"wt2\" and unknown types are never listed";
    // Only the second match may show its score, so the others read "X". The third is a playable
    // league match and is blocked while a match is live; the two playable friendlies after it
    // aren't. The last one is the live match itself.
    const struct {
        const char* score1;
        bool blocked;
        bool live;
    } expected[] = {{"X", false, false}, {"2", false, false}, {"X", true, false},
                    {"X", false, false}, {"X", false, false}, {"X", false, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].teamScore1, expected[i].score1) << i;
        EXPECT_EQ(rows[i].liveMatchBlock, expected[i].blocked) << i;
        EXPECT_EQ(rows[i].matchIsLive, expected[i].live) << i;
    }
    EXPECT_EQ(rows[1].clubId2, kOwn);
    EXPECT_EQ(ShownSlide<ClubFixtures_Slide>()->GetSlideName(), "Club - Fixtures");
    // Going back reopens the fixtures slide.
    ASSERT_TRUE(pages->CurrentHistoryElement().has_value());
    EXPECT_EQ(pages->CurrentHistoryElement()->GetOptions()->GetString("club_slide"), "Fixtures");
}

TEST_F(ClubFixturesTest, TheListJumpsToTheFirstPlayableShownRow) {
    // The jump leaves four rows above the playable one: 9 gives 5, while 2 would give -2 and
    // becomes 0. A list of four rows gets -1, which means no jump. In the last case the five
    // hidden friendlies move the playable match from 9 to 4, and the jump becomes 0.
    const struct {
        int rows;
        int playableAt;
        std::array<bool, 5> toggles;
        int expected;
    } cases[] = {
        {14, 9, {true, true, true, true, true}, 5},
        {14, 2, {true, true, true, true, true}, 0},
        {4, 3, {true, true, true, true, true}, -1},
        // The friendlies before the playable league match are hidden: it is the fifth shown row.
        {14, 9, {true, true, true, true, false}, 0},
    };
    for (const auto& c : cases) {
        Json fixtures = Json::array();
        // The first five are friendlies and the rest league matches, so switching off the last
        // toggle removes exactly the first five rows.
        for (int i = 0; i < c.rows; ++i)
            fixtures.push_back(Fixture(i < 5 ? "f" : "l", i == c.playableAt));
        auto* controller = Fill(fixtures, false, c.toggles);
        ASSERT_NE(controller, nullptr);
        // Both numbers come from the filtered list. An index into the server's list would point at
        // the wrong row as soon as something is hidden.
        EXPECT_EQ(FixtureScrollerController::JumpRow(controller->indexOfOldestUnplayedMatch,
                                                     static_cast<int>(controller->listOfCellData.size())),
                  c.expected)
            << c.rows << " rows, playable at " << c.playableAt;
    }
}

TEST_F(ClubFixturesTest, TheListScrollsThePlayableRowIntoViewFourRowsBelowTheTop) {
    // The screen's own size, so the list has the view of the game.
    pages->mainCanvas->AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    // Long enough to scroll past it: eighty fixtures, the first playable one at position 30.
    Json fixtures = Json::array();
    for (int i = 0; i < 80; ++i)
        fixtures.push_back(Fixture("l", i == 30));
    auto* controller = Fill(fixtures, false);
    ASSERT_NE(controller, nullptr);
    // The list needs a few frames to lay itself out before its scroll position means anything.
    world.Step(2);
    auto* list = controller->fixtureScroller;
    // A list that fits its view can't scroll, and the position below would then say nothing.
    ASSERT_GT(list->ScrollSize(), 0);
    // Row 26 lies 10 units below the view's top (its gap before it counted), so row 30 is the fifth shown.
    const float rowWithGap = 75 + list->Spacing();
    // The playable match is at 30, so the list starts at 30 - 4 = 26. That many rows with their
    // gaps lie above the view, less the margin that keeps the row off the edge.
    EXPECT_NEAR(list->ScrollPosition(), 26 * rowWithGap - FixtureScrollerController::JUMP_MARGIN, 1);
    // Cells exist only around the view, so rows 26 to 30 must all lie within the range that the
    // list has built.
    EXPECT_LE(list->StartDataIndex(), 26);
    EXPECT_GE(list->EndDataIndex(), 30);
}

TEST_F(ClubFixturesTest, TheFilterModalHidesFriendliesWithoutANewCall) {
    const Json fixtures = Json::array({Fixture("f"), Fixture("fl"), Fixture("l")});
    auto* controller = Fill(fixtures, false);
    ASSERT_NE(controller, nullptr);
    auto* slide = ShownSlide<ClubFixtures_Slide>();
    Click(slide->filterButton);
    world.Advance(1);
    auto* modal = dynamic_cast<ClubFixtureFilter_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    // The fifth toggle is the one for friendlies of type "f"; as the check below shows, "fl"
    // doesn't belong to it and stays.
    auto* friendly = modal->filterToggles[4]->PlacedPrefab();
    ASSERT_NE(friendly, nullptr);
    Click(friendly->clickBehaviour);
    EXPECT_EQ(controller->listOfCellData.size(), 3u) << "ticking alone changes nothing";
    // Only the update button hands the toggles to the slide, so a player can tick and still change
    // their mind.
    Click(modal->updateButton);
    world.Advance(1);
    ASSERT_EQ(controller->listOfCellData.size(), 2u);
    EXPECT_EQ(controller->listOfCellData[0].matchType, "fl");
    // Still the one request from opening the page: the slide filters the matches it already has.
    EXPECT_EQ(http->RequestsTo(kFixtures).size(), 1u);
}

// Takes the sums in the order attack, midfield, defence and goalkeeping. Only a goalkeeper gets a
// "g" entry; for the others the key is missing, not 0.
Json Robot(std::int64_t id, std::int64_t club, bool keeper, int games, int a, int m, int d, int g = 0) {
    Json sums = {{"a", a}, {"m", m}, {"d", d}};
    if (keeper)
        sums["g"] = g;
    return {
        {"id", id},          {"club_id", club},         {"is_gk", keeper},
        {"skill_sum", sums}, {"player_matches", games}, {"names", {{"full_name", "R" + std::to_string(id)}}}};
}

TEST_F(ClubPageTest, TheSquadIsSortedByGamesPositionAndQualityWithBotsOnlyForTheOwnClub) {
    // Games played count first, so robot 5 with 40 leads and robot 4 with 12 is last. The other
    // three have 30 each: the goalkeeper 2 goes ahead, then the defender with 60 before the one
    // with 50.
    const Json squad =
        Json::array({Robot(1, 5002, false, 30, 10, 10, 50), Robot(2, 5002, true, 30, 0, 0, 0, 40),
                     Robot(3, 5002, false, 30, 10, 10, 60), Robot(4, 5002, true, 12, 0, 0, 0, 40),
                     Robot(5, 5002, false, 40, 50, 50, 40)});
    Answer(kPlayers, Reply({{"players", squad}, {"max_players", 8}}));
    Open(PageOptions::GetInstance("club_id", std::int64_t{5002}));
    // Slides count from 0, and without the staff slide the players are the fourth.
    pages->GoToSlide(3, false);
    world.Advance(1);
    auto* slide = ShownSlide<ClubPlayers_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(LastField(kPlayers, "club_id"), "5002");
    const auto& rows = slide->controller->listOfCellData;
    std::vector<std::int64_t> order;
    for (const auto& row : rows)
        order.push_back(row.playerData->id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{5, 2, 3, 1, 4})) << "another club gets no empty bots";
    // Robot 5 has 50 in both attack and midfield, so its position depends on which of them is
    // looked at first.
    EXPECT_EQ(rows[0].playerPosition, 1) << "attack wins the tie with midfield";
    // Robots 2 and 4 both have 40 in goal; the card goes to the one that comes first.
    EXPECT_EQ(slide->cardGoalKeeper->id, 2) << "the first of two equal goalkeepers";
    EXPECT_EQ(slide->cardDefence->id, 3);

    auto* controller = slide->controller;
    for (auto& robot : const_cast<Json&>(squad))
        robot["club_id"] = kOwn;
    // The reply goes straight into the list, now with robots of the own club. Five robots and a
    // maximum of 8 give three empty rows at the end.
    controller->FillData(Reply({{"players", squad}, {"max_players", 8}}));
    ASSERT_EQ(controller->listOfCellData.size(), 8u);
    EXPECT_TRUE(controller->listOfCellData.back().isEmpty);
}

TEST_F(ClubPageTest, TheHistorySlideShowsRecordTrophiesAndAchievement) {
    // The reply has no achievement in it, and its score carries stray spaces, so the checks also
    // cover missing and untidy values.
    const Json reply = Reply(
        {{"trophies",
          {{"trophy_count", {{"1", {{"1", 2}, {"2", 1}, {"3", 3}}}, {"2", {{"1", 1}, {"2", 0}}}}}}},
         {"performance_history", {{"matches", 10}, {"goals", 12}, {"goals_against", 7}, {"goals_diff", 5}}},
         {"club", {{"id", 5002}, {"created_date", "2024-02-03"}, {"last_login_date", ""}}},
         {"records", {{"match", {{"score", " 5 - 0 "}, {"opponent", "Gear <Park>"}}}}}});
    Answer(kHistory, reply);
    Open(PageOptions::GetInstance("club_slide", std::string("History")));
    auto* slide = ShownSlide<ClubHistory_Slide>();
    ASSERT_NE(slide, nullptr);
    // With no club in the options the request says "0", which means the own club.
    EXPECT_EQ(LastField(kHistory, "club_id"), "0");
    // The labels run in threes, one group for each outer key: key 1 with place 3 is label 2, and
    // key 2 with place 1 is label 3. Place 3 of key 2 is missing from the reply altogether.
    EXPECT_EQ(slide->trophyLabels[2]->GetText(), "3");
    EXPECT_EQ(slide->trophyLabels[3]->GetText(), "1");
    EXPECT_EQ(slide->goalsLabel->GetText(), "12-7");
    EXPECT_EQ(slide->goalDifferenceLabel->GetText(), "+5");
    EXPECT_EQ(slide->foundedLabel->GetText(), "Founded: 2024-02-03 (Club ID: 5002)");
    EXPECT_EQ(slide->lastLoginLabel->GetText(), "");
    // The spaces inside the score go as well as those around it.
    EXPECT_EQ(slide->recordScoreLabel->GetText(), "5-0");
    EXPECT_EQ(slide->recordOpponentLabel->GetText(), "v " + platform::RichText::Escape("Gear <Park>"));
    // Without an achievement in the reply the slide falls back to a count of 0 and a message
    // instead of a name.
    EXPECT_EQ(slide->achievementProgress->GetText(), "0 of 97 completed");
    EXPECT_EQ(slide->achievementName->GetText(), "No data could be loaded. Please try again later.");

    // A gain gets a plus sign, a loss keeps its minus and 0 stands without a sign.
    const std::pair<int, const char*> differences[] = {{5, "+5"}, {0, "0"}, {-3, "-3"}};
    for (auto [difference, text] : differences)
        EXPECT_EQ(ClubHistory_Slide::GoalDifferenceText(difference), text);
}

TEST_F(ClubPageTest, TheHistoryAchievementTakesTheFrameOfItsClaimedLevel) {
    using Frame = AchievementSoloFrames;
    // Levels 3, 2 and 1 take gold, silver and bronze. Level 0, with nothing claimed yet, also
    // takes bronze, so there is no achievement without a frame.
    const struct {
        int claimedLevel;
        Frame frame;
    } cases[] = {
        {3, Frame::FRAME_GOLD}, {2, Frame::FRAME_SILVER}, {1, Frame::FRAME_BRONZE}, {0, Frame::FRAME_BRONZE}};
    for (const auto& c : cases) {
        Answer(kHistory, Reply({{"achievement",
                                 {{"type", "POWERHOUSE"},
                                  {"complete", 38},
                                  {"total", 50},
                                  {"claimed_level", c.claimedLevel}}}}));
        Open(PageOptions::GetInstance("club_slide", std::string("History")));
        auto* slide = ShownSlide<ClubHistory_Slide>();
        ASSERT_NE(slide, nullptr);
        // Compares the picture on the slide with the one in the configuration, so both the choice
        // and the assignment are covered.
        EXPECT_EQ(slide->achievementIconBorder->GetSprite(),
                  AchievementsConfig::Instance().GetAchievementFrameSolo(c.frame))
            << c.claimedLevel;
    }
    // The three frames are three pictures, so the table above tells them apart.
    const auto& config = AchievementsConfig::Instance();
    EXPECT_NE(config.GetAchievementFrameSolo(Frame::FRAME_GOLD),
              config.GetAchievementFrameSolo(Frame::FRAME_SILVER));
    EXPECT_NE(config.GetAchievementFrameSolo(Frame::FRAME_SILVER),
              config.GetAchievementFrameSolo(Frame::FRAME_BRONZE));
}

// The sample world's own club and fixtures, drawn offscreen as the player sees them.
TEST_F(ClubPageTest, TheSampleOverviewAndFixturesDrawOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // The canvas gets the size of the game's screen before a page opens, as the boxes below are
    // given in its pixels.
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    // Reads from the sample data that the development server uses. The path is simply appended to
    // the folder, so it must start with a slash.
    auto read = [](const std::string& path) {
        std::ifstream file(std::string(testing_support::DevServerWorldDir()) + path);
        return Json::parse(file);
    };
    // The sample club starts with its sponsor deal run out (the sponsor road begins there); the picture
    // shows it running.
    Json sample = read("/clubs/clubs.json")["clubs"][0];
    // 9000 seconds are enough for the deal to be still running when the picture is taken.
    sample["sponsor_expiry"] = 9000;
    AnswerClub(sample);
    Answer(kFixtures, read("/replies/club/get-fixtures.json"));
    // Draws the current page to a file and loads it back. The callers assert on the texture, since
    // a failed capture leaves nothing to look at.
    auto shoot = [&](const char* name) {
        const auto path = world.DataFolder() / name;
        EXPECT_TRUE(renderer->Capture(path));
        return platform::LoadTexture(path);
    };

    Open();
    ASSERT_NE(Overview(), nullptr);
    // Checked before the picture, so that a missing grey button can't be put down to a deal that
    // never started.
    EXPECT_TRUE(Overview()->timerHasBeenSet);
    auto overview = shoot("overview.png");
    ASSERT_TRUE(overview);
    // The box below counts in pixels of a picture 1080 wide; any other width would make it look in
    // the wrong place.
    ASSERT_EQ(overview->Width(), 1080);
    // The sponsor button (lower right of the middle) in grey while the deal runs.
    EXPECT_TRUE(
        testing_support::BoxHas(*overview, 480, 400, 940, 540, MainButtonDefinitions::colorGreyDisabled));

    // The page is opened anew for the second picture, which must show the fixtures slide and not
    // the overview again.
    Open(PageOptions::GetInstance("club_slide", std::string("Fixtures")));
    ASSERT_NE(ShownSlide<ClubFixtures_Slide>(), nullptr);
    auto fixtures = shoot("fixtures.png");
    ASSERT_TRUE(fixtures);
    // The list (upper half): the own club's sides in blue and the live match's red middle section.
    EXPECT_TRUE(testing_support::BoxHas(*fixtures, 0, 900, 1080, 1780, MainButtonDefinitions::colorBlue));
    // The box is a strip 200 wide around the middle of the screen, 540, so red at the sides of a
    // row doesn't count.
    EXPECT_TRUE(testing_support::BoxHas(*fixtures, 440, 900, 640, 1780, MainButtonDefinitions::colorRed));
}

} // namespace
} // namespace Quorvela::testing_overlays
