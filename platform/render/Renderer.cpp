/*
 * Joins a renderer to the engine's frame, and names and takes captures. AttachTo adds two hooks
 * that call back into this object, so Detach has to take them out before it goes. Both capture
 * methods go through CaptureLater, which the concrete renderer supplies.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"

#include <cstdio>

namespace platform {

Renderer::~Renderer() {
    Detach();
}

std::unique_ptr<Renderer> Renderer::Create(RendererKind kind, RendererOptions options) {
    if (kind == RendererKind::None)
        return std::make_unique<NullRenderer>();
    return SdlRenderer::Open(kind, options);
}

bool Renderer::Capture(const std::filesystem::path& file) {
    return CaptureLater(file) && FinishCaptures();
}

std::filesystem::path Renderer::CaptureInto(const std::filesystem::path& folder) {
    std::error_code ec;
    for (; nextCapture_ < 100000; ++nextCapture_) {
        char name[32];
        std::snprintf(name, sizeof name, "capture-%04d.png", nextCapture_);
        auto file = folder / name;
        if (std::filesystem::exists(file, ec))
            continue;
        // The number is used up before the capture: the PNG is written later on another thread, so
        // exists() could still miss it.
        ++nextCapture_;
        return CaptureLater(file) ? file : std::filesystem::path{};
    }
    Log::Error("no free capture name left in " + folder.string());
    return {};
}

void Renderer::AttachTo(Engine& engine) {
    Detach();
    engineGeneration_ = engine.Generation();
    inputHook_ = engine.AddFrameHook(FramePhase::Events, [this] { PumpEvents(); });
    renderHook_ = engine.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); });
}

void Renderer::Detach() {
    // Hooks are removed only from the engine they were added to; generation 0 means not attached,
    // so a second Detach does nothing.
    if (engineGeneration_ && Engine::HasCurrent() && Engine::Current().Generation() == engineGeneration_) {
        Engine::Current().RemoveFrameHook(inputHook_);
        Engine::Current().RemoveFrameHook(renderHook_);
    }
    engineGeneration_ = 0;
    inputHook_ = renderHook_ = 0;
}

} // namespace platform
