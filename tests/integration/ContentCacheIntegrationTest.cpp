/*
 * Checks downloading, caching and expiry of content files with real HTTP requests to a server
 * process. The fixture points the content address at that server and installs a curl client; Watch
 * records a request's callbacks in an Outcome, and Finish runs frames until one of them reports
 * the end. The data folder shows whether a copy was kept, and the server's log shows whether a
 * request reached it, since an answer from the cache adds no GET line. Age is simulated by moving
 * the world's clock.
 */
#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "core/Config.h"
#include "core/content/CDNManager.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

// The content cache over libcurl against the local game server's content files
// (devserver/world/content/quorvela/cdn-test/).
namespace {

using namespace Quorvela;
using integration::DevServerProcess;

class ContentCacheIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server was already started as a member; when it did not come up, this fatal failure
        // keeps the test body from running.
        ASSERT_TRUE(server.Started()) << server.StartError();
        ConfigOverrides overrides;
        overrides.cdn = server.HttpBase() + "/content";
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
    }
    // Undoes both program-wide changes while the members still exist, so that later tests do not
    // keep using this fixture's client or the address of a server about to stop.
    void TearDown() override {
        platform::HttpClient::Install(nullptr);
        Config::LoadSettings();
    }

    struct Outcome {
        bool done = false;
        int successes = 0;
        std::string text;
        CDNManager::Picture picture;
        std::vector<std::pair<std::string, long>> failures;
    };
    // The callbacks share ownership of the Outcome, so one that runs late, after a time-out has
    // ended the test, still writes to live memory.
    std::shared_ptr<Outcome> Watch(CDNManager::RequestInstance& request) {
        auto outcome = std::make_shared<Outcome>();
        request
            .OnSuccess([outcome] {
                // Counted rather than flagged, so that a success reported twice shows up as 2.
                ++outcome->successes;
                outcome->done = true;
            })
            .OnSuccess([outcome](const std::string& text) { outcome->text = text; })
            .OnFail([outcome](const std::string& text, long status) {
                outcome->failures.emplace_back(text, status);
                // A failure ends the wait as well: Finish returns true for it, and the test must
                // look at successes or failures to tell which it was.
                outcome->done = true;
            });
        return outcome;
    }
    // Runs frames while the fetch works (false after a generous time-out).
    bool Finish(const std::shared_ptr<Outcome>& outcome,
                std::chrono::seconds timeout = std::chrono::seconds(20)) {
        // The limit runs on real time, because the tests move the world's clock by hours.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!outcome->done) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // The wait for the network, 10 ms at most, keeps the loop from spinning between
            // frames.
            http->WaitForActivity(std::chrono::milliseconds(10));
            world.Step();
        }
        // One more frame after the reporting callback, so that work left for the next frame is
        // done before the checks.
        world.Step();
        return true;
    }
    std::size_t Served(const std::string& path) const {
        // The space after the path ends the match there, so a longer file name that begins the
        // same is not counted.
        return integration::Occurrences(server.LogText(), "GET /content/quorvela/" + path + " ");
    }

    // Members are destroyed in reverse order: the client goes first, then the world, and the
    // server stops last.
    DevServerProcess server;
    testing_support::TestWorld world;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
};

TEST_F(ContentCacheIntegrationTest, APictureIsCachedAndServedFromTheCacheUntilItExpires) {
    auto* image = platform::SceneObject::Create("Card")->AddComponent<platform::Image>();
    auto first = Watch(*CDNManager::Instance().SetImageSprite("cdn-test/picture.png", image, true));
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(first->successes, 1);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Width(), 16);
    EXPECT_TRUE(platform::DataFolder::Exists("cache/cdn-test/picture.png"));
    EXPECT_EQ(Served("cdn-test/picture.png"), 1u);

    // At 2159 minutes the copy must still be good: the request succeeds and the server's count
    // stays at 1.
    world.Clock().Advance(2159 * 60.0);
    auto cached = Watch(*CDNManager::Instance().GetTexture("cdn-test/picture.png", true));
    ASSERT_TRUE(Finish(cached));
    EXPECT_EQ(cached->successes, 1);
    EXPECT_EQ(Served("cdn-test/picture.png"), 1u);

    // One more minute makes 2160, which is 36 hours since the first download, and the file is
    // fetched again.
    world.Clock().Advance(60.0);
    auto expired = Watch(*CDNManager::Instance().GetTexture("cdn-test/picture.png", true));
    ASSERT_TRUE(Finish(expired));
    EXPECT_EQ(expired->successes, 1);
    EXPECT_EQ(Served("cdn-test/picture.png"), 2u);
    const auto written = platform::DataFolder::CreationTime("cache/cdn-test/picture.png");
    ASSERT_TRUE(written);
    // The new download must also renew the copy's creation time. Had the old one been kept, the
    // difference would be about 36 hours, and the copy would count as expired at once.
    EXPECT_LT(platform::Clock::Current().UtcNow() - *written, std::chrono::seconds(5));
}

TEST_F(ContentCacheIntegrationTest, WithoutCacheEveryRequestDownloadsAndNothingIsKept) {
    for (int i = 0; i < 2; ++i) {
        auto outcome = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", false));
        ASSERT_TRUE(Finish(outcome));
        EXPECT_EQ(outcome->successes, 1);
    }
    // Both rounds reached the server, so the second was not answered from a copy left by the
    // first.
    EXPECT_EQ(Served("cdn-test/note.txt"), 2u);
    EXPECT_FALSE(platform::DataFolder::Exists("cache/cdn-test/note.txt"));
}

TEST_F(ContentCacheIntegrationTest, AMissingFileFailsWith404) {
    auto outcome = Watch(*CDNManager::Instance().GetBytes("cdn-test/no-such-file.png", true));
    ASSERT_TRUE(Finish(outcome));
    ASSERT_EQ(outcome->failures.size(), 1u);
    EXPECT_EQ(outcome->failures[0].second, 404);
    EXPECT_EQ(outcome->successes, 0);
    // The body of the error reply must not be stored, or a later request could be given it as the
    // picture.
    EXPECT_FALSE(platform::DataFolder::Exists("cache/cdn-test/no-such-file.png"));
}

TEST_F(ContentCacheIntegrationTest, PicturesThatCannotBeMadeFailOnceAndAreNotCached) {
    for (const std::string file : {"cdn-test/tiny_8x8.png", "cdn-test/not_a_picture.png"}) {
        SCOPED_TRACE(file);
        auto* image = platform::SceneObject::Create("Card")->AddComponent<platform::Image>();
        auto outcome = Watch(*CDNManager::Instance().SetImageSprite(file, image, true));
        ASSERT_TRUE(Finish(outcome));
        EXPECT_EQ(outcome->successes, 0);
        ASSERT_EQ(outcome->failures.size(), 1u);
        // Status 200 shows that the download itself worked and that the failure came afterwards,
        // while making the picture.
        EXPECT_EQ(outcome->failures[0], (std::pair<std::string, long>("Call Success Error\n", 200)));
        EXPECT_FALSE(platform::DataFolder::Exists("cache/" + file));
    }
    EXPECT_TRUE(world.Logged("is neither PNG nor JPEG"));
}

TEST_F(ContentCacheIntegrationTest, ATextHandleReceivesUtf8TextAndCachesIt) {
    auto outcome = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    ASSERT_TRUE(Finish(outcome));
    // Bytes outside ASCII and the final newline must arrive unchanged, in the handle and in the
    // cached file alike.
    EXPECT_EQ(outcome->text, "Cached text \xc3\xa9\xc3\xa8 \xe2\x9c\x93\n");
    EXPECT_EQ(platform::DataFolder::ReadText("cache/cdn-test/note.txt"), outcome->text);
}

// A file named from the root reaches the server under the content address with one slash between,
// and the copy lands where the name without it would.
TEST_F(ContentCacheIntegrationTest, ALeadingSlashReachesTheServerWithOneSlash) {
    auto outcome = Watch(*CDNManager::Instance().GetString("/cdn-test/note.txt", true));
    ASSERT_TRUE(Finish(outcome));
    EXPECT_EQ(Served("cdn-test/note.txt"), 1u);
    // This looks for "quorvela//cdn-test/note.txt", the address that plain joining of the two
    // parts would give.
    EXPECT_EQ(Served("/cdn-test/note.txt"), 0u);
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_TRUE(outcome->failures.empty());
    EXPECT_EQ(platform::DataFolder::ReadText("cache/cdn-test/note.txt"), outcome->text);
}

TEST_F(ContentCacheIntegrationTest, ClearCacheEmptiesTheFolderAndTheNextRequestDownloadsAgain) {
    auto first = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(platform::DataFolder::Exists("cache/cdn-test/note.txt"));
    CDNManager::Instance().ClearCache();
    // Only the contents go; the folder itself stays.
    EXPECT_TRUE(platform::DataFolder::Exists("cache"));
    EXPECT_TRUE(platform::DataFolder::List("cache").empty());
    auto second = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    ASSERT_TRUE(Finish(second));
    // The log is never reset, so 2 is one download before the clearing and one after it.
    EXPECT_EQ(Served("cdn-test/note.txt"), 2u);
}

} // namespace
