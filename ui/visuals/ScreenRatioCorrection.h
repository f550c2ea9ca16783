#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace platform {
class Canvas;
class SceneObject;
} // namespace platform

namespace Quorvela {

class CameraLens;

// Fits a 3D camera and its interface scaler to the screen's aspect ratio when it wakes: screens
// narrower than 16:9 get a wider field of view and smaller objects.
class AspectRatioCorrecter : public platform::Component {
public:
    static constexpr float REFERENCE_RATIO = 1.7777778f;
    static constexpr float WIDE_RATIO = 1.78f;

    platform::Canvas* canvasScalerForCam = nullptr;
    bool shouldAlterCamFov = false;
    bool ShouldResizeObj = false;
    std::vector<platform::SceneObject*> objToResize;
    float resizeFactor = 1;

    // 0 (match width) while r / 1.7777778 <= 1, else 1 (match height).
    static float MatchFor(float ratio);
    // The ratio rounded to two decimals, halves to even.
    static float RoundedRatio(float ratio);
    // The field of view for a start field of view on a narrow screen; none for a start value without
    // its own curve (it keeps its value).
    static std::optional<float> FieldOfViewFor(float startFieldOfView, float ratio);
    static float ResizeScaleFor(float ratio, float resizeFactor);

    // Applies a screen of width w and height h.
    void Apply(float w, float h);

    CameraLens* Camera() const { return camera_; }
    float StartFieldOfView() const { return startFieldOfView_; }

protected:
    void Awake() override;

private:
    CameraLens* camera_ = nullptr;
    float startFieldOfView_ = 0;
    std::vector<platform::Vec3> startScales_;
};

// Chooses the loading screen's interface scaling by the screen's aspect ratio when it starts.
class CanvasScalerLoading : public platform::Component {
public:
    platform::Canvas* canvasScalerForCam = nullptr;

protected:
    void Start() override;
};

} // namespace Quorvela
