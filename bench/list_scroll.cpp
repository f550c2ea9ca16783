// A long list should cost what a short one costs per frame while it scrolls, and load in time that grows
// in step with its rows. The squad list with 20, 200 and 2,000 robots: loading it (rows made, list
// reloaded) and one frame while it scrolls by a little more than a row.
#include "squad/PlayersSquadScrollerController.h"

#include "model/Player.h"
#include "ui/widgets/PoolManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using platform::Json;

namespace {

Json Squad(int count) {
    Json players = Json::array();
    for (int i = 0; i < count; ++i)
        players.push_back({{"id", 100 + i},
                           {"names", {{"full_name", "Robot " + std::to_string(i)}}},
                           {"skill_sum", {{"a", 10 + i % 50}, {"m", 10}, {"d", 10}}},
                           {"skills", {1, 2, 3, 4, 5, 6, 7, 8}},
                           {"status", {{"charge", 50 + i % 50}}},
                           {"rarity", 1 + i % 7},
                           {"sell_value", 1000 * (i + 1)}});
    return players;
}

struct SquadList {
    testing_support::TestWorld world;
    platform::RecyclingListView* list = nullptr;
    Quorvela::PlayersSquadScrollerController* controller = nullptr;
    std::vector<std::shared_ptr<Quorvela::Player>> players;

    explicit SquadList(int count) {
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        testing_support::RegisterStartTemplates();
        Quorvela::WidgetTemplates::RegisterAll();
        auto* canvas = platform::RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
        canvas->GetSceneObject().AddComponent<Quorvela::PoolManager>();
        auto* rect = platform::RectTransform::Create("myReportScroller", &canvas->GetSceneObject());
        rect->SetSizeDelta({1040, 1200});
        list = rect->GetSceneObject().AddComponent<platform::RecyclingListView>();
        controller = rect->GetSceneObject().AddComponent<Quorvela::PlayersSquadScrollerController>();
        controller->myReportScroller = list;
        world.Step();
        players = Quorvela::Player::PlayersFromToken(Squad(count));
    }
};

void BM_SquadListLoad(benchmark::State& state) {
    SquadList squad(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        squad.controller->AddPlayers(squad.players, false);
        benchmark::DoNotOptimize(squad.list->NumberOfCells());
    }
    state.counters["rows"] = squad.list->NumberOfCells();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SquadListLoad)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_SquadListScrollFrame(benchmark::State& state) {
    SquadList squad(static_cast<int>(state.range(0)));
    squad.controller->AddPlayers(squad.players, false);
    squad.world.Step();
    // Back and forth in the list's first screenful, so every list, short or long, moves the same rows.
    const float step = Quorvela::PlayersSquadCellView::ROW_HEIGHT * 1.5f;
    bool down = true;
    for (auto _ : state) {
        squad.list->SetScrollPosition(down ? step : 0);
        down = !down;
        squad.world.Step();
    }
    state.counters["rows"] = squad.list->NumberOfCells();
}
BENCHMARK(BM_SquadListScrollFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
