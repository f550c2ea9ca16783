/*
 * Tests how local notifications are built, handed to a scheduler and turned back into a page jump,
 * with a fake scheduler recording what a device would get. On the way out, Schedule turns a type
 * and a delay in seconds into a filled notification. On the way in, JSON intent data passed to
 * ParseIntentData or found by CheckOpenedNotification becomes a page switch when LoginManager says
 * the club is loaded, and otherwise the first page after login. Scheduling and the opening check
 * do nothing until the push wrapper has run InitLocalNotifications, so the place of SetUpScheduler
 * in a test matters.
 */
#include "client/services/LocalNotificationHelper.h"
#include "client/services/Vornic_PushNotifications.h"
#include "platform/engine/Clock.h"
#include "platform/engine/DataFolder.h"
#include "platform/i18n/Localization.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "tests/client/social/SocialTestSupport.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace Quorvela;
using Helper = LocalNotificationHelper;
using Type = LocalNotificationHelper::NotificationType;

namespace {

// Keeps a shared pointer to the installed fake, so a test can steer it through givesNotifications
// and openedBy and read back what was scheduled or removed.
struct LocalNotificationHelperTest : social_test::SocialTest {
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();

    // Installing only makes the fake the current scheduler. Until SetUpScheduler runs, the helper
    // still treats scheduling as unavailable.
    LocalNotificationHelperTest() { platform::LocalNotificationScheduler::Install(scheduler); }

    // The push wrapper sets up the scheduler, as after the first club load of a run.
    void SetUpScheduler() { Vornic_PushNotifications::Instance().InitLocalNotifications(); }

    // Builds the same three-field JSON that a scheduled notification carries. Tests write the page
    // as a plain number, such as 8 for MANAGER_HUB, 9 for CLUB, 14 for CLUB_STADIUM and 84 for
    // RESEARCH_DNA_LAB, so renumbering PageState makes them fail.
    static std::string Intent(int page, const std::string& key = "", const std::string& value = "") {
        return platform::Json{
            {"landingPageState", page}, {"pageOptionsKey", key}, {"pageOptionsValue", value}}
            .dump();
    }
};

// Bodies of the form "text of Push/..." show that the text is looked up by key in the
// localization, while the debug body is fixed text. Only STAFF_READY_TO_HIRE carries a page
// option.
TEST_F(LocalNotificationHelperTest, EachTypeCarriesItsBodyLandingPageOptionAndIcon) {
    struct Row {
        Type type;
        std::string body;
        PageState landing;
        std::string key, value, icon;
    };
    const std::vector<Row> rows = {
        {Type::DEBUG, "This is a debug message. It works!", PageState::MANAGER_HUB, "", "", "icon_vornic"},
        {Type::SPONSOR_EXPIRED, "text of Push/sponsor2", PageState::CLUB, "", "", "icon_vornic"},
        {Type::STADIUM_UPGRADE_DONE, "text of Push/stadium_upgraded", PageState::CLUB_STADIUM, "", "",
         "icon_vornic"},
        {Type::STAFF_READY_TO_HIRE, "text of Push/hire_staff", PageState::CLUB, "club_slide", "Staff",
         "icon_vornic"},
        {Type::DAY_2_GIFT_READY, "text of Push/reward_coolreward", PageState::MANAGER_HUB, "", "",
         "icon_gift"},
        {Type::DAY_3_GIFT_READY, "text of Push/reward_loginclaim", PageState::MANAGER_HUB, "", "",
         "icon_gift"},
        {Type::DAY_4_GIFT_READY, "text of Push/reward_epicdna", PageState::MANAGER_HUB, "", "", "icon_gift"},
        {Type::MERGING_DONE, "text of Push/dna_lab_results_ready", PageState::RESEARCH_DNA_LAB, "", "",
         "icon_vornic"},
    };
    for (const auto& row : rows) {
        // Adds the type's number to a failure message, since the rows share the same expectations.
        SCOPED_TRACE(static_cast<int>(row.type));
        const auto info = Helper::GetNotificationInfo(row.type);
        EXPECT_EQ(info.Title, "Quorvela");
        EXPECT_EQ(info.Description, row.body);
        EXPECT_EQ(info.IntentData.landingPageState, static_cast<int>(row.landing));
        EXPECT_EQ(info.IntentData.pageOptionsKey, row.key);
        EXPECT_EQ(info.IntentData.pageOptionsValue, row.value);
        EXPECT_EQ(Helper::GetSmallIcon(row.type), row.icon);
    }
    // Training stays out of the table because its body differs from call to call; the next test
    // covers the body.
    const auto training = Helper::GetNotificationInfo(Type::TRAINING_READY);
    EXPECT_EQ(training.IntentData.landingPageState, static_cast<int>(PageState::TRAINING_REDIRECT));
    EXPECT_EQ(Helper::GetSmallIcon(Type::TRAINING_READY), "icon_vornic");
}

TEST_F(LocalNotificationHelperTest, TrainingBodiesAreDrawnFromTheFiveTerms) {
    std::set<std::string> bodies;
    // If the five texts are drawn evenly, the chance that a given one is missing after 200 draws
    // is 0.8 to the power of 200, about 4e-20. Comparing whole sets also catches a text outside
    // the five, such as training1 or training4.
    for (int i = 0; i < 200; ++i)
        bodies.insert(Helper::GetNotificationInfo(Type::TRAINING_READY).Description);
    EXPECT_EQ(bodies, (std::set<std::string>{"text of Push/training2", "text of Push/training3",
                                             "text of Push/training5", "text of Push/training6",
                                             "text of Push/training7"}));
}

TEST_F(LocalNotificationHelperTest, BodiesFollowTheLanguageAtSchedulingButTheTitleNever) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the language switch needs it.
    std::ofstream(ResourcesFolder() / "i18n" / "German.json")
        << platform::Json{{"Push/sponsor2", "Der Sponsorvertrag ist abgelaufen."}}.dump();
    ASSERT_TRUE(platform::Localization::Instance().SetCurrentLanguage("German"));
    SetUpScheduler();
    // The body is stored in the notification as finished text, so the language in force at this
    // call decides it, not the one in force at delivery a day later.
    Helper::Schedule(Type::SPONSOR_EXPIRED, 86400);
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    EXPECT_EQ(scheduler->scheduled[0].title, "Quorvela");
    EXPECT_EQ(scheduler->scheduled[0].body, "Der Sponsorvertrag ist abgelaufen.");
}

// The colour depends on the game alone and not on the notification type. Schedule uses the
// QUORVELA value, as the test that fills a notification shows.
TEST_F(LocalNotificationHelperTest, AccentColourFollowsTheGame) {
    EXPECT_EQ(Helper::GetAndroidNotificationAccentColor(Config::GAMES::QUORVELA),
              (platform::Color{0, 1, 1, 1}));
    EXPECT_EQ(Helper::GetAndroidNotificationAccentColor(Config::GAMES::NESTRUM),
              (platform::Color{1, 0, 1, 1}));
    EXPECT_EQ(Helper::GetAndroidNotificationAccentColor(Config::GAMES::PELLAR),
              (platform::Color{0, 1, 0, 1}));
}

// An installed scheduler is not enough. Without the set-up the request is dropped without an
// error, and the fake sees nothing.
TEST_F(LocalNotificationHelperTest, SchedulingBeforeTheSchedulerIsSetUpDoesNothing) {
    Helper::Schedule(Type::SPONSOR_EXPIRED, 600);
    EXPECT_TRUE(scheduler->scheduled.empty());
}

TEST_F(LocalNotificationHelperTest, ScheduleFillsTheNotificationAndNeverDeduplicates) {
    SetUpScheduler();
    // The exact comparison of delivery times below needs a clock that stands still between this
    // reading and the Schedule calls.
    const auto now = platform::Clock::Current().UtcNow();
    Helper::Schedule(Type::STAFF_READY_TO_HIRE, 3600);
    // The same type and delay again gives a second entry, so a caller that wants a single
    // notification has to see to that itself.
    Helper::Schedule(Type::STAFF_READY_TO_HIRE, 3600);
    ASSERT_EQ(scheduler->scheduled.size(), 2u);
    const auto& n = scheduler->scheduled[0];
    EXPECT_EQ(n.title, "Quorvela");
    EXPECT_EQ(n.body, "text of Push/hire_staff");
    EXPECT_EQ(n.smallIcon, "icon_vornic");
    EXPECT_EQ(n.accentColor, (platform::Color{0, 1, 1, 1}));
    EXPECT_EQ(n.deliveryTime, now + std::chrono::seconds(3600));
    // Parsing before comparing keeps the check independent of field order and spacing in the text.
    EXPECT_EQ(platform::Json::parse(n.intentData),
              (platform::Json{
                  {"landingPageState", 9}, {"pageOptionsKey", "club_slide"}, {"pageOptionsValue", "Staff"}}));
}

TEST_F(LocalNotificationHelperTest, ADeviceThatGivesNoNotificationSchedulesNothing) {
    SetUpScheduler();
    // The helper has to cope with getting no notification to fill, and must then hand nothing to
    // the scheduler.
    scheduler->givesNotifications = false;
    Helper::Schedule(Type::DEBUG, 10);
    EXPECT_TRUE(scheduler->scheduled.empty());
}

TEST_F(LocalNotificationHelperTest, AServerDelayBeyondTheClockIsBoundedInsteadOfOverflowing) {
    SetUpScheduler();
    // Adding this many seconds to the current time would overflow signed arithmetic, so the delay
    // must be capped before the sum. The test asks only that delivery lies in the future and
    // leaves the size of the cap open.
    Helper::Schedule(Type::MERGING_DONE, std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    EXPECT_GT(scheduler->scheduled[0].deliveryTime, platform::Clock::Current().UtcNow());
}

// With the club loaded the jump happens at once and FirstPageAfterLogin stays EMPTY, so a later
// login does not open the page again.
TEST_F(LocalNotificationHelperTest, IntentDataLandsOnItsPageOnceTheClubIsLoaded) {
    LoginManager::Instance().IsClubLoaded = true;
    Helper::ParseIntentData(Intent(9, "club_slide", "Staff"));
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::CLUB);
    EXPECT_TRUE(screens->switches[0].OptsAre({{"club_slide", "Staff"}}));
    EXPECT_TRUE(screens->switches[0].addHistory);
    EXPECT_EQ(screens->switches[0].startAtSlide, 0);
    EXPECT_EQ(FirstPageAfterLogin(), PageState::EMPTY);
}

TEST_F(LocalNotificationHelperTest, BeforeTheClubIsLoadedIntentDataBecomesTheFirstPageAfterLogin) {
    Helper::ParseIntentData(Intent(14));
    EXPECT_EQ(FirstPageAfterLogin(), PageState::CLUB_STADIUM);
    // Empty key and value give no option at all, not an entry made of two empty texts.
    EXPECT_TRUE(FirstPageOptionsAfterLogin().empty());
    EXPECT_TRUE(screens->switches.empty());
}

// Half an option is dropped, but the page jump itself still takes place, hence two switches
// without options.
TEST_F(LocalNotificationHelperTest, AnOptionNeedsBothKeyAndValue) {
    LoginManager::Instance().IsClubLoaded = true;
    Helper::ParseIntentData(Intent(9, "club_slide", ""));
    Helper::ParseIntentData(Intent(9, "", "Staff"));
    ASSERT_EQ(screens->switches.size(), 2u);
    EXPECT_TRUE(screens->switches[0].OptsAre({}));
    EXPECT_TRUE(screens->switches[1].OptsAre({}));
}

TEST_F(LocalNotificationHelperTest, NoPageOrUnreadableIntentDataDoesNothing) {
    // With the club loaded, a text that was accepted by mistake would show up as a switch. The
    // texts cover page 0, a missing page, broken JSON, a page given as text, a numeric option key,
    // an array in place of an object, and 99999999999, which is beyond a 32-bit int. A bad option
    // key refuses the whole text, not just the option.
    LoginManager::Instance().IsClubLoaded = true;
    for (const std::string& text :
         {Intent(0, "club_slide", "Staff"), std::string(R"({"pageOptionsKey":"a"})"), std::string("not json"),
          std::string(R"({"landingPageState":"9"})"),
          std::string(R"({"landingPageState":9,"pageOptionsKey":7})"), std::string(R"([9])"),
          std::string(R"({"landingPageState":99999999999})")}) {
        SCOPED_TRACE(text);
        Helper::ParseIntentData(text);
    }
    EXPECT_TRUE(screens->switches.empty());
    EXPECT_EQ(FirstPageAfterLogin(), PageState::EMPTY);
}

TEST_F(LocalNotificationHelperTest, TheOpeningNotificationIsHandledOncePerRun) {
    scheduler->openedBy = platform::NotificationIntent{41, Intent(84)};
    Helper::CheckOpenedNotification(); // the scheduler is not set up yet
    EXPECT_EQ(FirstPageAfterLogin(), PageState::EMPTY);

    SetUpScheduler();
    Helper::CheckOpenedNotification();
    EXPECT_EQ(FirstPageAfterLogin(), PageState::RESEARCH_DNA_LAB);
    // Cleared by hand so that handling the same notification a second time would be visible.
    AppManager::Instance().FirstPageAfterLogin = PageState::EMPTY;
    Helper::CheckOpenedNotification(); // back in the foreground, same notification
    EXPECT_EQ(FirstPageAfterLogin(), PageState::EMPTY);
    // Handling a notification also removes it from the scheduler by id, and 41 appears once
    // although several checks ran.
    EXPECT_EQ(scheduler->removed, (std::vector<std::int64_t>{41}));

    LoginManager::Instance().IsClubLoaded = true;
    // A different notification is still handled in the same run; only the repeat of 41 was
    // ignored.
    scheduler->openedBy = platform::NotificationIntent{42, Intent(8)};
    Helper::CheckOpenedNotification();
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::MANAGER_HUB);
}

TEST_F(LocalNotificationHelperTest, TheLocalSchedulerWritesNotificationsToTheDataFolderAndOpensAsTapped) {
    // With nullptr installed, the local scheduler takes over, which writes to a file in the data
    // folder in place of a device.
    platform::LocalNotificationScheduler::Install(nullptr);
    std::string error;
    ASSERT_TRUE(Helper::OpenFromCommandLine(Intent(9, "club_slide", "Staff"), error)) << error;
    SetUpScheduler();
    Helper::CheckOpenedNotification();
    EXPECT_EQ(FirstPageAfterLogin(), PageState::CLUB);
    EXPECT_EQ(FirstPageOptionsAfterLogin(), (PageOptionEntries{{"club_slide", "Staff"}}));

    Helper::Schedule(Type::DAY_2_GIFT_READY, 60);
    Helper::Schedule(Type::DEBUG, 10);
    const auto text = platform::DataFolder::ReadText(platform::LocalLocalNotificationScheduler::FILE_NAME);
    ASSERT_TRUE(text);
    std::vector<platform::Json> lines;
    std::size_t start = 0;
    // Each notification is one JSON object ended by a newline. For two lines of three characters
    // each, newline included, start moves 0, 3, 6 and the search from 6 ends the loop.
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(platform::Json::parse(text->substr(start, end - start)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["smallIcon"], "icon_gift");
    EXPECT_EQ(lines[1]["body"], "This is a debug message. It works!");
    // The intent data is JSON text stored inside a JSON field, so it needs a second parse.
    EXPECT_EQ(platform::Json::parse(lines[1]["intentData"].get<std::string>())["landingPageState"], 8);
}

TEST_F(LocalNotificationHelperTest, TheCommandLineRefusesIntentDataThatOpensNothing) {
    platform::LocalNotificationScheduler::Install(nullptr);
    for (const std::string text :
         {"", "not json", "[9]", R"({"landingPageState":"9"})",
          R"({"landingPageState":9,"pageOptionsKey":1})", R"({"pageOptionsKey":"a"})",
          R"({"landingPageState":0})", R"({"landingPageState":1e30})"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Helper::OpenFromCommandLine(text, error));
        EXPECT_FALSE(error.empty());
    }
    // A refused text must leave nothing behind, so neither the set-up nor the check may find an
    // opening notification.
    SetUpScheduler();
    Helper::CheckOpenedNotification();
    EXPECT_EQ(FirstPageAfterLogin(), PageState::EMPTY);
    EXPECT_TRUE(screens->switches.empty());
}

TEST_F(LocalNotificationHelperTest, TheCommandLineNeedsTheLocalScheduler) {
    // The fixture's fake stands for a device scheduler, which knows its own opening notification.
    std::string error;
    EXPECT_FALSE(Helper::OpenFromCommandLine(Intent(8), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(scheduler->openedBy);
}

TEST_F(LocalNotificationHelperTest, AFailingPageJumpStaysInsideTheHelper) {
    // A page-change listener that throws stands for any failure during the jump; the helper has to
    // catch and log it.
    const auto handle =
        PageManager::OnPageChange().Add([] { throw std::runtime_error("page registry broken"); });
    LoginManager::Instance().IsClubLoaded = true;
    EXPECT_NO_THROW(Helper::ParseIntentData(Intent(9)));
    EXPECT_TRUE(world.Logged("page registry broken"));
    // The event is reached through a static function, so a listener left in place could throw in
    // later tests.
    PageManager::OnPageChange().Remove(handle);
}

} // namespace

TEST_F(LocalNotificationHelperTest, ThePushWrapperLooksAtTheOpeningNotificationAtSetUpAndOnEveryReturn) {
    scheduler->openedBy = platform::NotificationIntent{51, Intent(84)};
    SetUpScheduler();
    EXPECT_EQ(FirstPageAfterLogin(), PageState::RESEARCH_DNA_LAB) << "looked at when the scheduler starts";

    LoginManager::Instance().IsClubLoaded = true;
    // A new id is needed here, because 51 was handled during set-up and would be ignored.
    scheduler->openedBy = platform::NotificationIntent{52, Intent(8)};
    platform::Component& wrapper = Vornic_PushNotifications::Instance();
    wrapper.RunApplicationFocus(false);
    EXPECT_TRUE(screens->switches.empty()) << "losing the focus looks at nothing";
    wrapper.RunApplicationFocus(true);
    ASSERT_EQ(screens->switches.size(), 1u);
    EXPECT_EQ(screens->switches[0].state, PageState::MANAGER_HUB);
}
