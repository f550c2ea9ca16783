/*
 * Checks the stadium page from the server's JSON to what the player sees: row states, list order,
 * boosts, countdowns, upgrades, the completion banner and the tutorial path. The fixture routes
 * canned replies through a fake HTTP client, and a test replaces a route before the load or click
 * that will read it. Time passes only as the tests advance the world, so the waits add up the
 * slide's own delays. Builds are also remembered in stored session values, which link an upgrade
 * on one visit to the celebration on a later one.
 */
#include "tests/ui/effects/ArrowAim.h"
#include "tests/ui/modals/OverlayScene.h"

#include "club/stadium/ClubStadium_Modal.h"
#include "club/stadium/ClubStadium_Page.h"
#include "club/stadium/ClubStadium_Slide.h"
#include "club/stadium/StadiumTables.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "client/services/Vornic_PushNotifications.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/labels/Countdown.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/text/RichText.h"
#include "platform/ui/RecyclingListView.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using Row = StadiumUpgradeCellData;

constexpr char kGet[] = "/api/v1/club/get-stadium";
constexpr char kUpgrade[] = "/api/v1/club/upgrade-facility";
constexpr char kTutorialUpgrade[] = "/api/v1/tutorial/upgrade-facility";

// A facility that can be bought now. The default next level raises one boost, match revenue, by
// 1.5; tests of the boost slots pass their own set.
Json Upgradeable(int level, std::int64_t cost, Json next = {{"match_revenue", 1.5}}) {
    return {{"level", level},
            {"can_upgrade", true},
            {"min_level", 0},
            {"next_level", next},
            {"upgrade_cost", cost}};
}
// A facility that cannot be bought, in one of three states: Finished(2, 30) is being built with 30
// seconds left, Finished(0, 0, 3) is locked until stadium level 3, and Finished(10, 0) is at its
// maximum.
Json Finished(int level, std::int64_t seconds, int minLevel = 0) {
    return {{"level", level}, {"can_upgrade", false}, {"min_level", minLevel}, {"upgrade_finished", seconds}};
}

// Ten facilities out of order, as the server may send them.
Json Facilities() {
    return {{"roof", Upgradeable(0, 400)},
            {"seats", Upgradeable(3, 1000, {{"match_revenue", 1.5}, {"home_advantage", 0.5}})},
            {"repaircenter", Finished(0, 0, 3)},
            {"food", Upgradeable(2, 800)},
            {"toilets", Upgradeable(1, 600)},
            {"floodlight", Finished(10, 0)},
            {"parking", Upgradeable(4, 1200)},
            {"merchandise", Upgradeable(5, 1400)},
            {"vipbooth", Upgradeable(1, 600)},
            {"pitch", Upgradeable(6, 1600)}};
}

// The whole get-stadium reply. The boosts leave out repair_discount on purpose, since one test
// reads the 0 shown in its place, and matchRevenue is a parameter so that a later load can return
// the value after a build.
Json Stadium(Json facilities = Facilities(), float matchRevenue = 4.5f) {
    return {
        {"data",
         {{"stadium",
           {{"level", 2},
            {"boosts", {{"match_revenue", matchRevenue}, {"home_advantage", 2.0}, {"sponsor_revenue", 3.0}}},
            {"facilities", std::move(facilities)}}}}},
        {"error", nullptr}};
}

// The seconds are the length of the build counted from this reply. The user block stands beside
// data, not inside it.
Json UpgradeReply(std::int64_t seconds) {
    return {{"data", {{"upgrade_finished", seconds}}}, {"error", nullptr}, {"user", {{"credits", 19000}}}};
}

// Each test gets a fresh fixture, so request counts and scheduled reminders start from zero.
class ClubStadiumTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        OverlayEffectTemplates::Register();
        RegisterTutorialArrowTemplate();
        ClubStadium_Page::RegisterTemplate();
        ClubStadium_Modal::RegisterTemplate();
        ServePage(PageState::CLUB_STADIUM, ClubStadium_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The fake scheduler is installed before the notifications are initialised, so that
        // reminders collect in its list, where the tests can count them.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
        // Default answers for the ordinary path. A test that needs another reply routes the same
        // path again, and later requests get the newer one.
        AnswerStadium(Stadium());
        Answer(kUpgrade, UpgradeReply(20));
    }
    void TearDown() override {
        // This flag is static and the tutorial test turns it on, so it is cleared here even when
        // that test stops halfway.
        TopBar::BlockMainMenuOpen = false;
        OverlayScene::TearDown();
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    void AnswerStadium(const Json& reply) { Answer(kGet, reply); }
    // One second covers the load and also the press of a building row, which comes 0.1 s after it;
    // callers can read the selection at once.
    ClubStadium_Slide* Open() {
        pages->ShowPage(PageState::CLUB_STADIUM, PageOptions::GetInstance(), false);
        world.Advance(1);
        return ShownSlide<ClubStadium_Slide>();
    }
    // Looks the row up by facility key, because its position depends on which facilities the reply
    // holds. Gives -1 when the key is not listed.
    static int IndexOf(ClubStadium_Slide* slide, const std::string& key) {
        const auto& rows = slide->scroller->listData;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->type == key)
                return static_cast<int>(i);
        return -1;
    }
    static std::string Plain(const platform::Text* text) {
        return platform::RichText::Plain(text->GetText());
    }
    // The number of get-stadium requests so far in this test; the first Open makes it 1 and a
    // reload adds one.
    std::size_t Loads() const { return http->RequestsTo(kGet).size(); }
    // Buys the way a player does: select the row, let a frame put the button in place, click it,
    // then give three frames for the reply to be handled. The key must be in the list, since the
    // index goes to PressRow unchecked.
    void Upgrade(ClubStadium_Slide* slide, const std::string& key) {
        slide->scroller->PressRow(IndexOf(slide, key));
        world.Step();
        Click(slide->btnUpgrade->PlacedPrefab()->clickBehaviour);
        world.Step(3);
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

// The table fixes how one facility object is read. An object with neither can_upgrade nor
// min_level but with a cost still counts as buyable, even with 50 seconds in upgrade_finished; a
// buyable one without a cost gets 0; a locked one gets -1.
TEST_F(ClubStadiumTest, EachFacilityObjectGivesItsRowState) {
    struct Case {
        Json facility;
        std::string state;
        std::int64_t cost;
        bool locked, atMax;
    };
    const Case cases[] = {
        {Upgradeable(3, 1000), "", 1000, false, false},
        {{{"level", 3}, {"upgrade_cost", 900}, {"upgrade_finished", 50}}, "", 900, false, false},
        {Finished(2, 30), Row::BUILDING, 0, false, false},
        {Finished(10, 0), Row::MAX, 0, false, true},
        {Finished(0, 0, 3), Row::LOCKED, -1, true, false},
        {Finished(0, 0, 0), Row::MAX, 0, false, true},
        {{{"level", 4}, {"can_upgrade", true}, {"min_level", 0}}, "", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facility.dump());
        // Starts as true so that the false cases show the call clearing the flag, not merely
        // leaving it alone.
        bool atMax = true;
        const auto row = StadiumUpgradeScrollerController::RowFromFacility("seats", c.facility, atMax);
        EXPECT_EQ(row->cellStatus, c.state);
        EXPECT_EQ(row->upgradeCost, c.cost);
        EXPECT_EQ(row->isLocked, c.locked);
        EXPECT_EQ(atMax, c.atMax);
    }
}

// Pins how a level becomes one star and a row of squares. Level 12 gives star 10 and 12 - 10 = 2
// squares, and building adds half a square, 2.5.
TEST_F(ClubStadiumTest, StarsAndSquaresFollowTheLevelByFives) {
    struct Case {
        int level;
        bool canUpgrade;
        std::string state;
        std::optional<int> star;
        float squares;
    };
    // The edges matter most here. Level 10 that can still grow shows star 10 and no squares, but
    // at its maximum it shows star 5 with five full squares, so a finished row never looks empty.
    // Level 5 at its maximum has five squares and no star, star 25 is still drawn, and level 30
    // has none. The tutorial state shows one square at level 0.
    const Case cases[] = {
        {12, true, "", 10, 2},
        {10, true, "", 10, 0},
        {10, false, Row::MAX, 5, 5},
        {12, true, Row::BUILDING, 10, 2.5f},
        {7, false, "", std::nullopt, 2},
        {4, true, "", std::nullopt, 4},
        {5, false, Row::MAX, std::nullopt, 5},
        {25, true, "", 25, 0},
        {30, true, "", std::nullopt, 0},
        {0, false, Row::TUTORIAL, std::nullopt, 1},
        {0, true, "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.state);
        const auto condition = StadiumUpgradeCellView::ConditionFor(c.level, c.canUpgrade, c.state);
        EXPECT_EQ(condition.star, c.star);
        EXPECT_FLOAT_EQ(condition.squares, c.squares);
    }
}

// Covers the listing order and the texts around it. The extra key is upgradeable in the reply, yet
// it comes after the ten known ones and is drawn with the lock icon, so a facility this client has
// no table entry for is still listed.
TEST_F(ClubStadiumTest, FacilitiesAreListedInTheFixedOrderWithUnknownKeysLastAsLockedRawKeys) {
    auto facilities = Facilities();
    facilities["jacuzzi"] = Upgradeable(1, 300);
    AnswerStadium(Stadium(facilities));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    std::vector<std::string> order;
    for (const auto& row : slide->scroller->listData)
        order.push_back(row->type);
    EXPECT_EQ(order,
              (std::vector<std::string>{"seats", "food", "toilets", "parking", "merchandise", "vipbooth",
                                        "pitch", "roof", "floodlight", "repaircenter", "jacuzzi"}));
    EXPECT_EQ(Plain(slide->currStadiumHeader), "Large stadium");
    EXPECT_EQ(Plain(slide->currMatchRevValue), "+4.50%");
    EXPECT_EQ(Plain(slide->currRepairDiscountValue), "+0.00%") << "a boost the reply lacks stays 0";
    EXPECT_EQ(Plain(slide->nextLevelHeader), "Huge stadium");
    EXPECT_EQ(slide->scroller->currentSelectionID, -1) << "nothing is selected on its own";

    // The unknown key: its raw name and description and the lock icon; the locked row: the lock at 60 x 80.
    auto* list = slide->scroller->myReportScroller;
    // The list recycles its cells, so the last rows are scrolled into view and laid out before
    // their views are asked for.
    list->JumpToDataIndex(10);
    world.Step();
    auto* unknown = dynamic_cast<StadiumUpgradeCellView*>(list->GetCellViewAtDataIndex(10));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->type->GetText(), "jacuzzi");
    EXPECT_EQ(unknown->icon->GetSprite(), unknown->iconList[StadiumTables::LOCK_ICON_INDEX]);
    auto* locked = dynamic_cast<StadiumUpgradeCellView*>(list->GetCellViewAtDataIndex(9));
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(platform::RectTransform::Of(&locked->icon->GetSceneObject())->SizeDelta().x, 60);
    EXPECT_FALSE(locked->progressBar->GetSceneObject().ActiveSelf());
    slide->scroller->PressRow(10);
    EXPECT_EQ(slide->infoTextDefault->GetText(), "jacuzzi");
    slide->scroller->PressRow(9);
    // The facility's min_level of 3 picks the stadium name in this sentence; the reply's own level
    // is 2.
    EXPECT_EQ(slide->infoTextLocked->GetText(), "Unlocks when you reach a national stadium level.");
    EXPECT_FALSE(slide->btnUpgrade->GetSceneObject().ActiveSelf());
}

// Three shapes of reply without a stadium: an error with null data, no data key, and data holding
// something else. The slide must still exist, with both stadium blocks hidden, no rows and the
// loading overlay gone, or the player would be stuck behind it.
TEST_F(ClubStadiumTest, AnUnusableReplyLeavesTheScreenEmpty) {
    const Json replies[] = {{{"data", nullptr}, {"error", "no_club"}},
                            {{"error", nullptr}},
                            {{"data", {{"season_update", true}}}, {"error", nullptr}}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        AnswerStadium(reply);
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_FALSE(slide->currentStadiumObj->ActiveSelf());
        EXPECT_FALSE(slide->upgradeStadiumObj->ActiveSelf());
        EXPECT_TRUE(slide->scroller->listData.empty());
        EXPECT_FALSE(LoadingSpinner::IsActive()) << "the overlay is hidden";
        // The page is left between replies, so that the next Open enters it again and loads the
        // new one.
        pages->ShowPage(PageState::MANAGER_HUB, PageOptions::GetInstance(), false);
        world.Advance(1);
    }
}

// Levels 0 to 5 are accepted. A level outside them is logged and dropped, and the rest of the
// reply is still used: stadiumLevel stays 0 and the current stadium is shown.
TEST_F(ClubStadiumTest, AStadiumLevelWithoutItsPicturesIsRefusedAndTheScreenStillShows) {
    world.ExpectLog("stadium: unreadable level: \"level\": outside 0 to 5", platform::LogLevel::Warning);
    // The values just outside both ends of the range, then the two ends of a signed 32-bit
    // integer.
    for (const long long level : {-1LL, 6LL, 2147483647LL, -2147483648LL}) {
        SCOPED_TRACE(level);
        Json reply = Stadium();
        reply["data"]["stadium"]["level"] = level;
        AnswerStadium(reply);
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->stadiumLevel, 0);
        EXPECT_TRUE(
            world.Logged("Refused from the server: \"level\": outside 0 to 5", platform::LogLevel::Warning));
        EXPECT_TRUE(slide->currentStadiumObj->ActiveSelf());
        pages->ShowPage(PageState::MANAGER_HUB, PageOptions::GetInstance(), false);
        world.Advance(1);
        // Without this, the message from one level would satisfy the Logged check of the next.
        world.ClearLogs();
    }
}

// With something left to buy and no build running, a load selects nothing (-1). When all ten are
// at their maximum, row 0 is selected, so the info box has a facility to describe although the
// button stays hidden.
TEST_F(ClubStadiumTest, WithEveryFacilityAtItsMaximumTheFirstIsSelected) {
    Json facilities = Json::object();
    for (const auto& facility : StadiumTables::Facilities())
        facilities[facility.key] = Finished(10, 0);
    AnswerStadium(Stadium(facilities));
    auto* slide = Open();
    EXPECT_EQ(slide->scroller->currentSelectionID, 0);
    EXPECT_EQ(slide->currentFacilitySelection, "seats");
    EXPECT_FALSE(slide->btnUpgrade->GetSceneObject().ActiveSelf()) << "nothing left to buy";
}

// Two slots have to do for up to four boosts. Home advantage (code 2) takes the first when present
// and repair discount (code 4) the second; match revenue (code 1) fills what is left, and 0 marks
// an empty slot. With all four in the reply, match and sponsor revenue are not shown.
TEST_F(ClubStadiumTest, TheTwoBoostSlotsPreferHomeAdvantageAndRepairDiscount) {
    struct Case {
        Json next;
        std::array<int, 2> codes;
        bool secondShown;
        // The slots' numbers as a plain number reads.
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {{{"match_revenue", 1.0}}, {1, 0}, false, "+1%", ""},
        {{{"match_revenue", 1.5}, {"sponsor_revenue", 2.0}, {"home_advantage", 0.5}},
         {2, 1},
         true,
         "+0.5%",
         "+1.5%"},
        {{{"match_revenue", 1.0},
          {"sponsor_revenue", 2.0},
          {"home_advantage", 0.25},
          {"repair_discount", 3.0}},
         {2, 4},
         true,
         "+0.25%",
         "+3%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next.dump());
        auto facilities = Facilities();
        facilities["seats"] = Upgradeable(3, 1000, c.next);
        AnswerStadium(Stadium(facilities));
        auto* slide = Open();
        slide->scroller->PressRow(0);
        EXPECT_EQ(slide->boostType, c.codes);
        EXPECT_TRUE(slide->boostObjsLayoutGroup[0]->ActiveSelf());
        EXPECT_EQ(slide->boostObjsLayoutGroup[1]->ActiveSelf(), c.secondShown);
        // Checks the markup itself: the number closes its size and colour tags before the line
        // break, so the boost's name below it does not inherit them.
        EXPECT_NE(slide->boostLabels[0]->GetText().find("%</size></color><br> "), std::string::npos);
        // rfind with position 0 can match at the very start and nowhere else, so this is a
        // starts-with test.
        EXPECT_EQ(Plain(slide->boostLabels[0]).rfind(c.first, 0), 0u) << Plain(slide->boostLabels[0]);
        if (c.secondShown) {
            EXPECT_EQ(Plain(slide->boostLabels[1]).rfind(c.second, 0), 0u) << Plain(slide->boostLabels[1]);
        }
        // The price runs straight into its credit icon.
        const auto& price = slide->btnUpgrade->PlacedPrefab()->buttonLabelRight->GetText();
        EXPECT_NE(price.find("1,000<sprite"), std::string::npos) << price;
    }
}

// The server sends seconds remaining, so the slide needs the moment they were true. For a build
// found at load that is pageLoadTime: 100 seconds left, pressed again 30 seconds later, gives 70.
// For an upgrade bought on the page it is the moment of the upgrade's reply.
TEST_F(ClubStadiumTest, ACountdownStartsFromTheLoadOrFromTheUpgradeReply) {
    auto facilities = Facilities();
    facilities["pitch"] = Finished(6, 100);
    AnswerStadium(Stadium(facilities));
    auto* slide = Open();
    // The building row is jumped to and pressed 0.1 s after the load.
    EXPECT_EQ(slide->currentFacilitySelection, "pitch");
    EXPECT_TRUE(slide->scroller->buildingInProgress);
    EXPECT_TRUE(slide->countdownHolder->ActiveSelf());
    EXPECT_NEAR(slide->countdownObj->seconds, 100, 1);
    world.Advance(30);
    slide->scroller->PressRow(IndexOf(slide, "pitch"));
    EXPECT_NEAR(slide->countdownObj->seconds, 70, 1) << "remaining + load moment - now";
    // A key with no upgrade of its own falls back to the load time.
    EXPECT_EQ(slide->GetFranchiseTimeStamp("jacuzzi"), slide->pageLoadTime);

    // An upgrade measures from its reply's moment.
    AnswerStadium(Stadium());
    pages->ReloadPage();
    world.Advance(1);
    // Fetched again, since the earlier pointer belongs to the slide from before the reload.
    slide = ShownSlide<ClubStadium_Slide>();
    // The long wait tells the two starting points apart: measured from the load, a 20 second build
    // would already be over.
    world.Advance(50);
    Upgrade(slide, "seats");
    EXPECT_NEAR(slide->countdownObj->seconds, 20, 1);
    world.Advance(5);
    // Pressing the row again recomputes the countdown, so this also shows that the upgrade's
    // moment was kept for that row.
    slide->scroller->PressRow(IndexOf(slide, "seats"));
    EXPECT_NEAR(slide->countdownObj->seconds, 15, 1);
}

TEST_F(ClubStadiumTest, ABuildingRowIsSelectedAtItsPlaceInAShortList) {
    // Two facilities only: the pitch is the second row, not the seventh.
    AnswerStadium(Stadium({{"pitch", Finished(6, 100)}, {"seats", Upgradeable(3, 1000)}}));
    auto* slide = Open();
    // Index 1 is the row's place in this list. Its place in the fixed order would be index 6,
    // which two rows do not have.
    EXPECT_EQ(slide->scroller->currentSelectionID, 1);
    EXPECT_EQ(slide->currentFacilitySelection, "pitch");
    EXPECT_TRUE(slide->nextStatusBuilding->ActiveSelf());
}

// The limit is strict: a build of exactly 1800 seconds sets no reminder, one of 1801 does. The
// call is static and takes the upgrade reply itself, so no page is opened.
TEST_F(ClubStadiumTest, OnlyBuildsOverHalfAnHourScheduleAReminder) {
    for (std::int64_t seconds : {1800, 1801}) {
        scheduler->scheduled.clear();
        ClubStadium_Slide::CheckAndScheduleLocalPush(UpgradeReply(seconds));
        if (seconds == 1800) {
            EXPECT_TRUE(scheduler->scheduled.empty());
            continue;
        }
        ASSERT_EQ(scheduler->scheduled.size(), 1u);
        EXPECT_EQ(scheduler->scheduled[0].body, "Your stadium upgrade is finished. Come and see it!");
        // No time passes in the world between the call and this check, so the delivery lies
        // exactly the build's 1801 seconds ahead.
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(scheduler->scheduled[0].deliveryTime -
                                                                   platform::Clock::Current().LocalNow())
                      .count(),
                  1801);
    }
}

// The request does go out, with the facility's key, but an error reply must change nothing: the
// row keeps its empty status, the button stays and no countdown starts.
TEST_F(ClubStadiumTest, ARefusedUpgradeLeavesCreditsValuesAndRowsAsTheyWere) {
    auto& session = DataManager::Instance();
    session.Credits = 300;
    Answer(kUpgrade, Json{{"data", nullptr}, {"error", "not_enough_credits"}, {"user", {{"credits", 300}}}});
    auto* slide = Open();
    Upgrade(slide, "seats");
    ASSERT_EQ(http->RequestsTo(kUpgrade).size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kUpgrade)[0].request, "facility_name"), "seats");
    EXPECT_FALSE(slide->scroller->buildingInProgress);
    EXPECT_TRUE(slide->btnUpgrade->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slide->scroller->listData[0]->cellStatus, "");
    // The stored build values must stay untouched as well. If they were written before the reply
    // was checked, the next load would celebrate a build that never began.
    EXPECT_FALSE(session.StadiumDataUpgradeInProgress());
    EXPECT_EQ(session.StadiumDataTypeInProgress(), "");
    EXPECT_EQ(session.StadiumDataBoostType1(), "");
    EXPECT_EQ(session.Credits, 300);
    EXPECT_FALSE(slide->countdownHolder->ActiveSelf());
}

// Follows one build from the click to the page after it. The order is: stored values on the reply,
// banner at the end of the countdown, count-up of the boosts, one reload, then a page with no
// banner.
TEST_F(ClubStadiumTest, ABuildEndingOnScreenShowsTheBannerCountsUpAndReloadsAtTheNewLevel) {
    auto& session = DataManager::Instance();
    Answer(kUpgrade, UpgradeReply(5));
    auto* slide = Open();
    Upgrade(slide, "seats");
    EXPECT_TRUE(slide->scroller->buildingInProgress);
    EXPECT_FALSE(slide->btnUpgrade->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slide->scroller->listData[0]->cellStatus, Row::BUILDING);
    EXPECT_TRUE(session.StadiumDataUpgradeInProgress());
    EXPECT_EQ(session.StadiumDataTypeInProgress(), "seats");
    // Types are stored as the text of the same codes the boost slots use, in slot order, with each
    // value beside its type.
    EXPECT_EQ(session.StadiumDataBoostType1(), "2") << "home advantage takes the first slot";
    EXPECT_FLOAT_EQ(session.StadiumDataBoostValue1(), 0.5f);
    EXPECT_EQ(session.StadiumDataBoostType2(), "1");
    EXPECT_FLOAT_EQ(session.StadiumDataBoostValue2(), 1.5f);
    EXPECT_TRUE(scheduler->scheduled.empty());

    world.Advance(5.1);
    ASSERT_TRUE(slide->upgradeDoneBanner->ActiveSelf());
    EXPECT_EQ(Plain(slide->upgradeDoneLabel), "Upgrade completed!");
    EXPECT_FALSE(session.StadiumDataUpgradeInProgress()) << "cleared as the banner shows";
    // Shrink 0.25 s, hold 1.9 s, then the values count up from 0.5 s on, for 0.5 s.
    world.Advance(2.15 + 1.1);
    // The sum of the loaded boost and the facility's gain, 4.5 + 1.5, worked out on the page
    // before the server is asked again.
    EXPECT_EQ(Plain(slide->currMatchRevValue), "+6.00%");
    EXPECT_EQ(Plain(slide->currHomeAdvValue), "+2.50%");
    // The boost slots counted down in two decimals.
    EXPECT_EQ(Plain(slide->boostLabels[0]).rfind("+0.00%", 0), 0u) << Plain(slide->boostLabels[0]);
    EXPECT_FALSE(slide->upgradeDoneBanner->ActiveSelf());
    EXPECT_EQ(session.StadiumDataTypeInProgress(), "0") << "the marker of a reload after a completion";
    EXPECT_EQ(Loads(), 1u);

    // The page reloads 1.5 s after the fade (here 0.8 s after it, so 0.7 s to go).
    AnswerStadium(Stadium(Facilities(), 6.0f));
    // The two waits bracket the reload: 0.5 s leaves it 0.2 s away, and 0.4 s more takes it past
    // its moment.
    world.Advance(0.5);
    EXPECT_EQ(Loads(), 1u);
    world.Advance(0.4);
    EXPECT_EQ(Loads(), 2u);
    // Here the reload clears the stored boosts, unlike after a build that ended while the player
    // was away.
    EXPECT_FLOAT_EQ(session.StadiumDataBoostValue1(), 0);
    EXPECT_EQ(session.StadiumDataBoostType1(), "");
    world.Advance(1);
    auto* reloaded = ShownSlide<ClubStadium_Slide>();
    ASSERT_NE(reloaded, slide);
    EXPECT_EQ(Plain(reloaded->currMatchRevValue), "+6.00%");
    EXPECT_FALSE(reloaded->upgradeDoneBanner->ActiveSelf());
    EXPECT_EQ(session.StadiumDataTypeInProgress(), "") << "the next load resets the marker";
}

// The stored values say that seats was being built, while the reply shows it buyable again, so the
// build ended between visits. The slide first shows the old numbers, then plays the same banner
// and count-up.
TEST_F(ClubStadiumTest, ABuildThatEndedAwayIsCelebratedOnceFromItsPreBuildValues) {
    // Written straight into the settings before Open, as a previous visit would have left them;
    // the load reads them.
    platform::Settings::SetInt("StadiumDataUpgradeInProgress", 1);
    platform::Settings::SetString("StadiumDataTypeInProgress", "seats");
    platform::Settings::SetString("StadiumDataBoostType1", "1");
    platform::Settings::SetFloat("StadiumDataBoostValue1", 1.5f);
    platform::Settings::SetString("StadiumDataBoostType2", "2");
    platform::Settings::SetFloat("StadiumDataBoostValue2", 0);
    AnswerStadium(Stadium(Facilities(), 6.0f));
    auto* slide = Open();
    ASSERT_TRUE(slide->upgradeDoneBanner->ActiveSelf());
    EXPECT_TRUE(slide->showOldData);
    EXPECT_EQ(slide->currentFacilitySelection, "seats");
    // Worked back from the reply: 6.0 now less the stored gain of 1.5.
    EXPECT_EQ(Plain(slide->currMatchRevValue), "+4.50%") << "the value before the build";
    EXPECT_EQ(Plain(slide->currHomeAdvValue), "+2.00%") << "a second stored boost of 0 is not shown";
    EXPECT_FALSE(slide->countdownHolder->ActiveSelf());
    EXPECT_FALSE(DataManager::Instance().StadiumDataUpgradeInProgress());
    // The banner came with the load, about 1 s ago: the count-up ends 3.15 s after it, the reload 1 s
    // after its fade (3.45 s).
    world.Advance(2.3);
    EXPECT_EQ(Plain(slide->currMatchRevValue), "+6.00%") << "counted up to the current value";
    EXPECT_EQ(Loads(), 1u);
    // One reload; the stored boosts stay for the next upgrade to overwrite.
    world.Advance(1);
    EXPECT_EQ(Loads(), 2u);
    EXPECT_FLOAT_EQ(DataManager::Instance().StadiumDataBoostValue1(), 1.5f);
    // Far longer than a whole celebration, to show that the reload does not start another one and
    // so reload in a circle.
    world.Advance(10);
    EXPECT_EQ(Loads(), 2u);
    EXPECT_FALSE(ShownSlide<ClubStadium_Slide>()->upgradeDoneBanner->ActiveSelf());
}

// Stored values live on the device and can hold anything. A boost that cannot be used is left out,
// so it never reaches the subtraction that yields the old numbers, while the celebration itself
// still goes ahead.
TEST_F(ClubStadiumTest, EditedStoredBoostsAreSkipped) {
    struct Case {
        std::string type;
        float value;
    };
    // An unknown code, a text that is no number, and two values that are not finite. NaN compares
    // false with everything, so a simple upper limit would not stop it.
    const Case cases[] = {{"7", 1.5f},
                          {"x", 1.5f},
                          {"1", std::numeric_limits<float>::infinity()},
                          {"1", std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto& session = DataManager::Instance();
        session.SetStadiumDataTypeInProgress("seats");
        session.SetStadiumDataBoostType1(c.type);
        session.SetStadiumDataBoostValue1(c.value);
        // The slide sits alone on an inactive object, with no page and no reply, so the session
        // values set above are the input that matters.
        auto* object = SceneObject::Create("stadium");
        object->SetActive(false);
        auto* slide = object->AddComponent<ClubStadium_Slide>();
        slide->GenerateTempStadiumData();
        EXPECT_TRUE(slide->showOldData);
        EXPECT_FALSE(slide->tempData->showBoostMatchRev);
        EXPECT_FLOAT_EQ(slide->tempData->boostPercentageMatchRev, 0);
        object->Destroy();
    }
}

// The tutorial buys through its own endpoint, keeps no build values and ends with the president's
// words on the same slide. The steps must run in this order: staff text, arrow, row tap, upgrade,
// banner.
TEST_F(ClubStadiumTest, TheTutorialUpgradeGoesToItsTwinAndEndsWithThePresidentInsteadOfAReload) {
    // Set before Open, because the slide takes its tutorial mode as it opens.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED;
    // One second over the half hour, the shortest build that also schedules a reminder.
    Answer(kTutorialUpgrade, UpgradeReply(1801));
    auto& session = DataManager::Instance();
    auto* slide = Open();
    EXPECT_TRUE(slide->isInTutorialMode);
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    auto* feedback = FeedbackModal::Instance();
    EXPECT_TRUE(feedback->ModalIsVisible());
    // Compares just the 24 fixed characters at the start; the rest of the sentence is left open.
    EXPECT_EQ(Plain(feedback->labelStaffText).substr(0, 24), "Welcome to our stadium, ");
    EXPECT_EQ(slide->effect.Get(), nullptr) << "no arrow under the staff's word";
    world.Advance(2); // its button comes with the word
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    // The arrow rests on the first row's name, seats, wherever the list puts it; the row's tap takes it.
    auto* seats = slide->scroller->listData.at(0)->ownCellView.Get();
    ASSERT_NE(seats, nullptr);
    EXPECT_EQ(seats->cellData->type, "seats");
    EXPECT_TRUE(testing_effects::AimsAt(slide->effect.Get(), &seats->type->GetSceneObject()));
    Click(seats->btnClickBehaviour);
    world.Step();
    EXPECT_EQ(slide->effect.Get(), nullptr);
    Upgrade(slide, "seats");
    EXPECT_TRUE(http->RequestsTo(kUpgrade).empty());
    ASSERT_EQ(http->RequestsTo(kTutorialUpgrade).size(), 1u);
    // Kept in a local so that the reference taken from it on the next line stays valid.
    const auto requests = http->RequestsTo(kTutorialUpgrade);
    const auto& request = requests[0].request;
    EXPECT_EQ(FakeHttpClient::Field(request, "tut_version"), "2");
    EXPECT_EQ(FakeHttpClient::Field(request, "facility_name"), "seats");
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED));
    EXPECT_FALSE(session.StadiumDataUpgradeInProgress()) << "no device values in the tutorial";
    EXPECT_EQ(session.StadiumDataTypeInProgress(), "");
    EXPECT_EQ(scheduler->scheduled.size(), 1u) << "the reminder is set in the tutorial too";

    // Half an hour of build at three frames a second (a frame counts a third of a second at most).
    world.Engine().SetTargetFrameRate(3);
    world.Advance(1802);
    // Back to the finer rate before the banner, whose phases last fractions of a second.
    world.Engine().SetTargetFrameRate(30);
    world.Step();
    EXPECT_EQ(slide->scroller->listData[0]->cellStatus, Row::TUTORIAL);
    world.Advance(2.15 + 1.2);
    EXPECT_FALSE(TopBar::BlockMainMenuOpen);
    EXPECT_NE(Plain(feedback->labelStaffText).find("stadium upgrade is done"), std::string::npos);
    // The ordinary path reloads within 2 s of the banner's fade, so 5 s is enough to see that none
    // comes.
    world.Advance(5);
    EXPECT_EQ(Loads(), 1u) << "no reload in the tutorial";
    EXPECT_EQ(ShownSlide<ClubStadium_Slide>(), slide);
}

// The modal takes its name and picture from the slide that opened it.
TEST_F(ClubStadiumTest, TheCurrentStadiumPictureOpensTheStadiumModal) {
    auto* slide = Open();
    Click(slide->stadiumImgBtn);
    world.Advance(1.5);
    auto* modal = dynamic_cast<ClubStadium_Modal*>(ModalManager::Instance()->CurrentModal());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->header->GetText(), "Large stadium");
    EXPECT_EQ(modal->stadiumImage->GetSprite(), slide->currStadiumImg->GetSprite());
    // By now the opening animation must have brought the picture to its full size.
    EXPECT_FLOAT_EQ(modal->stadiumImageObj->GetTransform().LocalScale().x, 1);
    Click(modal->button);
    world.Advance(1);
    EXPECT_FALSE(ModalManager::Instance()->ModalIsVisible());
}

} // namespace
} // namespace Quorvela::testing_overlays
