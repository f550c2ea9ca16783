// Parsing a whole match reply: the largest match fixture with its report stretched to 120 minutes
// (two halves and extra time), from text and from the parsed document.
#include "bench/ScaledMatch.h"
#include "core/SecretMask.h"
#include "model/Match.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonDocument.h"
#include "platform/engine/JsonParse.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Every allocation of this program is counted, so each benchmark can tell how many one pass makes.
namespace {
thread_local std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {
// Allocations per iteration, over the whole timed loop.
class AllocationCount {
public:
    explicit AllocationCount(benchmark::State& state) : state_(state), start_(allocations) {}
    ~AllocationCount() {
        if (state_.iterations() > 0)
            state_.counters["allocs"] =
                static_cast<double>(allocations - start_) / static_cast<double>(state_.iterations());
    }

private:
    benchmark::State& state_;
    std::int64_t start_;
};
using bench_support::ScaledReply;
using platform::Json;

// The records one parse builds: the match's own, clubs, players, cards, and every piece of the report.
std::int64_t RecordCount(const Quorvela::Match& match) {
    std::int64_t count = 1 + (match.settings ? 3 : 0) + (match.data ? 3 : 0);
    if (match.clubs) {
        for (const auto* club : {match.clubs->home.get(), match.clubs->away.get()}) {
            if (club == nullptr)
                continue;
            count += 1 + static_cast<std::int64_t>(club->players.size() + club->availableMatchCards.size());
        }
    }
    if (match.report) {
        const auto& r = *match.report;
        for (const auto* period :
             {r.half1.get(), r.half2.get(), r.extra1.get(), r.extra2.get(), r.penalties.get()}) {
            if (period == nullptr)
                continue;
            for (const auto& minute : *period) {
                for (const auto& event : minute.second) {
                    count += 1 + static_cast<std::int64_t>(event->parameters.size());
                    for (const auto& content : event->minuteTexts)
                        count += 1 + static_cast<std::int64_t>(content->texts.size() + content->clips.size());
                }
            }
        }
    }
    return count;
}

struct Input {
    std::string text;
    Json match;
    std::int64_t records = 0;
};

const Input& TheInput() {
    static const Input input = [] {
        Input in;
        Json reply = ScaledReply();
        in.text = reply.dump();
        in.match = reply["data"]["match"];
        Quorvela::Match parsed(in.match);
        if (!parsed.parsedWhole || parsed.report == nullptr || parsed.report->extra2 == nullptr)
            throw std::runtime_error("the scaled match does not parse whole");
        in.records = RecordCount(parsed);
        return in;
    }();
    return input;
}

// What the client does with a reply: read the text, then build the match from the reader's elements.
void BM_MatchFromReplyText(benchmark::State& state) {
    testing_support::TestWorld world;
    const Input& input = TheInput();
    AllocationCount counted(state);
    for (auto _ : state) {
        const platform::JsonDocument reply = platform::ReadJson(input.text);
        Quorvela::Match match(*reply.Root().Find("data")->Find("match"));
        benchmark::DoNotOptimize(match.report);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
    state.SetItemsProcessed(state.iterations() * input.records);
    state.counters["reply_bytes"] = static_cast<double>(input.text.size());
    state.counters["records_per_match"] = static_cast<double>(input.records);
}
BENCHMARK(BM_MatchFromReplyText)->Unit(benchmark::kMicrosecond);

// The same through a whole Json document first, as replies kept for later are read.
void BM_MatchFromReplyTextThroughJson(benchmark::State& state) {
    testing_support::TestWorld world;
    const Input& input = TheInput();
    AllocationCount counted(state);
    for (auto _ : state) {
        Json reply = platform::ParseJson(input.text);
        Quorvela::Match match(reply["data"]["match"]);
        benchmark::DoNotOptimize(match.report);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
    state.SetItemsProcessed(state.iterations() * input.records);
}
BENCHMARK(BM_MatchFromReplyTextThroughJson)->Unit(benchmark::kMicrosecond);

// The records alone, from the already parsed document.
void BM_MatchFromDocument(benchmark::State& state) {
    testing_support::TestWorld world;
    const Input& input = TheInput();
    AllocationCount counted(state);
    for (auto _ : state) {
        Quorvela::Match match(input.match);
        benchmark::DoNotOptimize(match.report);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
    state.SetItemsProcessed(state.iterations() * input.records);
}
BENCHMARK(BM_MatchFromDocument)->Unit(benchmark::kMicrosecond);

// The reading step alone, as the client reads a reply for its records.
void BM_ReplyTextRead(benchmark::State& state) {
    const Input& input = TheInput();
    AllocationCount counted(state);
    for (auto _ : state) {
        const platform::JsonDocument reply = platform::ReadJson(input.text);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
}
BENCHMARK(BM_ReplyTextRead)->Unit(benchmark::kMicrosecond);

// The text to document step alone, as the client reads a reply it keeps.
void BM_ReplyTextToDocument(benchmark::State& state) {
    const Input& input = TheInput();
    AllocationCount counted(state);
    for (auto _ : state) {
        Json reply = platform::ParseJson(input.text);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
}
BENCHMARK(BM_ReplyTextToDocument)->Unit(benchmark::kMicrosecond);

// The yardstick the reply path is measured against: simdjson's own document of the same bytes, reused
// parser, no conversion.
void BM_SimdjsonDomReference(benchmark::State& state) {
    const Input& input = TheInput();
    simdjson::dom::parser parser;
    AllocationCount counted(state);
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(input.text.data(), input.text.size()).get(root) != simdjson::SUCCESS)
            state.SkipWithError("simdjson refused the reply");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
}
BENCHMARK(BM_SimdjsonDomReference)->Unit(benchmark::kMicrosecond);

// The reply's records against simdjson's own document of the same bytes, timed in short turns (a few
// milliseconds each) within every iteration, so that a machine shared with other work slows both alike:
// the ratio is the figure the reply path is held to. Each turn repeats its step, so both run warm as in
// their own benchmarks above.
void BM_ReplyRecordsPerSimdjsonDom(benchmark::State& state) {
    testing_support::TestWorld world;
    const Input& input = TheInput();
    simdjson::dom::parser parser;
    using Clock = std::chrono::steady_clock;
    constexpr int kTurn = 16;
    Clock::duration records{};
    Clock::duration dom{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kTurn; ++i) {
            simdjson::dom::element root;
            if (parser.parse(input.text.data(), input.text.size()).get(root) != simdjson::SUCCESS)
                state.SkipWithError("simdjson refused the reply");
            benchmark::DoNotOptimize(root);
        }
        const Clock::time_point parsed = Clock::now();
        for (int i = 0; i < kTurn; ++i) {
            const platform::JsonDocument reply = platform::ReadJson(input.text);
            Quorvela::Match match(*reply.Root().Find("data")->Find("match"));
            benchmark::DoNotOptimize(match.report);
        }
        const Clock::time_point read = Clock::now();
        dom += parsed - start;
        records += read - parsed;
        state.SetIterationTime(std::chrono::duration<double>(read - start).count());
    }
    if (state.iterations() > 0 && dom.count() > 0) {
        const double n = static_cast<double>(state.iterations() * kTurn);
        state.counters["ratio"] = std::chrono::duration<double>(records) / std::chrono::duration<double>(dom);
        state.counters["records_us"] = std::chrono::duration<double, std::micro>(records).count() / n;
        state.counters["dom_us"] = std::chrono::duration<double, std::micro>(dom).count() / n;
    }
}
BENCHMARK(BM_ReplyRecordsPerSimdjsonDom)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a reply's debug line costs to build (written again and masked); the client builds it only while
// debug lines are printed.
void BM_ReplyDebugLine(benchmark::State& state) {
    const Input& input = TheInput();
    const Json reply = platform::ParseJson(input.text);
    AllocationCount counted(state);
    for (auto _ : state) {
        std::string line = Quorvela::SecretMask::Mask(reply.dump(), "a-login-token");
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_ReplyDebugLine)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
