/*
 * Keeps a channel's place in its clip as an anchor, a clock time paired with a clip position, and
 * works out the present position from the clock and the pitch when asked. Setters change this
 * state while holding the backend, then Publish hands it a full Voice snapshot, so the mixer gets
 * no half-made change. Nothing runs when a clip ends: queries compare the clock with the length,
 * and Settle clears the flag on the next change that needs it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// A play within this much of its clip's end has ended; absorbs rounding of clock sums.
constexpr double kEndTolerance = 1e-6;
constexpr float kMinimumPitch = 0.01f;
} // namespace

AudioSource::AudioSource(Key, std::uint64_t id) : id_(id) {}

AudioSource::~AudioSource() {
    auto& system = AudioSystem::Instance();
    {
        auto hold = system.Backend().Hold();
        system.Backend().Remove(id_);
    }
    std::erase(system.sources_, this);
}

double AudioSource::Now() const {
    return AudioSystem::Instance().DspTime();
}

double AudioSource::Length() const {
    return clip_ ? clip_->Length() : 0.0;
}

// The max keeps a scheduled play at its anchor until its time comes. Anchored at 1 s of the clip
// at clock 10 with pitch 2, it gives 1 at clock 9 and 5 at clock 12.
double AudioSource::Position(double now) const {
    return anchorPosition_ + std::max(0.0, now - anchorTime_) * pitch_;
}

bool AudioSource::Ended(double now) const {
    double length = Length();
    if (length <= 0)
        return true;
    return !loop_ && Position(now) >= length - kEndTolerance;
}

void AudioSource::Settle(double now) {
    if (playing_ && Ended(now)) {
        playing_ = false;
        startPosition_ = 0;
    }
}

// Without this, a new pitch would also apply to the time already played: 3 s in at pitch 1,
// switching to 2 would jump to 6 s. A start still ahead keeps its anchor, as moving it to now
// would start the clip early.
void AudioSource::Rebase(double now) {
    Settle(now);
    if (!playing_ || now <= anchorTime_)
        return;
    double position = Position(now);
    if (loop_)
        position = std::fmod(position, Length());
    anchorPosition_ = position;
    anchorTime_ = now;
}

Voice AudioSource::MakeVoice() const {
    Voice voice;
    voice.playing = playing_ && clip_;
    if (clip_)
        voice.pcm = clip_->Pcm();
    // The backend counts on its own clock, which differs from the audio clock by the system's
    // offset.
    voice.start = AudioSystem::Instance().ToBackendTime(anchorTime_);
    voice.position = anchorPosition_;
    voice.pitch = pitch_;
    voice.length = Length();
    voice.loop = loop_;
    voice.gain = mute_ ? 0.0f : volume_;
    return voice;
}

void AudioSource::Publish() {
    AudioSystem::Instance().Backend().Submit(id_, MakeVoice());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_)
        return;
    auto& system = AudioSystem::Instance();
    if (clip)
        system.PrepareClip(*clip); // decoding waits for no mixing
    auto hold = system.Backend().Hold();
    playing_ = false;
    startPosition_ = 0;
    clip_ = std::move(clip);
    Publish();
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume))
        return;
    auto hold = AudioSystem::Instance().Backend().Hold();
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Publish();
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch))
        return;
    auto hold = AudioSystem::Instance().Backend().Hold();
    Rebase(Now());
    pitch_ = std::max(pitch, kMinimumPitch);
    Publish();
}

void AudioSource::SetMute(bool mute) {
    auto hold = AudioSystem::Instance().Backend().Hold();
    mute_ = mute;
    Publish();
}

void AudioSource::SetLoop(bool loop) {
    auto hold = AudioSystem::Instance().Backend().Hold();
    Rebase(Now());
    loop_ = loop;
    Publish();
}

void AudioSource::Play() {
    PlayScheduled(-INFINITY);
}

void AudioSource::PlayScheduled(double dspTime) {
    auto hold = AudioSystem::Instance().Backend().Hold();
    double now = Now();
    playing_ = clip_ && clip_->Length() > 0;
    if (playing_) {
        // Play passes minus infinity, which falls through to now like a time already past.
        anchorTime_ = std::isfinite(dspTime) && dspTime > now ? dspTime : now;
        anchorPosition_ = startPosition_;
    }
    startPosition_ = 0;
    Publish();
}

void AudioSource::Stop() {
    auto hold = AudioSystem::Instance().Backend().Hold();
    playing_ = false;
    startPosition_ = 0;
    Publish();
}

// playing_ can stay true after the clip has run out, so the clock decides.
bool AudioSource::IsPlaying() const {
    return playing_ && !Ended(Now());
}

double AudioSource::Time() const {
    if (!playing_)
        return startPosition_;
    double now = Now();
    if (Ended(now))
        return 0;
    double position = Position(now);
    return loop_ ? std::fmod(position, Length()) : position;
}

void AudioSource::SetTime(double seconds) {
    if (std::isnan(seconds))
        return;
    auto hold = AudioSystem::Instance().Backend().Hold();
    double now = Now();
    // Settling first makes a seek on an ended clip set the next start instead of moving a finished
    // play.
    Settle(now);
    seconds = std::clamp(seconds, 0.0, Length());
    if (playing_) {
        // Keeps a scheduled start that is still ahead; only the point it starts from changes.
        anchorTime_ = std::max(anchorTime_, now);
        anchorPosition_ = seconds;
    } else {
        startPosition_ = seconds;
    }
    Publish();
}

} // namespace platform
