/*
 * Adds resampled voices into one interleaved float buffer and then limits the result. Mix adds to
 * what the buffer already holds, so it has to start zeroed, and Clip belongs after the last voice,
 * because a running sum may leave [-1, 1]. Nothing is kept between calls: each frame's place in
 * the clip is worked out again from the audio clock.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

void VoiceMixer::Mix(float* out, int frames, int channels, int rate, std::int64_t firstSample,
                     const Voice& voice, float masterGain) {
    const PcmBuffer* pcm = voice.pcm.get();
    float gain = voice.gain * masterGain;
    if (!voice.playing || !pcm || pcm->rate <= 0 || pcm->channels <= 0 || frames <= 0 || channels <= 0 ||
        rate <= 0 || gain <= 0 || voice.pitch <= 0 || voice.length <= 0)
        return;
    // The 1e-6 taken off before rounding up stops a product such as 24000.0000001 from starting
    // one sample late. A start at sample 24000 with firstSample 23900 gives begin = 100.
    const double startSample = voice.start * rate;
    // First output frame at or after the start; earlier frames of a scheduled voice stay silent.
    std::int64_t begin =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(startSample - 1e-6)) - firstSample);
    if (begin >= frames)
        return;

    const std::int64_t available = pcm->Frames();
    const double endFrame = voice.length * pcm->rate; // clip frame where the play ends or wraps
    const double step = voice.pitch * pcm->rate / rate;
    const int pcmChannels = pcm->channels;
    const float* data = pcm->samples.data();
    // Frames past the decoded data read as silence, since voice.length may exceed it. Surplus
    // output channels repeat the clip's last one, so mono reaches both sides of a stereo output.
    auto sampleAt = [&](std::int64_t frame, int channel) -> float {
        if (frame < 0 || frame >= available)
            return 0.0f;
        return data[frame * pcmChannels + std::min(channel, pcmChannels - 1)];
    };

    for (std::int64_t i = begin; i < frames; ++i) {
        double elapsed = static_cast<double>(firstSample + i) - startSample; // clock samples since the start
        double frame = voice.position * pcm->rate + elapsed * step;
        if (voice.loop)
            frame = std::fmod(frame, endFrame);
        else if (frame >= endFrame)
            break;
        auto whole = static_cast<std::int64_t>(frame);
        auto fraction = static_cast<float>(frame - static_cast<double>(whole));
        std::int64_t next = whole + 1;
        // The last frame of a loop blends into the first: with endFrame 4, frame 3.25 mixes three
        // quarters of frame 3 with one quarter of frame 0.
        if (voice.loop && static_cast<double>(next) >= endFrame)
            next = 0;
        float* o = out + i * channels;
        for (int c = 0; c < channels; ++c) {
            float a = sampleAt(whole, c);
            float b = sampleAt(next, c);
            o[c] += gain * (a + (b - a) * fraction);
        }
    }
}

void VoiceMixer::Clip(float* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace platform
