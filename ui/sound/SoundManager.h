#pragma once
#include "ui/sound/SoundConfig.h"

#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

namespace Quorvela {

// The client's audio service: one music channel and a small pool of sound-effect channels, plays with a
// delay or a fade, and the mute setting kept on the device. Screens play the slots of soundConfig.
class SoundManager : public platform::Component {
public:
    using SourcePtr = std::shared_ptr<platform::AudioSource>;
    using ClipPtr = std::shared_ptr<platform::AudioClip>;

    static constexpr float PITCH_VARIATION = 0.1f;
    static constexpr char PLAYER_PREFS_SOUND_MUTED[] = "SoundMuted";
    static constexpr char AUDIO_MIXER_MASTER_VOLUME[] = "MasterVolume";
    static constexpr int SOUND_SOURCE_COUNT = 8;

    // The manager, made from its template on first use; null (error logged) when that cannot be done.
    static SoundManager* Instance();
    static bool IsInstantiated();
    // Registers the manager's template ("Managers/SoundManager").
    static void RegisterTemplate();

    SoundConfig soundConfig;
    SourcePtr musicSource;
    std::vector<SourcePtr> soundSources;

    bool SoundMuted = false;
    bool IsMusicSourcePlaying() const;
    const std::vector<platform::TweenId>& DelayedMusicCallIDs() const { return delayedMusicCallIDs_; }
    const std::vector<platform::TweenId>& DelayedSoundCallIDs() const { return delayedSoundCallIDs_; }

    // The first channel that is not playing; channel 0 when all are busy.
    SourcePtr GetFreeAudioSource() const;
    void PlayClip(SourcePtr source, ClipPtr clip, float volume, bool usePitchVariation,
                  std::function<void()> OnPlaybackDone);
    void PlayClipWithDelay(SourcePtr source, ClipPtr clip, float volume, float timeDelay,
                           bool usePitchVariation, std::function<void()> OnPlaybackDone);
    void PlayClipWithFadeOut(SourcePtr source, ClipPtr clip, float volume, float fadeOutDelay,
                             float fadeOutTime, std::function<void()> OnPlaybackDone);
    void PlayClipWithFadeIn(SourcePtr source, ClipPtr clip, float targetVolume, float fadeInTime,
                            std::function<void()> OnPlaybackDone);
    void CancelTweenIfPresent(const SourcePtr& source);
    void SetMasterVolume(float volumeInDecibel);
    void FadeOutMusicNow(float fadeDuration);
    void AlterMusicVolume(float fadeOutTime, float fadeToThisLevel);
    void StopSoundPlayback();
    void StopMusicPlayback();
    void StopAllPlayback();
    void CancelAllDelayedPlays();
    void CancelDelayedPlaysSound();
    void CancelDelayedPlaysMusic();
    void SetSoundMuted(bool value);
    void ToggleSoundMuted() { SetSoundMuted(!SoundMuted); }
    void MuteAllAudio(bool value);
    void GetSoundMutedPlayerPrefs();
    void CancelSoundClipIfPlaying(const AudioContainerSound& soundContainer);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<SoundManager>()); }
    void TweenMusicVolume(float to, float duration);

    platform::TweenId musicFadeTweenId_ = 0;
    std::vector<platform::TweenId> delayedMusicCallIDs_;
    std::vector<platform::TweenId> delayedSoundCallIDs_;
};

} // namespace Quorvela
