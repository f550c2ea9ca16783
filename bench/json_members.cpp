// Reading a reply whose one object holds very many members: the time should grow in step with the
// members (Complexity reports the fit). The fast reader and the reader of record (taken for a text with
// an integer beyond 64 bits) are measured apart.
#include "platform/engine/JsonParse.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string WideObject(int members, bool bigInteger) {
    std::string text = "{";
    for (int i = 0; i < members; ++i)
        text += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
    if (bigInteger)
        text += ",\"big\":123456789012345678901234567890";
    return text + "}";
}

void Read(benchmark::State& state, bool bigInteger) {
    const std::string text = WideObject(static_cast<int>(state.range(0)), bigInteger);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ParseJson(text));
    state.SetComplexityN(state.range(0));
}

void BM_WideObjectFastReader(benchmark::State& state) {
    Read(state, false);
}
void BM_WideObjectReaderOfRecord(benchmark::State& state) {
    Read(state, true);
}

} // namespace

BENCHMARK(BM_WideObjectFastReader)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideObjectReaderOfRecord)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 200000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
