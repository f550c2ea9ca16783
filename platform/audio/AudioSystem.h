#pragma once
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
class AudioSource;

// The program's sound: an audio clock, channels that play clips, one music channel, a master volume in
// decibels and a pause for everything. It starts silent, with the audio clock following the program's
// clock; OpenDevice() makes it heard. Main thread only.
class AudioSystem {
public:
    static AudioSystem& Instance();

    // Opens the sound device through SDL2_mixer. Without one it logs one line, stays silent and keeps
    // correct timing; returns whether sound is heard.
    bool OpenDevice();
    void CloseDevice();
    bool DeviceOpen() const { return deviceOpen_; }
    std::string BackendName() const { return backend_->Name(); }

    // Seconds of the audio clock. It runs in real time whatever the game's time scale, never goes back,
    // and stands still while everything is paused.
    double DspTime();

    // Master volume in decibels, from -80 (silence) to +20; 0 leaves every channel as it is.
    void SetMasterVolume(float decibels);
    float MasterVolume() const { return masterDecibels_; }

    // Holds every channel where it is, scheduled starts included, by stopping the audio clock.
    void PauseAll(bool paused);
    bool Paused() const { return paused_; }

    // A new sound-effect channel; it lives as long as its holders.
    std::shared_ptr<AudioSource> CreateSource();
    // The one music channel.
    const std::shared_ptr<AudioSource>& Music();

    // Lets the backend decode a clip ahead of its first play.
    void PrepareClip(AudioClip& clip);

private:
    friend class AudioSource;
    AudioSystem();
    void Reset();
    void SwitchTo(std::unique_ptr<AudioBackend> backend, bool device);
    AudioBackend& Backend() { return *backend_; }
    double ToBackendTime(double dspTime) const { return dspTime - offset_; }

    std::unique_ptr<AudioBackend> backend_;
    bool deviceOpen_ = false;
    double offset_ = 0; // audio clock minus backend clock, so the clock goes on across a switch
    float masterDecibels_ = 0;
    bool paused_ = false;
    std::uint64_t lastSourceId_ = 0;
    std::vector<AudioSource*> sources_;
    std::shared_ptr<AudioSource> music_;
};

} // namespace platform
