#pragma once
#include "platform/render/Renderer.h"

namespace platform {

// Draws nothing and captures nothing: for tests and headless runs.
class NullRenderer : public Renderer {
public:
    NullRenderer() = default;
    RendererKind Kind() const override { return RendererKind::None; }
    void RenderFrame() override {}
    bool CaptureLater(const std::filesystem::path& file) override;
};

} // namespace platform
