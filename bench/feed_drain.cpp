// The live feed's per-frame step under a burst: 1,000 minute texts of about 4 KB queued by the socket,
// then drained, sorted and handed on in one step (the controller's handler keeps each text).
#include "match/feed/LiveMatchConnection.h"
#include "platform/net/FakeWebSocket.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

namespace {

std::string MinuteText(int minute) {
    const std::string event =
        R"({"club":5001,"priority":3,"name":"shot","score":"1-0","content":[{"texts":[{"text":"A low shot )"
        R"(into the corner \u266A","team":"a","effect":"goal"}],"highlight":"box"}],"parameters":[{"shot":)"
        R"({"team":5001,"player":9001,"assist":9004,"target":"on","goal":true,"set_piece":false,"penalty":false}}]})";
    std::string text = R"({"half":"half1","min":)" + std::to_string(minute) + R"(,"min_total":)" +
                       std::to_string(minute) + R"(,"min_length_ms":2000,"data":[)";
    for (bool first = true; text.size() < 4000; first = false)
        text += (first ? "" : ",") + event;
    return text + "]}";
}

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
        texts.push_back(MinuteText(i + 1));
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
