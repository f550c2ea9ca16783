// Dresses the player model as a served player in the full view: body, head, hair, face bones, kit
// materials and three items. The budget is 1 ms a dressing.
#include "model/ClubKit.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerItem.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Quorvela;

// Times one SetPlayer call per iteration on a single model that is built and stepped once
// beforehand. The player, with its kit and three items, is also made once, so from the second
// iteration on the call dresses a model already wearing this same outfit. Building the model and
// the player stays outside the measured loop.
void BM_SetPlayerFullWithKitAndItems(benchmark::State& state) {
    testing_support::TestWorld world;
    auto* model = PlayerModelTemplate::Build(nullptr)->GetComponent<PlayerModel>();
    world.Step();
    auto player = std::make_shared<Player>();
    player->Rarity = RarityConfig::Rarity::EPIC;
    // The assignments that follow must come after this call, as they replace parts of the random
    // look with fixed ones; fields not set here keep their random values.
    player->appearance = PlayerAppearance::CreateRandomAppearance();
    player->appearance->robotType = RobotType::ROBOT_TIER_SEVEN;
    player->appearance->hair_style = 4;
    player->appearance->facial_hair = 2;
    player->appearance->kit = ClubKit::CreateRandom(false);
    // Set on the new kit, since assigning the kit afterwards would discard it.
    player->appearance->kit->polo_collar = true;
    for (auto type : {PlayerItem::PlayerItemType::JET_PACK, PlayerItem::PlayerItemType::XENON_SHINGUARDS,
                      PlayerItem::PlayerItemType::NITRO_BOOTS}) {
        auto item = std::make_shared<PlayerItem>();
        item->ItemType = type;
        item->Rarity = RarityConfig::Rarity::RARE;
        player->EquippedPlayerItems.push_back(item);
    }
    for (auto _ : state)
        model->SetPlayer(player, PlayerModelViewModes::FULL);
}
BENCHMARK(BM_SetPlayerFullWithKitAndItems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
