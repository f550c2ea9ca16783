/*
 * Carries out the plays of the three kinds of catalogue slot through the SoundManager. Sound and
 * array slots go through OnFreeSource, which picks a channel and hands it to a small lambda that
 * makes the actual manager call; music slots use the manager's one musicSource instead and return
 * nothing. Without a manager every play does nothing, and the sound plays return null.
 */
#include "ui/sound/AudioContainerMusic.h"
#include "ui/sound/AudioContainerSound.h"
#include "ui/sound/AudioContainerSoundArray.h"
#include "ui/sound/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Random.h"

namespace Quorvela {

using SourcePtr = std::shared_ptr<platform::AudioSource>;

namespace {

// Every slot play takes a free channel first and returns it; the clip plays only when there is one.
template <class F> SourcePtr OnFreeSource(bool hasClip, F play) {
    // The lambda runs before this returns, or not at all, so it may capture the caller's
    // parameters by reference and move OnPlaybackDone out of them. Without a clip it is skipped
    // and OnPlaybackDone is dropped uncalled.
    auto* manager = SoundManager::Instance();
    if (!manager)
        return nullptr;
    auto source = manager->GetFreeAudioSource();
    if (hasClip)
        play(*manager, source);
    return source;
}

} // namespace

SourcePtr AudioContainerSound::Play(std::function<void()> OnPlaybackDone) const {
    return OnFreeSource(clip != nullptr, [&](SoundManager& m, const SourcePtr& source) {
        m.PlayClip(source, clip, volume, usePitchVariation, std::move(OnPlaybackDone));
    });
}

SourcePtr AudioContainerSound::PlayWithDelay(float timeDelayInSeconds,
                                             std::function<void()> OnPlaybackDone) const {
    return OnFreeSource(clip != nullptr, [&](SoundManager& m, const SourcePtr& source) {
        m.PlayClipWithDelay(source, clip, volume, timeDelayInSeconds, usePitchVariation,
                            std::move(OnPlaybackDone));
    });
}

SourcePtr AudioContainerSound::PlayWithFadeIn(float fadeInTime, std::function<void()> OnPlaybackDone) const {
    // Neither fade play of this slot hands usePitchVariation on; only volume and times go with the
    // clip.
    return OnFreeSource(clip != nullptr, [&](SoundManager& m, const SourcePtr& source) {
        m.PlayClipWithFadeIn(source, clip, volume, fadeInTime, std::move(OnPlaybackDone));
    });
}

SourcePtr AudioContainerSound::PlayWithFadeOut(float fadeOutDelay, float fadeOutTime,
                                               std::function<void()> OnPlaybackDone) const {
    return OnFreeSource(clip != nullptr, [&](SoundManager& m, const SourcePtr& source) {
        m.PlayClipWithFadeOut(source, clip, volume, fadeOutDelay, fadeOutTime, std::move(OnPlaybackDone));
    });
}

// Gives null for an index outside the list and for an entry without a clip, so callers need one
// test. The result points into clips and holds only while that vector is unchanged.
const std::shared_ptr<platform::AudioClip>* AudioContainerSoundArray::ClipAt(int index) const {
    if (clips.empty() || index < 0 || index >= static_cast<int>(clips.size()) || !clips[index])
        return nullptr;
    return &clips[index];
}

SourcePtr AudioContainerSoundArray::Play(std::function<void()> OnPlaybackDone) const {
    int count = static_cast<int>(clips.size());
    // An empty list skips the random draw and passes index 0, which ClipAt turns down; the chosen
    // channel is still returned. An entry without a clip can be drawn too, and that play starts
    // nothing.
    return Play(count > 0 ? platform::Random::Range(0, count) : 0, std::move(OnPlaybackDone));
}

SourcePtr AudioContainerSoundArray::Play(int clipIndex, std::function<void()> OnPlaybackDone) const {
    auto* clip = ClipAt(clipIndex);
    return OnFreeSource(clip != nullptr, [&](SoundManager& m, const SourcePtr& source) {
        m.PlayClip(source, *clip, volume, usePitchVariation, std::move(OnPlaybackDone));
    });
}

SourcePtr AudioContainerSoundArray::PlayWithFadeOut(float fadeOutDelay, float fadeOutTime,
                                                    std::function<void()> OnPlaybackDone) const {
    int count = static_cast<int>(clips.size());
    // Draws the index here and leaves the bounds check to the overload below, as Play does.
    return PlayWithFadeOut(count > 0 ? platform::Random::Range(0, count) : 0, fadeOutDelay, fadeOutTime,
                           std::move(OnPlaybackDone));
}

SourcePtr AudioContainerSoundArray::PlayWithFadeOut(int clipIndex, float fadeOutDelay, float fadeOutTime,
                                                    std::function<void()> OnPlaybackDone) const {
    auto* clip = ClipAt(clipIndex);
    return OnFreeSource(clip != nullptr, [&](SoundManager& m, const SourcePtr& source) {
        m.PlayClipWithFadeOut(source, *clip, volume, fadeOutDelay, fadeOutTime, std::move(OnPlaybackDone));
    });
}

void AudioContainerMusic::Play() const {
    auto* manager = SoundManager::Instance();
    // Music has no pitch variation and no completion callback, hence the false and the empty
    // function.
    if (manager && clip)
        manager->PlayClip(manager->musicSource, clip, volume, false, {});
}

void AudioContainerMusic::PlayWithDelay(float timeDelayInSeconds) const {
    auto* manager = SoundManager::Instance();
    if (manager && clip)
        manager->PlayClipWithDelay(manager->musicSource, clip, volume, timeDelayInSeconds, false, {});
}

void AudioContainerMusic::PlayWithFadeOut(float fadeOutDelay, float fadeOutTime) const {
    auto* manager = SoundManager::Instance();
    if (manager && clip)
        manager->PlayClipWithFadeOut(manager->musicSource, clip, volume, fadeOutDelay, fadeOutTime, {});
}

void AudioContainerMusic::PlayScheduled(float timeDelayInSeconds) const {
    auto* manager = SoundManager::Instance();
    if (!manager || !manager->musicSource)
        return;
    auto& music = *manager->musicSource;
    music.SetClip(clip);
    music.SetVolume(volume);
    // The start is an absolute time on the audio clock: with the clock at 12.5 and a delay of 0.25
    // it is 12.75.
    music.PlayScheduled(platform::AudioSystem::Instance().DspTime() + timeDelayInSeconds);
}

} // namespace Quorvela
