// The 3D player card's frame: the card's model dressed again for another robot, drawn by the portrait
// camera into the card's 1024 x 1024 texture, and the card with that picture drawn by the card camera
// into a 1080 x 1920 screen picture, offscreen through OpenGL on EGL (Mesa's llvmpipe here). The aim is
// one frame at 30 frames a second, under 33 ms.
#include "model/ClubKit.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerItem.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "squad/card/PlayerCard3DController.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/card/PlayerCard3DTemplate.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Quorvela;

std::shared_ptr<Player> Robot(int i) {
    auto player = std::make_shared<Player>();
    player->Rarity = static_cast<RarityConfig::Rarity>(1 + i % 7);
    player->appearance = PlayerAppearance::CreateRandomAppearance();
    player->appearance->robotType = static_cast<RobotType>(1 + i % 4);
    player->appearance->kit = ClubKit::CreateRandom(i % 3 == 0);
    auto item = std::make_shared<PlayerItem>();
    item->ItemType = PlayerItem::PlayerItemType::JET_PACK;
    item->Rarity = RarityConfig::Rarity::RARE;
    player->EquippedPlayerItems.push_back(item);
    return player;
}

void BM_PlayerCardRedressAndFrame(benchmark::State& state) {
    testing_support::TestWorld world;
    std::string reason;
    auto backend = platform::GlRenderBackend::Create(&reason);
    if (!backend) {
        state.SkipWithError(("no OpenGL context: " + reason).c_str());
        return;
    }
    platform::RenderSystem::Install(std::move(backend));
    PlayerModelTemplate::Register();
    auto* root = PlayerCard3DTemplate::Build(nullptr);
    root->SetActive(true);
    world.Step();
    auto* card = root->GetComponent<PlayerCard3DController>();
    auto* cardCamera = root->Find("CardScene/CardCamera")->GetComponent<platform::Camera>();
    cardCamera->SetTargetTexture(platform::RenderTexture::Create(1080, 1920, 24));
    std::vector<std::shared_ptr<Player>> robots;
    for (int i = 0; i < 8; ++i)
        robots.push_back(Robot(i));
    // The cover shows the card's picture, as after a load.
    card->frontCover->Setup3D(robots[0], &card->rarityConfig, card->PlayerModelRenderTexture(), card);
    int i = 0;
    for (auto _ : state) {
        card->playerModel->SetPlayer(robots[static_cast<std::size_t>(i++ % 8)], PlayerModelViewModes::FULL);
        card->playerModelCameraPortrait->Render();
        cardCamera->Render();
        benchmark::DoNotOptimize(cardCamera->TargetTexture()->Pixels().data());
    }
    platform::RenderSystem::Install(nullptr);
}
BENCHMARK(BM_PlayerCardRedressAndFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
