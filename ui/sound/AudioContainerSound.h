#pragma once
#include <functional>
#include <memory>

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

namespace Quorvela {

// A catalogue slot of one sound clip, played on a free sound-effect channel. Every play returns the
// channel it chose, whether or not the slot has a clip.
struct AudioContainerSound {
    std::shared_ptr<platform::AudioClip> clip;
    float volume = 0.8f;
    bool usePitchVariation = false;

    std::shared_ptr<platform::AudioSource> Play(std::function<void()> OnPlaybackDone = {}) const;
    std::shared_ptr<platform::AudioSource> PlayWithDelay(float timeDelayInSeconds,
                                                         std::function<void()> OnPlaybackDone = {}) const;
    std::shared_ptr<platform::AudioSource> PlayWithFadeIn(float fadeInTime,
                                                          std::function<void()> OnPlaybackDone = {}) const;
    std::shared_ptr<platform::AudioSource> PlayWithFadeOut(float fadeOutDelay, float fadeOutTime,
                                                           std::function<void()> OnPlaybackDone = {}) const;
};

} // namespace Quorvela
