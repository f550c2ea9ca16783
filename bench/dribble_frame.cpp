// One frame of the dribble game in play, headless: the score's five emitters stop and re-emit, five
// tacklers run, and the frame owes two fixed steps (25 frames a second against steps of 0.02 s). Tacklers
// that have passed the runner are put back at their start outside the timing, so five always run.
#include "club/training/DoubleDribbleUI.h"

#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DribbleFrameOfPlay(benchmark::State& state) {
    testing_support::TestWorld world;
    world.Engine().SetTargetFrameRate(25);
    platform::Random::InitState(5);
    Quorvela::PlayerPrefsHelper::MarkAsComplete(Quorvela::PlayerPrefsEvent::MINIGAME_DRIBBLE);
    Quorvela::WidgetTemplates::RegisterAll();
    Quorvela::Training_Page::RegisterTemplate();
    auto* canvas = platform::RectTransform::Create("Canvas");
    canvas->GetSceneObject().AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    Quorvela::Training_Page::Build(&canvas->GetSceneObject());
    world.Step();
    auto* game = Quorvela::DoubleDribbleUI::instance;
    if (!game) {
        state.SkipWithError("no dribble game");
        return;
    }
    game->StartGame();
    // Five tacklers at once, and a game that does not end while measured.
    game->SpawnTimers.assign(5, 0);
    game->timeGameWillLast = 1e6f;
    world.Advance(1.5);
    world.Step(6);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* tackler : game->enemiesSpawned) {
            auto p = tackler->GetTransform().LocalPosition();
            if (p.z > 8)
                tackler->GetTransform().SetLocalPosition({p.x, p.y, -5});
        }
        game->AddPoint(1);
        state.ResumeTiming();
        world.Step();
    }
    state.counters["tacklers"] = static_cast<double>(game->enemiesSpawned.size());
    // The sounds of taps and tackles find no sound manager here.
    world.ClearLogs();
}
BENCHMARK(BM_DribbleFrameOfPlay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
