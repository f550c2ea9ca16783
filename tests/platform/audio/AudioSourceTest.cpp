/*
 * Checks when an AudioSource plays, where it stands in its clip and when it ends, all measured on
 * the audio clock of AudioSystem. The fixture gives each test a world with a fake clock, a short
 * clip and a source, so time moves only when the test moves it. Most tests step to just before an
 * expected end and then just past it, which pins the moment to 0.1 ms on either side. Later tests
 * cover the master volume, the shared music channel, resets, a missing device and the loading of
 * clips.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Singletons.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {
// The exact length, 0.249977 s, is needed: with 0.25 the error over three loops would be about
// 7e-5, far above the tolerance of 1e-9.
constexpr double kBeep = 5512.0 / 22050.0; // beep_250ms.wav

// Members are built in this order and destroyed in reverse, so the clip and the source are made
// inside the world and let go before it ends.
struct AudioSourceTest : ::testing::Test {
    testing_support::TestWorld world;
    AudioSystem& audio = AudioSystem::Instance();
    std::shared_ptr<AudioClip> beep = AudioClip::Load("test/beep_250ms.wav");
    std::shared_ptr<AudioSource> source = audio.CreateSource();

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null clip.
        ASSERT_TRUE(beep);
        source->SetClip(beep);
    }
    // Moves the fake clock alone: the audio clock reads it directly, no frame needed.
    void Wait(double seconds) { world.Clock().Advance(seconds); }
};
} // namespace

TEST_F(AudioSourceTest, TheAudioClockFollowsTheFakeClockWhateverTheTimeScale) {
    double start = audio.DspTime();
    Time::SetTimeScale(0.25f);
    // If the time scale counted, this second would move the audio clock by only 0.25.
    world.Advance(1.0);
    EXPECT_NEAR(audio.DspTime() - start, 1.0, 1e-9);
    Wait(5);
    EXPECT_NEAR(audio.DspTime() - start, 6.0, 1e-9);
}

TEST_F(AudioSourceTest, AClipPlaysExactlyForItsLengthDividedByThePitch) {
    for (float pitch : {1.0f, 2.0f, 0.5f, 1.1f, 0.9f}) {
        source->SetPitch(pitch);
        source->Play();
        double lasts = kBeep / pitch;
        Wait(lasts - 1e-4);
        EXPECT_TRUE(source->IsPlaying()) << pitch;
        // The place in the clip moves at the speed of the pitch. At pitch 2 the clip lasts
        // 0.124989 s, and 0.1 ms before the end 0.2 ms of sound are left.
        EXPECT_NEAR(source->Time(), kBeep - 1e-4 * pitch, 1e-9) << pitch;
        Wait(2e-4);
        EXPECT_FALSE(source->IsPlaying()) << pitch;
        EXPECT_EQ(source->Time(), 0) << pitch;
    }
}

TEST_F(AudioSourceTest, FramesOfTheEngineEndAClipOnTheFrameItsLengthIsReached) {
    // 0.25 s clip: 7 frames of 1/30 s are short of it, 8 are past it.
    source->Play();
    world.Step(7);
    EXPECT_TRUE(source->IsPlaying());
    world.Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipGoesOnAndItsTimeWraps) {
    source->SetLoop(true);
    source->Play();
    // Three whole passes and 0.1 s more leave the place at 0.1.
    Wait(kBeep * 3 + 0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    // Ending the loop lets the current pass finish.
    source->SetLoop(false);
    EXPECT_TRUE(source->IsPlaying());
    Wait(kBeep - 0.1 - 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2e-4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AScheduledPlayStartsOnItsClockTimeAndCountsAsPlayingUntilThen) {
    double at = audio.DspTime() + 1.0;
    source->PlayScheduled(at);
    world.Advance(0.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    // Waiting for the difference to the clock lands on at + 0.1 without relying on how far Advance
    // moved it.
    Wait(at + 0.1 - audio.DspTime());
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    Wait(kBeep - 0.1 - 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2e-4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AScheduledTimeAlreadyPastStartsNowFromTheBeginning) {
    world.Advance(1.0);
    // The start lies further back than the clip is long. If the delay were taken off the clip, it
    // would be over already; instead it plays in full from now.
    source->PlayScheduled(audio.DspTime() - 0.5);
    EXPECT_EQ(source->Time(), 0);
    Wait(kBeep - 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2e-4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndPlayStartsOver) {
    source->Play();
    Wait(0.1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    source->Play();
    Wait(0.1);
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    // Playing again while playing restarts.
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    // A stop before a scheduled start cancels it.
    source->PlayScheduled(audio.DspTime() + 1);
    source->Stop();
    // 1.1 s lies inside the time the clip would have sounded, from 1.0 to about 1.25, so a start
    // that was not cancelled would be seen.
    Wait(1.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, APitchChangeWhilePlayingKeepsThePlaceAndChangesTheRest) {
    source->Play();
    Wait(0.1);
    source->SetPitch(2);
    // Only the time after the change runs at the new pitch. Applying pitch 2 to the whole play
    // would put the place at 0.2.
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    double rest = (kBeep - 0.1) / 2;
    Wait(rest - 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2e-4);
    EXPECT_FALSE(source->IsPlaying());
}

// A place set while stopped serves one play: starting at 0.2 leaves about 0.05 s, and the play
// after that begins at 0 again.
TEST_F(AudioSourceTest, SetTimeSeeksOrSetsWhereTheNextPlayStarts) {
    source->SetTime(0.2);
    EXPECT_NEAR(source->Time(), 0.2, 1e-12);
    source->Play();
    Wait(kBeep - 0.2 - 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2e-4);
    EXPECT_FALSE(source->IsPlaying());
    source->Play(); // from the beginning again
    Wait(0.05);
    source->SetTime(0.01);
    EXPECT_NEAR(source->Time(), 0.01, 1e-12);
    source->SetTime(99); // kept within the clip: at the end
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseAllHoldsPlaysAndScheduledStartsWhereTheyAre) {
    auto other = audio.CreateSource();
    other->SetClip(beep);
    source->Play();
    other->PlayScheduled(audio.DspTime() + 0.5);
    Wait(0.1);
    audio.PauseAll(true);
    EXPECT_TRUE(audio.Paused());
    world.Advance(10);
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_EQ(other->Time(), 0);
    audio.PauseAll(false);
    // The ten paused seconds do not count. With the 0.1 s before the pause, this makes 0.250077 s
    // of running time, just past the end of the first clip and short of the other's start at 0.5.
    Wait(kBeep - 0.1 + 1e-4);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(other->Time(), 0); // its start moved on by the pause
    // Running time is now 0.6001 s, so the other source is 0.1001 s into its clip.
    Wait(0.5 - kBeep + 0.1);
    EXPECT_NEAR(other->Time(), 0.1 + 1e-4, 1e-9);
}

TEST_F(AudioSourceTest, VolumeAndMuteChangeNothingOfTheTiming) {
    // Volume is held between 0 and 1.
    source->SetVolume(1.7f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetVolume(0.8f);
    source->SetMute(true);
    source->Play();
    Wait(kBeep - 1e-4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2e-4);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->Mute());
    EXPECT_EQ(source->Volume(), 0.8f);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheSourceAndNoClipPlaysNothing) {
    source->Play();
    auto tone = AudioClip::Load("test/tone_1s_stereo.wav");
    source->SetClip(tone);
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    // Without a clip neither kind of play takes hold; even a start in the future does not count as
    // playing, as it would with a clip.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->PlayScheduled(audio.DspTime() + 1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchNeverReachesZeroAndNonNumbersAreIgnored) {
    // A clip lasts its length divided by the pitch, so a pitch of zero would never let it end. At
    // the lowest pitch, 0.01, this one lasts about 25 s.
    source->SetPitch(0);
    EXPECT_EQ(source->Pitch(), 0.01f);
    source->SetPitch(-3);
    EXPECT_EQ(source->Pitch(), 0.01f);
    source->SetPitch(1.5f);
    // Comparisons with NaN are false, so a range check alone can let it through; the earlier value
    // has to stay.
    source->SetPitch(NAN);
    EXPECT_EQ(source->Pitch(), 1.5f);
    source->SetVolume(0.5f);
    source->SetVolume(NAN);
    EXPECT_EQ(source->Volume(), 0.5f);
}

TEST_F(AudioSourceTest, MasterVolumeIsKeptInDecibelsWithinItsRange) {
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    audio.SetMasterVolume(-12.5f);
    EXPECT_EQ(audio.MasterVolume(), -12.5f);
    // The range runs from -80 to 20 dB, and values outside it take the nearer end. NaN changes
    // nothing but logs a warning.
    audio.SetMasterVolume(-200);
    EXPECT_EQ(audio.MasterVolume(), -80.0f);
    audio.SetMasterVolume(50);
    EXPECT_EQ(audio.MasterVolume(), 20.0f);
    audio.SetMasterVolume(NAN);
    EXPECT_EQ(audio.MasterVolume(), 20.0f);
    EXPECT_TRUE(world.Logged("master volume is not a number", LogLevel::Warning));
}

TEST_F(AudioSourceTest, TheMusicChannelIsOneChannelForEveryone) {
    auto& music = audio.Music();
    // This compares pointers, so both calls must hand out the same channel, not two alike.
    EXPECT_EQ(music, audio.Music());
    EXPECT_NE(music, source);
    music->SetClip(AudioClip::Load("test/tone_750ms.ogg"));
    music->Play();
    Wait(0.7);
    EXPECT_TRUE(music->IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, AResetLeavesEverythingAsAtStartUp) {
    auto& music = audio.Music();
    music->SetClip(beep);
    music->SetLoop(true);
    music->Play();
    source->Play();
    audio.SetMasterVolume(-6);
    audio.PauseAll(true);
    world.Advance(1);
    // The references audio and music are used after the reset, so it must bring the same objects
    // back to their first state and not replace them. The audio clock starts again from 0.
    Singletons::ResetAll();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(music->Clip());
    EXPECT_FALSE(music->Loop());
    EXPECT_FALSE(audio.Paused());
    EXPECT_EQ(audio.MasterVolume(), 0.0f);
    EXPECT_NEAR(audio.DspTime(), 0.0, 1e-12);
}

TEST_F(AudioSourceTest, WithoutAnAudioDeviceSoundFallsBackToSilenceWithOneLine) {
    // A driver that does not exist stands for a machine without sound.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the text that getenv pointed to;
    // afterwards previous is only tested for null.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "quorvela-no-such-driver", 1);
    audio.OpenDevice();
    // The device opens on another thread, so the opening has to end before the environment is put
    // back.
    bool opened = audio.FinishOpening();
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    EXPECT_FALSE(audio.DeviceOpen());
    EXPECT_EQ(audio.BackendName(), "none");
    // Logged shows only that such a line exists; counting shows that there is exactly one.
    int lines = 0;
    for (auto& line : world.Logs())
        lines += line.text.find("no audio device") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(world.Logged("no audio device", platform::LogLevel::Warning));
    // Playing keeps its timing without a device, so code that waits for a clip to end still goes
    // on.
    source->Play();
    Wait(kBeep + 1e-4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioClipTest, ClipsInUseAreSharedByName) {
    testing_support::TestWorld world;
    auto a = AudioClip::Load("test/beep_250ms.wav");
    auto b = AudioClip::Load("test/beep_250ms.wav");
    ASSERT_TRUE(a);
    // The same object comes back while the first pointer keeps the clip in use.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Name(), "test/beep_250ms.wav");
    EXPECT_EQ(a->Frequency(), 22050);
    EXPECT_EQ(a->Channels(), 1);
    EXPECT_NEAR(a->Length(), kBeep, 1e-12);
}

TEST(AudioClipTest, MissingOutsideOrUnreadableClipsAreNullWithAnError) {
    testing_support::TestWorld world;
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {
        {"test/no_such_clip.wav", "not found"},
        {"", "not found"},
        {"../video/videos.json", "not found"},
        {"test/../../video/videos.json", "not found"},
        {"/etc/passwd", "not found"},
        {"test/make_tones.py", "cannot be read: not a WAV or Ogg Vorbis file"},
    };
    for (auto& c : cases) {
        // Cleared for each case, so that "not found" from an earlier name cannot satisfy a later
        // one. Names that climb out of the sound folder or are absolute are reported as not found;
        // the script is found but is not audio.
        world.ClearLogs();
        EXPECT_FALSE(AudioClip::Load(c.name)) << c.name;
        EXPECT_TRUE(world.Logged(c.logged)) << c.name;
    }
}
