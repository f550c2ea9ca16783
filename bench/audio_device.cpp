// What opening the sound device costs the thread that asks for it: waiting for the device there, as the
// program did before, against handing the opening to its own thread. On a machine without a sound card
// SDL tries its drivers in turn before it gives up, which is the slow case this measures.
#include "platform/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {
void BM_OpenDeviceOnTheCaller(benchmark::State& state) {
    const bool waits = state.range(0) == 0;
    testing_support::TestWorld world;
    auto& audio = platform::AudioSystem::Instance();
    for (auto _ : state) {
        audio.OpenDevice();
        if (waits)
            audio.FinishOpening();
        state.PauseTiming();
        audio.FinishOpening();
        audio.CloseDevice();
        state.ResumeTiming();
    }
    // Without a sound card every opening ends in this one warning.
    world.ExpectLog("no audio device", platform::LogLevel::Warning);
}
BENCHMARK(BM_OpenDeviceOnTheCaller)
    ->ArgName("background")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
