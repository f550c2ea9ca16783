/*
 * Drives CDNManager through a fake HTTP client and a clock the tests can move, and checks what
 * reaches the callbacks, the network and the cache folder. A typical test serves a body, asks for
 * it, hands the returned handle to Watch and then runs Settle, because answers are delivered while
 * frames run and not inside the call. The cases cover the age limit of cached copies, downloads
 * shared while in flight, failures, and file paths that are refused. The settings and the HTTP
 * client are global state, so the fixture replaces them before each test and resets them
 * afterwards.
 */
#include "core/content/CDNManager.h"

#include "core/Config.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Quorvela;
using platform::FakeHttpClient;
using platform::HttpMethod;

namespace {

constexpr char kCdn[] = "http://127.0.0.1:9";

// The content server is a fake client answering below "/quorvela/"; every result is counted.
class CDNManagerTest : public ::testing::Test {
protected:
    // The address override and the fake client must both be in place before a test asks for a
    // file, or the request would not meet the routes set by Serve.
    void SetUp() override {
        ConfigOverrides overrides;
        overrides.cdn = kCdn;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
    }
    void TearDown() override {
        platform::HttpClient::Install(nullptr);
        Config::LoadSettings();
    }

    // Makes real PNG data by saving a texture to a temporary file and reading it back. The process
    // id in the name keeps test processes running side by side apart. The height is not part of
    // the name, which is fine because the file is removed before the next call can write it. A
    // failed read gives an empty string.
    static std::string PictureBytes(int width, int height) {
        auto texture = platform::Texture::Create(width, height, {0.2f, 0.6f, 0.9f, 1});
        const auto file = std::filesystem::temp_directory_path() /
                          ("cdn-test-" + std::to_string(::getpid()) + "-" + std::to_string(width) + ".png");
        EXPECT_TRUE(platform::SavePng(*texture, file));
        auto bytes = platform::ReadFile(file);
        std::filesystem::remove(file);
        return bytes.value_or("");
    }
    // Serving the same file again replaces its reply. The expiry tests rely on this: they change
    // the body from "first" to "second", so the text received tells whether it came from the cache
    // or from the server.
    void Serve(const std::string& file, std::string body, int status = 200) {
        http->Route(HttpMethod::Get, "/quorvela/" + file,
                    FakeHttpClient::Reply::With(status, std::move(body)));
    }
    // Counts requests since the start of the test, whatever their status, so a second download of
    // the same file shows as 2.
    std::size_t Downloads(const std::string& file) const {
        return http->RequestsTo("/quorvela/" + file).size();
    }
    // Reads the stored copy directly from the data folder instead of asking the manager, so
    // looking at it can neither start a download nor renew the copy.
    static std::optional<std::string> Cached(const std::string& file) {
        return platform::DataFolder::ReadText("cache/" + file);
    }

    // Records what a handle reports.
    struct Outcome {
        int successes = 0;
        std::string text;
        std::vector<std::pair<std::string, long>> failures;
    };
    // Attaches callbacks to a handle and returns the record they fill. The callbacks share
    // ownership of the record, so a test may ignore the return value and still let the request
    // finish. Successes are counted by the callback without arguments, which works for text, bytes
    // and pictures alike; the text callback only stores what it is given.
    std::shared_ptr<Outcome> Watch(CDNManager::RequestInstance& request) {
        auto outcome = std::make_shared<Outcome>();
        request.OnSuccess([outcome] { ++outcome->successes; })
            .OnSuccess([outcome](const std::string& text) { outcome->text = text; })
            .OnFail([outcome](const std::string& text, long status) {
                outcome->failures.emplace_back(text, status);
            });
        return outcome;
    }
    // Runs frames until nothing is in flight and one more frame has delivered any cached answer.
    void Settle() {
        // The number of frames is fixed and does not depend on the state of the requests. A reply
        // that needs more than five frames would leave its outcome empty and fail the checks that
        // follow.
        for (int i = 0; i < 5; ++i)
            world.Step();
    }

    testing_support::TestWorld world;
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

// GetUrl drops one leading slash, keeps a double slash inside the path and escapes characters such
// as the space (%20) and the ampersand (%26). GetCachePath does none of this and appends the name
// as given, so a leading slash shows up as a double one.
TEST_F(CDNManagerTest, AddressesJoinTheFileWithOneSlashAndCachePathsAppendItUnchanged) {
    auto& cdn = CDNManager::Instance();
    EXPECT_EQ(cdn.CDNCallurl, std::string(kCdn) + "/quorvela/");
    EXPECT_EQ(cdn.GetUrl("shop/offer.png"), std::string(kCdn) + "/quorvela/shop/offer.png");
    EXPECT_EQ(cdn.GetUrl("/shop/offer.png"), std::string(kCdn) + "/quorvela/shop/offer.png");
    EXPECT_EQ(cdn.GetUrl("shop//offer.png"), std::string(kCdn) + "/quorvela/shop//offer.png");
    EXPECT_EQ(cdn.GetUrl("shop/a b&c.png"), std::string(kCdn) + "/quorvela/shop/a%20b%26c.png");
    EXPECT_EQ(cdn.GetCachePath("/shop/offer.png"),
              platform::DataFolder::Root().string() + "/cache//shop/offer.png");
    EXPECT_TRUE(CDNManager::IsInstantiated());
}

TEST_F(CDNManagerTest, ACopyServesUntilItIs2160MinutesOld) {
    Serve("cdn-test/note.txt", "first");
    auto first = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    Settle();
    EXPECT_EQ(first->text, "first");
    EXPECT_EQ(Cached("cdn-test/note.txt"), "first");
    Serve("cdn-test/note.txt", "second");

    // Advance takes seconds: 2159 * 60 = 129540, one minute short of the limit, so the stored
    // "first" still answers although the server already has "second".
    world.Clock().Advance(2159 * 60.0);
    auto fresh = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    Settle();
    EXPECT_EQ(fresh->text, "first");
    EXPECT_EQ(Downloads("cdn-test/note.txt"), 1u);

    // The last 60 seconds bring the age to 2160 minutes, and the file is downloaded again.
    world.Clock().Advance(60.0);
    auto expired = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    Settle();
    EXPECT_EQ(expired->text, "second");
    EXPECT_EQ(Downloads("cdn-test/note.txt"), 2u);
    EXPECT_EQ(Cached("cdn-test/note.txt"), "second");
    // Replacing a copy must also renew its creation time. If the old time stayed, the new copy
    // would count as expired at once and each later ask would download again.
    const auto written = platform::DataFolder::CreationTime("cache/cdn-test/note.txt");
    ASSERT_TRUE(written);
    EXPECT_LT(platform::Clock::Current().UtcNow() - *written, std::chrono::seconds(1))
        << "the new copy's age is 0";
}

// Here the clock is set from the file's own creation time, so time passing during the frames
// cannot blur the limit. One second before 2160 minutes the copy still serves; at exactly 2160 it
// does not, so the limit itself counts as expired.
TEST_F(CDNManagerTest, TheCopyExpiresAtExactly2160Minutes) {
    Serve("cdn-test/edge.txt", "first");
    Watch(*CDNManager::Instance().GetString("cdn-test/edge.txt", true));
    Settle();
    Serve("cdn-test/edge.txt", "second");
    const auto written = platform::DataFolder::CreationTime("cache/cdn-test/edge.txt");
    ASSERT_TRUE(written);
    // The copy's age is set exactly just before each request.
    world.Clock().SetUtc(*written + std::chrono::minutes(2160) - std::chrono::seconds(1));
    auto fresh = Watch(*CDNManager::Instance().GetString("cdn-test/edge.txt", true));
    Settle();
    EXPECT_EQ(fresh->text, "first");
    world.Clock().SetUtc(*written + std::chrono::minutes(2160));
    auto expired = Watch(*CDNManager::Instance().GetString("cdn-test/edge.txt", true));
    Settle();
    EXPECT_EQ(expired->text, "second");
}

TEST_F(CDNManagerTest, WithoutCacheTheCacheIsNeitherReadNorWritten) {
    // The planted copy differs from the server's text, so both mistakes would show: reading the
    // cache would deliver "kept copy", and writing it would replace that text.
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/cdn-test/note.txt", "kept copy"));
    Serve("cdn-test/note.txt", "from the server");
    auto outcome = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", false));
    Settle();
    EXPECT_EQ(outcome->text, "from the server");
    EXPECT_EQ(Cached("cdn-test/note.txt"), "kept copy");
}

// Asked again while it downloads, a file is downloaded once and every asker gets it, failures too.
TEST_F(CDNManagerTest, AFileAskedForWhileItDownloadsIsDownloadedOnceForEveryAsker) {
    const struct {
        const char* file;
        int status;
    } cases[] = {{"cdn-test/shared.txt", 200}, {"cdn-test/shared-missing.txt", 404}};
    for (const auto& c : cases) {
        http->Route(HttpMethod::Get, std::string("/quorvela/") + c.file,
                    FakeHttpClient::Reply::With(c.status, "shared", 3));
        std::vector<std::shared_ptr<Outcome>> outcomes;
        // No frame runs between the five asks, so the later ones find the first download still
        // open and join it.
        for (int i = 0; i < 5; ++i)
            outcomes.push_back(Watch(*CDNManager::Instance().GetString(c.file, false)));
        Settle();
        EXPECT_EQ(Downloads(c.file), 1u) << c.file;
        for (const auto& outcome : outcomes) {
            EXPECT_EQ(outcome->successes, c.status == 200 ? 1 : 0) << c.file;
            EXPECT_EQ(outcome->failures.size(), c.status == 200 ? 0u : 1u) << c.file;
        }
        // Once it is done, a new ask downloads again.
        Watch(*CDNManager::Instance().GetString(c.file, false));
        Settle();
        // One shared download plus one new one makes 2. Running this for the 404 case too shows
        // that a failed download does not stay registered and answer later asks.
        EXPECT_EQ(Downloads(c.file), 2u) << c.file;
    }
}

// Caching is asked for here, yet the body of an error reply must not be stored, or it would be
// served as the file until it expired.
TEST_F(CDNManagerTest, AnErrorStatusFailsWithThatStatusAndWritesNothing) {
    Serve("cdn-test/missing.png", "no such content file", 404);
    auto outcome = Watch(*CDNManager::Instance().GetBytes("cdn-test/missing.png", true));
    Settle();
    EXPECT_EQ(outcome->successes, 0);
    ASSERT_EQ(outcome->failures.size(), 1u);
    EXPECT_EQ(outcome->failures[0].second, 404);
    EXPECT_FALSE(platform::DataFolder::Exists("cache/cdn-test/missing.png"));
}

TEST_F(CDNManagerTest, AnEightByEightPictureIsOneFailureAndIsNotCached) {
    Serve("cdn-test/tiny_8x8.png", PictureBytes(8, 8));
    auto* image = platform::SceneObject::Create("Card")->AddComponent<platform::Image>();
    auto& request = *CDNManager::Instance().SetImageSprite("cdn-test/tiny_8x8.png", image, true);
    auto outcome = Watch(request);
    Settle();
    EXPECT_EQ(outcome->successes, 0) << "no success is reported for a picture that cannot be made";
    ASSERT_EQ(outcome->failures.size(), 1u);
    // The status is 200 because the transfer itself worked and the failure came from handling the
    // content. A caller therefore cannot take 200 in OnFail to mean that all went well.
    EXPECT_EQ(outcome->failures[0], (std::pair<std::string, long>("Call Success Error\n", 200)));
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(platform::DataFolder::Exists("cache/cdn-test/tiny_8x8.png"));
}

TEST_F(CDNManagerTest, PictureCallbacksAttachedAfterTheCallRunEvenFromTheCache) {
    const std::string png = PictureBytes(16, 12);
    // No route is served in this test: the planted copy is the only source, and the request count
    // of 0 below confirms that it was used.
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/cdn-test/picture.png", png));
    auto* image = platform::SceneObject::Create("Card")->AddComponent<platform::Image>();
    CDNManager::Picture picture;
    platform::SpritePtr sprite;
    CDNManager::Bytes bytes;
    auto& request = *CDNManager::Instance().SetImageSprite("cdn-test/picture.png", image, true);
    // These callbacks write to local variables by reference, which is sound only because Settle
    // delivers the answer before the test ends.
    request.OnSuccess([&](const CDNManager::Picture& p) { picture = p; })
        .OnSuccess([&](const platform::SpritePtr& s) { sprite = s; })
        .OnSuccess([&](const CDNManager::Bytes& b) { bytes = b; });
    auto outcome = Watch(request);
    EXPECT_EQ(outcome->successes, 0) << "nothing is delivered inside the call";
    Settle();
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_TRUE(outcome->failures.empty());
    EXPECT_EQ(http->Requests().size(), 0u);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 16);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Height(), 12);
    ASSERT_TRUE(image->GetSprite());
    // This compares pointers, not pixels. A second decode would give an equal picture in a
    // different object and fail here.
    EXPECT_EQ(image->GetSprite()->texture, picture) << "decoded once for the element and the callbacks";
    EXPECT_EQ(bytes.size(), png.size());
}

TEST_F(CDNManagerTest, ATextHandleGetsTheFileAsTextAndCachesIt) {
    // The text holds a two-byte and a three-byte UTF-8 character and a final line break, so any
    // conversion or trimming on the way to the callback or the cache would show.
    const std::string text = "Cached text \xc3\xa9 \xe2\x9c\x93\n";
    Serve("cdn-test/note.txt", text);
    auto outcome = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    Settle();
    EXPECT_EQ(outcome->text, text);
    EXPECT_EQ(Cached("cdn-test/note.txt"), text);
}

// The cache keeps its path, so copies stored before still serve.
TEST_F(CDNManagerTest, ALeadingSlashGivesOneSlashInTheAddressAndKeepsItsCachePath) {
    Serve("shop/offer.png", PictureBytes(16, 16));
    auto outcome = Watch(*CDNManager::Instance().GetTexture("/shop/offer.png", true));
    Settle();
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].address, std::string(kCdn) + "/quorvela/shop/offer.png");
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_TRUE(std::filesystem::exists(CDNManager::Instance().GetCachePath("/shop/offer.png")));
}

// An empty body with status 200 is a success for the caller, but it leaves no file that could
// later answer in place of the server.
TEST_F(CDNManagerTest, AnEmptyDownloadIsDeliveredButNotCached) {
    Serve("cdn-test/empty.txt", "");
    auto outcome = Watch(*CDNManager::Instance().GetString("cdn-test/empty.txt", true));
    Settle();
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_FALSE(platform::DataFolder::Exists("cache/cdn-test/empty.txt"));
}

TEST_F(CDNManagerTest, AThrowingCallbackIsReportedAndNothingIsCached) {
    Serve("cdn-test/note.txt", "text");
    auto& request = *CDNManager::Instance().GetBytes("cdn-test/note.txt", true);
    // This callback is attached before those of Watch, so it throws while the success is being
    // delivered. One throw gives two failures: first the exception's text, then the general
    // message with the status. The copy is not kept either, although the body arrived intact.
    request.OnSuccess([] { throw std::runtime_error("screen gone wrong"); });
    auto outcome = Watch(request);
    Settle();
    ASSERT_EQ(outcome->failures.size(), 2u);
    EXPECT_EQ(outcome->failures[0].first, "Call Success Exception\nscreen gone wrong");
    EXPECT_EQ(outcome->failures[1].first, "Call Success Error\n");
    EXPECT_EQ(outcome->failures[1].second, 200);
    EXPECT_FALSE(platform::DataFolder::Exists("cache/cdn-test/note.txt"));
}

TEST_F(CDNManagerTest, CallbacksOfAnOwnerThatIsGoneAreDropped) {
    Serve("cdn-test/note.txt", "text");
    auto owner = std::make_shared<int>(0);
    int called = 0;
    CDNManager::Instance()
        .GetString("cdn-test/note.txt", true)
        ->OnSuccess(platform::Weak<int>(owner), [&called](const std::string&) { ++called; })
        .OnFail(platform::Weak<int>(owner), [&called](const std::string&, long) { ++called; });
    // The owner goes away after the request is made but before a frame delivers the answer. Only
    // the callbacks are dropped; the download still completes and fills the cache for the next
    // asker.
    owner.reset();
    Settle();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Cached("cdn-test/note.txt"), "text");
}

TEST_F(CDNManagerTest, PathsThatCouldLeaveTheCacheAreRefused) {
    // This file lies beside the cache folder, where "../" from the cache would lead. Its text is
    // checked at the end to show that nothing was written there.
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("settings-copy.txt", "precious"));
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/keep/a.txt", "cached"));
    // The rule is broad: two dots are refused even inside a name such as "a..b.png", and so are
    // backslashes, a drive prefix, an empty name and a trailing slash. The last entry passes its
    // length of 3 because a plain literal would end at the zero character.
    const std::vector<std::string> files = {"../settings-copy.txt",
                                            "a/../../settings-copy.txt",
                                            "..",
                                            "/../settings-copy.txt",
                                            "shop/a..b.png",
                                            "a\\..\\b.txt",
                                            "C:/x.png",
                                            "./a.txt",
                                            "",
                                            "keep/",
                                            "keep",
                                            std::string("a\0b", 3)};
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        // Each path gets a working route, so one that slipped through would be fetched and raise
        // the request count checked below. Of the twelve paths only "keep" may do so.
        http->Route(HttpMethod::Get, "/quorvela/" + file, FakeHttpClient::Reply::With(200, "overwritten"));
        auto outcome = Watch(*CDNManager::Instance().GetString(file, true));
        Settle();
        EXPECT_EQ(outcome->successes, file == "keep" ? 1 : 0);
        EXPECT_EQ(outcome->failures.size(), file == "keep" ? 0u : 1u);
    }
    // "keep" is a plain name whose cache place is a folder: fetched, but never written over the folder.
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(platform::DataFolder::ReadText("settings-copy.txt"), "precious");
    EXPECT_EQ(Cached("keep/a.txt"), "cached");
    EXPECT_TRUE(world.Logged("content download: refused the file path \"../settings-copy.txt\""));
    EXPECT_TRUE(world.Logged("content download: refused the file path"));
    EXPECT_TRUE(world.Logged("content cache: cannot keep keep (its place is a folder)"));
}

TEST_F(CDNManagerTest, ClearingRemovesEverythingCleaningOnlyWhatExpired) {
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/old/a.txt", "a"));
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/mixed/old.txt", "b"));
    // This moves the first two files to exactly the age limit, while the two written next have an
    // age of about 0.
    world.Clock().Advance(2160 * 60.0);
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/mixed/new.txt", "c"));
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("cache/top.txt", "d"));
    auto& cdn = CDNManager::Instance();

    cdn.CleanCache();
    // Cleaning also removes a folder that it has emptied, while "mixed" stays because it still
    // holds a fresh file.
    EXPECT_FALSE(platform::DataFolder::Exists("cache/old"));
    EXPECT_FALSE(platform::DataFolder::Exists("cache/mixed/old.txt"));
    EXPECT_TRUE(platform::DataFolder::Exists("cache/mixed/new.txt"));
    EXPECT_TRUE(platform::DataFolder::Exists("cache/top.txt"));

    cdn.ClearCache();
    EXPECT_TRUE(platform::DataFolder::Exists("cache"));
    EXPECT_TRUE(platform::DataFolder::List("cache").empty());

    // Clearing keeps an existing cache folder and empties it, but does not create one that is
    // absent.
    platform::DataFolder::Delete("cache");
    cdn.ClearCache();
    EXPECT_FALSE(platform::DataFolder::Exists("cache"));
}

TEST_F(CDNManagerTest, ATransportFailureIsReportedWithItsText) {
    http->Route(HttpMethod::Get, "/quorvela/cdn-test/note.txt",
                FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "connection refused"));
    auto outcome = Watch(*CDNManager::Instance().GetString("cdn-test/note.txt", true));
    Settle();
    ASSERT_EQ(outcome->failures.size(), 1u);
    // Status 0 means that no HTTP answer came at all, which lets a caller tell a broken connection
    // from an error status such as 404.
    EXPECT_EQ(outcome->failures[0].second, 0);
    EXPECT_NE(outcome->failures[0].first.find("connection refused"), std::string::npos);
}

} // namespace
