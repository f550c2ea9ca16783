#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Decoded samples of a clip: interleaved floats at their own rate.
struct PcmBuffer {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::int64_t Frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// One source as the mixer hears it. Times are on the mixer's own audio clock; the clip is at
// `position` seconds at clock time `start` (the start may lie ahead: a scheduled play) and moves `pitch`
// clip seconds per clock second from then on.
struct Voice {
    std::shared_ptr<const PcmBuffer> pcm; // none: nothing is heard
    bool playing = false;
    double start = 0;
    double position = 0;
    double pitch = 1;
    double length = 0; // clip seconds; a looping voice wraps here
    bool loop = false;
    float gain = 1; // volume, 0 when muted
};

// Adds voices into an output buffer, sample by sample on the audio clock, so a scheduled start lands on
// its exact sample. Pitch is applied by resampling with linear interpolation.
class VoiceMixer {
public:
    // out holds `frames` interleaved frames of `channels` at `rate`; its first frame is sample
    // `firstSample` of the clock.
    static void Mix(float* out, int frames, int channels, int rate, std::int64_t firstSample,
                    const Voice& voice, float masterGain);
    // Keeps every sample within [-1, 1].
    static void Clip(float* out, std::size_t count);
};

} // namespace platform
