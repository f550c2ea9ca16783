#pragma once
#include "platform/scene3d/RenderBackend.h"

#include <memory>
#include <string>

namespace platform {

// OpenGL 3.3 core through Mesa. The context comes from EGL on Mesa's surfaceless platform, so it needs
// no display (CI, --screenshot) and never meets the window's own context: it lives on a thread of its
// own, and Draw hands each render to that thread and waits for it. Meshes, textures and programs are
// uploaded once and again when their revision changes. A render whose list and inputs are those of the
// last one into that target draws nothing (the picture is there); a target's pixels are read back only
// when something reads them.
class GlRenderBackend : public RenderBackend {
public:
    // Null, with the reason in reason and logged once, when no context can be made.
    static std::unique_ptr<GlRenderBackend> Create(std::string* reason = nullptr);
    ~GlRenderBackend() override;

    std::string Name() const override;
    bool Draw(const RenderList& list, const std::shared_ptr<RenderTexture>& target) override;
    // Draw calls of the last render.
    int LastDrawCalls() const;

    struct Impl;

private:
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
