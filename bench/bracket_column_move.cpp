// One frame of a bracket's column move: the cup's first phase (16, 8, 4 and 2 rows) swiped forward, the
// frame right after the swipe, with its tweens and the re-measuring of the columns that stay in view.
#include "bench/PhoneCanvas.h"
#include "competitions/knockout/CupScheduleScrollerController.h"
#include "competitions/knockout/KnockOutBoard.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

using platform::Json;

namespace {

// Each call reads and parses the whole reply again, so the benchmark takes its copy once, ahead of
// the loop.
Json CupFixtures() {
    std::ifstream in(std::string(testing_support::DevServerWorldDir()) + "/replies/tournament/get-cup.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str())["data"]["fixtures"];
}

void BM_BracketColumnMoveFrame(benchmark::State& state) {
    testing_support::TestWorld world;
    auto board = Quorvela::KnockOutBoard::Make(&bench_support::PhoneCanvas(), "bracket", 4, {360, 150}, 1500);
    const Json fixtures = CupFixtures();
    // Both arrays are indexed by column in the fill loop, so they need an entry for every column
    // the board makes: column 0 gets round "9" with 16 rows, column 3 gets round "6" with 2.
    const char* rounds[] = {"9", "8", "7", "6"};
    const int rows[] = {16, 8, 4, 2};
    std::vector<Quorvela::CupScheduleScrollerController*> columns;
    for (auto* column : board.columns) {
        auto* controller = column->AddComponent<Quorvela::CupScheduleScrollerController>();
        // The links are set before the first frame runs, so no step sees a controller without
        // them.
        controller->knockOutScroller = board.scroller;
        controller->linkedScrollRectExtended = column->GetComponent<Quorvela::ScrollRectExtended>();
        controller->list = column->GetComponent<platform::RecyclingListView>();
        columns.push_back(controller);
    }
    world.Step();
    auto* bracket = board.scroller;
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i]->FillData(fixtures, rounds[i], rows[i]);
    world.Step(2);
    platform::PointerEventData event;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration swipes from the first column again; without this the next swipe would
        // start where the last one ended.
        bracket->currentRoundClub = 0;
        bracket->SetupScroller();
        world.Advance(1);
        // The event object is reused and still holds the previous swipe's delta, so the press must
        // clear it.
        event.delta = {};
        bracket->OnPointerDown(event);
        bracket->StartSyncDrag(bracket->divisionScrollRects[0]);
        // One unit past the trigger distance, to the left: a distance of 100 would give -101.
        event.delta = {-bracket->swipeTriggerDistance - 1, 0};
        bracket->OnDrag(event);
        bracket->OnEndDrag(event);
        state.ResumeTiming();
        // Only this frame is timed; the pointer handlers ran while the clock was paused.
        world.Step();
        benchmark::DoNotOptimize(bracket->currentDivisionAnchor);
    }
    state.counters["anchor"] = bracket->currentDivisionAnchor;
}
BENCHMARK(BM_BracketColumnMoveFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
