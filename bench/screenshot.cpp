// A screenshot of the whole 1080 x 1920 offscreen screen (a canvas of coloured bands, so the picture does
// not compress to nothing): the time the frame thread spends on it, and the time until the file is written.
#include "platform/engine/SceneObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

struct Screen {
    testing_support::TestWorld world;
    std::unique_ptr<SdlRenderer> renderer;

    Screen() {
        RendererOptions options;
        options.width = 1080;
        options.height = 1920;
        renderer = SdlRenderer::Open(RendererKind::Offscreen, options);
        auto* canvas = RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<Canvas>()->SetReferenceResolution({1080, 1920});
        for (int i = 0; i < 48; ++i) {
            auto* band = RectTransform::Create("Band", &canvas->GetSceneObject());
            band->SetAnchors({0, 0}, {0, 0});
            band->SetPivot({0, 0});
            band->SetSizeDelta({1080.0f - 10 * i, 40});
            band->SetAnchoredPosition({5.0f * i, 40.0f * i});
            band->GetSceneObject().AddComponent<Image>()->SetColor(
                {(i % 7) / 6.0f, (i % 5) / 4.0f, (i % 3) / 2.0f, 1});
        }
        world.Step();
    }
    std::filesystem::path File() const { return world.DataFolder() / "shots" / "screen.png"; }
};

// Drawn, encoded and written: the whole capture, as a caller that needs the file at once sees it.
void BM_ScreenshotWritten(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        if (!screen.renderer->Capture(screen.File()))
            state.SkipWithError("no picture");
}
BENCHMARK(BM_ScreenshotWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the frame pays: the picture drawn and copied out; its writing, off the frame, is not timed.
void BM_ScreenshotOnTheFrame(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        if (!screen.renderer->CaptureLater(screen.File()))
            state.SkipWithError("no picture");
        state.PauseTiming();
        screen.renderer->FinishCaptures();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreenshotOnTheFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
