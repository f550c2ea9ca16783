// One picture of the photo studio offscreen through OpenGL (Mesa llvmpipe here): dress the studio model
// as a player's face, render the face camera once into a 128 x 128 target and read it back; and the same
// through a requester, the studio's queue and the frame that captures it.
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "presentation/model/PhotoShoot.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/TestWorld.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

using namespace Quorvela;

namespace {

struct Studio {
    testing_support::TestWorld world;
    PhotoShoot* studio = nullptr;
    std::shared_ptr<Player> player = std::make_shared<Player>();

    Studio() {
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        if (!backend)
            return;
        platform::RenderSystem::Install(std::move(backend));
        PlayerModelTemplate::Register();
        PhotoShoot::RegisterTemplate();
        studio = PhotoShoot::Instance();
        world.Step();
        player->appearance = PlayerAppearance::CreateRandomAppearance();
    }
    ~Studio() { platform::RenderSystem::Install(nullptr); }
};

void BM_FaceCapture128(benchmark::State& state) {
    Studio s;
    if (!s.studio) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto target =
        platform::RenderTexture::Create(PhotoShoot::RENDERSIZE_FACE, PhotoShoot::RENDERSIZE_FACE, 16);
    for (auto _ : state) {
        s.studio->playerModel->SetPlayer(s.player, PlayerModelViewModes::FACE);
        PhotoShoot::Capture(s.studio->cameraFace, target);
        benchmark::DoNotOptimize(target->Pixels().data());
    }
}
BENCHMARK(BM_FaceCapture128)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_FaceRequestServedInItsFrame(benchmark::State& state) {
    Studio s;
    if (!s.studio) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto* object = platform::SceneObject::Create("Portrait");
    object->AddComponent<platform::RectTransform>();
    object->AddComponent<platform::RawImage>();
    auto* requester = object->AddComponent<PhotoShootRequester>();
    requester->photoType = PlayerModelViewModes::FACE;
    for (auto _ : state) {
        requester->SetTexture(s.player, true);
        s.world.Step(); // the capture comes in the frame after the dressing
        benchmark::DoNotOptimize(requester->RenderTexture().get());
    }
}
BENCHMARK(BM_FaceRequestServedInItsFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
