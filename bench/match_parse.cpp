// Parsing a whole match reply: the largest match fixture with its report stretched to 120 minutes
// (two halves and extra time), from text and from the parsed document.
#include "model/Match.h"
#include "platform/engine/Json.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using platform::Json;

Json LoadFixture() {
    const auto path =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/match.json";
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("no fixture " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// The reply with every minute from 1 to 120 played, each minute's events taken in turn from the
// fixture's own minutes.
Json ScaledReply() {
    Json reply = LoadFixture();
    Json& report = reply["data"]["match"]["report"];
    std::vector<Json> minutes;
    for (const char* half : {"half1", "half2"})
        for (const auto& minute : report[half].items())
            minutes.push_back(minute.value());
    const struct {
        const char* key;
        int first, last;
    } periods[] = {{"half1", 1, 45}, {"half2", 46, 90}, {"extra_half1", 91, 105}, {"extra_half2", 106, 120}};
    std::size_t next = 0;
    for (const auto& period : periods) {
        Json half = Json::object();
        for (int minute = period.first; minute <= period.last; ++minute)
            half[std::to_string(minute)] = minutes[next++ % minutes.size()];
        report[period.key] = half;
    }
    return reply;
}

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

// What the client does with a reply: parse the text, then build the match.
void BM_MatchFromReplyText(benchmark::State& state) {
    testing_support::TestWorld world;
    const Input& input = TheInput();
    for (auto _ : state) {
        Json reply = Json::parse(input.text);
        Quorvela::Match match(reply["data"]["match"]);
        benchmark::DoNotOptimize(match.report);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
    state.SetItemsProcessed(state.iterations() * input.records);
    state.counters["reply_bytes"] = static_cast<double>(input.text.size());
    state.counters["records_per_match"] = static_cast<double>(input.records);
}
BENCHMARK(BM_MatchFromReplyText)->Unit(benchmark::kMicrosecond);

// The records alone, from the already parsed document.
void BM_MatchFromDocument(benchmark::State& state) {
    testing_support::TestWorld world;
    const Input& input = TheInput();
    for (auto _ : state) {
        Quorvela::Match match(input.match);
        benchmark::DoNotOptimize(match.report);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.text.size()));
    state.SetItemsProcessed(state.iterations() * input.records);
}
BENCHMARK(BM_MatchFromDocument)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
