/*
 * Checks playback through a fixed pool of sound channels and one music channel: volume, pitch,
 * delays, fades, scheduling and mute. A container holds a clip with its settings and plays it
 * through the shared manager; a sound container hands back the channel it used, and the tests read
 * that channel again after moving simulated time. The waiting times are chosen around the two
 * clips, a beep of 0.25 s and a tone of 1 s.
 */
#include "ui/sound/SoundManager.h"

#include "tests/support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    // The template is registered before the first Instance() call, since the instance is built
    // from it. A fatal failure here makes gtest skip the test body, so the tests use the manager
    // and both clips without null checks.
    void SetUp() override {
        SoundManager::RegisterTemplate();
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        beep = platform::AudioClip::Load("test/beep_250ms.wav");
        tone = platform::AudioClip::Load("test/tone_1s_stereo.wav");
        ASSERT_TRUE(beep && tone);
    }

    testing_support::TestWorld world;
    SoundManager* sound = nullptr;
    std::shared_ptr<platform::AudioClip> beep, tone;
};

TEST_F(SoundManagerTest, InstanceIsMadeOnceFromItsTemplate) {
    EXPECT_TRUE(SoundManager::IsInstantiated());
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(static_cast<int>(sound->soundSources.size()), SoundManager::SOUND_SOURCE_COUNT);
    EXPECT_EQ(sound->musicSource, platform::AudioSystem::Instance().Music());
}

// No time passes in the loop, so each one-second tone still runs and the pool is full. The next
// play is not dropped: it takes channel 0 and cuts its tone off. After 0.3 s the beep there has
// ended while the tone on channel 1 goes on.
TEST_F(SoundManagerTest, BusyPoolReusesTheFirstChannel) {
    AudioContainerSound slot{tone};
    for (int i = 0; i < SoundManager::SOUND_SOURCE_COUNT; ++i)
        EXPECT_EQ(slot.Play(), sound->soundSources[i]);
    AudioContainerSound other{beep};
    EXPECT_EQ(other.Play(), sound->soundSources[0]);
    EXPECT_EQ(sound->soundSources[0]->Clip(), beep);
    world.Advance(0.3);
    EXPECT_FALSE(sound->soundSources[0]->IsPlaying());
    EXPECT_TRUE(sound->soundSources[1]->IsPlaying());
}

TEST_F(SoundManagerTest, PitchVariationStaysInRangeAndPlainPlaysUseOne) {
    AudioContainerSound varied{beep, 0.8f, true};
    AudioContainerSound plain{beep, 0.8f, false};
    bool sawOther = false;
    for (int i = 0; i < 50; ++i) {
        auto source = varied.Play();
        EXPECT_GE(source->Pitch(), 0.9f);
        EXPECT_LE(source->Pitch(), 1.1f);
        // A pitch stuck at 1.0 would pass both range checks, so at least one of the fifty draws
        // has to differ from it.
        sawOther = sawOther || source->Pitch() != 1.0f;
        // Stops the beep so that fifty plays with no time between them do not fill the pool.
        sound->StopSoundPlayback();
    }
    EXPECT_TRUE(sawOther);
    EXPECT_FLOAT_EQ(plain.Play()->Pitch(), 1.0f);
}

TEST_F(SoundManagerTest, PlaybackDoneFiresAfterTheClipLengthEvenWhenStopped) {
    int done = 0;
    // The container is a temporary that is gone after this statement, so the pending callback must
    // not depend on it. Stopping the sound neither cancels the callback nor brings it forward: it
    // is still open at 0.9 s and has run once at 1.1 s.
    AudioContainerSound{tone}.Play([&] { ++done; });
    sound->StopSoundPlayback();
    world.Advance(0.9);
    EXPECT_EQ(done, 0);
    world.Advance(0.2);
    EXPECT_EQ(done, 1);
}

TEST_F(SoundManagerTest, DelayedPlayIsCancelledOnlyByItsOwnKind) {
    AudioContainerSound slot{beep};
    auto source = slot.PlayWithDelay(2);
    sound->StopSoundPlayback();
    // A beep started at 2 s would sound until 2.25 s, so silence at 2.1 s means that the start was
    // cancelled and not that the clip has already ended. The check at 2.05 s below uses the same
    // window.
    world.Advance(2.1);
    EXPECT_FALSE(source->IsPlaying());

    source = slot.PlayWithDelay(2);
    sound->StopMusicPlayback();
    EXPECT_EQ(sound->DelayedSoundCallIDs().size(), 1u);
    world.Advance(2.05);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(sound->DelayedSoundCallIDs().empty());
}

TEST_F(SoundManagerTest, FadeInLongerThanTheClipEndsWithTheClip) {
    AudioContainerSound slot{beep, 0.6f};
    int done = 0;
    // The fade asks for 5 s but the beep lasts 0.25 s. At 0.3 s the volume is already the slot's
    // full 0.6 and the callback has run once.
    auto source = slot.PlayWithFadeIn(5, [&] { ++done; });
    EXPECT_FLOAT_EQ(source->Volume(), 0);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_EQ(done, 1);
}

TEST_F(SoundManagerTest, FadeOutStopsTheChannelThenReports) {
    AudioContainerSound slot{tone, 0.5f};
    bool done = false;
    // The two times add up to 0.5 s. At 0.1 s the fade has not begun; at 0.6 s it is over, while
    // the tone would have run to 1 s, so the silence is the work of the fade.
    auto source = slot.PlayWithFadeOut(0.2f, 0.3f, [&] { done = true; });
    world.Advance(0.1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    world.Advance(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundManagerTest, MusicFadeOutKeepsPlayingAndAPlayRestoresTheVolume) {
    // The tone lasts 1 s and the check comes at 1.1 s, so without the loop the music would have
    // ended by itself.
    sound->musicSource->SetLoop(true);
    AudioContainerMusic music{tone, 0.7f};
    music.Play();
    sound->FadeOutMusicNow(1);
    world.Advance(1.1);
    EXPECT_TRUE(sound->IsMusicSourcePlaying());
    EXPECT_FLOAT_EQ(sound->musicSource->Volume(), 0);
    sound->FadeOutMusicNow(1);
    // Played while the second fade is running: the play must end that fade, or the volume would
    // still be sinking half a second later.
    music.Play();
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(sound->musicSource->Volume(), 0.7f);
}

TEST_F(SoundManagerTest, ScheduledMusicStartsOnTheAudioClock) {
    AudioContainerMusic music{tone, 0.7f};
    music.PlayScheduled(0.5f);
    // A scheduled source counts as playing at once, though its position stays 0 until the start
    // time. At 0.8 s it is about 0.3 s into the clip.
    EXPECT_TRUE(sound->IsMusicSourcePlaying());
    EXPECT_DOUBLE_EQ(sound->musicSource->Time(), 0);
    world.Advance(0.8);
    EXPECT_GT(sound->musicSource->Time(), 0.2);
}

TEST_F(SoundManagerTest, MuteIsStoredAndAppliedToEveryChannel) {
    EXPECT_FALSE(sound->SoundMuted);
    EXPECT_TRUE(platform::Settings::HasKey(SoundManager::PLAYER_PREFS_SOUND_MUTED));
    // The default of -1 tells a stored 0 from a missing key: the manager writes the setting before
    // anyone toggles it.
    EXPECT_EQ(platform::Settings::GetInt("SoundMuted", -1), 0);
    sound->ToggleSoundMuted();
    EXPECT_EQ(platform::Settings::GetInt("SoundMuted"), 1);
    EXPECT_TRUE(sound->musicSource->Mute());
    for (auto& source : sound->soundSources)
        EXPECT_TRUE(source->Mute());
    sound->ToggleSoundMuted();
    EXPECT_EQ(platform::Settings::GetInt("SoundMuted"), 0);
    EXPECT_FALSE(sound->soundSources[3]->Mute());
}

TEST_F(SoundManagerTest, EmptySlotsPlayNothingButReturnAChannel) {
    AudioContainerSoundArray array{{beep, beep, beep}};
    bool done = false;
    // Index 5 lies past the three clips. The caller still gets a channel, so it can use the result
    // without a null check, but nothing plays and the callback never runs.
    auto source = array.Play(5, [&] { done = true; });
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NE(AudioContainerSoundArray{}.Play(), nullptr);
    EXPECT_NE(AudioContainerSound{}.Play([&] { done = true; }), nullptr);
    world.Advance(1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(array.Play(2)->IsPlaying());
}

TEST_F(SoundManagerTest, CancelSoundClipStopsOnlyThatClip) {
    AudioContainerSound a{beep}, b{tone};
    auto sa = a.Play();
    auto sb = b.Play();
    sound->CancelSoundClipIfPlaying(a);
    EXPECT_FALSE(sa->IsPlaying());
    EXPECT_TRUE(sb->IsPlaying());
}

TEST(SoundConfigTest, ReadsSlotsAndRejectsUnknownOnes) {
    testing_support::TestWorld world;
    auto config = SoundConfig::FromJson(platform::Json::parse(R"({"slots": {
        "generalBack": {"clip": "test/beep_250ms.wav", "volume": 0.5, "usePitchVariation": true},
        "matchBooing": {"clips": ["test/beep_250ms.wav", null, "test/tone_750ms.ogg"]},
        "preMatchMusic": {"clip": "test/tone_1s_stereo.wav"}}})"));
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->generalBack.clip);
    EXPECT_FLOAT_EQ(config->generalBack.volume, 0.5f);
    EXPECT_TRUE(config->generalBack.usePitchVariation);
    // The null entry keeps its place in the list, so the clips after it do not move to other
    // indexes.
    ASSERT_EQ(config->matchBooing.clips.size(), 3u);
    EXPECT_EQ(config->matchBooing.clips[1], nullptr);
    EXPECT_FLOAT_EQ(config->preMatchMusic.volume, 0.8f);
    EXPECT_EQ(config->generalClickOnButtonDown.clip, nullptr);

    std::string error;
    EXPECT_FALSE(SoundConfig::FromJson(platform::Json::parse(R"({"slots": {"generalBak": {}}})"), &error));
    EXPECT_NE(error.find("generalBak"), std::string::npos);
    // A volume of 3 is out of range and rejects the whole table, just as an unknown slot name
    // does.
    EXPECT_FALSE(
        SoundConfig::FromJson(platform::Json::parse(R"({"slots": {"generalBack": {"volume": 3}}})")));
    SoundConfig::Load();
    EXPECT_FALSE(world.Logged("sound table"));
}

} // namespace
} // namespace Quorvela
