#pragma once
#include <memory>

namespace platform {
class AudioClip;
}

namespace Quorvela {

// A catalogue slot of one piece of music, played on the single music channel.
struct AudioContainerMusic {
    std::shared_ptr<platform::AudioClip> clip;
    float volume = 0.8f;

    void Play() const;
    void PlayWithDelay(float timeDelayInSeconds) const;
    void PlayWithFadeOut(float fadeOutDelay, float fadeOutTime) const;
    // Starts exactly on the audio clock, the delay after now; cancels no fade.
    void PlayScheduled(float timeDelayInSeconds) const;
};

} // namespace Quorvela
