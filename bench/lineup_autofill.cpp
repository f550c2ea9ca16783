// The first step of an automatic best 4-4-2 fill (the stored-id pass, both choice passes with their
// sorts, and the sixteen placements with their new tokens) for squads of 40 and 200 players. The
// clearing between runs and the end-of-frame destruction of the old tokens are left out.
#include "model/MatchPlayer.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Quorvela;
using P = MatchPlayer::FieldPositions;

namespace {

// A fit player of one of the four types by id, with sums spread so the sorts have work to do.
std::shared_ptr<MatchPlayer> SquadPlayer(int id) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->fieldPositionEnum = P::NONE;
    player->type_simplified = static_cast<Player::PlayerTypeSimplified>(id % 4);
    player->skillSum = std::make_shared<Player::SkillSum>();
    const int spread = (id * 37) % 50;
    player->skillSum->goalkeeper = id % 4 == 0 ? 60 + spread : spread / 2;
    player->skillSum->defense = id % 4 == 1 ? 60 + spread : spread / 2;
    player->skillSum->midfield = id % 4 == 2 ? 60 + spread : spread / 2;
    player->skillSum->attack = id % 4 == 3 ? 60 + spread : spread / 2;
    player->Personality = std::make_shared<Player::PersonalityInfo>();
    player->status = std::make_shared<Player::Status>();
    player->status->isFit = id % 7 != 0;
    player->names = std::make_shared<Player::Names>();
    return player;
}

void BM_AutoFillFirstStep(benchmark::State& state) {
    testing_support::TestWorld world;
    platform::DeviceInfo::SetScreen(1080, 1920, 160);
    auto* canvas = platform::RectTransform::Create("Canvas", platform::SceneObject::Create("Main"));
    canvas->GetSceneObject().AddComponent<platform::Canvas>();
    auto* field = TacticsFieldTemplate::Build(&canvas->GetSceneObject());
    auto* list =
        platform::SceneObject::Create("List", &canvas->GetSceneObject())->AddComponent<TacticsPlayerList>();
    field->tacticsPlayerList = list->WeakThis<TacticsPlayerList>();
    field->OnFieldChange = [] {};
    std::vector<std::shared_ptr<MatchPlayer>> players;
    for (int id = 1; id <= state.range(0); ++id)
        players.push_back(SquadPlayer(id));
    list->players = players;
    field->InitField(players, false);
    world.Step();
    const std::vector<P> formation = {P::GK,  P::DL,  P::DCL, P::DCR, P::DR, P::ML,
                                      P::MCL, P::MCR, P::MR,  P::FCL, P::FCR};

    for (auto _ : state) {
        // The task runs its first step at once and then waits a frame.
        auto fill = field->StartTask(field->SetNewLayout({}, formation, true));
        state.PauseTiming();
        fill.Stop();
        for (auto& player : players)
            if (player->onField)
                field->RemovePlayerFromField(player, true);
        world.Step();
        state.ResumeTiming();
    }
    state.counters["squad"] = static_cast<double>(players.size());
}
BENCHMARK(BM_AutoFillFirstStep)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
