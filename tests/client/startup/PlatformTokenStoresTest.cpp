/*
 * Checks where the login token is kept on each platform and how the outcome is reported. A test
 * picks a store through the shared registry, calls load or save, and compares the status and token
 * pairs that come back through the registry's two callbacks. Some stores answer from the device,
 * others ask the server and need the request to settle first. The registry, the installed fakes
 * and the recorded answers are shared by the steps of a test, so each step clears the answers and
 * picks its store again. The Google Play helper is tested apart, with its own events and status
 * type.
 */
#include "client/startup/PlatformTokenStores.h"

#include "client/services/GooglePlayGames.h"
#include "platform/services/CredentialStores.h"
#include "platform/services/SocialNetwork.h"
#include "session/DataManager.h"
#include "tests/client/startup/StartupTestSupport.h"

using namespace Quorvela;
using namespace Quorvela::VornicGames;
using platform::FakeHttpClient;

namespace {

using Answers = std::vector<std::pair<TokenStatus, std::string>>;

// Sets the network as reachable before any test body runs, because the Steam and social network
// stores send requests to the server.
struct PlatformTokenStoresTest : startup_test::StartupTest {
    PlatformTokenStoresTest() : StartupTest(false) {
        App();
        platform::DeviceInfo::SetInternetReachability(
            platform::DeviceInfo::Reachability::ViaLocalAreaNetwork);
    }
    Answers loaded, saved;
    // Installs the platform's store through the registry, listened to.
    ITokenStore& Use(Platforms platform) {
        auto& stores = TokenStores::Instance();
        stores.UseStore(TokenStores::StoreFor(platform));
        stores.OnTokenLoaded = [this](TokenStatus s, const std::string& t) { loaded.emplace_back(s, t); };
        stores.OnTokenSaved = [this](TokenStatus s, const std::string& t) { saved.emplace_back(s, t); };
        return *stores.Store();
    }
};

// The type of the store is the result under test, so each row brings a cast that succeeds only for
// the right class. Platforms without a store of their own fall back to the settings store.
TEST_F(PlatformTokenStoresTest, EachPlatformGetsItsStoreAndThisBuildKeepsTheSettingsStore) {
    const struct {
        Platforms platform;
        bool (*is)(ITokenStore*);
    } cases[] = {
        {Platforms::NONE, [](ITokenStore* s) { return dynamic_cast<PlayerPrefsTokenStore*>(s) != nullptr; }},
        {Platforms::GOOGLE_PLAY,
         [](ITokenStore* s) { return dynamic_cast<PlayerPrefsTokenStore*>(s) != nullptr; }},
        {Platforms::AMAZON,
         [](ITokenStore* s) { return dynamic_cast<PlayerPrefsTokenStore*>(s) != nullptr; }},
        {Platforms::ENGINE,
         [](ITokenStore* s) { return dynamic_cast<PlayerPrefsTokenStore*>(s) != nullptr; }},
        {Platforms::GAMEROOM,
         [](ITokenStore* s) {
             // The second cast is needed because the web store is also a FacebookTokenStore: the
             // first one alone would accept it here.
             return dynamic_cast<FacebookTokenStore*>(s) != nullptr && !dynamic_cast<WebGLTokenStore*>(s);
         }},
        {Platforms::WEBGL, [](ITokenStore* s) { return dynamic_cast<WebGLTokenStore*>(s) != nullptr; }},
        {Platforms::STEAM, [](ITokenStore* s) { return dynamic_cast<SteamTokenStore*>(s) != nullptr; }},
        {Platforms::ICLOUD,
         [](ITokenStore* s) { return dynamic_cast<AppleKeyChainTokenStore*>(s) != nullptr; }},
        {Platforms::WINDOWS, [](ITokenStore* s) { return dynamic_cast<WindowsTokenStore*>(s) != nullptr; }},
    };
    for (const auto& c : cases) {
        auto store = TokenStores::StoreFor(c.platform);
        EXPECT_TRUE(c.is(store.get())) << static_cast<int>(c.platform);
    }
    // Init records only Google Play or Amazon, so the settings store is what this build runs on.
    for (auto sub : {Platforms::STEAM, Platforms::WINDOWS, Platforms::ICLOUD, Platforms::AMAZON}) {
        TokenStores::Instance().Init(false, sub);
        // Steam, Windows and iCloud have stores of their own in the table above, yet after Init
        // the registry still runs on the settings store.
        EXPECT_NE(dynamic_cast<PlayerPrefsTokenStore*>(TokenStores::Instance().Store()), nullptr);
    }
}

// Loads before and after a save, so the same store must first report no token and then the one it
// was given. The keychain and the locker go through the same steps with separate fakes.
TEST_F(PlatformTokenStoresTest, CredentialStoresKeepTheTokenWhereTheDeviceHasThem) {
    auto keychain = std::make_shared<platform::FakeCredentialStore<platform::KeyChain>>();
    auto locker = std::make_shared<platform::FakeCredentialStore<platform::CredentialLocker>>();
    platform::KeyChain::Install(keychain);
    platform::CredentialLocker::Install(locker);
    for (auto platformOf : {Platforms::ICLOUD, Platforms::WINDOWS}) {
        SCOPED_TRACE(static_cast<int>(platformOf));
        // Without this the Windows round would also hold the answers of the iCloud round.
        loaded.clear();
        saved.clear();
        auto& store = Use(platformOf);
        store.LoadToken();
        store.SaveToken("tok-1");
        store.LoadToken();
        EXPECT_EQ(loaded, (Answers{{TokenStatus::NO_TOKEN, ""}, {TokenStatus::SUCCESS, "tok-1"}}));
        EXPECT_EQ(saved, (Answers{{TokenStatus::SUCCESS, "tok-1"}}));
        EXPECT_EQ(store.Token(), "tok-1");
    }
    EXPECT_EQ(keychain->values.at(CredentialTokenStore::CREDENTIAL_NAME), "tok-1");
    // Relies on Windows being the last platform of the loop. A cast to a reference throws when the
    // type does not match.
    auto& windows = dynamic_cast<WindowsTokenStore&>(*TokenStores::Instance().Store());
    EXPECT_EQ(windows.GetUserName(), "default windows user");
    EXPECT_EQ(windows.GetUserId(), "0000");
    EXPECT_EQ(windows.GetCredentialFromLocker(), std::optional<std::string>("tok-1"));

    // A device without the store finds nothing and says so when a save fails.
    platform::KeyChain::Install(nullptr);
    loaded.clear();
    saved.clear();
    // Use creates a new store, so the "tok-1" held by the earlier one cannot answer the load.
    auto& missing = Use(Platforms::ICLOUD);
    missing.SaveToken("tok-2");
    missing.LoadToken();
    // A failed save reports an empty text, not the token that was lost.
    EXPECT_EQ(saved, (Answers{{TokenStatus::SAVE_ERROR, ""}}));
    EXPECT_EQ(loaded, (Answers{{TokenStatus::NO_TOKEN, ""}}));
    EXPECT_TRUE(world.Logged("the login token could not be kept", platform::LogLevel::Error));
}

// Separates "the account has no token" from "the question failed": data without a token gives
// NO_TOKEN, while an error text or a failed connection gives LOAD_ERROR. Each load sends exactly
// one request, whatever the outcome.
TEST_F(PlatformTokenStoresTest, SteamAsksTheServer) {
    const struct {
        const char* name;
        FakeHttpClient::Reply reply;
        TokenStatus status;
        const char* token;
    } cases[] = {
        {"token", FakeHttpClient::Reply::With(200, R"({"data": {"token": "steam-tok"}, "error": null})"),
         TokenStatus::SUCCESS, "steam-tok"},
        {"no token", FakeHttpClient::Reply::With(200, R"({"data": {}, "error": null})"),
         TokenStatus::NO_TOKEN, ""},
        {"error", FakeHttpClient::Reply::With(200, R"({"data": null, "error": "steam_not_linked"})"),
         TokenStatus::LOAD_ERROR, ""},
        {"transport", FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "refused"),
         TokenStatus::LOAD_ERROR, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loaded.clear();
        http->ClearRequests();
        // A failed call sends a report of its own to the server, so that request needs an answer
        // as well.
        AnswerPost("public/log-error", 200, "{}");
        Answer(platform::HttpMethod::Post, "public/get-steam-user", c.reply);
        auto& store = Use(Platforms::STEAM);
        store.LoadToken();
        Settle();
        EXPECT_EQ(loaded, (Answers{{c.status, c.token}}));
        EXPECT_EQ(Sent("public/get-steam-user").size(), 1u) << "never re-sent";
        EXPECT_EQ(store.Token(), "") << "the Steam store keeps no token";
    }
    EXPECT_TRUE(world.Logged("OnLoadTokenFail!!!!!!!!!!! :", platform::LogLevel::Info));
    // The failed call's own report.
    world.Logged("API CALL ERROR", platform::LogLevel::Error);

    // Saving stores nothing and confirms.
    auto& store = Use(Platforms::STEAM);
    // The save still answers with the token it was given, so a caller waiting for the confirmation
    // can go on.
    store.SaveToken("abc");
    EXPECT_EQ(saved, (Answers{{TokenStatus::SUCCESS, "abc"}}));
}

// Two tokens are in play: the network's access token goes to the server, and the server returns
// the club's login token. Only the second is reported and kept by the store; the first is kept in
// the data manager.
TEST_F(PlatformTokenStoresTest, TheSocialNetworkStoreSignsInAndAsksForTheAccountsToken) {
    auto network = std::make_shared<platform::FakeSocialNetwork>();
    platform::SocialNetwork::Install(network);
    Answer(platform::HttpMethod::Post, "public/get-facebook-user",
           FakeHttpClient::Reply::With(200, R"({"data": {"token": "club-tok"}, "error": null})"));
    auto& store = Use(Platforms::GAMEROOM);
    store.LoadToken();
    // The load cannot go on until the network has started, so the test completes the start by hand
    // and lets the store ask for the sign-in.
    network->CompleteInit();
    Settle();
    // The access token must be set before the sign-in completes, because the store then reads it
    // and sends it to the server.
    network->accessToken = platform::SocialNetwork::AccessToken{"fb-access", "u1", {"public_profile"}};
    network->loggedIn = true;
    // The first value says whether the player cancelled: false here, true in the last part of the
    // test.
    ASSERT_TRUE(network->CompleteLogin({false, "", R"({"ok": true})"}));
    Settle();
    ASSERT_EQ(Sent("public/get-facebook-user").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("public/get-facebook-user")[0], "facebook_token"), "fb-access");
    EXPECT_EQ(DataManager::Instance().FacebookToken, "fb-access");
    EXPECT_EQ(loaded, (Answers{{TokenStatus::SUCCESS, "club-tok"}}));
    EXPECT_EQ(store.Token(), "club-tok");

    // The web build uses the access token the network already holds; an account without a club's
    // token is a new one.
    loaded.clear();
    http->ClearRequests();
    Answer(platform::HttpMethod::Post, "public/get-facebook-user",
           FakeHttpClient::Reply::With(200, R"({"data": {}, "error": null})"));
    auto web = std::make_shared<platform::FakeSocialNetwork>();
    // Set before the load, as the web store looks for a held token before it would ask for a
    // sign-in. The call count below shows that it asked for none.
    web->accessToken = platform::SocialNetwork::AccessToken{"held", "u2", {}};
    platform::SocialNetwork::Install(web);
    auto& webStore = Use(Platforms::WEBGL);
    // The newly installed network is not initialised yet, so the store starts it first.
    webStore.LoadToken();
    web->CompleteInit();
    Settle();
    EXPECT_EQ(std::count(web->calls.begin(), web->calls.end(), "login"), 0);
    ASSERT_EQ(Sent("public/get-facebook-user").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("public/get-facebook-user")[0], "facebook_token"), "held");
    EXPECT_EQ(loaded, (Answers{{TokenStatus::NO_TOKEN, ""}}));

    // A cancelled sign-in leaves the player to retry.
    loaded.clear();
    // The network from the web part is still installed and already started, so no start has to be
    // completed here. The token it holds does not spare this store the sign-in.
    auto& again = Use(Platforms::GAMEROOM);
    again.LoadToken();
    Settle();
    ASSERT_TRUE(web->CompleteLogin({true, "", ""}));
    Settle();
    // A cancelled sign-in is an error, not NO_TOKEN; that status would make the player a new one.
    EXPECT_EQ(loaded, (Answers{{TokenStatus::LOAD_ERROR, ""}}));
}

// Without the service every call does nothing and no event fires, not even an error. Init still
// marks the helper as initiated, so that flag does not tell whether the service exists.
TEST_F(PlatformTokenStoresTest, TheGameServiceHelperIsOffWithoutTheService) {
    auto& games = GooglePlayGames::Instance();
    EXPECT_FALSE(GooglePlayGames::IsAvailable());
    // Counts loads and saves together, since neither may answer.
    int answers = 0;
    auto onLoad =
        games.OnTokenLoaded.Subscribe([&](GooglePlayGames::TokenStatus, const std::string&) { ++answers; });
    auto onSave =
        games.OnTokenSaved.Subscribe([&](GooglePlayGames::TokenStatus, const std::string&) { ++answers; });
    games.Init(false);
    games.Authenticate();
    games.LoadToken();
    games.SaveToken("tok");
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(games.IsAuthenticated);
    EXPECT_TRUE(games.IsInitiated);
    EXPECT_EQ(games.GetUserName(), "");

    // With the service, the token goes to its saved game.
    auto saves = std::make_shared<platform::FakeCredentialStore<platform::GameSavedGames>>();
    platform::GameSavedGames::Install(saves);
    std::vector<GooglePlayGames::TokenStatus> statuses;
    auto onLoad2 = games.OnTokenLoaded.Subscribe(
        [&](GooglePlayGames::TokenStatus s, const std::string&) { statuses.push_back(s); });
    // Init is not called again: the helper takes up the service once it is installed.
    games.Authenticate();
    games.LoadToken();
    games.SaveToken("tok");
    games.LoadToken();
    EXPECT_TRUE(games.IsAuthenticated);
    // The load before the save finds nothing and the one after it finds the token. Saves go to the
    // other event and add nothing here.
    EXPECT_EQ(statuses,
              (std::vector{GooglePlayGames::TokenStatus::NO_TOKEN, GooglePlayGames::TokenStatus::SUCCESS}));
    EXPECT_EQ(saves->values.at(GooglePlayGames::SAVEGAME_GOOGLEPLAY_TOKEN), "tok");
    // Clears both flags but leaves the saved token, as the next check of the saved game shows.
    games.SetNotAuthenticated();
    EXPECT_FALSE(games.IsAuthenticated);
    EXPECT_FALSE(games.IsInitiated);

    // The account wipe ends a sign-in and empties the saved token; without a sign-in it leaves them.
    GooglePlayGames::ClearSignIn();
    EXPECT_EQ(saves->values.at(GooglePlayGames::SAVEGAME_GOOGLEPLAY_TOKEN), "tok");
    // Signs in again, because ClearSignIn acts only on a signed-in helper. Authenticate is enough
    // for that, without another Init.
    games.Authenticate();
    GooglePlayGames::ClearSignIn();
    EXPECT_FALSE(games.IsAuthenticated);
    EXPECT_EQ(games.Token, "");
    // The entry stays and only its text is emptied; at() would throw if the key were gone.
    EXPECT_EQ(saves->values.at(GooglePlayGames::SAVEGAME_GOOGLEPLAY_TOKEN), "");
}

} // namespace
