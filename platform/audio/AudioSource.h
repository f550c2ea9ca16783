#pragma once
#include <cstdint>
#include <memory>

namespace platform {

class AudioClip;
class AudioSystem;
struct Voice;

// One channel that plays one clip at a time: a sound-effect channel or the music channel. Timing
// follows the audio clock (AudioSystem::DspTime): a clip plays for its length divided by the pitch,
// then the channel is free again, unless it loops. Volume and mute change what is heard, never the
// timing; a muted channel keeps playing in silence. Made by AudioSystem; main thread only.
class AudioSource {
    struct Key {};

public:
    AudioSource(Key, std::uint64_t id);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Putting another clip on the channel stops what it plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Speed and pitch together: 2 plays an octave higher in half the time. At least 0.01.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }

    // Starts the clip from the beginning (or from the time set while stopped); a playing clip restarts.
    // Without a clip nothing plays.
    void Play();
    // The same, starting exactly at a time of the audio clock; a time already past starts now. The
    // channel counts as playing from the call on, and its time stays at the start until then.
    void PlayScheduled(double dspTime);
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip (within the clip when looping); on a stopped channel, where the next play
    // starts.
    double Time() const;
    // Moves a playing clip to that point, or sets where the next play starts. Kept within the clip.
    void SetTime(double seconds);

private:
    friend class AudioSystem;
    double Now() const;
    double Position(double now) const; // unwrapped seconds into the clip
    double Length() const;
    bool Ended(double now) const;
    // Frees a channel whose clip has ended.
    void Settle(double now);
    // Settles, then moves the anchor of a playing clip to now, ahead of a change of pitch or loop.
    void Rebase(double now);
    void Publish(); // hands the state to the backend; the caller holds the backend
    Voice MakeVoice() const;

    std::uint64_t id_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playing_ = false;
    double anchorTime_ = 0;     // audio clock at which the clip is at anchorPosition_
    double anchorPosition_ = 0; // seconds into the clip
    double startPosition_ = 0;  // where the next play starts
};

} // namespace platform
