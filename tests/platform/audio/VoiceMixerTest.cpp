/*
 * Mixes short ramps through VoiceMixer and compares every output sample exactly, so timing, pitch,
 * looping and gain can be read off the numbers. Mix adds to what the buffer already holds, which
 * lets voices sum but means the buffer must start at zero. Clip is a separate step once the voices
 * are in.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {
// One sample lasts a millisecond at this rate, so 0.013 s is sample 13.
constexpr int kRate = 1000;

// A mono clip whose sample n is n + 1, so every output sample tells which clip frame it came from.
std::shared_ptr<PcmBuffer> Ramp(int frames) {
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->rate = kRate;
    pcm->channels = 1;
    for (int i = 0; i < frames; ++i)
        pcm->samples.push_back(static_cast<float>(i + 1));
    return pcm;
}

Voice PlayingVoice(int frames) {
    Voice voice;
    voice.pcm = Ramp(frames);
    voice.playing = true;
    // Length is in seconds: 4 frames give 0.004. Without the cast the integer division would give
    // 0.
    voice.length = static_cast<double>(frames) / kRate;
    return voice;
}

std::vector<float> MixMono(const Voice& voice, int frames, std::int64_t firstSample = 0, float master = 1) {
    std::vector<float> out(frames, 0.0f);
    VoiceMixer::Mix(out.data(), frames, 1, kRate, firstSample, voice, master);
    return out;
}
} // namespace

TEST(VoiceMixerTest, AScheduledVoiceStartsOnItsExactSample) {
    Voice voice = PlayingVoice(4);
    voice.start = 0.013;               // sample 13 of the clock
    auto out = MixMono(voice, 10, 10); // samples 10..19
    std::vector<float> expected = {0, 0, 0, 1, 2, 3, 4, 0, 0, 0};
    EXPECT_EQ(out, expected);
}

TEST(VoiceMixerTest, PitchResamplesAndEndsEarlier) {
    Voice voice = PlayingVoice(8);
    voice.pitch = 2;
    // Pitch 2 reads frames 0, 2, 4 and 6, then runs out of the 8 frames. Pitch 0.5 lands between
    // frames and interpolates, so 1.5 lies halfway from 1 to 2.
    EXPECT_EQ(MixMono(voice, 6), (std::vector<float>{1, 3, 5, 7, 0, 0}));
    voice.pitch = 0.5;
    auto slow = MixMono(voice, 4);
    EXPECT_EQ(slow, (std::vector<float>{1, 1.5f, 2, 2.5f}));
}

TEST(VoiceMixerTest, ALoopingVoiceWrapsAtItsLength) {
    Voice voice = PlayingVoice(3);
    voice.loop = true;
    voice.position = 0.002; // starts on the third frame
    EXPECT_EQ(MixMono(voice, 7), (std::vector<float>{3, 1, 2, 3, 1, 2, 3}));
}

TEST(VoiceMixerTest, GainMuteMasterAndStoppedVoices) {
    Voice voice = PlayingVoice(2);
    voice.gain = 0.5f;
    // Voice gain and master multiply: 1 * 0.5 * 0.5 = 0.25.
    EXPECT_EQ(MixMono(voice, 2, 0, 0.5f), (std::vector<float>{0.25f, 0.5f}));
    voice.gain = 0; // muted
    EXPECT_EQ(MixMono(voice, 2), (std::vector<float>{0, 0}));
    voice.gain = 1;
    voice.playing = false;
    EXPECT_EQ(MixMono(voice, 2), (std::vector<float>{0, 0}));
    voice.playing = true;
    voice.pcm.reset(); // samples that could not be decoded
    EXPECT_EQ(MixMono(voice, 2), (std::vector<float>{0, 0}));
}

TEST(VoiceMixerTest, MonoGoesToBothSidesAndVoicesAddUp) {
    Voice voice = PlayingVoice(2);
    std::vector<float> out(4, 0.0f);
    // The length argument counts frames, so 2 frames of 2 channels fill 4 floats. The second call
    // adds to the first, doubling 1 and 2.
    VoiceMixer::Mix(out.data(), 2, 2, kRate, 0, voice, 1);
    VoiceMixer::Mix(out.data(), 2, 2, kRate, 0, voice, 1);
    EXPECT_EQ(out, (std::vector<float>{2, 2, 4, 4}));
    // Clip takes a count of floats, not frames.
    VoiceMixer::Clip(out.data(), out.size());
    EXPECT_EQ(out, (std::vector<float>{1, 1, 1, 1}));
}
