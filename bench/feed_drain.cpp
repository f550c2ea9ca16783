// The live feed's per-frame step under a burst: 1,000 minute texts of about 4 KB queued by the socket,
// then drained, sorted and handed on in one step (the controller's handler keeps each text).
#include "bench/FeedTexts.h"
#include "match/feed/LiveMatchConnection.h"
#include "platform/net/FakeWebSocket.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

namespace {

void BM_DrainBurstOfMinuteTexts(benchmark::State& state) {
    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeWebSocket> socket;
    using Quorvela::VornicConnection::LiveMatchConnection;
    LiveMatchConnection::InstallSocketFactory([&] {
        socket = std::make_shared<platform::FakeWebSocket>();
        return socket;
    });
    auto& connection = LiveMatchConnection::Instance();
    connection.Init("quor_dev").Connect();
    std::deque<std::string> liveStack;
    connection.OnMessage.Add([&](const std::string& text) { liveStack.push_back(text); });
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i)
        texts.push_back(bench_support::MinuteText(i + 1));
    world.Step();
    for (auto _ : state) {
        state.PauseTiming();
        liveStack.clear();
        for (const auto& text : texts)
            socket->RaiseMessage(text);
        state.ResumeTiming();
        world.Step();
        if (liveStack.size() != texts.size())
            state.SkipWithError("not every text arrived");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1000 *
                            static_cast<std::int64_t>(texts.front().size()));
}
BENCHMARK(BM_DrainBurstOfMinuteTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
