#pragma once
#include "platform/engine/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class AudioSource;

// Stands in for a video player: the client decodes no video, so a clip is a name with a stated length
// (resources/video/videos.json, name -> seconds) and "plays" for that long on the audio clock, as a
// film's picture follows its sound. Its events are raised by the frame loop, before components update:
// Prepared when a Prepare() (or a Play() on an unprepared player) has completed, Started when playback
// begins, LoopPointReached at the clip's end (at most once a frame; a looping clip goes on from the
// start), ErrorReceived when the clip cannot be prepared. Main thread only.
class VideoPlayer {
public:
    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Another clip stops the player and undoes its preparation.
    void SetClip(std::string name);
    const std::string& Clip() const { return clip_; }
    void SetLooping(bool looping);
    bool IsLooping() const { return looping_; }

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    // Plays from the start; an unprepared player prepares first. Does nothing while playing.
    void Play();
    // Stops and goes back to the start; the player stays prepared.
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    double Time() const;
    // The clip's length once prepared, else 0.
    double Length() const { return prepared_ ? length_ : 0.0; }

    // Routes an audio track of the clip to a source. A clip has one track, track 0: its sound file
    // resources/sounds/video/<clip>.wav where there is one (a film without it is silent). The source plays
    // it from the start whenever the clip starts, looping with the clip, and stops with it.
    void SetTargetAudioSource(int track, std::shared_ptr<AudioSource> source);
    static constexpr char kSoundFolder[] = "video/";

    // The stated length of a clip, or nullopt (error logged) when the table has no valid length for it.
    static std::optional<double> ClipLength(const std::string& name);

    Event<> Prepared;
    Event<> Started;
    Event<> LoopPointReached;
    Event<const std::string&> ErrorReceived;

private:
    static void UpdateAll();
    static void Install();
    // Raises what is due; false when a handler destroyed the player.
    bool Update();
    double Position(double now) const;
    bool Ended(double now) const;
    // Notes an end reached since the last frame, for the next frame to report.
    void Settle(double now);
    void Begin(double now);
    void StartSound();
    void StopSound();

    std::string clip_;
    std::shared_ptr<AudioSource> audioTarget_;
    bool soundPlaying_ = false;
    bool looping_ = false;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    bool startedDue_ = false;
    bool preparedDue_ = false;
    bool endDue_ = false;
    std::optional<std::string> errorDue_;
    double length_ = 0;
    double startTime_ = 0; // audio clock at which the clip was at 0
    double loopsSeen_ = 0; // whole passes of a looping clip already reported
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
