#include "platform/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

namespace platform {
namespace {

// Random access to the bytes of a file or of a buffer, so headers are read without loading whole files.
struct Bytes {
    std::uint64_t size = 0;
    std::function<std::string(std::uint64_t offset, std::size_t count)> read;

    std::string At(std::uint64_t offset, std::size_t count) const {
        if (offset >= size)
            return {};
        return read(offset, static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset)));
    }
};

std::uint32_t U16(const std::string& s, std::size_t at) {
    return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}
std::uint32_t U32(const std::string& s, std::size_t at) {
    return U16(s, at) | U16(s, at + 2) << 16;
}
std::uint64_t U64(const std::string& s, std::size_t at) {
    return U32(s, at) | static_cast<std::uint64_t>(U32(s, at + 4)) << 32;
}

std::optional<AudioFileInfo> Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadWave(const Bytes& bytes, std::string* error) {
    // Uncompressed samples (integer, float, or either in the extensible layout) are counted from the data
    // size; compressed ones come in blocks of many frames and state their count in a "fact" chunk.
    constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;
    std::optional<AudioFileInfo> info;
    std::uint32_t formatTag = 0;
    int blockAlign = 0;
    std::optional<std::int64_t> statedFrames;
    std::uint64_t at = 12;
    // Chunks in any order; a chunk of odd size is followed by one pad byte.
    while (at + 8 <= bytes.size) {
        std::string head = bytes.At(at, 8);
        std::uint64_t size = U32(head, 4);
        std::uint64_t body = at + 8;
        if (head.compare(0, 4, "fmt ") == 0) {
            if (size < 16)
                return Fail(error, "WAV format chunk is too short");
            std::string fmt = bytes.At(body, 16);
            if (fmt.size() < 16)
                return Fail(error, "WAV format chunk is cut off");
            info.emplace();
            formatTag = U16(fmt, 0);
            info->channels = static_cast<int>(U16(fmt, 2));
            info->sampleRate = static_cast<int>(U32(fmt, 4));
            blockAlign = static_cast<int>(U16(fmt, 12));
            if (info->channels <= 0 || info->sampleRate <= 0 || blockAlign <= 0)
                return Fail(error, "WAV format chunk has no channels, rate or frame size");
        } else if (head.compare(0, 4, "fact") == 0 && size >= 4) {
            std::string fact = bytes.At(body, 4);
            if (fact.size() == 4)
                statedFrames = U32(fact, 0);
        } else if (head.compare(0, 4, "data") == 0) {
            if (!info)
                return Fail(error, "WAV data comes before its format");
            if (formatTag == kPcm || formatTag == kFloat || formatTag == kExtensible) {
                // A file written while streaming may give a size past its end; what is there is what plays.
                std::uint64_t available = bytes.size - body;
                info->frames = static_cast<std::int64_t>(std::min(size, available) / blockAlign);
            } else if (statedFrames) {
                info->frames = *statedFrames;
            } else {
                return Fail(error, "compressed WAV file does not state its length");
            }
            return info;
        }
        at = body + size + (size & 1);
    }
    return Fail(error, info ? "WAV file has no data" : "WAV file has no format");
}

// An Ogg page header: "OggS", version, flags, granule position (8), serial (4), sequence (4), CRC (4),
// segment count, segment table.
constexpr std::size_t kOggHeader = 27;

std::optional<AudioFileInfo> ReadOggVorbis(const Bytes& bytes, std::string* error) {
    std::string first = bytes.At(0, kOggHeader + 255 + 30);
    if (first.size() < kOggHeader)
        return Fail(error, "Ogg file is cut off");
    std::size_t segments = static_cast<unsigned char>(first[26]);
    std::size_t packet = kOggHeader + segments;
    // The identification header: type 1, "vorbis", version (4), channels (1), rate (4).
    if (first.size() < packet + 16 || first[packet] != 1 || first.compare(packet + 1, 6, "vorbis") != 0)
        return Fail(error, "Ogg file does not hold Vorbis audio");
    std::uint32_t serial = U32(first, 14);
    AudioFileInfo info;
    info.channels = static_cast<unsigned char>(first[packet + 11]);
    info.sampleRate = static_cast<int>(U32(first, packet + 12));
    if (info.channels <= 0 || info.sampleRate <= 0)
        return Fail(error, "Vorbis header has no channels or rate");

    // The last page of the stream carries the number of samples decoded by its end. Pages are at most
    // 65307 bytes, so the last one starts within that distance of the end.
    constexpr std::uint64_t kTail = 65307 + kOggHeader;
    std::uint64_t tailStart = bytes.size > kTail ? bytes.size - kTail : 0;
    std::string tail = bytes.At(tailStart, kTail);
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos;
         at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
        if (at + kOggHeader > tail.size() || U32(tail, at + 14) != serial)
            continue;
        std::uint64_t granule = U64(tail, at + 6);
        if (granule == ~std::uint64_t{0})
            continue; // a page on which no packet ends
        info.frames = static_cast<std::int64_t>(granule & 0x7fffffffffffffff);
        return info;
    }
    return Fail(error, "Ogg file has no last page");
}

std::optional<AudioFileInfo> ReadAny(const Bytes& bytes, std::string* error) {
    std::string magic = bytes.At(0, 12);
    if (magic.size() == 12 && magic.compare(0, 4, "RIFF") == 0 && magic.compare(8, 4, "WAVE") == 0)
        return ReadWave(bytes, error);
    if (magic.size() >= 4 && magic.compare(0, 4, "OggS") == 0)
        return ReadOggVorbis(bytes, error);
    return Fail(error, "not a WAV or Ogg Vorbis file");
}

} // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!in || ec)
        return Fail(error, "cannot read " + path.string());
    Bytes bytes{size, [&in](std::uint64_t offset, std::size_t count) {
                    std::string out(count, '\0');
                    in.clear();
                    in.seekg(static_cast<std::streamoff>(offset));
                    in.read(out.data(), static_cast<std::streamsize>(count));
                    out.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
                    return out;
                }};
    return ReadAny(bytes, error);
}

std::optional<AudioFileInfo> AudioFileInfo::Parse(std::string_view data, std::string* error) {
    Bytes bytes{data.size(), [data](std::uint64_t offset, std::size_t count) {
                    return std::string(data.substr(static_cast<std::size_t>(offset), count));
                }};
    return ReadAny(bytes, error);
}

} // namespace platform
