#pragma once
#include "platform/audio/AudioFileInfo.h"
#include "platform/audio/VoiceMixer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// A sound file of the built-in resources (WAV or Ogg Vorbis under resources/sounds/). Its length comes
// from the file's headers, so it is known whether or not anything is heard. Clips are shared: loading a
// name that is still in use gives the same clip, so clips can be compared by pointer.
class AudioClip {
public:
    // name is the file below resources/sounds/, for example "ui/click.wav". Null, with an error logged,
    // when the file is missing, lies outside that folder or is not a sound file the clip can read.
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }
    // Seconds the clip lasts at pitch 1.
    double Length() const { return info_.Seconds(); }
    int Frequency() const { return info_.sampleRate; }
    int Channels() const { return info_.channels; }
    std::int64_t Frames() const { return info_.frames; }

    // Decoded samples for a backend that mixes them; filled by that backend on first need.
    const std::shared_ptr<const PcmBuffer>& Pcm() const { return pcm_; }
    void SetPcm(std::shared_ptr<const PcmBuffer> pcm) { pcm_ = std::move(pcm); }
    bool DecodeFailed() const { return decodeFailed_; }
    void SetDecodeFailed() { decodeFailed_ = true; }

    AudioClip(std::string name, std::filesystem::path path, AudioFileInfo info)
        : name_(std::move(name)), path_(std::move(path)), info_(info) {}

private:
    std::string name_;
    std::filesystem::path path_;
    AudioFileInfo info_;
    std::shared_ptr<const PcmBuffer> pcm_;
    bool decodeFailed_ = false;
};

} // namespace platform
