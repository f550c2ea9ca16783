#pragma once
#include "platform/audio/AudioBackend.h"

namespace platform {

// No sound at all, with the audio clock following the program's clock (the fake clock in tests), so
// clips start, last and end exactly as they would be heard.
class NullAudioBackend : public AudioBackend {
public:
    NullAudioBackend();
    std::string Name() const override { return "none"; }
    double DspTime() override;
    void SetPaused(bool paused) override;
    void SetMasterGain(float) override {}
    void Prepare(AudioClip&) override {}
    std::unique_lock<std::mutex> Hold() override { return {}; }
    void Submit(std::uint64_t, const Voice&) override {}
    void Remove(std::uint64_t) override {}

private:
    double base_ = 0;   // audio time at origin_
    double origin_ = 0; // clock reading at which the clock last (re)started
    double last_ = 0;   // latest clock reading
    bool paused_ = false;
};

} // namespace platform
