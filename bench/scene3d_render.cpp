// Renders 3D scenes offscreen through OpenGL (EGL surfaceless, Mesa llvmpipe here) with read-back into
// the target textures: a player-sized figure (40 parts, about 6,000 triangles) into 512 x 512, and a
// match-sized frame (ten figures and a pitch into 1024 x 576, two 1024 x 1024 card targets, 200
// particles and a world-space card canvas).
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Demo3D.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

struct Studio {
    testing_support::TestWorld world;
    bool ready = false;

    Studio() {
        std::string reason;
        auto backend = GlRenderBackend::Create(&reason);
        ready = backend != nullptr;
        RenderSystem::Install(std::move(backend));
        SceneObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetLocalEulerAngles({40, 20, 0});
    }
    ~Studio() { RenderSystem::Install(nullptr); }

    Camera* MakeCamera(const char* name, Vec3 at, RenderTexturePtr target) {
        auto* object = SceneObject::Create(name);
        object->GetTransform().SetLocalPosition(at);
        auto* camera = object->AddComponent<Camera>();
        camera->SetTargetTexture(std::move(target));
        camera->SetEnabled(false); // drawn by hand below
        return camera;
    }
};

std::size_t Triangles(SceneObject& root) {
    std::vector<MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    std::size_t n = 0;
    for (auto* r : renderers)
        n += r->GetMesh()->TriangleCount();
    return n;
}

void BM_PlayerModel512(benchmark::State& state) {
    Studio studio;
    if (!studio.ready) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto* figure = BuildPrimitiveFigure(nullptr);
    auto* camera = studio.MakeCamera("Camera", {0, 1, -3}, RenderTexture::Create(512, 512, 16));
    for (auto _ : state) {
        Transform3D(*figure).Rotate({0, 1, 0}, 3);
        camera->Render();
        benchmark::DoNotOptimize(camera->TargetTexture()->Pixels().data());
    }
    state.counters["triangles"] = static_cast<double>(Triangles(*figure));
}
BENCHMARK(BM_PlayerModel512)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_MatchFrame(benchmark::State& state) {
    Studio studio;
    if (!studio.ready) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto* pitch = SceneObject::Create("Pitch")->AddComponent<MeshRenderer>();
    pitch->SetMesh(Mesh::Box({30, 0.1f, 18}));
    auto grass = Material::Create("Lit", "Grass");
    grass->SetMainColor({0.2f, 0.6f, 0.25f, 1});
    pitch->SetSharedMaterial(grass);
    pitch->GetTransform().SetLocalPosition({0, -0.05f, 8});
    for (int i = 0; i < 10; ++i) {
        auto* figure = BuildPrimitiveFigure(nullptr);
        figure->GetTransform().SetLocalPosition({-9 + 2.0f * i, 0, 4.0f + 1.5f * (i % 3)});
    }
    auto* sparks = SceneObject::Create("Sparks");
    sparks->GetTransform().SetLocalPosition({0, 1, 6});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->startLifetime = 100;
    particles->Emit(200);
    particles->Simulate(0.5f);
    auto* card = RectTransform::Create("Canvas");
    card->GetSceneObject().AddComponent<WorldCanvas>();
    card->GetTransform().SetLocalPosition({3, 2, 3});
    card->GetTransform().SetLocalEulerAngles({-45, 90, -45});
    for (int i = 0; i < 20; ++i) {
        auto* item = RectTransform::Create("Item", &card->GetSceneObject());
        item->SetSizeDelta({0.3f, 0.2f});
        item->SetAnchoredPosition({0.1f * (i % 5), 0.2f * (i / 5)});
        item->GetSceneObject().AddComponent<Image>()->SetColor({1, 0.5f, 0, 1});
    }
    // Two card studios, each with its own figure far from the pitch.
    for (int side = 0; side < 2; ++side) {
        auto* figure = BuildPrimitiveFigure(nullptr);
        figure->GetTransform().SetLocalPosition({2000.0f * (side + 1), 0, 0});
    }
    auto* main = studio.MakeCamera("Match", {0, 6, -8}, RenderTexture::Create(1024, 576, 24));
    Transform3D(main->GetSceneObject()).LookAt({0, 0, 8});
    Camera* cards[2];
    for (int side = 0; side < 2; ++side)
        cards[side] = studio.MakeCamera("CardCamera", {2000.0f * (side + 1), 1, -3},
                                        RenderTexture::GetTemporary(1024, 1024, 16));
    // The sparks fly for two seconds and then start again: left to fly on, they leave the view after a
    // few hundred frames and the unchanged view is not drawn again, so a longer run would measure less.
    const std::vector<ParticleSystem::Particle> launched = particles->Particles();
    int frame = 0, drawn = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0)
            particles->SetParticles(launched);
        particles->Simulate(1.0f / 30);
        const std::uint64_t before = main->TargetTexture()->Revision();
        main->Render();
        cards[0]->Render();
        cards[1]->Render();
        benchmark::DoNotOptimize(main->TargetTexture()->Pixels().data());
        drawn += main->TargetTexture()->Revision() != before;
    }
    state.counters["items"] = RenderSystem::LastItemCount();
    state.counters["main_drawn"] = frame > 0 ? static_cast<double>(drawn) / frame : 0; // 1: every frame
}
// Wall time sets the run length: the frame waits on the rasteriser, not on this thread.
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
