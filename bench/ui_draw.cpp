// Lays out and draws a canvas of 500 graphics (250 images, 250 texts in 50 rows of layout groups) with the
// offscreen SDL renderer at 1080 x 1920.
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace platform;

namespace {

struct Scene {
    testing_support::TestWorld world;
    std::unique_ptr<SdlRenderer> renderer;
    RectTransform* column = nullptr;
    int graphics = 0;

    Scene() {
        RendererOptions options;
        options.width = 1080;
        options.height = 1920;
        renderer = SdlRenderer::Open(RendererKind::Offscreen, options);
        auto* canvas = RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
        column = RectTransform::Create("Column", &canvas->GetSceneObject());
        column->Stretch(20, 20, 20, 20);
        auto* rows = column->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        rows->SetSpacing(4);
        for (int r = 0; r < 50; ++r) {
            auto* row = RectTransform::Create("Row" + std::to_string(r), &column->GetSceneObject());
            auto* cells = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
            cells->SetSpacing(6);
            for (int c = 0; c < 5; ++c) {
                auto* cell = RectTransform::Create("Cell", &row->GetSceneObject());
                auto* image = cell->GetSceneObject().AddComponent<Image>();
                image->SetColor({0.2f + 0.15f * static_cast<float>(c), 0.3f, 0.5f, 0.9f});
                cell->GetSceneObject().AddComponent<LayoutElement>()->SetPreferredWidth(200);
                auto* label = RectTransform::Create("Label", &cell->GetSceneObject());
                label->Stretch(6, 0, 6, 0);
                auto* text = label->GetSceneObject().AddComponent<Text>();
                text->SetFontSize(20);
                text->SetAlignment(TextAlignment::Left);
                text->SetText("Item <color=#FFAE01>" + std::to_string(r * 5 + c) + "</color>");
                graphics += 2;
            }
        }
        Canvas::ForceUpdateCanvases();
    }
};

// Nothing changed: the layout pass only checks, then everything is drawn.
void BM_UiDraw500(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        scene.renderer->Draw();
    }
    state.counters["graphics"] = scene.graphics;
    state.counters["draw_calls"] = scene.renderer->LastDrawCalls();
}
BENCHMARK(BM_UiDraw500)->Unit(benchmark::kMillisecond);

// Nothing changed, drawn as the engine's frame does: the frame is worked out, found to be the one the
// target shows, and not drawn again.
void BM_UiFrameUnchanged500(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    scene.renderer->SetDrawEveryFrame(true);
    scene.renderer->RenderFrame();
    const int drawn = scene.renderer->FramesDrawn();
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        scene.renderer->RenderFrame();
    }
    state.counters["frames_drawn"] = scene.renderer->FramesDrawn() - drawn;
}
BENCHMARK(BM_UiFrameUnchanged500)->Unit(benchmark::kMillisecond);

// The column changes width every time: every group places its children again and every text is laid out
// again before the draw.
void BM_UiLayOutAndDraw500(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        scene.column->Stretch(wide ? 10 : 20, 20, wide ? 10 : 20, 20);
        Canvas::ForceUpdateCanvases();
        scene.renderer->Draw();
    }
    state.counters["graphics"] = scene.graphics;
}
BENCHMARK(BM_UiLayOutAndDraw500)->Unit(benchmark::kMillisecond);

// Layout alone, with the same change each time.
void BM_UiLayOut500(benchmark::State& state) {
    Scene scene;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        scene.column->Stretch(wide ? 10 : 20, 20, wide ? 10 : 20, 20);
        Canvas::ForceUpdateCanvases();
    }
}
BENCHMARK(BM_UiLayOut500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
