/*
 * Tests the rating prompt through simulated app starts, forced displays and button clicks,
 * checking what it shows, stores and opens. Each test works on one panel below a fresh canvas,
 * with a fake link opener and a clock that stands at 2026-01-01 until a test advances it. Settings
 * carries the resume date, counters and answers from one simulated start to the next, while the
 * panel and its thresholds are made anew. Init has to come before Run wherever the day counts
 * matter, since that is where a start is counted.
 */
#include "client/rating/AppRating.h"
#include "client/rating/AppRatingLanguage.h"

#include "platform/engine/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/SceneQueries.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Settings;
using testing_support::Click;
using testing_support::Find;
using testing_support::TextOf;

namespace {

// One day in seconds (86,400), the unit in which NextRun advances the clock.
constexpr double kDay = 24 * 60 * 60;

class AppRatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = platform::SceneObject::Create("Canvas");
        platform::UrlOpener::Install(opener);
        AppRating::ApplicationIdentifier = [] { return std::string("com.example.app"); };
    }
    // The identifier hook is static, so without this reset it would stay set after the test that
    // installed it.
    void TearDown() override { AppRating::ApplicationIdentifier = nullptr; }

    // Does not call Init, so a test can set fields first or take no count at all. The store
    // matters only when this call builds the panel; while one exists, Create returns it unchanged.
    AppRating* Prompt(AppRating::AndroidStore store = AppRating::AndroidStore::GOOGLEPLAY) {
        auto* prompt = AppRating::Create(canvas, store);
        EXPECT_NE(prompt, nullptr);
        return prompt;
    }
    // A later start of the app: the prompt of the earlier run is gone.
    AppRating* NextRun(double days) {
        // Prompt() here only fetches the current panel, or builds one if there is none. It has to
        // go because Create would otherwise hand the same panel back, with the earlier run's
        // thresholds and counts. No Init runs on it, so this adds no resume.
        Prompt()->GetSceneObject().Destroy();
        world.Step();
        // The clock moves before Init, which compares today's date with the stored one: 0 days is
        // a second start on the same day, 1 continues a row, 2 skips a day.
        world.Clock().Advance(days * kDay);
        auto* prompt = Prompt();
        prompt->Init();
        return prompt;
    }
    // Needs a panel to exist, as the result of Find is used unchecked. A hidden panel is still
    // found.
    bool Visible() const { return Find("Canvas/AppRatingPrefab")->ActiveSelf(); }

    testing_support::TestWorld world;
    platform::SceneObject* canvas = nullptr;
    std::shared_ptr<platform::FakeUrlOpener> opener = std::make_shared<platform::FakeUrlOpener>();
};

TEST_F(AppRatingTest, CreateBuildsOnePanelWithItsNamedParts) {
    auto* prompt = Prompt();
    EXPECT_EQ(Prompt(AppRating::AndroidStore::AMAZON), prompt) << "later calls change nothing";
    EXPECT_EQ(prompt->androidStore, AppRating::AndroidStore::GOOGLEPLAY);
    EXPECT_EQ(prompt->GetSceneObject().Parent(), canvas);
    EXPECT_FALSE(Visible());
    for (const char* part :
         {"headerText", "mainText", "rateBtn/rateBtnLabel", "laterBtn/laterBtnLabel", "noBtn/noBtnLabel"})
        EXPECT_TRUE(prompt->GetSceneObject().Find(part)) << part;
    EXPECT_FALSE(Find("Canvas/AppRatingPrefab/noBtn")->ActiveSelf()) << "the no-thanks button is hidden";
    EXPECT_TRUE(prompt->IsAvailableOnPlatform());
}

TEST_F(AppRatingTest, ResumesAreCountedOncePerDay) {
    auto* prompt = Prompt();
    prompt->Init();
    EXPECT_EQ(prompt->InARowCount(), 1);
    EXPECT_EQ(prompt->TotalCount(), 1);
    EXPECT_EQ(Settings::GetString(AppRating::KEY_RESUME_DATE), "2026-01-01");
    EXPECT_FALSE(Settings::HasKey(AppRating::KEY_RESUME_COUNT));

    // A second start on 2026-01-01 is not counted, and this run's counts read 0 rather than the
    // day's earlier 1.
    prompt = NextRun(0);
    EXPECT_EQ(prompt->InARowCount(), 0);
    EXPECT_EQ(prompt->TotalCount(), 0);

    // The total reaches 2 although the first day stored no KEY_RESUME_COUNT, so that day is still
    // included.
    prompt = NextRun(1);
    EXPECT_EQ(prompt->InARowCount(), 2);
    EXPECT_EQ(prompt->TotalCount(), 2);
    EXPECT_EQ(Settings::GetString(AppRating::KEY_RESUME_DATE), "2026-01-02");

    // From 2026-01-02 to 2026-01-04: the row drops to 1, while the total goes on from 2 to 3.
    prompt = NextRun(2);
    EXPECT_EQ(prompt->InARowCount(), 1) << "a skipped day starts the row again";
    EXPECT_EQ(prompt->TotalCount(), 3);
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_RESUME_IN_A_ROW_COUNT), 1);
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_RESUME_COUNT), 3);
}

TEST_F(AppRatingTest, ThresholdsDecideAndShowingResetsTheCounters) {
    auto* prompt = Prompt();
    prompt->dailyResumesInARow = 2;
    prompt->dailyResumes = 2;
    prompt->Init();
    EXPECT_FALSE(prompt->Run("Quorvela", "en-GB"));
    EXPECT_FALSE(Visible());

    // Thresholds belong to the panel and not to Settings, so they are set again after each
    // NextRun. On this second day both counts are 2 and meet them.
    prompt = NextRun(1);
    prompt->dailyResumesInARow = 2;
    prompt->dailyResumes = 2;
    EXPECT_TRUE(prompt->Run("Quorvela", "en-GB"));
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_WAS_SHOWN), 1);
    // The default of 9 tells a stored 0 from a missing key, which would read as 9.
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_RESUME_COUNT, 9), 0);
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_RESUME_IN_A_ROW_COUNT, 9), 0);
    ASSERT_TRUE(Click("Canvas/AppRatingPrefab/laterBtn"));

    // Once shown, only the total counts: two more days are needed.
    prompt = NextRun(1);
    // A row threshold of 1 would be met by this one counted day; Run still refuses, because the
    // total is 1 of the 2 needed.
    prompt->dailyResumesInARow = 1;
    prompt->dailyResumes = 2;
    EXPECT_EQ(prompt->TotalCount(), 1);
    EXPECT_FALSE(prompt->Run("Quorvela", "en-GB"));
    prompt = NextRun(1);
    prompt->dailyResumes = 2;
    EXPECT_TRUE(prompt->Run("Quorvela", "en-GB"));
}

TEST_F(AppRatingTest, SwitchedOffThresholdsNeverShowButForceRunDoes) {
    // The stored date is the day before the clock's, so Init continues a long row. Run refuses
    // even so, as this test leaves both thresholds at their defaults.
    Settings::SetString(AppRating::KEY_RESUME_DATE, "2025-12-31");
    Settings::SetInt(AppRating::KEY_RESUME_IN_A_ROW_COUNT, 50);
    auto* prompt = Prompt();
    prompt->Init();
    EXPECT_FALSE(prompt->Run("Quorvela", "en-GB"));
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(prompt->ForceRun("", "en-GB"));
    EXPECT_TRUE(Visible());
    EXPECT_EQ(prompt->AppName(), "Quorvela");
    EXPECT_EQ(TextOf("Canvas/AppRatingPrefab/headerText"), "Rate Quorvela");
}

TEST_F(AppRatingTest, AnUnknownLanguageShowsTheEnglishTexts) {
    auto* prompt = Prompt();
    prompt->ForceRun("Robo League", "en-US");
    EXPECT_EQ(TextOf("Canvas/AppRatingPrefab/headerText"), "Rate Robo League");
    EXPECT_EQ(
        TextOf("Canvas/AppRatingPrefab/mainText"),
        "If you enjoy using Robo League, would you mind taking a moment to rate it? It won\u2019t take more "
        "than a minute. Thanks for your support!");
    EXPECT_EQ(TextOf("Canvas/AppRatingPrefab/rateBtn/rateBtnLabel"), "Rate It Now");
    EXPECT_EQ(TextOf("Canvas/AppRatingPrefab/laterBtn/laterBtnLabel"), "Remind Me Later");
    EXPECT_EQ(TextOf("Canvas/AppRatingPrefab/noBtn/noBtnLabel"), "No, Thanks");

    // The prompt is still open from the first call, so this also checks that a second ForceRun
    // replaces the texts already shown.
    prompt->ForceRun("Robo League", "de-DE");
    EXPECT_EQ(TextOf("Canvas/AppRatingPrefab/headerText"), "Bewerte Robo League");
}

TEST_F(AppRatingTest, EveryLanguageRowHasAllTextsAndTheAppName) {
    const auto& locales = AppRatingLanguage::Locales();
    // Adding or removing a language means changing this count, and the first or last code below if
    // the row lands at either end.
    ASSERT_EQ(locales.size(), 28u);
    EXPECT_EQ(locales.front().language, "ar-QA");
    EXPECT_EQ(locales.back().language, "zh-HA");
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale.language);
        // The app name takes the place of "%@", so a title or message without it would show no
        // name.
        EXPECT_NE(locale.title.find("%@"), std::string::npos);
        EXPECT_NE(locale.message.find("%@"), std::string::npos);
        EXPECT_FALSE(locale.cancelLabel.empty());
        EXPECT_FALSE(locale.laterLabel.empty());
        EXPECT_FALSE(locale.rateLabel.empty());
    }
}

TEST_F(AppRatingTest, RateNowOpensTheStorePageOnceAndNeverAgain) {
    struct Case {
        AppRating::AndroidStore store;
        std::string bundle;
        std::string link;
    };
    const Case cases[] = {
        {AppRating::AndroidStore::GOOGLEPLAY, "", "market://details?id=com.example.app"},
        {AppRating::AndroidStore::NONE, "com.other", "market://details?id=com.other"},
        {AppRating::AndroidStore::AMAZON, "com.other", "amzn://apps/android?p=com.other"},
        {AppRating::AndroidStore::SAMSUNG, "", "samsungapps://ProductDetail/com.example.app"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // All cases share one panel and one Settings store. Without clearing both Settings and the
        // opener's list, the KEY_NEVER_SHOW and link left by one case would affect the checks of
        // the next.
        Settings::DeleteAll();
        opener->opened.clear();
        auto* prompt = Prompt();
        // Set on the field because Prompt(store) would be ignored from the second case on.
        prompt->androidStore = c.store;
        prompt->androidBundle = c.bundle;
        std::vector<AppRating::Response> answers;
        prompt->OnRespond = [&](AppRating::Response r) { answers.push_back(r); };
        prompt->ForceRun("Quorvela", "en-GB");
        ASSERT_TRUE(Click("Canvas/AppRatingPrefab/rateBtn"));
        EXPECT_EQ(answers, std::vector<AppRating::Response>{AppRating::Response::YES});
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.link});
        EXPECT_FALSE(Visible());
        EXPECT_EQ(Settings::GetInt(AppRating::KEY_NEVER_SHOW), 1);
        EXPECT_FALSE(prompt->Run("Quorvela", "en-GB"));
        EXPECT_FALSE(prompt->ForceRunIfNotShown("Quorvela", "en-GB"));
    }
}

TEST_F(AppRatingTest, RateNowWithoutAnyIdentifierOpensNothing) {
    AppRating::ApplicationIdentifier = [] { return std::string(); };
    auto* prompt = Prompt();
    bool yes = false;
    prompt->OnRespond = [&](AppRating::Response r) { yes = r == AppRating::Response::YES; };
    prompt->ForceRun("Quorvela", "en-GB");
    // The answer does not depend on a page opening: YES is reported and KEY_NEVER_SHOW set, though
    // the opener records nothing.
    ASSERT_TRUE(Click("Canvas/AppRatingPrefab/rateBtn"));
    EXPECT_TRUE(yes);
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_NEVER_SHOW), 1);
}

TEST_F(AppRatingTest, LaterAndNoAnswerOnceAndHide) {
    auto* prompt = Prompt();
    std::vector<AppRating::Response> answers;
    prompt->OnRespond = [&](AppRating::Response r) { answers.push_back(r); };
    prompt->ForceRun("Quorvela", "en-GB");
    ASSERT_TRUE(Click("Canvas/AppRatingPrefab/laterBtn"));
    EXPECT_FALSE(Visible());
    // Later leaves the prompt free to return; yes and no both set this key to 1.
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_NEVER_SHOW), 0);
    prompt->ForceRun("Quorvela", "en-GB");
    ASSERT_TRUE(Click("Canvas/AppRatingPrefab/laterBtn"));
    EXPECT_EQ(answers, std::vector<AppRating::Response>{AppRating::Response::LATER})
        << "told once, then cleared";

    // The callback was cleared by the first answer, so it has to be assigned again before the no
    // button can be observed.
    prompt->OnRespond = [&](AppRating::Response r) { answers.push_back(r); };
    prompt->ForceRun("Quorvela", "en-GB");
    // The button is hidden when the panel is built, so the test shows it before clicking.
    Find("Canvas/AppRatingPrefab/noBtn")->SetActive(true);
    ASSERT_TRUE(Click("Canvas/AppRatingPrefab/noBtn"));
    EXPECT_EQ(answers.back(), AppRating::Response::NO);
    EXPECT_EQ(Settings::GetInt(AppRating::KEY_NEVER_SHOW), 1);
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_FALSE(Visible());
}

TEST_F(AppRatingTest, TestOnNextRunPassesTheUsualThresholdsAndResetForgetsEverything) {
    auto* prompt = Prompt();
    prompt->ForceRun("Quorvela", "en-GB");
    Settings::SetInt(AppRating::KEY_NEVER_SHOW, 1);
    prompt->TestOnNextRun();
    EXPECT_FALSE(Settings::HasKey(AppRating::KEY_NEVER_SHOW));
    EXPECT_FALSE(Settings::HasKey(AppRating::KEY_WAS_SHOWN));
    EXPECT_EQ(Settings::GetString(AppRating::KEY_RESUME_DATE), "2025-12-31");
    // TestOnNextRun dated the last resume to the day before, so even a start with no time passed
    // counts as a new day. The counts come to 4 and 10 and just meet the thresholds, which are set
    // only after Init and so cannot have shaped them.
    prompt = NextRun(0);
    prompt->dailyResumesInARow = 4;
    prompt->dailyResumes = 10;
    EXPECT_EQ(prompt->InARowCount(), 4);
    EXPECT_EQ(prompt->TotalCount(), 10);
    EXPECT_TRUE(prompt->Run("Quorvela", "en-GB"));

    prompt->Reset();
    for (const char* key :
         {AppRating::KEY_RESUME_DATE, AppRating::KEY_RESUME_COUNT, AppRating::KEY_RESUME_IN_A_ROW_COUNT,
          AppRating::KEY_WAS_SHOWN, AppRating::KEY_NEVER_SHOW})
        EXPECT_FALSE(Settings::HasKey(key)) << key;
}

} // namespace
