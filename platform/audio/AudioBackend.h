#pragma once
#include "platform/audio/VoiceMixer.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace platform {

class AudioClip;

// Where sound goes. The audio system keeps every source's playback state and timing itself; a backend
// gives the audio clock and makes heard what the sources say.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;
    // Seconds of the backend's audio clock; it never goes back and stands still while paused.
    virtual double DspTime() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMasterGain(float gain) = 0;
    // Decodes a clip's samples when this backend mixes them.
    virtual void Prepare(AudioClip& clip) = 0;
    // Keeps the backend from mixing while held. A source reads the clock and submits its new state under
    // it, so a play that starts "now" starts on the next sample mixed and none is skipped.
    virtual std::unique_lock<std::mutex> Hold() = 0;
    // The current state of one source (times on this backend's clock), or its removal; under Hold().
    virtual void Submit(std::uint64_t source, const Voice& voice) = 0;
    virtual void Remove(std::uint64_t source) = 0;
};

} // namespace platform
