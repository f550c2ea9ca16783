/*
 * Drives the loading and connecting pages by hand, with no start-up sequence behind them. A test
 * builds a page from its template through SlideOf, calls the slide's handlers and moves the
 * simulated clock, then reads the slide's widgets, the stored settings and the requests sent to
 * public/connect. The connecting tests enter one path at different points: a token is loaded or
 * made and saved, then used for a login once the minimum time of 500 ms has passed.
 */
#include "tests/client/startup/StartupTestSupport.h"
#include "tests/support/StartTemplates.h"

#include "client/pages/Connecting_Page.h"
#include "client/pages/Loading_Page.h"
#include "client/pages/StartupHooks.h"
#include "client/startup/AppInitializer.h"
#include "client/startup/TokenStores.h"
#include "ui/buttons/CustomButton.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <filesystem>

using namespace Quorvela;
using startup_test::StartupTest;

namespace {

struct StartupPagesTest : StartupTest {
    platform::SceneObject* root = nullptr;
    // The pages are tested on their own, without a page manager.
    StartupPagesTest() : StartupTest(false) {
        testing_support::RegisterStartTemplates();
        StartupHooks::RegisterTemplates();
        platform::StoreService::Install(services);
        root = platform::SceneObject::Create("Holder");
        root->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
    }
    // Takes the component two levels below the page object, on the first child of its first child,
    // so a change to a page's nesting must be matched here. A template that cannot be instantiated
    // gives null.
    template <class T> T* SlideOf(const std::string& page) {
        auto* object = platform::Resources::Instantiate("Pages/" + page, root);
        return object ? object->Child(0)->Child(0)->GetComponent<T>() : nullptr;
    }
    // Counts the login requests of the whole test, not those since the last call, so a second
    // login is expected as 2.
    std::size_t Connects() const { return Sent("public/connect").size(); }
};

TEST_F(StartupPagesTest, LoadingBarFillsInNinths) {
    auto* slide = SlideOf<Loading_Slide>(Loading_Page::TEMPLATE);
    ASSERT_NE(slide, nullptr);
    ASSERT_GT(slide->fillBarMaxLength, 0);
    EXPECT_FALSE(slide->fill->ActiveSelf());
    auto width = [&] { return slide->fill->GetComponent<platform::RectTransform>()->SizeDelta().x; };
    // The callback is fired here in place of start-up's own steps. One event fills a ninth of the
    // bar: with a length of 900 the first call gives 100.
    AppInitializer::OnLoaderUpdate();
    EXPECT_TRUE(slide->fill->ActiveSelf());
    EXPECT_FLOAT_EQ(width(), slide->fillBarMaxLength / 9);
    // Eight more calls make nine and fill the bar; the tenth below must leave it at full length.
    for (int i = 0; i < 8; ++i)
        AppInitializer::OnLoaderUpdate();
    EXPECT_FLOAT_EQ(width(), slide->fillBarMaxLength);
    AppInitializer::OnLoaderUpdate();
    EXPECT_FLOAT_EQ(width(), slide->fillBarMaxLength);
}

TEST_F(StartupPagesTest, TokenReadyEarlyWaitsTheRestOfTheMinimumTime) {
    AnswerConnect(ClubReply());
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    ASSERT_NE(slide, nullptr);
    slide->connectTime = platform::Time::RealTimeSinceStart();
    world.Advance(0.12);
    // The time really passed may differ from 0.12 s, so the later wait is worked out from the
    // measured value.
    const double elapsed = platform::Time::RealTimeSinceStart() - slide->connectTime;
    ASSERT_LT(elapsed, 0.2);
    slide->OnTokenReady();
    // The clock moves in whole frames: stop one frame short of the end of the wait, then pass it.
    world.Advance(0.5 - elapsed - 0.04);
    EXPECT_EQ(Connects(), 0u) << "the rest of the 500 ms is still to wait";
    world.Advance(0.05);
    EXPECT_EQ(Connects(), 1u);
}

TEST_F(StartupPagesTest, ARefusedSessionWaitsItsReloginTimeOnce) {
    AnswerConnect(ClubReply());
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    ASSERT_NE(slide, nullptr);
    // A wait of 4 s outlasts the 0.5 s minimum, so the login is due at 4 s: nothing at 3.9 s, one
    // request at 4.05 s.
    Login().ReloginWaitSeconds = 4;
    slide->connectTime = platform::Time::RealTimeSinceStart();
    slide->OnTokenReady();
    world.Advance(3.9);
    EXPECT_EQ(Connects(), 0u) << "the re-login waits longer than the minimum connect time";
    world.Advance(0.15);
    EXPECT_EQ(Connects(), 1u);
    // The wait is used up by the login it delayed; left at 4, it would hold back the next login
    // too.
    EXPECT_EQ(Login().ReloginWaitSeconds, 0);

    // The next login waits only the minimum time again.
    slide->connectTime = platform::Time::RealTimeSinceStart();
    slide->OnTokenReady();
    world.Advance(0.55);
    EXPECT_EQ(Connects(), 2u);
}

TEST_F(StartupPagesTest, TokenReadyLateConnectsAtOnce) {
    AnswerConnect(ClubReply());
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    slide->connectTime = platform::Time::RealTimeSinceStart();
    world.Advance(0.7);
    // 0.7 s is already past the minimum, so the request goes out within this call, without the
    // clock moving again.
    slide->OnTokenReady();
    EXPECT_EQ(Connects(), 1u);
    // Takes elapsed and minimum time in milliseconds and gives seconds: 500 - 120 = 380 ms is 0.38
    // s, while 700 ms elapsed gives 0 and not -0.2.
    EXPECT_DOUBLE_EQ(Connecting_Slide::RemainingWaitSeconds(120, 500), 0.38);
    EXPECT_DOUBLE_EQ(Connecting_Slide::RemainingWaitSeconds(700, 500), 0.0);
}

TEST_F(StartupPagesTest, NewDeviceGetsAGuidTokenAndLogsInWithIt) {
    Session().ApiToken.clear();
    AnswerConnect(ClubReply());
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    slide->OnShow();
    const std::string token = platform::Settings::GetString("token_store_uuid");
    ASSERT_EQ(token.size(), 36u);
    EXPECT_EQ(platform::Settings::GetString(Connecting_Slide::PLAYERPREF_LOGIN_TOKEN), token);
    world.Advance(0.45);
    EXPECT_EQ(Connects(), 0u);
    world.Advance(0.1);
    ASSERT_EQ(Connects(), 1u);
    EXPECT_NE(Sent("public/connect")[0].address.find("token=" + token), std::string::npos);
    Settle();
    EXPECT_TRUE(Login().IsClubLoaded);

    // A stored token is used again on the next run.
    Login().IsConnected = false;
    // Clearing the flag stands for a new run, while the settings still hold the token saved above.
    slide->OnShow();
    world.Advance(0.6);
    ASSERT_EQ(Connects(), 2u);
    EXPECT_NE(Sent("public/connect")[1].address.find("token=" + token), std::string::npos);
}

// A store that keeps the token elsewhere and confirms its save only when told.
class LateConfirmingStore : public VornicGames::TokenStore {
public:
    // The token handed to SaveToken and not yet confirmed; it is empty before that, so Confirm
    // must come after a save.
    std::string pending;
    void Init() override {}
    void Authenticate(std::function<void(bool)> callback) override { callback(true); }
    std::string GetUserName() override { return {}; }
    std::string GetUserId() override { return {}; }
    // Reports that no token is stored, which leads the page to make a new one.
    void LoadToken() override { Answer(OnPlatformTokenLoaded(), VornicGames::TokenStatus::NO_TOKEN, ""); }
    void SetToken(const std::string& token) override { SetTokenValue(token); }
    // Keeps the token without answering, which leaves the save open until Confirm is called.
    void SaveToken(const std::string& token) override { pending = token; }
    void UnlockAchievement(VornicGames::Achievements) override {}
    void Confirm() { Answer(OnPlatformTokenSaved(), VornicGames::TokenStatus::SUCCESS, pending); }
};

TEST_F(StartupPagesTest, ANewDeviceLogsInOnlyOnceItsStoreConfirmsTheSave) {
    Session().ApiToken.clear();
    AnswerConnect(ClubReply());
    auto owned = std::make_unique<LateConfirmingStore>();
    auto* store = owned.get();
    VornicGames::TokenStores::Instance().UseStore(std::move(owned));
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    slide->OnShow();
    ASSERT_EQ(store->pending.size(), 36u);
    // Two seconds is four times the minimum wait, so the missing login is due to the unconfirmed
    // save and not to the clock.
    world.Advance(2);
    EXPECT_EQ(Connects(), 0u) << "no login with a token the store has not kept";
    EXPECT_TRUE(Session().ApiToken.empty());

    store->Confirm();
    world.Advance(0.1);
    ASSERT_EQ(Connects(), 1u);
    EXPECT_NE(Sent("public/connect")[0].address.find("token=" + store->pending), std::string::npos);
}

TEST_F(StartupPagesTest, ATokenThatCannotBeSavedIsNotUsedAndTheRetrySavesAgain) {
    Session().ApiToken.clear();
    AnswerConnect(ClubReply());
    // A folder where the store writes its temporary file makes every save fail.
    const std::filesystem::path blocker = std::filesystem::path(platform::Settings::File()) += ".tmp";
    // The += above appends to the file name without a separator: a settings file named x gives a
    // folder x.tmp, which takes the name the store needs for a file.
    std::filesystem::create_directories(blocker);
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    slide->OnShow();
    world.Advance(0.6);
    EXPECT_EQ(Connects(), 0u);
    EXPECT_TRUE(world.Logged("the login token could not be saved"));
    EXPECT_TRUE(slide->retryConnect->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slide->errorText->GetText(),
              platform::Localization::Instance().TranslateOrEmpty("Game/Error/Oops"));
    EXPECT_FALSE(slide->errorText->GetText().empty());
    EXPECT_FALSE(platform::Settings::HasKey("token_store_uuid"));
    world.ClearLogs();

    // The folder has to go before the retry, whose save would otherwise fail the same way.
    std::filesystem::remove(blocker);
    slide->OnRetry();
    world.Advance(0.6);
    ASSERT_EQ(Connects(), 1u);
    const std::string token = platform::Settings::GetString("token_store_uuid");
    ASSERT_EQ(token.size(), 36u);
    EXPECT_NE(Sent("public/connect")[0].address.find("token=" + token), std::string::npos);
    // Opening the same file again reads the settings back, so the check does not rest on the value
    // held in memory.
    platform::Settings::Open(platform::Settings::File());
    EXPECT_EQ(platform::Settings::GetString("token_store_uuid"), token) << "the token used is on disk";
}

TEST_F(StartupPagesTest, FailureOffersRetryWhichLogsInAgain) {
    // The HTTP status is still 200; the failure is in the body, with null data and an error code.
    AnswerConnect(platform::Json{{"data", nullptr}, {"error", "server_busy"}});
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    ASSERT_FALSE(slide->retryConnect->GetSceneObject().ActiveSelf());
    slide->OnShow();
    world.Advance(0.6);
    Settle();
    ASSERT_EQ(Connects(), 1u);
    EXPECT_TRUE(slide->retryConnect->GetSceneObject().ActiveSelf());

    AnswerConnect(ClubReply());
    slide->OnRetry();
    EXPECT_FALSE(slide->retryConnect->GetSceneObject().ActiveSelf());
    Settle();
    EXPECT_EQ(Connects(), 2u);
    EXPECT_TRUE(Login().IsClubLoaded);
}

TEST_F(StartupPagesTest, DotsCycle) {
    auto* slide = SlideOf<Connecting_Slide>(Connecting_Page::TEMPLATE);
    AnswerConnect(ClubReply());
    slide->OnShow();
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // The text is read before the clock moves, so the first entry is the state right after
        // OnShow; half a second then brings the next text.
        seen.push_back(slide->dots->GetText());
        world.Advance(0.5);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", ""}));
}

} // namespace
