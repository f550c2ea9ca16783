#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

namespace Quorvela {

// A catalogue slot of several clips; a play picks one at random, or the one at a given index.
struct AudioContainerSoundArray {
    std::vector<std::shared_ptr<platform::AudioClip>> clips;
    float volume = 0.8f;
    bool usePitchVariation = false;

    std::shared_ptr<platform::AudioSource> Play(std::function<void()> OnPlaybackDone = {}) const;
    std::shared_ptr<platform::AudioSource> Play(int clipIndex,
                                                std::function<void()> OnPlaybackDone = {}) const;
    std::shared_ptr<platform::AudioSource> PlayWithFadeOut(float fadeOutDelay, float fadeOutTime,
                                                           std::function<void()> OnPlaybackDone = {}) const;
    std::shared_ptr<platform::AudioSource> PlayWithFadeOut(int clipIndex, float fadeOutDelay,
                                                           float fadeOutTime,
                                                           std::function<void()> OnPlaybackDone = {}) const;

private:
    const std::shared_ptr<platform::AudioClip>* ClipAt(int index) const;
};

} // namespace Quorvela
