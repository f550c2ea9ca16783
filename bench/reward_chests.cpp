// Renders the reward modal's three-chest step offscreen through OpenGL (EGL surfaceless, Mesa llvmpipe
// here): three primitive chests swaying in front of an orthographic chest camera that draws into the
// modal's 720 x 800 picture.
#include "shop/rewards/OpenRewardChest.h"
#include "shop/rewards/RewardModels.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace platform;

namespace {

// Times drawing and reading back a small scene of three moving chests. The scene is built once
// under one holder, with its own camera and light; each iteration then moves the chests a little
// and calls the camera by hand. No world step runs, so the loop itself drives all motion and
// drawing.
void BM_ThreeSwayingChests(benchmark::State& state) {
    testing_support::TestWorld world;
    std::string reason;
    auto backend = GlRenderBackend::Create(&reason);
    if (!backend) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    RenderSystem::Install(std::move(backend));
    auto* holder = SceneObject::Create("chestHolderObj");
    auto* cameraObject = SceneObject::Create("chestCamera", holder);
    // The chests stand at z = 0, 1000 units from the camera, which lies between the clip planes at
    // 1 and 3000.
    cameraObject->GetTransform().SetLocalPosition({0, 0, -1000});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 600;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 3000;
    camera->SetTargetTexture(RenderTexture::Create(720, 800, 16));
    camera->SetEnabled(false); // drawn by hand below
    SceneObject::Create("chestLight", holder)
        ->AddComponent<Light>()
        ->GetTransform()
        .SetLocalEulerAngles({35, 20, 0});
    SceneObject* chests[3];
    const float xs[] = {-440, 0, 440};
    const float yaws[] = {210, 230, 250};
    for (int i = 0; i < 3; ++i) {
        chests[i] = Quorvela::RewardModels::BuildChest(holder, 5);
        chests[i]->GetTransform().SetLocalPosition({xs[i], -50, 0});
        chests[i]->GetTransform().SetLocalEulerAngles({5, yaws[i], 5});
        chests[i]->GetTransform().SetLocalScale({76, 76, 76});
    }
    std::vector<MeshRenderer*> renderers;
    // Gathered from the holder once all three chests are in place, and used only for the part
    // count reported at the end.
    holder->GetComponentsInChildren(renderers);
    float t = 0;
    for (auto _ : state) {
        // Time advances by a fixed thirtieth of a second per iteration, not by the clock, so a
        // slow machine draws the same poses as a fast one.
        t += 1.0f / 30;
        // Height swings between -60 and -50, each chest one radian ahead of the one before. In the
        // first iteration t * 2 is about 0.067, so chest 0 sits near -54.7 and chest 1 near -50.6.
        // The movement also keeps the view changing, as an unchanged view is not drawn again.
        for (int i = 0; i < 3; ++i)
            chests[i]->GetTransform().SetLocalPosition({xs[i], -55 + 5 * std::sin(t * 2 + i), 0});
        camera->Render();
        benchmark::DoNotOptimize(camera->TargetTexture()->Pixels().data());
    }
    state.counters["parts"] = static_cast<double>(renderers.size());
    // Removes the backend while the world still exists; the early return above needs no such step
    // because nothing was installed yet.
    RenderSystem::Install(nullptr);
}
BENCHMARK(BM_ThreeSwayingChests)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
