/*
 * Plays a clip as timing on the audio clock: its length comes from a JSON table, and a matching
 * sound file, if there is one, goes to the target channel. Calls such as Prepare, Play and Stop
 * mostly set state and due flags; Update, run for every player by a frame hook, looks up lengths
 * and raises the events. Play on an unprepared clip therefore passes through Prepare and begins
 * once Update has found the length. Handlers may destroy the player or call back into it, which
 * shapes the order of steps in Update.
 */
#include "platform/audio/VideoPlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {
namespace {
constexpr const char* kTable = "video/videos.json";
// A clip within this much of its end has ended; absorbs rounding of clock sums.
constexpr double kEndTolerance = 1e-6;

// The pointers do not own: a player adds itself when constructed and removes itself when
// destroyed. The generation records which engine already has the frame hook, so it is added once
// per engine.
struct Registry {
    std::vector<VideoPlayer*> players;
    std::uint64_t installedGeneration = 0;
};
Registry& R() {
    static Registry registry;
    return registry;
}

double Now() {
    return AudioSystem::Instance().DspTime();
}
} // namespace

VideoPlayer::VideoPlayer() {
    R().players.push_back(this);
    Install();
}

VideoPlayer::~VideoPlayer() {
    StopSound();
    std::erase(R().players, this);
}

void VideoPlayer::SetTargetAudioSource(int track, std::shared_ptr<AudioSource> source) {
    if (track != 0)
        return;
    // Silences the old channel while audioTarget_ still points to it. The new one gets sound from
    // the next Begin, not in the middle of a play.
    StopSound();
    audioTarget_ = std::move(source);
}

void VideoPlayer::StartSound() {
    StopSound();
    if (!audioTarget_ || clip_.empty())
        return;
    const std::string name = std::string(kSoundFolder) + clip_ + ".wav";
    // A film without a sound file is silent; only one that has it is loaded.
    if (!Resources::PathOf("sounds/" + name))
        return;
    auto sound = AudioClip::Load(name);
    if (!sound)
        return;
    audioTarget_->Stop();
    audioTarget_->SetClip(std::move(sound));
    audioTarget_->SetLoop(looping_);
    audioTarget_->Play();
    soundPlaying_ = true;
}

// The flag is cleared as it is read, so a channel on which this player has started nothing is left
// alone.
void VideoPlayer::StopSound() {
    if (std::exchange(soundPlaying_, false) && audioTarget_)
        audioTarget_->Stop();
}

// Does nothing without an engine, so a player may be constructed before there is one; Prepare and
// Play call this again for that case.
void VideoPlayer::Install() {
    if (!Engine::HasCurrent())
        return;
    auto& engine = Engine::Current();
    if (R().installedGeneration == engine.Generation())
        return;
    R().installedGeneration = engine.Generation();
    // Before the components update, so they see this frame's events first.
    engine.AddFrameHook(FramePhase::Input, [] { UpdateAll(); });
}

void VideoPlayer::UpdateAll() {
    // A copy, because handlers run by Update may create or destroy players and so change the list.
    // Destroyed ones are skipped through their expired pointer, and new ones wait for the next
    // frame.
    std::vector<std::pair<VideoPlayer*, std::weak_ptr<bool>>> players;
    for (auto* player : R().players)
        players.emplace_back(player, player->alive_);
    for (auto& [player, alive] : players)
        if (!alive.expired())
            player->Update();
}

std::optional<double> VideoPlayer::ClipLength(const std::string& name) {
    auto table = Resources::LoadJson(kTable);
    if (!table || !table->is_object())
        return std::nullopt;
    auto it = table->find(name);
    if (it == table->end() || !it->is_number())
        return std::nullopt;
    double seconds = it->get<double>();
    // Later code divides by the length and takes remainders with it, so zero must not get through.
    if (!std::isfinite(seconds) || seconds <= 0)
        return std::nullopt;
    return seconds;
}

double VideoPlayer::Position(double now) const {
    return std::max(0.0, now - startTime_);
}

bool VideoPlayer::Ended(double now) const {
    return !looping_ && Position(now) >= length_ - kEndTolerance;
}

void VideoPlayer::Begin(double now) {
    playing_ = true;
    playRequested_ = false;
    startTime_ = now;
    loopsSeen_ = 0;
    startedDue_ = true;
    StartSound();
}

void VideoPlayer::SetClip(std::string name) {
    if (name == clip_)
        return;
    // Must come before length_ is cleared, since Stop uses the old length to tell whether the clip
    // had already ended.
    Stop();
    clip_ = std::move(name);
    prepared_ = preparing_ = preparedDue_ = false;
    errorDue_.reset();
    length_ = 0;
}

// Notes an end found outside Update. The event is left due rather than raised here, so a Stop or a
// new Play before the next frame does not lose it.
void VideoPlayer::Settle(double now) {
    if (playing_ && Ended(now)) {
        playing_ = false;
        endDue_ = true;
    }
}

void VideoPlayer::SetLooping(bool looping) {
    double now = Now();
    Settle(now);
    if (playing_ && looping_ && !looping) {
        // Go on from where the current pass is, not from the total time played.
        startTime_ = now - std::fmod(Position(now), length_);
        loopsSeen_ = 0;
    }
    looping_ = looping;
}

void VideoPlayer::Prepare() {
    Install();
    if (preparing_)
        return;
    if (prepared_) {
        preparedDue_ = true; // asked again: say so again
        return;
    }
    preparing_ = true;
}

void VideoPlayer::Play() {
    Install();
    if (IsPlaying())
        return;
    Settle(Now());
    if (prepared_) {
        Begin(Now());
        return;
    }
    playRequested_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    Settle(Now());
    StopSound();
    playing_ = false;
    playRequested_ = false;
    // A start not yet announced is dropped, while an end that Settle has just found stays due.
    startedDue_ = false;
}

bool VideoPlayer::IsPlaying() const {
    return playing_ && !Ended(Now());
}

double VideoPlayer::Time() const {
    if (!playing_)
        return 0;
    double position = Position(Now());
    // A play past its end that Update has not yet closed reads as the full length.
    return looping_ ? std::fmod(position, length_) : std::min(position, length_);
}

// Returns false as soon as a handler has destroyed the player; no member may be touched after
// that. The weak pointer is a local copy, so it can still be asked then.
bool VideoPlayer::Update() {
    std::weak_ptr<bool> alive = alive_;
    auto raise = [&alive](auto& event, auto&&... args) {
        event(args...);
        return !alive.expired();
    };
    // An end noticed by a call since the last frame goes first: it belongs to the previous play.
    if (std::exchange(endDue_, false) && !raise(LoopPointReached))
        return false;
    if (preparing_) {
        preparing_ = false;
        if (auto length = ClipLength(clip_)) {
            prepared_ = true;
            length_ = *length;
            preparedDue_ = true;
        } else {
            errorDue_ = clip_.empty() ? std::string("no video clip set")
                                      : "video clip \"" + clip_ + "\" has no stated length in " + kTable;
            playRequested_ = false;
        }
    }
    if (std::exchange(preparedDue_, false)) {
        if (!raise(Prepared))
            return false;
        // Checked after the handler, which may have called Play, Stop or SetClip itself; each of
        // these clears the request, so the clip neither starts twice nor starts after being
        // stopped.
        if (playRequested_ && prepared_)
            Begin(Now());
    }
    // Follows the Prepared step so that a play begun there is announced in the same frame.
    if (std::exchange(startedDue_, false) && !raise(Started))
        return false;
    if (playing_) {
        double now = Now();
        bool reached = false;
        if (looping_) {
            // With a 4 s clip at 9 s this is 2; if 1 was seen before, the event is raised. A long
            // frame that crosses several ends raises it once.
            double passes = std::floor(Position(now) / length_);
            reached = passes > loopsSeen_;
            loopsSeen_ = std::max(loopsSeen_, passes);
        } else if (Ended(now)) {
            // Cleared before the event, so a handler that calls Play again starts a new play that
            // nothing here then undoes.
            playing_ = false;
            StopSound();
            reached = true;
        }
        if (reached && !raise(LoopPointReached))
            return false;
    }
    if (errorDue_) {
        std::string error = *std::exchange(errorDue_, std::nullopt);
        Log::Warning("video: " + error);
        if (!raise(ErrorReceived, error))
            return false;
    }
    return true;
}

} // namespace platform
