#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"

namespace Quorvela {

// The camera of one drawing layer: a depth (higher draws later, on top) and an enabled flag, over a
// platform camera on the same object. The canvas it draws sits on the same object or is handed to it by
// the scene (SetCanvas); that canvas is drawn at the camera's depth while the camera is enabled. The
// platform camera selects no 3D layer unless the scene gives it some, so a layer camera costs nothing.
class LayerCamera : public platform::Component {
public:
    int Depth() const { return depth_; }
    void SetDepth(int depth) {
        depth_ = depth;
        Camera().SetDepth(static_cast<float>(depth));
    }
    void SetCanvas(platform::Canvas* canvas) { Camera().SetCanvas(canvas); }
    platform::Camera& Camera() {
        auto* camera = GetSceneObject().GetComponent<platform::Camera>();
        if (!camera) {
            camera = GetSceneObject().AddComponent<platform::Camera>();
            camera->cullingMask = 0;
            camera->SetDepth(static_cast<float>(depth_));
            camera->SetEnabled(Enabled());
        }
        return *camera;
    }

protected:
    void OnEnable() override { Camera().SetEnabled(true); }
    void OnDisable() override { Camera().SetEnabled(false); }

private:
    int depth_ = 0;
};

} // namespace Quorvela
