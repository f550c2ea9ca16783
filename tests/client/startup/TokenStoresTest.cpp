/*
 * Drives the token store through its shared instance: a token is generated, saved, loaded back and
 * kept out of the log. Results arrive through two callbacks, which the fixture collects in loaded
 * and saved, and the tests compare those lists with what landed in the settings. Init comes before
 * a save or load, as it installs the store that does the work.
 */
#include "client/startup/TokenStores.h"

#include "platform/engine/Settings.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Quorvela::VornicGames;

namespace {

struct TokenStoresTest : ::testing::Test {
    testing_support::TestWorld world;
    std::vector<std::pair<TokenStatus, std::string>> loaded, saved;
    // The instance is shared between tests, so both callbacks are pointed at this fixture's own
    // lists before a test uses it.
    TokenStores& Stores() {
        auto& stores = TokenStores::Instance();
        stores.OnTokenLoaded = [this](TokenStatus s, const std::string& t) { loaded.emplace_back(s, t); };
        stores.OnTokenSaved = [this](TokenStatus s, const std::string& t) { saved.emplace_back(s, t); };
        return stores;
    }
};

TEST_F(TokenStoresTest, GeneratedTokenIsALowerCaseGuid) {
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    const std::string a = TokenStores::GenerateToken();
    EXPECT_EQ(a.size(), 36u);
    EXPECT_TRUE(std::regex_match(a, guid)) << a;
    EXPECT_NE(a, TokenStores::GenerateToken());
}

TEST_F(TokenStoresTest, MissingTokenThenSavedTokenLoadsBack) {
    auto& stores = Stores();
    stores.Init(false, Platforms::NONE);
    // Loading with nothing saved still calls back, with NO_TOKEN and an empty string.
    stores.LoadToken();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].first, TokenStatus::NO_TOKEN);
    EXPECT_EQ(loaded[0].second, "");

    const std::string token = TokenStores::GenerateToken();
    stores.SaveToken(token);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], std::make_pair(TokenStatus::SUCCESS, token));
    // Read from the settings directly, so a store that kept the token only in memory would fail
    // here.
    EXPECT_EQ(platform::Settings::GetString(PlayerPrefsTokenStore::PLAYER_PREF_GAMESERVICE_UUID), token);

    stores.LoadToken();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], std::make_pair(TokenStatus::SUCCESS, token));
    EXPECT_EQ(stores.Store()->Token(), token);
}

TEST_F(TokenStoresTest, EmptySaveStoresANewGuid) {
    auto& stores = Stores();
    stores.Init(false, Platforms::NONE);
    // An empty token isn't stored as such: a new one of 36 characters takes its place, and the
    // callback reports that one.
    stores.SaveToken("");
    const std::string stored =
        platform::Settings::GetString(PlayerPrefsTokenStore::PLAYER_PREF_GAMESERVICE_UUID);
    EXPECT_EQ(stored.size(), 36u);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].second, stored);
}

TEST_F(TokenStoresTest, AuthenticationAndPlatform) {
    auto& stores = Stores();
    EXPECT_FALSE(stores.IsAuthenticated());
    bool answer = false;
    stores.Authenticate([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer) << "no store installed yet";

    struct Case {
        Platforms sub;
        Platforms recorded;
    };
    // Of these three only AMAZON is recorded as itself; NONE and STEAM both end as GOOGLE_PLAY.
    for (auto c : {Case{Platforms::AMAZON, Platforms::AMAZON}, Case{Platforms::NONE, Platforms::GOOGLE_PLAY},
                   Case{Platforms::STEAM, Platforms::GOOGLE_PLAY}}) {
        stores.Init(false, c.sub);
        EXPECT_EQ(stores.PlatForm, c.recorded);
        EXPECT_NE(dynamic_cast<PlayerPrefsTokenStore*>(stores.Store()), nullptr);
        EXPECT_TRUE(TokenStores::IsInitiated);
    }
    // Init alone doesn't authenticate, even after three rounds.
    EXPECT_FALSE(stores.IsAuthenticated());
    stores.Authenticate([&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(stores.IsAuthenticated());
}

TEST_F(TokenStoresTest, TheTokenNeverReachesTheLog) {
    auto& stores = Stores();
    stores.Init(true, Platforms::NONE);
    const std::string token = TokenStores::GenerateToken();
    stores.SaveToken(token);
    stores.LoadToken();
    // With no lines logged, the loop below would pass without checking anything.
    ASSERT_FALSE(world.Logs().empty()) << "debug logging is on";
    for (const auto& line : world.Logs())
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

} // namespace
