#pragma once
#include "platform/audio/AudioBackend.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Sound through SDL2_mixer: the device is opened for 32-bit float stereo, clips are decoded by
// SDL2_mixer into that format, and every source is mixed in the post-mix step on the audio thread, so
// the audio clock is the count of samples the device has been given and scheduled starts are exact to
// the sample.
class SdlMixerBackend : public AudioBackend {
public:
    // Null, with the reason in error, when SDL audio or the device cannot be opened.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    // Frees what SDL keeps for the calling thread (its error text); for a thread SDL did not start, once
    // its last SDL call is done.
    static void EndOfThread();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string Name() const override { return "SDL2_mixer"; }
    double DspTime() override;
    void SetPaused(bool paused) override { paused_ = paused; }
    void SetMasterGain(float gain) override { masterGain_ = gain; }
    void Prepare(AudioClip& clip) override;
    std::unique_lock<std::mutex> Hold() override { return std::unique_lock(mutex_); }
    void Submit(std::uint64_t source, const Voice& voice) override;
    void Remove(std::uint64_t source) override;

private:
    SdlMixerBackend(int rate, int channels) : rate_(rate), channels_(channels) {}
    static void PostMix(void* self, unsigned char* stream, int length);
    void MixInto(float* out, int frames);

    const int rate_;
    const int channels_;
    std::atomic<std::int64_t> samples_{0};
    std::atomic<bool> paused_{false};
    std::atomic<float> masterGain_{1.0f};
    // Held by the audio thread while it mixes and moves the clock on; voices and their samples are only
    // ever released on the main thread.
    std::mutex mutex_;
    std::map<std::uint64_t, Voice> voices_;
};

} // namespace platform
