#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Singletons.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {
// Sets environment variables for as long as it lives.
class Environment {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first, it->second->c_str(), 1);
            else
                unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};
} // namespace

// SDL's disk driver stands in for a sound card: it takes the mixed output into a file, at about twenty
// times real time here. The test waits for the device (with a generous limit), as tests wait on sockets.
TEST(SdlMixerBackendTest, AScheduledClipIsMixedFromItsExactSampleOfTheDevice) {
    testing_support::TestWorld world;
    Singletons::ResetAll();
    auto& audio = AudioSystem::Instance();
    ASSERT_EQ(audio.DspTime(), 0.0); // the fake clock stands still: the device clock takes over from 0
    auto output = world.DataFolder() / "device.raw";
    bool opened;
    {
        Environment env;
        env.Set("SDL_AUDIODRIVER", "disk");
        env.Set("SDL_DISKAUDIOFILE", output.string());
        env.Set("SDL_DISKAUDIODELAY", "1"); // milliseconds per buffer of 1024 frames
        audio.OpenDevice();
        opened = audio.FinishOpening();
    }
    if (!opened)
        GTEST_SKIP() << "this SDL has no disk audio driver";
    EXPECT_EQ(audio.BackendName(), "SDL2_mixer");

    auto clip = AudioClip::Load("test/beep_250ms.wav");
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->Pcm());
    auto source = audio.CreateSource();
    source->SetClip(clip);
    source->PlayScheduled(2.0);
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (audio.DspTime() < 2.5 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GE(audio.DspTime(), 2.5) << "the device took no samples";
    EXPECT_FALSE(source->IsPlaying());
    audio.CloseDevice();
    EXPECT_EQ(audio.BackendName(), "none");
    EXPECT_GE(audio.DspTime(), 2.5); // the clock goes on from where the device left it

    std::vector<float> frames; // left channel, 32-bit float at 48 kHz
    std::ifstream raw(output, std::ios::binary);
    float pair[2];
    while (raw.read(reinterpret_cast<char*>(pair), sizeof pair))
        frames.push_back(pair[0]);
    ASSERT_GE(frames.size(), 120000u);
    constexpr std::size_t kStart = 96000;        // 2.0 s
    constexpr std::size_t kEnd = kStart + 12000; // 0.25 s later
    auto sounding = [](float sample) { return sample != 0.0f; };
    auto first =
        static_cast<std::size_t>(std::find_if(frames.begin(), frames.end(), sounding) - frames.begin());
    auto last =
        frames.size() - 1 -
        static_cast<std::size_t>(std::find_if(frames.rbegin(), frames.rend(), sounding) - frames.rbegin());
    // The tone's first sample is zero, its second is not. The disk driver may write whole buffers of 1024
    // frames before the clock starts counting when the machine is busy (the device opens on a thread of
    // its own and is taken over when that thread is joined), so the file can lag the clock by a whole
    // number of buffers; the clip's length in the file is exact either way.
    constexpr std::size_t kBuffer = 1024;
    ASSERT_GE(first, kStart);
    const std::size_t lag = (first - kStart) / kBuffer * kBuffer;
    EXPECT_LE(first - kStart - lag, 2u) << first;
    EXPECT_LE(lag, 64 * kBuffer) << "the device ran far ahead of the clock";
    EXPECT_LE(last, kEnd + lag);
    EXPECT_GE(last, kEnd + lag - 4);
}
