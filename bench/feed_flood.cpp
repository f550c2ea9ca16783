// The client's memory under a feed flood: a running live match is sent 1 GB of feed texts of about 4 KB,
// 8,192 between two frames (more than the feed's queue takes), and the figure is the process's peak
// resident size afterwards ("peak_resident_MB"), the whole benchmark program included.
#include "bench/FeedTexts.h"
#include "match/controller/MatchController.h"
#include "tests/match/MatchTestSupport.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {
using platform::Json;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_FeedFloodOfAGigabyte(benchmark::State& state) {
    constexpr std::size_t kTotal = std::size_t{1} << 30;
    constexpr int kBetweenFrames = 8192;
    match_test::ControllerWorld w;
    Json match = match_test::MatchObject();
    w.controller->SetMatch(
        Json{{"data", {{"match_type", "c"}, {"match", match}, {"is_live", true}}}, {"error", nullptr}},
        std::int64_t{700001});
    w.sockets.back()->RaiseOpen();
    w.world.Step();
    std::vector<std::string> texts;
    for (int minute = 46; minute <= 90; ++minute)
        texts.push_back(bench_support::MinuteText(minute, "half2"));
    const double before = PeakResidentMegabytes();
    std::size_t sent = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; sent < kTotal; ++i) {
            const std::string& text = texts[i % texts.size()];
            w.sockets.back()->RaiseMessage(text);
            sent += text.size();
            if (i % kBetweenFrames == kBetweenFrames - 1) {
                w.world.Step();
                // The test world keeps every log line; the client writes them out and keeps none.
                w.world.ClearLogs();
            }
        }
        w.world.Step();
        w.world.ClearLogs();
    }
    // The match holds what its bounded queue took, so the flood did reach it.
    if (w.controller->liveStack.empty())
        state.SkipWithError("no feed text reached the match");
    state.counters["waiting_in_match"] = static_cast<double>(w.controller->liveStack.size());
    state.counters["sent_MB"] = static_cast<double>(sent) / (1 << 20);
    state.counters["resident_before_flood_MB"] = before;
    state.counters["peak_resident_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_FeedFloodOfAGigabyte)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
