/*
 * Tests the chooser that appears when a login turns out to belong to another club, and the account
 * switch that follows a pick. The usual path runs from a card's button to a select request, whose
 * reply names a token; a connect request then logs in with that token, and only a successful login
 * stores it. Three places hold state that must agree in the end: the ApiToken in memory, the saved
 * login token and IsConnected. These outlive a single pass, so tests that loop over cases reset
 * them, or check that a failed switch restored them.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/AccountSwitch.h"
#include "home/settings/ClubSelectionOverview.h"
#include "home/settings/GameSettings_Slide.h"
#include "home/settings/SelectClub_ModalContent.h"

#include "client/AppManager.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/cards/PlayerCard2D_Poolable.h"

#include "core/Config.h"
#include "platform/i18n/Localization.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/text/RichText.h"
#include "tests/support/ScreenPixels.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;
using Type = SelectClub_ModalContent::MultipleTeamsModalType;

// These two differ from each other and from the login tokens, so a request field or a log line
// shows exactly which token it holds.
constexpr char kFirebaseToken[] = "firebase-id-token-7f3a91";
constexpr char kFacebookToken[] = "EAAG-network-token-5522";

// Builds one account's half of the server's answer. The club id is the user id plus 7, for
// instance 100008 for user 100001, so code that mixed up the two ids would send a value the tests
// do not expect.
Json Side(std::int64_t userId, const std::string& club, const std::string& manager, std::int64_t credits,
          int players) {
    Json side = {{"user_id", userId},
                 {"club",
                  {{"id", userId + 7},
                   {"name", club},
                   {"manager_name", manager},
                   {"franchise_id", 12},
                   {"league_type", "ll"},
                   {"division", 3}}},
                 {"user_created", 1700000000},
                 {"credits", credits},
                 {"players", Json::array()}};
    for (int i = 0; i < players; ++i)
        side["players"].push_back({{"id", 900 + i}, {"name", "Player " + std::to_string(i)}});
    return side;
}

// "old" fills the left card and "new" the right one, which is the account currently logged in. The
// old names contain markup characters to exercise escaping, and the player counts of 2 and 3 fall
// on either side of filling the three card holders.
Json BothClubs() {
    return {{"old", Side(100001, "Old <b>Town</b>", "Bo & Co", 1234567, 2)},
            {"new", Side(200001, "New Harbour", "Ada Manager", 40, 3)}};
}

class SelectClubTest : public SettingsModalTest {
protected:
    // Prepares a switch that succeeds: both select calls hand out kOtherToken, and the connect
    // call accepts it. Tests of failures replace one of these answers afterwards.
    void SetUp() override {
        SettingsModalTest::SetUp();
        SelectClub_ModalContent::RegisterTemplate();
        DataManager::Instance().FIREBASETOKEN = kFirebaseToken;
        DataManager::Instance().FacebookToken = kFacebookToken;
        AnswerPost(SelectClub_ModalContent::SELECT_FIREBASE_CALL,
                   {{"data", {{"token", kOtherToken}}}, {"error", nullptr}});
        AnswerPost(SelectClub_ModalContent::SELECT_FACEBOOK_CALL,
                   {{"data", {{"token", kOtherToken}}}, {"error", nullptr}});
        AnswerGet(LoginManager::API_CALL_CONNECT, ConnectReply());
    }

    // Open returns nothing to work with here, so the chooser is fetched as the current modal after
    // it has had time to appear. The result is null if no modal, or one of another type, is on
    // top.
    SelectClub_ModalContent* OpenChooser(const Json& clubs, Type type = Type::FIREBASE,
                                         const std::string& account = "Google") {
        SelectClub_ModalContent::Open(clubs, type, account);
        world.Advance(0.5);
        return dynamic_cast<SelectClub_ModalContent*>(modals->CurrentModal());
    }
    // Reads the token kept in the settings, which is separate from the ApiToken in memory. During
    // a switch the two differ on purpose.
    static std::string SavedToken() {
        return platform::Settings::GetString(LoginManager::PLAYERPREF_LOGIN_TOKEN);
    }
    // A card that cannot be chosen stays visible but has its select button switched off.
    static bool SelectShown(ClubSelectionOverview* card) {
        return card->selectThisClub->GetSceneObject().ActiveSelf();
    }
};

TEST_F(SelectClubTest, BothCardsShowTheirClubsAndTheHeaderNamesTheLogin) {
    platform::Localization::Instance().SetCulture("en_US");
    auto* chooser = OpenChooser(BothClubs(), Type::FIREBASE, "Google");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Type(), Type::FIREBASE);
    EXPECT_EQ(chooser->userIdOld, 100001);
    EXPECT_EQ(chooser->userIdNew, 200001);
    EXPECT_EQ(chooser->tokenNew, kLoginToken);
    EXPECT_NE(chooser->headerText->GetText().find("Google"), std::string::npos);
    // The header's translated text holds a placeholder, which must have been replaced by the
    // account name.
    EXPECT_EQ(chooser->headerText->GetText().find("[platform]"), std::string::npos);
    auto* left = chooser->clubLeft;
    // Outside names are escaped before they go into rich text.
    EXPECT_EQ(left->clubName->GetText(), platform::RichText::Escape("Old <b>Town</b>"));
    EXPECT_EQ(left->managerName->GetText(), platform::RichText::Escape("Bo & Co"));
    EXPECT_EQ(left->creditsAmount->GetText(), "<sprite=1> 1,234,567");
    EXPECT_NE(left->creationDate->GetText().find(": <color=orange>"), std::string::npos);
    // Only the year is compared, because the rest of the date depends on locale and time zone. The
    // creation time lies well inside 2023, so no zone can move it into another year.
    EXPECT_NE(left->creationDate->GetText().find("2023</color=orange>"), std::string::npos);
    EXPECT_EQ(Label(left->selectThisClub), LocalizeHelper::Get("Misc/Buttons/Select", std::string()));
    EXPECT_TRUE(SelectShown(left));
    EXPECT_TRUE(SelectShown(chooser->clubRight));
    // Two players for three holders: the third stays empty.
    EXPECT_NE(left->bestPlayerCardHolders[0]->PlacedPrefab(), nullptr);
    EXPECT_NE(left->bestPlayerCardHolders[1]->PlacedPrefab(), nullptr);
    EXPECT_EQ(left->bestPlayerCardHolders[2]->PlacedPrefab(), nullptr);
    EXPECT_NE(chooser->clubRight->bestPlayerCardHolders[2]->PlacedPrefab(), nullptr);
    // With two complete clubs, opening the chooser decides nothing: no request goes out before a
    // click.
    EXPECT_TRUE(Sent(SelectClub_ModalContent::SELECT_FIREBASE_CALL).empty());
}

TEST_F(SelectClubTest, CreditsAreGroupedByTheLocale) {
    struct Case {
        const char* locale;
        std::string shown;
    };
    const std::vector<Case> cases = {{"en_US", "1,234,567"}, {"de_DE", "1.234.567"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The amount is formatted while the chooser opens, so the culture is set first and a new
        // chooser is opened for each locale.
        platform::Localization::Instance().SetCulture(c.locale);
        auto* chooser = OpenChooser(BothClubs());
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->clubLeft->creditsAmount->GetText(), "<sprite=1> " + c.shown);
        modals->Hide();
        world.Advance(0.5);
    }
    platform::Localization::Instance().SetCulture("en_US");
}

TEST_F(SelectClubTest, ACardMissingAKeyCannotBeChosen) {
    // Each of the four keys is required on its own. Removing it from the new club alone also shows
    // that the cards are judged separately, as the left one must stay available.
    for (const char* key : {"user_id", "club", "user_created", "credits"}) {
        SCOPED_TRACE(key);
        Json clubs = BothClubs();
        clubs["new"].erase(key);
        // The warning is logged while the chooser opens, so it has to be announced before that.
        world.ExpectLog("a club card cannot be chosen", platform::LogLevel::Warning);
        auto* chooser = OpenChooser(clubs);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(SelectShown(chooser->clubLeft));
        EXPECT_FALSE(SelectShown(chooser->clubRight));
        modals->Hide();
        world.Advance(0.5);
    }
    // A malformed value is a missing one.
    Json clubs = BothClubs();
    clubs["old"]["credits"] = "many";
    auto* chooser = OpenChooser(clubs);
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(SelectShown(chooser->clubLeft));
    EXPECT_TRUE(SelectShown(chooser->clubRight));
}

TEST_F(SelectClubTest, WithoutAnOldClubTheCurrentAccountIsChosenAtOnce) {
    // An old club can be absent in two ways: its entry is missing altogether, or it is there
    // without its club data. Both lead to the same automatic choice, but only the second logs the
    // warning about a card.
    for (bool oldPresent : {false, true}) {
        SCOPED_TRACE(oldPresent);
        http->ClearRequests();
        Json clubs = BothClubs();
        if (oldPresent)
            clubs["old"].erase("club");
        else
            clubs.erase("old");
        if (oldPresent)
            world.ExpectLog("a club card cannot be chosen", platform::LogLevel::Warning);
        SelectClub_ModalContent::Open(clubs, Type::FIREBASE, "Google");
        // One step without a click is enough for the request to go out.
        world.Step();
        const auto sent = Sent(SelectClub_ModalContent::SELECT_FIREBASE_CALL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "selected_user_id"), "200001");
        world.Advance(0.05);
        // The chooser remains on screen while the automatic choice is being processed, and goes
        // away once the login is through.
        EXPECT_TRUE(modals->ModalIsVisible());
        Settle(0.5);
        EXPECT_FALSE(modals->ModalIsVisible());
        // This pass ended logged in with the other token, so the starting one is put back for the
        // next.
        DataManager::Instance().ApiToken = kLoginToken;
    }
}

TEST_F(SelectClubTest, ChoosingTheLeftCardLogsInAsTheOldAccountAndStoresItsTokenAfterTheLogin) {
    // The login types share one flow; they differ in the call they use and in the field that
    // carries the outside service's token.
    struct Case {
        Type type;
        const char* call;
        const char* outsideField;
        const char* outsideToken;
    };
    const std::vector<Case> cases = {
        {Type::FIREBASE, SelectClub_ModalContent::SELECT_FIREBASE_CALL, "firebase_token", kFirebaseToken},
        {Type::FACEBOOK, SelectClub_ModalContent::SELECT_FACEBOOK_CALL, "facebook_token", kFacebookToken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The previous pass finished as the other account, so memory, settings and connection
        // state all go back to the first account before the chooser opens.
        DataManager::Instance().ApiToken = kLoginToken;
        platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
        LoginManager::Instance().IsConnected = true;
        http->ClearRequests();
        auto* chooser = OpenChooser(BothClubs(), c.type);
        ASSERT_NE(chooser, nullptr);
        // The connect reply is held back to see the state in between.
        http->Route(platform::HttpMethod::Get, Path(LoginManager::API_CALL_CONNECT),
                    platform::FakeHttpClient::Reply::With(200, ConnectReply().dump(), 50));
        Click(chooser->clubLeft->selectThisClub->PlacedPrefab()->clickBehaviour);
        // Stepping by hand stops the switch halfway, after the select reply and the sending of the
        // connect request but before that request is answered.
        for (int i = 0; i < 10; ++i) {
            http->Poll();
            world.Step();
        }
        const auto sent = Sent(c.call);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "selected_user_id"), "100001");
        EXPECT_EQ(FieldOf(sent[0], c.outsideField), c.outsideToken);
        const auto connects = Sent(LoginManager::API_CALL_CONNECT);
        ASSERT_EQ(connects.size(), 1u);
        EXPECT_EQ(FieldOf(connects[0], "token"), kOtherToken);
        // The new token is already in use in memory, since the connect request needs it, while the
        // connection counts as down until the server accepts it.
        EXPECT_EQ(DataManager::Instance().ApiToken, kOtherToken);
        EXPECT_FALSE(LoginManager::Instance().IsConnected);
        // The page to show after the login is chosen before the login runs, which is how the
        // player ends up back in the settings.
        EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, PageState::SETTINGS);
        EXPECT_EQ(SavedToken(), kLoginToken); // not before the login answered
        Settle(1);
        EXPECT_EQ(SavedToken(), kOtherToken);
        EXPECT_EQ(DataManager::Instance().ApiToken, kOtherToken);
        EXPECT_FALSE(modals->ModalIsVisible());
        EXPECT_EQ(ShownPage(), PageState::SETTINGS);
    }
}

TEST_F(SelectClubTest, ASelectReplyWithoutAUsableTokenChangesNothing) {
    // A token has to be text to count: the number 123456 is refused, not converted, just like a
    // null or a missing key.
    const std::vector<Json> replies = {
        {{"data", Json::object()}, {"error", nullptr}},
        {{"data", {{"token", ""}}}, {"error", nullptr}},
        {{"data", {{"token", 123456}}}, {"error", nullptr}},
        {{"data", {{"token", nullptr}}}, {"error", nullptr}},
    };
    platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        http->ClearRequests();
        AnswerPost(SelectClub_ModalContent::SELECT_FIREBASE_CALL, reply);
        auto* chooser = OpenChooser(BothClubs());
        ASSERT_NE(chooser, nullptr);
        // Both messages are announced before the click, because the reply that causes them is
        // handled during the settle.
        world.ExpectLog("the reply named no login token", platform::LogLevel::Warning);
        world.ExpectLog("carries no login token");
        Click(chooser->clubRight->selectThisClub->PlacedPrefab()->clickBehaviour);
        Settle(1);
        EXPECT_EQ(Sent(SelectClub_ModalContent::SELECT_FIREBASE_CALL).size(), 1u);
        // Without a token the switch stops before the connect request, so the current login is
        // never given up and the values below keep their state.
        EXPECT_TRUE(Sent(LoginManager::API_CALL_CONNECT).empty());
        EXPECT_EQ(DataManager::Instance().ApiToken, kLoginToken);
        EXPECT_EQ(SavedToken(), kLoginToken);
        EXPECT_TRUE(LoginManager::Instance().IsConnected);
        // The chooser stays for another pick.
        EXPECT_TRUE(Showing(ModalType::SELECT_BETWEEN_CLUBS));
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(SelectClubTest, ARefusedLoginPutsTheOldTokenBack) {
    struct Case {
        const char* name;
        platform::FakeHttpClient::Reply reply;
    };
    // A login needs both signs of success. The first reply reports success but carries an error,
    // the second has no error but does not report success, and both are refused.
    const std::vector<Case> cases = {
        {"refused",
         platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":"banned"})")},
        {"no success", platform::FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})")},
    };
    platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
    // A switch sets this page to SETTINGS, so starting from a different value shows that a refusal
    // restores it.
    AppManager::Instance().FirstPageAfterLogin = PageState::MANAGER_HUB;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the accepting connect answer from SetUp. The select call still succeeds, so the
        // failure comes only after the new token was put in use.
        http->Route(platform::HttpMethod::Get, Path(LoginManager::API_CALL_CONNECT), c.reply);
        world.ExpectLog("the other account's login was refused", platform::LogLevel::Warning);
        auto* chooser = OpenChooser(BothClubs());
        ASSERT_NE(chooser, nullptr);
        Click(chooser->clubLeft->selectThisClub->PlacedPrefab()->clickBehaviour);
        Settle(1);
        EXPECT_EQ(DataManager::Instance().ApiToken, kLoginToken);
        // The saved token needs no restoring, because it is written only after a login has
        // succeeded.
        EXPECT_EQ(SavedToken(), kLoginToken);
        EXPECT_TRUE(LoginManager::Instance().IsConnected);
        EXPECT_EQ(AppManager::Instance().FirstPageAfterLogin, PageState::MANAGER_HUB);
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(SelectClubTest, NoTokenOfTheSwitchReachesTheLog) {
    ConfigOverrides overrides;
    overrides.api = "https://game.test";
    // Debug mode is loaded before the chooser opens, so the lines logged in that mode during the
    // switch are searched too.
    overrides.debug = true;
    Config::LoadSettings(overrides);
    AnswerPost("shop/get-skus", {{"data", {{"skus", Json::array()}}}, {"error", nullptr}});
    auto* chooser = OpenChooser(BothClubs());
    ASSERT_NE(chooser, nullptr);
    Click(chooser->clubLeft->selectThisClub->PlacedPrefab()->clickBehaviour);
    Settle(1);
    // The search below proves something only if the switch really ran to its end and the log has
    // lines, so both are asserted first.
    ASSERT_EQ(platform::Settings::GetString(LoginManager::PLAYERPREF_LOGIN_TOKEN), kOtherToken);
    ASSERT_FALSE(world.Logs().empty());
    for (const auto& line : world.Logs())
        for (const char* token : {kLoginToken, kOtherToken, kFirebaseToken, kFacebookToken})
            EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(SelectClubTest, TheGameServiceTypeGivesUpTheAccountNotChosen) {
    constexpr char kStoreToken[] = "d0d0c1ab-0000-4000-8000-0000000000aa";
    // The game-service flow reads the old account's token from here instead of getting it in a
    // select reply, so it must be set before a card is picked.
    GameSettings_Slide::loadedToken = kStoreToken;
    AnswerPost(SelectClub_ModalContent::SELECT_GOOGLE_CALL,
               {{"data", {{"success", true}}}, {"error", nullptr}});
    platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kLoginToken);
    struct Case {
        bool left;
        const char* discardToken;
        const char* discardId;
        std::string loginWith;
    };
    // The request names the account to give up, so the ids are the reverse of the pick: the right
    // card keeps 200001 and discards 100001 with the store token, the left card does the opposite
    // and logs in with that token. The left case comes last because it changes the login, while
    // the first needs kLoginToken to stay current for the second.
    const std::vector<Case> cases = {{false, kStoreToken, "100001", ""},
                                     {true, kLoginToken, "200001", kStoreToken}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        http->ClearRequests();
        auto* chooser = OpenChooser(BothClubs(), Type::GOOGLE, "Games");
        ASSERT_NE(chooser, nullptr);
        auto* card = c.left ? chooser->clubLeft : chooser->clubRight;
        Click(card->selectThisClub->PlacedPrefab()->clickBehaviour);
        Settle(1);
        const auto sent = Sent(SelectClub_ModalContent::SELECT_GOOGLE_CALL);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FieldOf(sent[0], "disconnect_token"), c.discardToken);
        EXPECT_EQ(FieldOf(sent[0], "disconnect_user_id"), c.discardId);
        const auto connects = Sent(LoginManager::API_CALL_CONNECT);
        if (c.loginWith.empty()) {
            // Keeping the current account hands its token to the game-service store; no new login.
            EXPECT_TRUE(connects.empty());
            EXPECT_EQ(GooglePlayGames::Instance().OnTokenSaved.Count(), 1u);
            // On this branch the chooser and the loading overlay are closed by hand, so the next
            // pass starts from a clear screen.
            modals->ForceHide();
            PageManager::HideLoadingOverlay();
        } else {
            ASSERT_EQ(connects.size(), 1u);
            EXPECT_EQ(FieldOf(connects[0], "token"), c.loginWith);
            // Logging in with the store token also marks the game service as connected and saves
            // that token, as with the other login types.
            EXPECT_TRUE(GameSettings_Slide::isConnectedGoogle);
            EXPECT_EQ(SavedToken(), c.loginWith);
        }
        world.Advance(0.5);
    }
}

TEST_F(SelectClubTest, TheChooserDrawsOffscreenWithBothCards) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* chooser = OpenChooser(BothClubs());
    ASSERT_NE(chooser, nullptr);
    const auto path = world.DataFolder() / "chooser.png";
    ASSERT_TRUE(renderer->Capture(path));
    // With this variable set to a file path, a copy of the picture is kept there.
    if (const char* keep = std::getenv("QUORVELA_KEEP_CHOOSER_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    const int w = shot->Width(), h = shot->Height();
    // The cards' background colour; finding it in both halves shows that two cards were drawn and
    // not just one.
    const platform::Color card{0.18f, 0.24f, 0.40f};
    // A card on each half of the screen, at the middle height.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h / 3, w / 2, h * 2 / 3, card));
    EXPECT_TRUE(testing_support::BoxHas(*shot, w / 2, h / 3, w, h * 2 / 3, card));
    // Text is drawn on the cards (white captions).
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h / 2, w / 2, h * 3 / 4, {1, 1, 1}, 20));
}

} // namespace
} // namespace Quorvela::testing_overlays
