/*
 * Drives a VideoPlayer frame by frame over a small clip table written to disk and checks when it
 * prepares, starts, ends and fails. The fixture points Resources at a folder of its own, counts
 * the player's events and puts the previous folder back afterwards. Requests made through Prepare
 * and Play take effect as the world steps, and playback then follows AudioSystem's clock, which is
 * why pausing AudioSystem also holds the film.
 */
#include "platform/audio/VideoPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Resources.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

// Runs without the fixture, so it reads the table in the folder Resources already points at. An
// entry whose length ClipLength does not accept fails here under its own name.
TEST(VideoTableTest, EveryShippedClipHasALength) {
    auto table = Resources::LoadJson("video/videos.json");
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->is_object());
    EXPECT_FALSE(table->empty());
    for (auto& [name, seconds] : table->items())
        EXPECT_TRUE(VideoPlayer::ClipLength(name)) << name;
}

namespace {
// A resources folder of the test's own, with a small table of clips.
struct VideoPlayerTest : ::testing::Test {
    testing_support::TestWorld world;
    // Taken while the fixture is constructed, before SetUp switches folders, so TearDown can
    // restore it for later tests.
    fs::path previousFolder = Resources::Folder();
    VideoPlayer player;
    int prepared = 0, started = 0, reached = 0;
    std::vector<std::string> errors;

    void SetUp() override {
        fs::create_directories(world.DataFolder() / "resources/video");
        // The folder has to exist first, as ofstream creates none. The temporary stream closes at
        // the end of this statement, so the table is on disk before a clip is looked up.
        std::ofstream(world.DataFolder() / "resources/video/videos.json")
            << R"({"clip": 3.0, "short": 0.5, "negative": -2, "zero": 0, "text": "long"})";
        Resources::SetFolder(world.DataFolder() / "resources");
        player.Prepared += [this] { ++prepared; };
        player.Started += [this] { ++started; };
        player.LoopPointReached += [this] { ++reached; };
        player.ErrorReceived += [this](const std::string& e) { errors.push_back(e); };
        player.SetClip("clip");
    }
    void TearDown() override { Resources::SetFolder(previousFolder); }
};
} // namespace

TEST_F(VideoPlayerTest, PreparingCompletesOnTheNextFrame) {
    player.Prepare();
    EXPECT_FALSE(player.IsPrepared());
    // Length stays 0 until preparation completes, even though the table already holds 3.0 for this
    // clip.
    EXPECT_EQ(player.Length(), 0);
    world.Step();
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player.Length(), 3.0);
    EXPECT_FALSE(player.IsPlaying());
    world.Step(5);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(started, 0);
}

TEST_F(VideoPlayerTest, PlayPreparesThenPlaysForTheStatedLength) {
    player.Play();
    world.Step();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(player.IsPlaying());
    double startedAt = AudioSystem::Instance().DspTime();
    world.Advance(2.9);
    EXPECT_TRUE(player.IsPlaying());
    // Playback time is measured on the audio clock from the frame that started it, hence the tight
    // tolerance.
    EXPECT_NEAR(player.Time(), AudioSystem::Instance().DspTime() - startedAt, 1e-9);
    EXPECT_EQ(reached, 0);
    // 2.9 + 0.1 reaches the stated 3 s: the end is reported once, and Time goes back to 0.
    world.Advance(0.1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(player.Time(), 0);
    world.Advance(5);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, APreparedPlayerStartsAtOnceAndAgainAfterItsEnd) {
    player.Prepare();
    world.Step();
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    world.Step();
    EXPECT_EQ(started, 1);
    world.Advance(3);
    EXPECT_EQ(reached, 1);
    // Reaching the end keeps the preparation, so a second Play needs no new Prepare and raises
    // Started again.
    player.Play();
    world.Step();
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(VideoPlayerTest, ALoopingClipReportsEveryPassAndGoesOn) {
    player.SetClip("short");
    player.SetLooping(true);
    player.Play();
    world.Step();
    // 1.6 s of a 0.5 s clip passes its end at 0.5, 1.0 and 1.5, which gives three events and
    // leaves the fourth pass 0.1 s in.
    world.Advance(1.6);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(reached, 3);
    EXPECT_LT(player.Time(), 0.5);
    // Ending the loop lets the current pass finish.
    player.SetLooping(false);
    // Brings the total to 2.1 s, past the end of the fourth pass at 2.0.
    world.Advance(0.5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(reached, 4);
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStartWithoutAnEndEvent) {
    player.Play();
    world.Step();
    world.Advance(1);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
    EXPECT_TRUE(player.IsPrepared());
    world.Advance(5);
    EXPECT_EQ(reached, 0);
    // A play stopped in the same frame never starts.
    player.Play();
    player.Stop();
    world.Step();
    // Still 1 from the first play; the cancelled one added nothing.
    EXPECT_EQ(started, 1);
}

TEST_F(VideoPlayerTest, AClipWithoutAValidLengthRaisesAnError) {
    // One name is absent from the table, and the others that are in it hold a negative, a zero or
    // a non-number.
    for (const char* clip : {"missing", "negative", "zero", "text", ""}) {
        VideoPlayer other;
        std::vector<std::string> seen;
        other.ErrorReceived += [&](const std::string& e) { seen.push_back(e); };
        other.Prepared += [&] { ADD_FAILURE() << "prepared " << clip; };
        other.SetClip(clip);
        other.Play();
        world.Step();
        ASSERT_EQ(seen.size(), 1u) << clip;
        EXPECT_NE(seen[0].find(*clip ? clip : "no video clip"), std::string::npos) << seen[0];
        EXPECT_FALSE(other.IsPrepared()) << clip;
        EXPECT_FALSE(other.IsPlaying()) << clip;
        // Further frames must not repeat the error: a failed Play is given up, not retried.
        world.Step(3);
        EXPECT_EQ(seen.size(), 1u) << clip;
    }
    EXPECT_TRUE(world.Logged("video: ", LogLevel::Warning));
}

TEST_F(VideoPlayerTest, AnotherClipUndoesThePreparation) {
    player.Play();
    world.Step();
    // Changing the clip during playback stops it and drops the preparation, so Length can give 0.5
    // only after another Prepare.
    player.SetClip("short");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    player.Prepare();
    world.Step();
    EXPECT_EQ(player.Length(), 0.5);
}

TEST_F(VideoPlayerTest, AHandlerMayDestroyItsPlayer) {
    auto owned = std::make_unique<VideoPlayer>();
    int startedAfter = 0;
    owned->SetClip("short");
    // Destroys the player while it is still raising Prepared. The start that Play asked for must
    // be dropped with it, without touching the player's members after the handlers return.
    owned->Prepared += [&] { owned.reset(); };
    owned->Started += [&] { ++startedAfter; };
    owned->Play();
    world.Step(3);
    EXPECT_FALSE(owned);
    EXPECT_EQ(startedAfter, 0);
}

TEST_F(VideoPlayerTest, PauseAllHoldsTheFilm) {
    player.Play();
    world.Step();
    world.Advance(1);
    double at = player.Time();
    AudioSystem::Instance().PauseAll(true);
    world.Advance(10);
    EXPECT_EQ(player.Time(), at);
    EXPECT_EQ(reached, 0);
    AudioSystem::Instance().PauseAll(false);
    // Just the unplayed rest is needed to reach the end, so the 10 s spent paused count for
    // nothing.
    world.Advance(3 - at);
    EXPECT_EQ(reached, 1);
}
