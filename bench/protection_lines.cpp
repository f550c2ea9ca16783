// One redraw of the protection lines of a pitch whose eleven 4-4-2 starters are all PROTECTIVE: the rule
// pass over the occupied slots, the de-duplicated line objects and the measuring of their ends. Drawing
// and the end-of-frame destruction of the old lines are left out.
#include "model/MatchPlayer.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/LineRendererProt.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvela;

namespace {

// Measures how long a pitch full of protective players takes to rebuild and show its lines. Each
// player is built here with the same personality and differs only in id and position; the
// benchmark puts all eleven on a field and into its player list, lets two frames pass, then times
// RebuildLines followed by ShowProtLines. The frame that follows each redraw runs with the clock
// stopped.
std::shared_ptr<MatchPlayer> Protector(std::int64_t id, const std::string& position) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    player->fieldPosition = position;
    // Text and enum come from the same string, so the two forms of the position cannot disagree.
    player->fieldPositionEnum = MatchPlayer::ParseFieldPosition(position);
    player->skillSum = std::make_shared<Player::SkillSum>();
    player->Personality = std::make_shared<Player::PersonalityInfo>();
    player->Personality->type = Player::PersonalityType::PROTECTIVE;
    player->status = std::make_shared<Player::Status>();
    player->names = std::make_shared<Player::Names>();
    return player;
}

void BM_ProtectionLinesRedraw11(benchmark::State& state) {
    testing_support::TestWorld world;
    platform::DeviceInfo::SetScreen(1080, 1920, 160);
    auto* canvas = platform::RectTransform::Create("Canvas", platform::SceneObject::Create("Main"));
    canvas->GetSceneObject().AddComponent<platform::Canvas>();
    auto* field = TacticsFieldTemplate::Build(&canvas->GetSceneObject());
    auto* list =
        platform::SceneObject::Create("List", &canvas->GetSceneObject())->AddComponent<TacticsPlayerList>();
    // The field gets a weak handle, so it does not keep the list alive.
    field->tacticsPlayerList = list->WeakThis<TacticsPlayerList>();
    field->OnFieldChange = [] {};
    std::vector<std::shared_ptr<MatchPlayer>> players;
    // One goalkeeper, four defenders, four midfielders and two forwards: the loop bound of 11 must
    // match this array. Ids start at 1, so "gk" gets 1 and "fcr" gets 11.
    const char* positions[] = {"gk", "dl", "dcl", "dcr", "dr", "ml", "mcl", "mcr", "mr", "fcl", "fcr"};
    for (int i = 0; i < 11; ++i)
        players.push_back(Protector(i + 1, positions[i]));
    list->players = players;
    field->InitField(players, false);
    world.Step(2);
    auto* lines = field->GetSceneObject().GetComponent<LineRendererProt>();

    for (auto _ : state) {
        lines->RebuildLines();
        lines->ShowProtLines();
        // The step lets the replaced line objects be destroyed at the end of the frame; without it
        // they would pile up from one iteration to the next.
        state.PauseTiming();
        world.Step();
        state.ResumeTiming();
    }
    // Read after the loop, so it reports the lines left by the last redraw.
    state.counters["lines"] = static_cast<double>(lines->RenderLines.size());
}
BENCHMARK(BM_ProtectionLinesRedraw11)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
