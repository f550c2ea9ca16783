#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Singletons.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace platform;

namespace {
// What a fake device went through, kept by the test after the device is gone.
struct DeviceRecord {
    std::atomic<double> clock{0}; // the device's own audio clock, moved by the test
    std::atomic<bool> closed{false};
    std::map<std::uint64_t, Voice> voices; // written under the device's hold, on the main thread
};

class FakeDevice : public AudioBackend {
public:
    explicit FakeDevice(std::shared_ptr<DeviceRecord> record) : record_(std::move(record)) {}
    ~FakeDevice() override { record_->closed = true; }
    std::string Name() const override { return "fake device"; }
    double DspTime() override { return record_->clock; }
    void SetPaused(bool) override {}
    void SetMasterGain(float) override {}
    void Prepare(AudioClip&) override {}
    std::unique_lock<std::mutex> Hold() override { return std::unique_lock(mutex_); }
    void Submit(std::uint64_t source, const Voice& voice) override { record_->voices[source] = voice; }
    void Remove(std::uint64_t source) override { record_->voices.erase(source); }

private:
    std::shared_ptr<DeviceRecord> record_;
    std::mutex mutex_;
};

// The opening thread waits here until the test lets the device open (or fail, or throw).
struct Gate {
    enum class Outcome { Opens, Fails, Throws };
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int calls = 0; // read once the opening has ended
    Outcome outcome = Outcome::Opens;
    std::shared_ptr<DeviceRecord> record = std::make_shared<DeviceRecord>();

    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    AudioSystem::DeviceOpener Opener() {
        return [this](std::string& error) -> std::unique_ptr<AudioBackend> {
            std::unique_lock lock(mutex);
            ++calls;
            changed.wait(lock, [this] { return released; });
            if (outcome == Outcome::Throws)
                throw std::runtime_error("the driver went away");
            if (outcome == Outcome::Fails) {
                error = "no sound card";
                return nullptr;
            }
            return std::make_unique<FakeDevice>(record);
        };
    }
};

struct AudioSystemTest : ::testing::Test {
    testing_support::TestWorld world;
    AudioSystem& audio = AudioSystem::Instance();
    std::shared_ptr<AudioClip> beep = AudioClip::Load("test/beep_250ms.wav");
    Gate gate;

    void SetUp() override { ASSERT_TRUE(beep); }
    void TearDown() override {
        gate.Release();
        audio.CloseDevice();
    }
    // The opening thread hands its end to the main thread; this waits for that hand-over, not for time.
    void WaitForHandOver() {
        while (MainThreadQueue::Instance().Pending() == 0)
            std::this_thread::yield();
    }
};
} // namespace

TEST_F(AudioSystemTest, FramesGoOnWhileTheDeviceOpensAndItTakesOverWhatPlaysWhereItStands) {
    auto music = audio.Music();
    music->SetClip(beep);
    music->SetLoop(true);
    music->Play();
    auto effect = audio.CreateSource();
    effect->SetClip(beep);
    double scheduledAt = audio.DspTime() + 2.0;
    effect->PlayScheduled(scheduledAt);

    audio.OpenDevice(gate.Opener());
    EXPECT_TRUE(audio.DeviceOpening());
    world.Step(4); // the opening thread is still held at the gate
    EXPECT_FALSE(audio.DeviceOpen());
    EXPECT_EQ(audio.BackendName(), "none");
    EXPECT_TRUE(music->IsPlaying());
    double before = audio.DspTime();
    EXPECT_GT(before, 0.1);

    gate.record->clock = 0.5; // the device has run a while on its own clock by the time it is taken over
    gate.Release();
    WaitForHandOver();
    EXPECT_FALSE(audio.DeviceOpen()); // taken over in a frame, not from the opening thread
    world.Step(1);
    EXPECT_TRUE(audio.DeviceOpen());
    EXPECT_FALSE(audio.DeviceOpening());
    EXPECT_EQ(audio.BackendName(), "fake device");
    EXPECT_EQ(gate.calls, 1);
    EXPECT_TRUE(world.Logged("sound through fake device", LogLevel::Info));

    // The clock goes on from where the silent one stood; both channels are on the device, on its clock.
    double after = audio.DspTime();
    EXPECT_GE(after, before);
    EXPECT_LT(after - before, 0.1);
    const Voice* looped = nullptr;
    const Voice* scheduled = nullptr;
    for (auto& [id, voice] : gate.record->voices)
        if (voice.playing)
            (voice.loop ? looped : scheduled) = &voice;
    ASSERT_TRUE(looped && scheduled);
    EXPECT_NEAR(scheduled->start, scheduledAt - after + 0.5, 1e-9);
    gate.record->clock = 1.5;
    EXPECT_NEAR(audio.DspTime() - after, 1.0, 1e-9);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSystemTest, AnOpeningThatFailsLogsOneWarningAndSoundStaysSilentWithItsTiming) {
    struct Case {
        Gate::Outcome outcome;
        const char* reason;
    } cases[] = {
        {Gate::Outcome::Fails, "no sound card"},
        {Gate::Outcome::Throws, "the driver went away"},
    };
    for (const auto& c : cases) {
        Gate failing;
        failing.outcome = c.outcome;
        failing.Release();
        audio.OpenDevice(failing.Opener());
        EXPECT_FALSE(audio.FinishOpening()) << c.reason;
        EXPECT_FALSE(audio.DeviceOpening()) << c.reason;
        EXPECT_EQ(audio.BackendName(), "none") << c.reason;
        EXPECT_TRUE(world.Logged(std::string("no audio device (") + c.reason + "); playing without sound",
                                 LogLevel::Warning));
        world.Step(2); // the hand-over it posted finds the opening ended and does nothing
        int lines = 0;
        for (auto& line : world.Logs())
            lines += line.text.find("no audio device") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.reason;
        world.ClearLogs();
    }
    auto effect = audio.CreateSource();
    effect->SetClip(beep);
    effect->Play();
    world.Advance(0.3);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(AudioSystemTest, OpeningAgainWhileADeviceIsOpeningOrOpenStartsNoSecondOne) {
    audio.OpenDevice(gate.Opener());
    audio.OpenDevice(gate.Opener());
    gate.Release();
    EXPECT_TRUE(audio.FinishOpening());
    audio.OpenDevice(gate.Opener());
    EXPECT_FALSE(audio.DeviceOpening());
    EXPECT_EQ(gate.calls, 1);
}

TEST_F(AudioSystemTest, ClosingOrResettingWhileTheDeviceOpensClosesItUnheard) {
    for (bool reset : {false, true}) {
        Gate opening;
        auto effect = audio.CreateSource();
        effect->SetClip(beep);
        effect->SetLoop(true);
        effect->Play();
        audio.OpenDevice(opening.Opener());
        world.Step(1);
        // Let go from another thread, so the close may come while the opener is still at work or after it.
        std::thread release([&opening] { opening.Release(); });
        if (reset)
            Singletons::ResetAll();
        else
            audio.CloseDevice();
        release.join();
        EXPECT_FALSE(audio.DeviceOpening()) << reset;
        EXPECT_FALSE(audio.DeviceOpen()) << reset;
        EXPECT_TRUE(opening.record->closed) << reset;
        EXPECT_TRUE(opening.record->voices.empty()) << reset;
        world.Step(2);
        EXPECT_EQ(audio.BackendName(), "none") << reset;
        EXPECT_FALSE(world.Logged("sound through", LogLevel::Info)) << reset;
        EXPECT_EQ(effect->IsPlaying(), !reset) << reset; // a reset stops every channel
    }
}
