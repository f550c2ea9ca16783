/*
 * Plays clips on one music channel and a fixed pool of effect channels, held by a single manager
 * that lives across scenes. Awake claims the shared slot, collects the channels, loads the
 * catalogue and then applies the stored mute. A caller picks a channel, for effects through
 * GetFreeAudioSource, and hands it to a play method; delayed plays end in PlayClip. The ids of
 * pending delayed calls and of the latest music fade are kept, so a stop can cancel waiting plays
 * and a new music clip can cancel the fade.
 */
#include "ui/sound/SoundManager.h"
#include "platform/engine/ComponentSlot.h"

#include "core/DebugLog.h"
#include "ui/helpers/PrefabResourceLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"

#include <algorithm>

namespace Quorvela {
namespace {

platform::ComponentSlot<SoundManager>& Registered() {
    return platform::Singleton<platform::ComponentSlot<SoundManager>>([](auto& slot) { slot.Reset(); });
}

void Forget(std::vector<platform::TweenId>& ids, platform::TweenId id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

} // namespace

void SoundManager::RegisterTemplate() {
    platform::Resources::Register(PrefabResourceLoader::PathOf(PrefabResourceType::SOUND_MANAGER),
                                  [](platform::SceneObject* parent) {
                                      auto* object = platform::SceneObject::Create("SoundManager", parent);
                                      object->AddComponent<SoundManager>();
                                      return object;
                                  });
}

bool SoundManager::IsInstantiated() {
    return Registered().Alive();
}

SoundManager* SoundManager::Instance() {
    if (auto* manager = Registered().Get())
        return manager;
    DebugLog::Log("<color=green>******************** This is the first time SoundManager is instantiated "
                  "********************</color>");
    PrefabResourceLoader::Instantiate(PrefabResourceType::SOUND_MANAGER, nullptr);
    // Read from the slot again, because it is the new manager's Awake that claims it.
    return Registered().Get();
}

void SoundManager::Awake() {
    // Only the manager that wins the slot gets channels and a catalogue; the object of a second
    // one is removed.
    if (Registered().Claim(*this, platform::SlotTaken::RemoveObject)) {
        GetSceneObject().DontDestroyOnLoad();
        auto& audio = platform::AudioSystem::Instance();
        musicSource = audio.Music();
        soundSources.clear();
        for (int i = 0; i < SOUND_SOURCE_COUNT; ++i)
            soundSources.push_back(audio.CreateSource());
        soundConfig = SoundConfig::Load();
    }
    // Comes after the channels are collected, since muting reaches just the sources held at that
    // moment.
    GetSoundMutedPlayerPrefs();
}

void SoundManager::OnDestroy() {
    Registered().Release(*this);
    // Pending delayed calls capture this, so they are cancelled before the manager goes away.
    CancelAllDelayedPlays();
}

bool SoundManager::IsMusicSourcePlaying() const {
    return musicSource && musicSource->IsPlaying();
}

SoundManager::SourcePtr SoundManager::GetFreeAudioSource() const {
    for (auto& source : soundSources)
        if (!source->IsPlaying())
            return source;
    // An empty pool gives null, for which PlayClip plays nothing.
    return soundSources.empty() ? nullptr : soundSources.front();
}

void SoundManager::PlayClip(SourcePtr source, ClipPtr clip, float volume, bool usePitchVariation,
                            std::function<void()> OnPlaybackDone) {
    // An empty slot ends here: nothing plays and OnPlaybackDone is not called, so a caller must
    // not wait for it.
    if (!source || !clip)
        return;
    CancelTweenIfPresent(source);
    source->SetClip(clip);
    source->SetVolume(volume);
    // Set on each call because channels are reused: with variation the pitch falls between 0.9 and
    // 1.1, and the next plain play has to bring it back to 1.
    source->SetPitch(usePitchVariation ? platform::Random::Range(1 - PITCH_VARIATION, 1 + PITCH_VARIATION)
                                       : 1.0f);
    source->Play();
    // Fires after the clip's length even when the sound was stopped or its channel taken over.
    if (OnPlaybackDone)
        platform::Tweens::DelayedCall(static_cast<float>(clip->Length()), std::move(OnPlaybackDone), Owner());
}

// Source and clip are checked when the delay ends, and a music fade already running goes on until
// then. With a delay of 2 and a clip of length 3, OnPlaybackDone runs 5 after this call.
void SoundManager::PlayClipWithDelay(SourcePtr source, ClipPtr clip, float volume, float timeDelay,
                                     bool usePitchVariation, std::function<void()> OnPlaybackDone) {
    const bool music = source == musicSource;
    // The callback must remove its own id, which is known only once DelayedCall has returned; the
    // shared box carries it in.
    auto id = std::make_shared<platform::TweenId>(0);
    auto handle = platform::Tweens::DelayedCall(
        timeDelay,
        [this, id, music, source, clip, volume, usePitchVariation,
         done = std::move(OnPlaybackDone)]() mutable {
            PlayClip(source, clip, volume, usePitchVariation, std::move(done));
            Forget(music ? delayedMusicCallIDs_ : delayedSoundCallIDs_, *id);
        },
        Owner());
    *id = handle.Id();
    (music ? delayedMusicCallIDs_ : delayedSoundCallIDs_).push_back(handle.Id());
}

// Holds the given volume for fadeOutDelay, then falls to 0 over fadeOutTime and stops the source.
// OnPlaybackDone follows the fade, not the clip's length: delay 4 and fade 1 call it after 5, even
// for a longer clip.
void SoundManager::PlayClipWithFadeOut(SourcePtr source, ClipPtr clip, float volume, float fadeOutDelay,
                                       float fadeOutTime, std::function<void()> OnPlaybackDone) {
    if (!source || !clip)
        return;
    CancelTweenIfPresent(source);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    platform::Weak<platform::AudioSource> weak(source);
    auto handle = platform::Tweens::Value(volume, 0.0f, fadeOutTime,
                                          [weak](float v) {
                                              if (auto s = weak.Lock())
                                                  s->SetVolume(v);
                                          })
                      .SetDelay(fadeOutDelay)
                      .SetOwner(Owner())
                      .OnComplete([weak, done = std::move(OnPlaybackDone)] {
                          if (auto s = weak.Lock())
                              s->Stop();
                          if (done)
                              done();
                      });
    if (source == musicSource)
        musicFadeTweenId_ = handle.Id();
}

void SoundManager::PlayClipWithFadeIn(SourcePtr source, ClipPtr clip, float targetVolume, float fadeInTime,
                                      std::function<void()> OnPlaybackDone) {
    if (!source || !clip)
        return;
    CancelTweenIfPresent(source);
    source->SetClip(clip);
    source->SetVolume(0);
    source->Play();
    const float length = static_cast<float>(clip->Length());
    platform::Weak<platform::AudioSource> weak(source);
    // The fade is cut to the clip's length: fadeInTime 5 on a clip of length 2 reaches
    // targetVolume at 2.
    auto handle = platform::Tweens::Value(source->Volume(), targetVolume, std::min(fadeInTime, length),
                                          [weak](float v) {
                                              if (auto s = weak.Lock())
                                                  s->SetVolume(v);
                                          })
                      .SetOwner(Owner());
    if (OnPlaybackDone)
        platform::Tweens::DelayedCall(length, std::move(OnPlaybackDone), Owner());
    if (source == musicSource)
        musicFadeTweenId_ = handle.Id();
}

void SoundManager::CancelTweenIfPresent(const SourcePtr& source) {
    // An id of 0 means no fade was recorded. The id is kept after a fade ends, hence the
    // IsTweening test.
    if (source && source == musicSource && musicFadeTweenId_ != 0 &&
        platform::Tweens::IsTweening(musicFadeTweenId_))
        platform::Tweens::Cancel(musicFadeTweenId_);
}

void SoundManager::SetMasterVolume(float volumeInDecibel) {
    platform::AudioSystem::Instance().SetMasterVolume(volumeInDecibel);
}

void SoundManager::TweenMusicVolume(float to, float duration) {
    if (!musicSource)
        return;
    platform::Weak<platform::AudioSource> weak(musicSource);
    musicFadeTweenId_ = platform::Tweens::To(
                            [weak] {
                                auto s = weak.Lock();
                                return s ? s->Volume() : 0.0f;
                            },
                            [weak](float v) {
                                if (auto s = weak.Lock())
                                    s->SetVolume(v);
                            },
                            to, duration)
                            .SetOwner(Owner())
                            .Id();
}

void SoundManager::FadeOutMusicNow(float fadeDuration) {
    // Only the volume goes to 0; the source itself is not stopped.
    TweenMusicVolume(0, fadeDuration);
}

void SoundManager::AlterMusicVolume(float fadeOutTime, float fadeToThisLevel) {
    TweenMusicVolume(fadeToThisLevel, fadeOutTime);
}

void SoundManager::StopSoundPlayback() {
    for (auto& source : soundSources)
        source->Stop();
    // Without this, a play still waiting for its delay would start after the stop.
    CancelDelayedPlaysSound();
}

void SoundManager::StopMusicPlayback() {
    if (musicSource)
        musicSource->Stop();
    CancelDelayedPlaysMusic();
}

void SoundManager::StopAllPlayback() {
    StopSoundPlayback();
    StopMusicPlayback();
}

void SoundManager::CancelAllDelayedPlays() {
    CancelDelayedPlaysSound();
    CancelDelayedPlaysMusic();
}

// Calls that have fired took themselves off the list, so what is left is pending. A cancelled play
// does not start, and its OnPlaybackDone is not called.
void SoundManager::CancelDelayedPlaysSound() {
    for (auto id : delayedSoundCallIDs_)
        platform::Tweens::Cancel(id);
    delayedSoundCallIDs_.clear();
}

void SoundManager::CancelDelayedPlaysMusic() {
    for (auto id : delayedMusicCallIDs_)
        platform::Tweens::Cancel(id);
    delayedMusicCallIDs_.clear();
}

// Keeps the flag, the channels and the stored setting in step. MuteAllAudio alone changes just the
// channels and leaves the other two as they were.
void SoundManager::SetSoundMuted(bool value) {
    SoundMuted = value;
    MuteAllAudio(value);
    platform::Settings::SetInt(PLAYER_PREFS_SOUND_MUTED, value ? 1 : 0);
}

void SoundManager::MuteAllAudio(bool value) {
    if (musicSource)
        musicSource->SetMute(value);
    for (auto& source : soundSources)
        source->SetMute(value);
}

// Applies the stored value as well as reading it, and writes it back as 0 or 1. Anything but 1
// counts as not muted.
void SoundManager::GetSoundMutedPlayerPrefs() {
    SetSoundMuted(platform::Settings::GetInt(PLAYER_PREFS_SOUND_MUTED) == 1);
}

void SoundManager::CancelSoundClipIfPlaying(const AudioContainerSound& soundContainer) {
    if (!soundContainer.clip)
        return;
    // Compares clips, not slots, and stops each channel that is playing this one. Plays still
    // waiting for their delay go on.
    for (auto& source : soundSources)
        if (source->IsPlaying() && source->Clip() == soundContainer.clip)
            source->Stop();
}

} // namespace Quorvela
