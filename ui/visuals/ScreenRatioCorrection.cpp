/*
 * Derives camera, canvas and object settings from width divided by height. Waking records the
 * start scales and start field of view, then applies the current screen; later calls to Apply work
 * from those records, so results do not build up. The camera and the objects go by the ratio
 * rounded to two decimals, while the canvas match and the formulas use the exact one.
 */
#include "ui/visuals/ScreenRatioCorrection.h"

#include "core/DebugLog.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace Quorvela {

// 1920x1080 gives 0, 2400x1080 (about 2.22) gives 1.
float AspectRatioCorrecter::MatchFor(float ratio) {
    return ratio / REFERENCE_RATIO <= 1 ? 0.0f : 1.0f;
}

float AspectRatioCorrecter::RoundedRatio(float ratio) {
    // Banker's rounding: the default rounding mode rounds halves to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0);
}

std::optional<float> AspectRatioCorrecter::FieldOfViewFor(float startFieldOfView, float r) {
    auto cubic = [r](float a, float b, float c, float d) { return a * r * r * r + b * r * r + c * r + d; };
    // The start value is compared exactly, so 45 has no curve. A start of 60 at ratio 1.6 gives
    // about 63.8.
    if (startFieldOfView == 30)
        return cubic(-29.5724f, 135.542f, -227.18f, 171.099f);
    if (startFieldOfView == 40)
        return cubic(-26.7048f, 126.054f, -225.195f, 191.937f);
    if (startFieldOfView == 50)
        return cubic(-12.4566f, 69.3661f, -155.738f, 177.696f);
    if (startFieldOfView == 60)
        return cubic(1.0351f, 24.551f, -113.511f, 178.311f);
    return std::nullopt;
}

float AspectRatioCorrecter::ResizeScaleFor(float ratio, float factor) {
    // An absolute scale, not a multiplier on the start scale: ratio 1.6 with factor 1 gives about
    // 0.09.
    return (0.0559991f * ratio + 0.000326031f) * factor;
}

void AspectRatioCorrecter::Awake() {
    if (ShouldResizeObj)
        for (auto* object : objToResize)
            startScales_.push_back(object ? object->GetTransform().LocalScale() : platform::Vec3{1, 1, 1});
    camera_ = GetSceneObject().GetComponent<CameraLens>();
    // Must be read before Apply, which overwrites the lens's value.
    if (camera_)
        startFieldOfView_ = camera_->fieldOfView;
    Apply(static_cast<float>(platform::DeviceInfo::ScreenWidth()),
          static_cast<float>(platform::DeviceInfo::ScreenHeight()));
}

void AspectRatioCorrecter::Apply(float w, float h) {
    if (h <= 0)
        return;
    float r = w / h;
    if (canvasScalerForCam)
        canvasScalerForCam->SetMatchWidthOrHeight(MatchFor(r));
    float rounded = RoundedRatio(r);
    // 16:9 rounds to 1.78, equal to the limit, and so counts as wide; 16:10 is narrow.
    bool narrow = rounded < WIDE_RATIO;
    if (shouldAlterCamFov && camera_) {
        if (narrow) {
            if (auto fov = FieldOfViewFor(startFieldOfView_, r))
                camera_->fieldOfView = *fov;
        } else {
            camera_->fieldOfView = startFieldOfView_;
            DebugLog::Log("BLACK BORDER cam enabled  width: ", w, "height:", h, "ratio:", rounded);
        }
    }
    if (!ShouldResizeObj)
        return;
    for (std::size_t i = 0; i < objToResize.size(); ++i) {
        auto* object = objToResize[i];
        if (!object)
            continue;
        if (narrow) {
            float s = ResizeScaleFor(r, resizeFactor);
            object->GetTransform().SetLocalScale({s, s, s});
        } else if (i < startScales_.size()) {
            // Objects added to the list after waking have no recorded scale and keep their own.
            object->GetTransform().SetLocalScale(startScales_[i]);
        }
    }
}

void CanvasScalerLoading::Start() {
    int h = platform::DeviceInfo::ScreenHeight();
    // The width is cast before dividing; two integers would cut 1.6 down to 1.
    if (canvasScalerForCam && h > 0)
        canvasScalerForCam->SetMatchWidthOrHeight(
            AspectRatioCorrecter::MatchFor(static_cast<float>(platform::DeviceInfo::ScreenWidth()) / h));
}

} // namespace Quorvela
