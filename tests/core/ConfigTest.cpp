/*
 * Checks where the game's settings come from and which source wins when several give the same one.
 * The fixture writes its own build settings file into a temporary world, and the tests add
 * environment variables, a file in the data folder or command line values, load, and read the
 * result through Config. Environment and resources folder belong to the whole process, so the
 * fixture saves both and puts them back. The last test leaves the fixture out and looks at the
 * settings that ship with the game.
 */
#include "core/Config.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Resources.h"
#include "tests/core/DebugSwitch.h"
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

using namespace Quorvela;
namespace fs = std::filesystem;

namespace {
// The fixture saves, clears and restores just these names. A further variable that overrides a
// setting has to be added here, or a value from the developer's shell could change the results.
const char* const kVariables[] = {"QUORVELA_API", "QUORVELA_CDN", "QUORVELA_LIVE", "HALVIKS_API_TOKEN",
                                  "VORNIC_NOTIFICATIONS_API_TOKEN"};

// A world whose resources folder holds a build settings file of the test's own, with the environment
// cleared of the variables that override it.
struct ConfigTest : ::testing::Test {
    // Members are built in this order, and resources asks world for its data folder, so world has
    // to stay above it. It is also destroyed after the others.
    testing_support::TestWorld world;
    // Read before the constructor body switches the folder, so the destructor has the real one to
    // go back to.
    fs::path originalResources = platform::Resources::Folder();
    fs::path resources = world.DataFolder() / "resources";
    std::map<std::string, std::string> savedEnvironment;

    ConfigTest() {
        for (const char* name : kVariables) {
            // The value is copied into a string before unsetenv, because the pointer from getenv
            // may not outlive that call. A variable that was not set gets no entry and so stays
            // unset afterwards.
            if (const char* value = std::getenv(name))
                savedEnvironment[name] = value;
            unsetenv(name);
        }
        WriteBuildSettings(R"({
            "API_DOMAIN_PRODUCTION": "https://prod.test",
            "API_DOMAIN_TEST": "https://staging.test",
            "CDN_DOMAIN": "https://cdn.test",
            "LIVE_MATCH_DOMAIN": "wss://live.test",
            "ANDROID_STORE": "GOOGLEPLAY",
            "DEBUG": false,
            "APPSFLYER_DEVKEY": "devkey",
            "HALVIKS_API_TOKEN": "file-token",
            "VORNIC_NOTIFICATIONS_API_TOKEN": "file-push-token"
        })");
    }
    ~ConfigTest() override {
        platform::Resources::SetFolder(originalResources);
        // All the names are cleared first, since a test may have set one that had no value before.
        // Only then do the saved values return.
        for (const char* name : kVariables)
            unsetenv(name);
        for (auto& [name, value] : savedEnvironment)
            setenv(name.c_str(), value.c_str(), 1);
    }
    void WriteBuildSettings(const std::string& text) {
        fs::create_directories(resources / "config");
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before SetFolder runs.
        std::ofstream(resources / "config" / "build.json") << text;
        platform::Resources::SetFolder(resources);
    }
    void WriteLocalSettings(const std::string& text) {
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(platform::DataFolder::WriteAtomic("quorvela.json", text));
    }
};
} // namespace

TEST_F(ConfigTest, VersionTravelsAsNumberAndShowsAsDottedText) {
    EXPECT_EQ(Config::APP_VERSION, 10038);
    EXPECT_EQ(std::to_string(Config::APP_VERSION), "10038");
    // The middle pair of digits in 10038 is 00 and shows as a single 0.
    EXPECT_EQ(Config::GetAppVersionString(), "1.0.38");
    EXPECT_STREQ(Config::GAME_NAME, "Quorvela");
    EXPECT_EQ(Config::GAME, Config::GAMES::QUORVELA);
    EXPECT_EQ(static_cast<int>(Config::GAMES::QUORVELA), 2);
    EXPECT_EQ(Config::HALVIKS_CLUB_ID, 22);
}

TEST_F(ConfigTest, AddressesComeFromTheBuildSettingsByDefault) {
    Config::LoadSettings();
    EXPECT_EQ(Config::API_DOMAIN(), "https://prod.test");
    EXPECT_EQ(Config::API_URL(), "https://prod.test/api/v1");
    EXPECT_EQ(Config::CDN_URL(), "https://cdn.test/quorvela");
    EXPECT_EQ(Config::LIVE_MATCH_DOMAIN(), "wss://live.test");
    EXPECT_EQ(Config::LIVE_MATCH_APP_ID(), "quor_prod");
    EXPECT_EQ(Config::ANDROID_STORE(), Config::ANDROID_STORES::GOOGLEPLAY);
    EXPECT_FALSE(Config::DEBUG());
    EXPECT_EQ(Config::APPSFLYER_DEVKEY(), "devkey");
    // The fixture's file has no such key, and a missing key reads as an empty text.
    EXPECT_EQ(Config::IRONSOURCE_IOS_KEY(), "");
}

TEST_F(ConfigTest, ReadingBeforeLoadingUsesTheSettingsWithoutOverrides) {
    setenv("QUORVELA_API", "http://127.0.0.1:9", 1);
    EXPECT_EQ(Config::API_URL(), "http://127.0.0.1:9/api/v1");
}

TEST_F(ConfigTest, LiveMatchAppIdFollowsTheGameServerAddress) {
    // The address is compared as a whole and with its case. A slash at the end or capital letters
    // are enough to turn quor_prod into quor_dev.
    const std::pair<const char*, const char*> cases[] = {
        {"https://prod.test", "quor_prod"}, {"https://staging.test", "quor_test"},
        {"https://prod.test/", "quor_dev"}, {"http://127.0.0.1:8080", "quor_dev"},
        {"HTTPS://PROD.TEST", "quor_dev"},
    };
    for (auto [api, expected] : cases) {
        core_test::SetApi(api);
        EXPECT_EQ(Config::LIVE_MATCH_APP_ID(), expected) << api;
        EXPECT_EQ(Config::API_URL(), std::string(api) + "/api/v1");
    }
}

TEST_F(ConfigTest, CommandLineBeatsEnvironmentBeatsDataFolderFileBeatsBuildSettings) {
    // Each setting finds its source by itself. The flag gives only api, the environment api and
    // cdn, and this file all three, so the three reads below end at three different sources.
    WriteLocalSettings(R"({"api": "http://file-api", "cdn": "http://file-cdn", "live": "ws://file-live"})");
    setenv("QUORVELA_API", "http://env-api", 1);
    setenv("QUORVELA_CDN", "http://env-cdn", 1);
    core_test::SetApi("http://flag-api");
    EXPECT_EQ(Config::API_DOMAIN(), "http://flag-api");
    EXPECT_EQ(Config::CDN_DOMAIN(), "http://env-cdn");
    EXPECT_EQ(Config::LIVE_MATCH_DOMAIN(), "ws://file-live");

    unsetenv("QUORVELA_API");
    unsetenv("QUORVELA_CDN");
    // Loading without arguments starts afresh. The flag given through SetApi no longer counts, and
    // with the variables gone the file in the data folder is next in line.
    Config::LoadSettings();
    EXPECT_EQ(Config::API_DOMAIN(), "http://file-api");
    EXPECT_EQ(Config::CDN_URL(), "http://file-cdn/quorvela");
}

// An empty text is given in the file, the environment and the command line at once. Each is passed
// over, so the search reaches the build settings instead of stopping at an empty address.
TEST_F(ConfigTest, EmptyValuesCountAsNotGiven) {
    WriteLocalSettings(R"({"api": ""})");
    setenv("QUORVELA_API", "", 1);
    core_test::SetApi("");
    EXPECT_EQ(Config::API_DOMAIN(), "https://prod.test");
}

TEST_F(ConfigTest, ADamagedDataFolderFileIsReportedAndIgnored) {
    // Text that does not parse loses the file as a whole, while a member of the wrong type, as in
    // the second half, loses only itself: api falls back and cdn is still taken.
    WriteLocalSettings("{not json");
    Config::LoadSettings();
    EXPECT_EQ(Config::API_DOMAIN(), "https://prod.test");
    EXPECT_TRUE(world.Logged("quorvela.json"));

    // Cleared so that the last check can only be met by a line of the second load.
    world.ClearLogs();
    WriteLocalSettings(R"({"api": 5, "cdn": "http://file-cdn"})");
    Config::LoadSettings();
    EXPECT_EQ(Config::API_DOMAIN(), "https://prod.test");
    EXPECT_EQ(Config::CDN_DOMAIN(), "http://file-cdn");
    EXPECT_TRUE(world.Logged("\"api\" is not a text"));
}

TEST_F(ConfigTest, CredentialsComeFromTheEnvironmentOrTheFileAndAreNeverLogged) {
    Config::LoadSettings();
    EXPECT_EQ(Config::HALVIKS_API_TOKEN(), "file-token");
    EXPECT_EQ(Config::VORNIC_NOTIFICATIONS_API_TOKEN(), "file-push-token");

    setenv("HALVIKS_API_TOKEN", "env-token", 1);
    setenv("VORNIC_NOTIFICATIONS_API_TOKEN", "env-push-token", 1);
    // Three members of the wrong type or value. Each is reported by name and replaced by its
    // default, and the token is reported even though the environment supplies it.
    WriteBuildSettings(R"({"HALVIKS_API_TOKEN": 12, "DEBUG": "yes", "ANDROID_STORE": "STEAM"})");
    Config::LoadSettings();
    EXPECT_EQ(Config::HALVIKS_API_TOKEN(), "env-token");
    EXPECT_EQ(Config::VORNIC_NOTIFICATIONS_API_TOKEN(), "env-push-token");
    EXPECT_FALSE(Config::DEBUG());
    EXPECT_EQ(Config::ANDROID_STORE(), Config::ANDROID_STORES::GOOGLEPLAY);
    EXPECT_TRUE(world.Logged("config/build.json: \"HALVIKS_API_TOKEN\" is not a text; ignored"));
    EXPECT_TRUE(world.Logged("config/build.json: \"DEBUG\" is not true or false; using false"));
    EXPECT_TRUE(world.Logged("config/build.json: \"ANDROID_STORE\" is neither GOOGLEPLAY nor AMAZON"));
    // The reports may name a key but must not show its value, so all the lines are searched for
    // the values of both sources.
    for (const auto& line : world.Logs()) {
        EXPECT_EQ(line.text.find("env-token"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("file-token"), std::string::npos) << line.text;
    }
}

TEST_F(ConfigTest, StoreAndDebugSwitch) {
    WriteBuildSettings(R"({"ANDROID_STORE": "AMAZON", "DEBUG": true})");
    Config::LoadSettings();
    EXPECT_EQ(Config::ANDROID_STORE(), Config::ANDROID_STORES::AMAZON);
    EXPECT_TRUE(Config::DEBUG());
    // The value set here wins over the true that was loaded from the file.
    core_test::SetDebug(false);
    EXPECT_FALSE(Config::DEBUG());
}

TEST_F(ConfigTest, AMissingBuildSettingsFileIsReported) {
    // The fixture's constructor has already written the file, so it has to be removed again.
    fs::remove(resources / "config" / "build.json");
    platform::Resources::SetFolder(resources);
    // An override works without the file, while a setting that only the file could give is empty.
    core_test::SetApi("http://127.0.0.1:1");
    EXPECT_EQ(Config::API_URL(), "http://127.0.0.1:1/api/v1");
    EXPECT_EQ(Config::CDN_DOMAIN(), "");
    EXPECT_TRUE(world.Logged("config/build.json"));
}

// The file that ships: every address is https, the debug switch is off and no credential is filled in.
TEST(ShippedBuildSettings, AreCompleteAndHoldNoCredentials) {
    // Without the fixture the resources folder is not switched, so this reads the game's own file.
    // That relies on the destructor of ConfigTest having put the folder back.
    testing_support::TestWorld world;
    auto settings = platform::Resources::LoadJson("config/build.json");
    ASSERT_TRUE(settings && settings->is_object());
    for (const char* key : {"API_DOMAIN_PRODUCTION", "API_DOMAIN_TEST", "CDN_DOMAIN"}) {
        // Checked with ASSERT so that a missing key ends the test under its own name before its
        // text is asked for.
        ASSERT_TRUE(settings->contains(key)) << key;
        EXPECT_TRUE((*settings)[key].get<std::string>().starts_with("https://")) << key;
    }
    EXPECT_TRUE((*settings)["LIVE_MATCH_DOMAIN"].get<std::string>().starts_with("wss://"));
    EXPECT_EQ((*settings)["DEBUG"], false);
    EXPECT_EQ((*settings)["ANDROID_STORE"], "GOOGLEPLAY");
    EXPECT_EQ((*settings)["APPSFLYER_ANDROID_PACKAGE_NAME"], "com.vornicgames.quorvela");
    for (const char* key :
         {"APPSFLYER_DEVKEY", "APPSFLYER_IOSAPPID", "VORNIC_NOTIFICATIONS_API_TOKEN",
          "IRONSOURCE_ANDROID_KEY", "IRONSOURCE_IOS_KEY", "FB_APP_ID", "HALVIKS_API_TOKEN"}) {
        // The key has to be there although its value is empty, so that a deleted entry is told
        // apart from one left blank.
        ASSERT_TRUE(settings->contains(key)) << key;
        EXPECT_EQ((*settings)[key], "") << key;
    }
}
