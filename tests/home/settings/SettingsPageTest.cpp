/*
 * Runs the settings page in a simulated scene against a fake HTTP client and checks what its
 * account and manager slides show, send and open. The fixture fills the shared session and
 * prepares a settings reply. A test then changes the session or a reply, shows the page through
 * Account() or Manager(), and reads the slide it gets back. That order matters, because the slides
 * take their content while the page loads. Session values and some slide flags outlive a single
 * page show, so tests that loop over cases set what they depend on at the start of a pass.
 */
#include "tests/home/HomeServerCalls.h"
#include "tests/ui/modals/OverlayScene.h"

#include "home/settings/GameSettings_Slide.h"
#include "home/settings/PlayerSettings_Slide.h"
#include "home/settings/SettingsChangeClub_Modal.h"
#include "home/settings/SettingsTemplates.h"
#include "home/settings/Settings_Page.h"

#include "client/startup/LoginManager.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/User.h"
#include "session/DataManager.h"

#include "ui/buttons/CustomButton.h"
#include <cstdlib>

#include "tests/support/ScreenPixels.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

// The payload goes under "data" beside a null "error", the envelope that the canned replies in
// these tests share.
Json SettingsReply(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}};
}

// The suffix must have at least five characters with an upper-case ASCII region at positions 3 and
// 4, because both are read unchecked. Adding 32 turns an ASCII capital into its small letter: in
// "en-GB", 'G' (71) becomes 'g' (103) and 'B' (66) becomes 'b' (98).
Json LanguageRow(const char* suffix, const char* name, const char* package) {
    // The country is the suffix's region, in lower case, as the server sends it ("de-DE": "de").
    std::string country{static_cast<char>(suffix[3] + 32), static_cast<char>(suffix[4] + 32)};
    return {{"suffix", suffix},     {"language", name},          {"language_en", name},
            {"suffix_2char", "xx"}, {"language_unity", package}, {"country", country}};
}

// The order counts. German comes first, so languages[0] is the row a test picks as the other
// language, and a fallback that lands on English cannot be mistaken for one that takes the first
// row.
Json Languages() {
    return Json::array(
        {LanguageRow("de-DE", "Deutsch", "German"), LanguageRow("en-GB", "English", "English")});
}

class SettingsPageTest : public OverlayScene, protected HomeServerCalls {
protected:
    // The base scene comes first, since the fake server is attached to the http client it
    // provides. Templates, the two served pages, the session and the settings reply must all be in
    // place before a test shows the page.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        SettingsTemplates::RegisterAll();
        RegisterModalTemplate("SettingsStub_Modal", ModalType::SHOP);
        ServePage(PageState::SETTINGS, Settings_Page::LOAD_PATH, true);
        RegisterPageTemplate("TeamSelectStub", PageState::TEAM_SELECT);
        ServePage(PageState::TEAM_SELECT, "TeamSelectStub", false);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000c0de";
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        club->ManagerCountry = "dk";
        club->SetName("Dev Circuit FC");
        session.SetClub(club);
        session.User()->managerName = "Ada Manager";
        session.SetLanguage("en-GB");
        LoginManager::Instance().IsConnected = true;
        // The price of 50 is the threshold that the club change test probes with 49 and 50
        // credits.
        AnswerPost("user/get-settings", SettingsReply({{"email", "ada@example.test"},
                                                       {"languages", Languages()},
                                                       {"franchise_change_price", 50}}));
    }
    // Templates are registered through static calls, so they do not go away with the fixture
    // object and have to be cleared here, after the scene that used them is down.
    void TearDown() override {
        OverlayScene::TearDown();
        platform::Resources::ClearTemplates();
    }

    void Settle(double seconds = 0.5) { SettleOn(world, seconds); }

    // Shows the page anew, steps the world twice and settles, so that the settings reply has been
    // handled before the slide is looked up. Manager() takes the same path and differs in the
    // slide type it asks for. Callers check the result for null before using it.
    GameSettings_Slide* Account() {
        pages->ShowPage(PageState::SETTINGS, false);
        world.Step(2);
        Settle();
        return ShownSlide<GameSettings_Slide>();
    }
    PlayerSettings_Slide* Manager() {
        pages->ShowPage(PageState::SETTINGS, false);
        world.Step(2);
        Settle();
        return ShownSlide<PlayerSettings_Slide>();
    }
};

// Five rows are the neutral position and the column moves by (5 - rows) * 60: six rows give -60,
// four give 60 and seven give -120. The sizes grow with the rows too. Five rows make the frame 5 *
// 110 + 52 = 602 high and the content 5 * 120 + 106 = 706.
TEST_F(SettingsPageTest, TheColumnSitsAtZeroWithFiveRowsAndMovesSixtyPerRow) {
    auto* slide = Account();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetSlideName(), LocalizeHelper::Get("Users/Account"));
    EXPECT_EQ(slide->versionLabel->GetText(), "v1.0.38");
    EXPECT_FALSE(slide->debugObject->ActiveSelf());
    EXPECT_TRUE(GameSettings_Slide::isConnectedEmail);
    EXPECT_EQ(slide->emailSavedString, "ada@example.test");
    ASSERT_TRUE(slide->currentLanguage);
    EXPECT_EQ(slide->currentLanguage->suffix, "en-GB");
    EXPECT_EQ(slide->languageButton->buttonLabel->GetText(), "English");
    // The layout switches on seven rows.
    struct Case {
        int rowsOn;
        float y;
    };
    for (const Case c : {Case{5, 0}, Case{6, -60}, Case{4, 60}, Case{7, -120}}) {
        // Switches on the first rowsOn rows and switches off the rest, so a pass does not depend
        // on the rows left on by the one before. UpdateLayout then has to be called by hand to
        // take the new count into account.
        for (std::size_t i = 0; i < slide->rowsOfSettings.size(); ++i)
            slide->rowsOfSettings[i]->SetActive(static_cast<int>(i) < c.rowsOn);
        slide->UpdateLayout();
        EXPECT_FLOAT_EQ(slide->contentHolder->GetTransform().LocalPosition().y, c.y) << c.rowsOn;
        EXPECT_EQ(slide->backgroundFrame->SizeDelta(), (platform::Vec2{1220, c.rowsOn * 110.f + 52}))
            << c.rowsOn;
        EXPECT_EQ(slide->contentHolder->SizeDelta(), (platform::Vec2{100, c.rowsOn * 120.f + 106}))
            << c.rowsOn;
    }
    // The fade-in needs time to run; the test for a reply without data waits just as long and
    // still finds alpha 0.
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(slide->fadeParent->Alpha(), 1.f);
}

TEST_F(SettingsPageTest, TheShownLanguageIsTheSessionsThenThePackagesThenEnglish) {
    struct Case {
        const char* session;
        Json languages;
        const char* shown;
    };
    // The middle row carries whatever package language is current at run time, so the second case
    // does not depend on the machine's setting. It stands before en-GB because both rows carry the
    // same package when that language is "English".
    const Json usFirst = Json::array(
        {LanguageRow("de-DE", "Deutsch", "German"),
         LanguageRow("en-US", "English (US)", platform::Localization::Instance().CurrentLanguage().c_str()),
         LanguageRow("en-GB", "English", "English")});
    // The cases walk down the order of preference. "de-DE" matches the session's code directly.
    // "xx-XX" matches no row, so the package decides and gives en-US. In the last case the shorter
    // list is used and English is shown, although German is its first row.
    const Case cases[] = {
        {"de-DE", usFirst, "de-DE"},
        // No row has the session's code: the row of the package's current language comes next.
        {"xx-XX", usFirst, "en-US"},
        {"xx-XX", Languages(), "en-GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.session) + " " + c.shown);
        // Both the session's language and the reply are set before Account(), since the shown
        // language is chosen while the page loads.
        DataManager::Instance().SetLanguage(c.session);
        AnswerPost("user/get-settings",
                   SettingsReply({{"email", "ada@example.test"}, {"languages", c.languages}}));
        auto* slide = Account();
        ASSERT_NE(slide, nullptr);
        ASSERT_TRUE(slide->currentLanguage);
        EXPECT_EQ(slide->currentLanguage->suffix, c.shown);
    }
}

// The data here is an empty object with a null error, so the request itself succeeds. The column
// must stay invisible, yet the loading spinner must still be gone, or the page would stay blocked.
TEST_F(SettingsPageTest, AReplyWithoutDataLeavesTheColumnTransparent) {
    AnswerPost("user/get-settings", SettingsReply(Json::object()));
    auto* slide = Account();
    ASSERT_NE(slide, nullptr);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(slide->fadeParent->Alpha(), 0.f);
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(SettingsPageTest, OnlyAnotherLanguageIsSentAndTheModalClosesEitherWay) {
    auto* slide = Account();
    ASSERT_NE(slide, nullptr);
    // A copy, so that the value passed to OnSelectLanguage stays the same whatever the slide does
    // with its current language.
    const auto english = *slide->currentLanguage;
    Click(slide->languageButton);
    world.Advance(0.5);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::LANGUAGE_SELECT);
    // Picking the language already in use closes the modal without a request. The settling before
    // the check gives a wrongly sent request time to show up.
    slide->OnSelectLanguage(english);
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
    Settle();
    EXPECT_TRUE(Sent("user/set-language").empty());

    // The route is added after the first half, which expects no request at all. The reply has to
    // be there before the second pick, because the session takes over "de-DE" once the change has
    // gone through.
    http->Route(platform::HttpMethod::Post, Path("user/set-language"),
                platform::FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"));
    slide->OnSelectLanguage(slide->languages[0]);
    Settle();
    // The sample tables hold English only.
    world.ExpectLog("no table for the language", platform::LogLevel::Warning);
    // Stops the test unless exactly one request was sent, since the next line indexes the first.
    ASSERT_EQ(Sent("user/set-language").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("user/set-language")[0], "language"), "de-DE");
    EXPECT_EQ(DataManager::Instance().LANGUAGE(), "de-DE");
}

TEST_F(SettingsPageTest, TheSoundButtonTogglesTheMuteAndSaysWhichItIs) {
    auto* slide = Account();
    ASSERT_NE(slide, nullptr);
    // The starting state is read and not assumed, so the test holds whether the sound begins muted
    // or not.
    const bool before = sound->SoundMuted;
    Click(slide->soundButton);
    EXPECT_NE(sound->SoundMuted, before);
    const std::string term = sound->SoundMuted ? "Users/Off" : "Users/On";
    // rfind with position 0 can match only at the start of the string, so the label must begin
    // with the translated term but may go on after it.
    EXPECT_EQ(slide->soundButton->buttonLabel->GetText().rfind(LocalizeHelper::Get(term), 0), 0u);
}

// Hands replies straight to the slide's handler. An id is stored when the reply says success or
// when it brings both clubs to choose from; the chooser opens only for the full pair.
TEST_F(SettingsPageTest, TheGoogleLinksRepliesAreReadAsTheyCome) {
    struct Case {
        const char* name;
        Json data;
        std::string firebaseId;
        bool chooser;
    };
    // The club id is the user id plus 7, which keeps the two apart: user 100001 owns club 100008.
    auto side = [](std::int64_t userId, const char* club) {
        return Json{
            {"user_id", userId},
            {"club", {{"id", userId + 7}, {"name", club}, {"manager_name", "Dev"}, {"franchise_id", 3}}},
            {"user_created", 1700000000},
            {"credits", 250},
            {"players", Json::array()}};
    };
    const Json both = {{"new", side(100001, "New Town")}, {"old", side(100002, "Old Town")}};
    // The edge cases are the incomplete replies. Success without an id stores nothing, one club of
    // the pair opens no chooser, and an id without "success" is ignored, so "fb-99" never reaches
    // the session.
    const std::vector<Case> cases = {
        {"linked", {{"success", true}, {"firebase_id", "fb-77"}}, "fb-77", false},
        {"linked without id", {{"success", true}}, "", false},
        {"other club", {{"success", false}, {"firebase_id", "fb-88"}, {"double_clubs", both}}, "fb-88", true},
        {"half a pair",
         {{"success", false}, {"double_clubs", {{"new", side(100001, "New Town")}}}},
         "",
         false},
        {"no verdict", {{"firebase_id", "fb-99"}}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by all passes. Without this reset "fb-77" from the first case
        // would still be stored when the second one expects no id.
        DataManager::Instance().SetFirebaseId("");
        auto* slide = Account();
        ASSERT_NE(slide, nullptr);
        slide->OnFirebaseConnectedGoogle(SettingsReply(c.data));
        world.Advance(0.5);
        EXPECT_EQ(DataManager::Instance().FIREBASEID(), c.firebaseId);
        // The whole condition is compared with the flag, so a visible modal of some other type
        // counts as no chooser.
        EXPECT_EQ(modals->ModalIsVisible() && ModalManager::CurrentType() == ModalType::SELECT_BETWEEN_CLUBS,
                  c.chooser);
        // The button goes away once the link is settled. "linked" has an id and no chooser, so it
        // is hidden; "other club" also has an id, but the choice is still open, so the button
        // stays.
        EXPECT_EQ(slide->googleButton->GetSceneObject().ActiveSelf(), c.firebaseId.empty() || c.chooser);
        if (!c.firebaseId.empty() && !c.chooser) {
            EXPECT_EQ(slide->labelGoogle->GetText(),
                      LocalizeHelper::Get("Users/Google ID") + ": " + c.firebaseId);
        }
        modals->Hide();
        world.Step(2);
    }
}

TEST_F(SettingsPageTest, TheEmailTermsAndPrivacyButtonsOpenTheirModals) {
    auto* slide = Account();
    ASSERT_NE(slide, nullptr);
    // The pairs form one braced list, so the three buttons must share a single pointer type for
    // this to compile.
    for (auto [button, type] : {std::pair{slide->emailButton, ModalType::SETTINGS_EMAIL},
                                std::pair{slide->termsButton, ModalType::SETTINGS_TERMS},
                                std::pair{slide->privacyPolicyButton, ModalType::SETTINGS_PRIVACY}}) {
        Click(button);
        world.Advance(0.5);
        EXPECT_EQ(ModalManager::CurrentType(), type);
        // Closes the modal and lets the animation run out, so the next click starts from an
        // uncovered slide.
        modals->Hide();
        world.Advance(0.5);
    }
}

TEST_F(SettingsPageTest, TheManagerSlideShowsTheSessionAndTheClubChangeGoesByTheCredits) {
    auto* slide = Manager();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->labelManagerNameActual->GetText(), "Ada Manager");
    EXPECT_EQ(slide->labelClubActual->GetText(), "Dev Circuit FC");
    EXPECT_EQ(slide->labelClubID->GetText(), LocalizeHelper::Get("Users/Club ID") + ": 5001");
    struct Case {
        std::int64_t credits;
        bool toTeamSelect;
    };
    // The two amounts sit on either side of the price of 50. With 49 credits the shop opens over
    // the settings page, while exactly 50 is enough and leads to the team selection.
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(c.credits);
        DataManager::Instance().Credits = c.credits;
        // The page is shown again for each amount, as the previous pass may have left it, and the
        // old slide pointer is replaced.
        slide = Manager();
        ASSERT_NE(slide, nullptr);
        slide->ChangeClub();
        Settle();
        auto* modal = dynamic_cast<SettingsChangeClub_Modal*>(modals->CurrentModal());
        ASSERT_NE(modal, nullptr);
        ASSERT_TRUE(modal->OnChangeClub);
        // Calls the modal's callback directly in place of a click on its button, which is why it
        // is first checked to be set.
        modal->OnChangeClub();
        Settle();
        if (c.toTeamSelect) {
            EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT);
        } else {
            EXPECT_EQ(ModalManager::CurrentType(), ModalType::SHOP);
            EXPECT_EQ(ShownPage(), PageState::SETTINGS);
        }
        modals->Hide();
        world.Step(2);
    }
}

// The flag must be set before the page is shown, because the slide decides during its setup which
// buttons to place. The name button is the control: its prefab shows that the slide was set up and
// that the club button alone was left out.
TEST_F(SettingsPageTest, DuringTheTutorialTheClubChangeButtonIsNotSetUp) {
    TutorialManager::TutorialInProgress = true;
    auto* slide = Manager();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->buttonChangeClub->PlacedPrefab(), nullptr);
    EXPECT_NE(slide->buttonEditName->PlacedPrefab(), nullptr);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(SettingsPageTest, TheAccountSlideDrawsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // The reference resolution is what the boxes further down are measured in, and the image's
    // width is checked against its 1080.
    pages->mainCanvas->AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    // Asks for the slide explicitly by its index, which is one less than its enum value.
    pages->ShowPage(PageState::SETTINGS, false, static_cast<int>(Settings_Page::Slides::GameSettings) - 1);
    world.Step(2);
    Settle(1.0);
    auto* slide = ShownSlide<GameSettings_Slide>();
    ASSERT_NE(slide, nullptr);
    // A column that is still fading would blend with the background and miss the expected colours,
    // so the capture waits for full alpha.
    ASSERT_FLOAT_EQ(slide->fadeParent->Alpha(), 1.f);
    const auto path = world.DataFolder() / "account.png";
    ASSERT_TRUE(renderer->Capture(path));
    // If the variable is set, its value is the path for a copy of the image; otherwise nothing is
    // kept.
    if (const char* keep = std::getenv("QUORVELA_KEEP_ACCOUNT_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // The column's frame and its white row buttons.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, 300, 1080, 1600, {0.12f, 0.17f, 0.3f, 1}));
    // This box begins at x 540, the middle of the image, so white found in the left half does not
    // count.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 540, 300, 1080, 1600, MainButtonDefinitions::colorWhite));
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// The outcome turns on the stored token. No token, or the token of the current login, leads to a
// connect request; a different one asks for the accounts behind it; a failed load sends neither.
TEST_F(SettingsPageTest, ATokenFromTheGameServiceStoreLinksOrAsksAboutTheOtherAccount) {
    using Status = GooglePlayGames::TokenStatus;
    const std::string login = DataManager::Instance().ApiToken;
    struct Case {
        const char* name;
        Status status;
        std::string token;
        bool connects;
        bool asksForDoubles;
        bool linked;
    };
    // With no stored token the connect request is answered with success and the linked flag still
    // stays false. It becomes true when the token equals the login's own.
    const std::vector<Case> cases = {
        {"none stored", Status::NO_TOKEN, "", true, false, false},
        {"the login's own", Status::SUCCESS, login, true, false, true},
        {"another account's", Status::SUCCESS, "d0d0c1ab-0000-4000-8000-0000000000ff", false, true, false},
        {"unreadable", Status::LOAD_ERROR, "", false, false, false},
    };
    AnswerGet("user/connect-google", SettingsReply({{"success", true}}));
    // Null in place of the pair means there is nothing to choose between, so no modal may appear,
    // even for another account's token.
    AnswerPost("user/get-double-users-google", SettingsReply({{"double_clubs", nullptr}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static. Left alone, the true from the second case would carry over into the
        // third, which expects false.
        GameSettings_Slide::isConnectedGoogle = false;
        auto* slide = Account();
        ASSERT_NE(slide, nullptr);
        // Drops the requests made while the page loaded, so the counts below cover the token's
        // handling alone.
        http->ClearRequests();
        slide->OnGooglePlayGamesToken(c.status, c.token);
        Settle();
        EXPECT_EQ(GameSettings_Slide::loadedToken, c.token);
        EXPECT_EQ(Sent("user/connect-google").size(), c.connects ? 1u : 0u);
        ASSERT_EQ(Sent("user/get-double-users-google").size(), c.asksForDoubles ? 1u : 0u);
        if (c.asksForDoubles) {
            EXPECT_EQ(FieldOf(Sent("user/get-double-users-google")[0], "google_token"), c.token);
        }
        EXPECT_EQ(GameSettings_Slide::isConnectedGoogle, c.linked);
        EXPECT_FALSE(LoadingSpinner::IsActive());
        EXPECT_FALSE(modals->ModalIsVisible());
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
