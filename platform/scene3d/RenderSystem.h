#pragma once
#include "platform/scene3d/RenderList.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Camera;
class RenderBackend;

// The 3D scene's place in the frame: it installs itself into the current engine when a camera wakes
// and, after the late updates, renders every enabled camera, lowest depth first. Without a backend (the
// default: tests, --headless) nothing is drawn and that is logged once.
class RenderSystem {
public:
    // Null leaves no backend.
    static void Install(std::unique_ptr<RenderBackend> backend);
    // The backend is made when a camera first has something to draw, so a start whose first pages show
    // nothing in 3D does not wait for the graphics context; null from make leaves no backend.
    static void InstallOnFirstUse(std::function<std::unique_ptr<RenderBackend>()> make);
    static RenderBackend* Backend();
    static void EnsureInstalled();

    // What the camera sees now, in drawing order.
    static RenderList Collect(Camera& camera);
    // Collects and draws one camera into the target (or its screen picture); false when nothing was drawn.
    static bool Render(Camera& camera);
    // Every enabled, active camera once, lowest depth first (the frame hook).
    static void RenderCameras();
    // Items the last render drew.
    static int LastItemCount();
};

} // namespace platform
