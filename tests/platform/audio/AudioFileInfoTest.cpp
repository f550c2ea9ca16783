/*
 * Checks how AudioFileInfo reads the rate, channels and length of WAV and Ogg Vorbis data. Small
 * helpers build the files byte by byte: Le writes numbers, Chunk and Format make WAV parts that
 * Riff wraps, and OggPage wraps packets such as the one from VorbisId. This lets a test state
 * sizes that are wrong or leave parts out, while the shipped clips cover reading from disk.
 */
#include "platform/audio/AudioFileInfo.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using platform::AudioFileInfo;

namespace {
// Writes the lowest byte first, so Le(0x0102, 2) gives 02 01. At most 8 bytes may be asked for, as
// a shift by 64 bits is undefined.
std::string Le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// UINT32_MAX as statedSize means the body's real size, so a test that wants a huge false size has
// to pass another value. The pad byte is not part of the size: a body of "abc" states 3 but takes
// up 4 bytes.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t statedSize = UINT32_MAX) {
    std::string out = id + Le(statedSize == UINT32_MAX ? body.size() : statedSize, 4) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}

// Describes plain PCM, format tag 1. For Format(2, 1000) a frame takes 2 * 16 / 8 = 4 bytes and a
// second 4000.
std::string Format(int channels, int rate, int bits = 16) {
    int align = channels * bits / 8;
    return Chunk("fmt ",
                 Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2));
}

std::string Riff(const std::string& chunks) {
    // The stated size covers the four letters of "WAVE" as well as the chunks.
    return "RIFF" + Le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// One Ogg page holding whole packets of the given sizes' contents.
std::string OggPage(std::uint32_t serial, std::uint64_t granule, const std::string& packet) {
    std::string page = "OggS" + std::string(1, '\0') + std::string(1, '\0') + Le(granule, 8) + Le(serial, 4) +
                       Le(0, 4) + Le(0, 4);
    std::string lacing;
    std::size_t left = packet.size();
    // A lacing value below 255 ends the packet, so 300 bytes give 255 and 45, and exactly 255
    // bytes give 255 and 0. The count of values is a single byte, which limits a packet here to
    // 65024 bytes.
    while (left >= 255) {
        lacing += static_cast<char>(255);
        left -= 255;
    }
    lacing += static_cast<char>(left);
    page += static_cast<char>(lacing.size());
    return page + lacing + packet;
}

std::string VorbisId(int channels, int rate) {
    return std::string(1, '\x01') + "vorbis" + Le(0, 4) + std::string(1, static_cast<char>(channels)) +
           Le(rate, 4) + Le(0, 4) + Le(128000, 4) + Le(0, 4) + std::string(1, '\xb8') +
           std::string(1, '\x01');
}
} // namespace

TEST(AudioFileInfoTest, ReadsTheTestClips) {
    struct Case {
        const char* file;
        int rate;
        int channels;
        std::int64_t frames;
        double seconds;
    } cases[] = {
        {"sounds/test/beep_250ms.wav", 22050, 1, 5512, 0.25},
        {"sounds/test/tone_1s_stereo.wav", 22050, 2, 22050, 1.0},
        {"sounds/test/tone_750ms.ogg", 22050, 1, 16537, 0.75},
    };
    for (auto& c : cases) {
        auto path = platform::Resources::PathOf(c.file);
        ASSERT_TRUE(path) << c.file;
        std::string error;
        auto info = AudioFileInfo::Read(*path, &error);
        ASSERT_TRUE(info) << c.file << ": " << error;
        EXPECT_EQ(info->sampleRate, c.rate) << c.file;
        EXPECT_EQ(info->channels, c.channels) << c.file;
        EXPECT_EQ(info->frames, c.frames) << c.file;
        // The clips hold whole frames, so 5512 frames at 22050 Hz last 0.249977 s, not quite 0.25;
        // the tolerance covers that.
        EXPECT_NEAR(info->Seconds(), c.seconds, 1e-4) << c.file;
    }
}

TEST(AudioFileInfoTest, WaveChunksAreFoundInAnyOrderAndPadded) {
    std::string samples(8000, '\0'); // 4000 mono 16-bit frames
    // An odd-sized chunk before the format is skipped with its pad byte.
    auto info = AudioFileInfo::Parse(Riff(Chunk("LIST", "abc") + Format(1, 8000) + Chunk("data", samples)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frames, 4000);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
}

TEST(AudioFileInfoTest, DataSizeBeyondTheFileCountsOnlyWhatIsThere) {
    std::string samples(4000, '\0'); // 1000 stereo 16-bit frames present
    // The chunk claims almost 4 GiB, but the 4000 bytes present at 4 bytes a frame give 1000
    // frames.
    auto info = AudioFileInfo::Parse(Riff(Format(2, 1000) + Chunk("data", samples, 0xffffffff - 1)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frames, 1000);
    EXPECT_DOUBLE_EQ(info->Seconds(), 1.0);
}

TEST(AudioFileInfoTest, DamagedOrForeignFilesAreRefusedWithAReason) {
    std::string data = Chunk("data", std::string(100, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a WAV or Ogg Vorbis"},
        {"picture", "\x89PNG\r\n\x1a\n....", "not a WAV or Ogg Vorbis"},
        {"no format", Riff(data), "data comes before its format"},
        {"no data", Riff(Format(1, 8000)), "has no data"},
        {"no chunks", Riff(""), "has no format"},
        {"zero rate", Riff(Format(1, 0) + data), "no channels, rate"},
        {"short format", Riff(Chunk("fmt ", "1234") + data), "too short"},
        {"format cut off", Riff(Chunk("fmt ", "", 16)), "cut off"},
        {"ogg without vorbis", OggPage(1, 0, "OpusHead........"), "does not hold Vorbis"},
        {"ogg header cut off", OggPage(1, 0, VorbisId(2, 44100)).substr(0, 40), "does not hold Vorbis"},
    };
    // Each reason is only a part of the message. The Ogg header cut at 40 bytes keeps 28 bytes of
    // page header and 12 of the packet, so it ends right after the channel count and has no rate.
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioFileInfo::Parse(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(AudioFileInfoTest, OggLengthComesFromTheStreamsLastCompletedPage) {
    std::string file = OggPage(7, 0, VorbisId(2, 48000));
    file += OggPage(7, 24000, std::string(300, 'a'));
    file += OggPage(9, 999999, std::string(10, 'b'));            // another stream's page
    file += OggPage(7, ~std::uint64_t{0}, std::string(10, 'c')); // no packet ends here
    // The granule position of a Vorbis page counts frames, so the length is 24000 / 48000 = 0.5 s.
    // Taking the last page of the file instead would give the all-ones mark, and ignoring the
    // serial would give 999999.
    auto info = AudioFileInfo::Parse(file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 48000);
    EXPECT_EQ(info->frames, 24000);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
    // Headers and no audio: nothing to play.
    auto empty = AudioFileInfo::Parse(OggPage(7, 0, VorbisId(1, 22050)));
    // Unlike a WAV without a data chunk, which is refused, this parses and reports zero frames.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->frames, 0);
}

TEST(AudioFileInfoTest, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(AudioFileInfo::Read("/nonexistent/quorvela/clip.wav", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

TEST(AudioFileInfoTest, CompressedWaveLengthComesFromItsFactChunk) {
    // IMA ADPCM: one block of 256 bytes holds 505 mono frames.
    std::string fmt =
        Chunk("fmt ", Le(0x11, 2) + Le(1, 2) + Le(22050, 4) + Le(11100, 4) + Le(256, 2) + Le(4, 2));
    // Two blocks of 256 bytes hold 2 * 505 = 1010 frames, the number the fact chunk states.
    std::string data = Chunk("data", std::string(512, '\0'));
    auto info = AudioFileInfo::Parse(Riff(fmt + Chunk("fact", Le(1010, 4)) + data));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->frames, 1010);
    std::string error;
    // Without the fact chunk the file is refused; the length is not worked out from the data size.
    EXPECT_FALSE(AudioFileInfo::Parse(Riff(fmt + data), &error));
    EXPECT_NE(error.find("does not state its length"), std::string::npos);
}
