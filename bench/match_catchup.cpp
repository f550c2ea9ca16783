// A live match joined late: one frame handles a catch-up message holding a 120-minute report (the
// text parsed, the report rebuilt, every minute swept for statistics, rows, wear and match cards).
#include "bench/ScaledMatch.h"
#include "match/controller/MatchController.h"
#include "model/Match.h"
#include "platform/engine/SceneObject.h"
#include "session/DataManager.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {
using platform::Json;
using Quorvela::MatchController;

void BM_CatchUpOnA120MinuteReport(benchmark::State& state) {
    testing_support::TestWorld world;
    auto club = std::make_shared<Quorvela::Club>();
    club->ID = 5001;
    Quorvela::DataManager::Instance().SetClub(club);
    const Json reply = bench_support::ScaledReply();
    const Json& matchObject = reply["data"]["match"];
    // Dumped to text once, so that the timed frame has to parse it but never pays for writing it.
    const std::string message = Json{{"catchup", matchObject["report"]}}.dump();
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = platform::SceneObject::Create("MatchPage");
        auto* controller = object->AddComponent<MatchController>();
        controller->match = std::make_shared<Quorvela::Match>(matchObject);
        // The match was built from the full object, report included. Dropping the report leaves
        // the queued message as its source.
        controller->match->report = nullptr;
        controller->matchRunningType = MatchController::MatchRunningType::LIVEMATCH;
        controller->matchActive = true;
        controller->_running = true;
        // Queued while the clock is stopped; the single step below is all that is timed.
        controller->liveStack.push_back(message);
        state.ResumeTiming();
        world.Step();
        state.PauseTiming();
        // A frame that skipped the message would look very fast, so a run counts only if both the
        // last minute and the tally reached 120.
        if (controller->GetMatchLastMin() != 120 || controller->_talliedMinutes.size() != 120)
            throw std::runtime_error(
                "the catch-up did not sweep 120 minutes: " + std::to_string(controller->GetMatchLastMin()) +
                " " + std::to_string(controller->_talliedMinutes.size()));
        object->Destroy();
        // Steps once more off the clock, so that clearing away the old page does not fall into the
        // next run's timed frame.
        world.Step();
        // The clock must be running again here, because the next pass begins by pausing it.
        state.ResumeTiming();
    }
    // Items are report minutes, so ten iterations count as 1,200.
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK(BM_CatchUpOnA120MinuteReport)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
