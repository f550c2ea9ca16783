#pragma once
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class AudioClip;
class AudioSource;

// The program's sound: an audio clock, channels that play clips, one music channel, a master volume in
// decibels and a pause for everything. It starts silent, with the audio clock following the program's
// clock; OpenDevice() makes it heard. Main thread only (the device alone is opened on a thread of its own).
class AudioSystem {
public:
    static AudioSystem& Instance();

    // Opens a sound device, on the opening thread; null with the reason in error when there is none.
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>(std::string& error)>;

    // Starts opening the sound device (through SDL2_mixer unless another opener is given) on a thread of
    // its own, since that can take a tenth of a second: frames go on meanwhile, and what plays meanwhile
    // keeps its timing on the silent clock. The device takes every channel over where it stands at the
    // start of the first frame after it opened; without one, one line is logged and sound stays silent
    // with correct timing. Does nothing while a device is open or being opened.
    void OpenDevice(DeviceOpener open = {});
    // Waits for an opening under way to end and takes its device over now; returns whether sound is heard.
    bool FinishOpening();
    bool DeviceOpening() const { return opening_.joinable(); }
    // Closes the device. One still being opened is waited for and closed without being heard.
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
    // Ends the opening thread; its device, when it opened one, is taken over or else closed.
    void EndOpening(bool takeOver);
    AudioBackend& Backend() { return *backend_; }
    double ToBackendTime(double dspTime) const { return dspTime - offset_; }

    std::unique_ptr<AudioBackend> backend_;
    bool deviceOpen_ = false;
    // The opening thread writes these two before it ends; they are read only after it has been joined.
    std::thread opening_;
    std::unique_ptr<AudioBackend> opened_;
    std::string openError_;
    std::uint64_t openingCount_ = 0; // tells a finished opening's frame work from a later one's
    double offset_ = 0;              // audio clock minus backend clock, so the clock goes on across a switch
    float masterDecibels_ = 0;
    bool paused_ = false;
    std::uint64_t lastSourceId_ = 0;
    std::vector<AudioSource*> sources_;
    std::shared_ptr<AudioSource> music_;
};

} // namespace platform
