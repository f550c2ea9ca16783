#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What a sound file's headers say about it: enough to know how long it plays without decoding it, so
// timing is right even where nothing is heard. Reads WAV files (uncompressed, or compressed with a
// stated length) and Ogg Vorbis files.
struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0; // samples per channel

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }

    // Nullopt, with the reason in error when given, for a file that cannot be read or is not a sound
    // file of a known kind.
    static std::optional<AudioFileInfo> Read(const std::filesystem::path& path, std::string* error = nullptr);
    // The same for file contents already in memory.
    static std::optional<AudioFileInfo> Parse(std::string_view bytes, std::string* error = nullptr);
};

} // namespace platform
