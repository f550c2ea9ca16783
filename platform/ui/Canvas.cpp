/*
 * Fits root canvases to the screen and answers where a canvas stands in its tree. Awake claims the
 * object's RectTransform and registers with UiSystem; OnDestroy undoes both. UpdateRootRect takes
 * its factor from ComputeScale and sizes the rect so that rect size times scale gives the screen
 * size.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Canvas::Awake() {
    rect_ = RectTransform::Of(&GetSceneObject());
    rect_->drivingCanvas_ = this;
    UiSystem::RegisterCanvas(this);
}

void Canvas::OnDestroy() {
    // Cleared only while it still names this canvas, so that another canvas's claim on the rect
    // survives.
    if (rect_ && rect_->drivingCanvas_ == this)
        rect_->drivingCanvas_ = nullptr;
    UiSystem::UnregisterCanvas(this);
}

bool Canvas::IsRootCanvas() const {
    auto* parent = GetSceneObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (auto* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>())
            root = c;
    return root;
}

bool Canvas::StartsPass() const {
    return overrideSorting_ || IsRootCanvas();
}

float Canvas::ComputeScale(int width, int height) const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor_;
    if (width <= 0 || height <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0)
        return 1;
    // A blend in log space, so a screen twice as wide and half as high at 0.5 keeps a factor of 1.
    float w = std::log2(width / referenceResolution_.x);
    float h = std::log2(height / referenceResolution_.y);
    // With a 1080 by 1920 reference, a 2160 by 1920 screen gives w 1 and h 0; a match of 0.5
    // yields 2^0.5, about 1.41.
    return std::exp2(Lerp(w, h, match_));
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (auto* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>())
            root = c;
    return root->ComputeScale(DeviceInfo::ScreenWidth(), DeviceInfo::ScreenHeight());
}

void Canvas::SetScaleFactor(float factor) {
    if (factor > 0)
        scaleFactor_ = factor;
}

void Canvas::SetReferenceResolution(Vec2 size) {
    referenceResolution_ = size;
    scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

void Canvas::UpdateRootRect() {
    if (!rect_ || !IsRootCanvas())
        return;
    int width = DeviceInfo::ScreenWidth(), height = DeviceInfo::ScreenHeight();
    Fit now{width, height, scaleMode_, scaleFactor_, match_, referenceResolution_, rect_->pivot_};
    auto& t = GetSceneObject().GetTransform();
    // The live scale is compared too, so a scale changed from elsewhere brings a new fit even when
    // the inputs are the same.
    if (now == fit_ && t.LocalScale() == Vec3{fittedScale_, fittedScale_, 1})
        return;
    float scale = ComputeScale(width, height);
    // Written as a negation so that NaN falls back to 1 as well; the size below divides by it.
    if (!(scale > 0))
        scale = 1;
    fit_ = now;
    fittedScale_ = scale;
    rect_->anchorMin_ = rect_->anchorMax_ = {0.5f, 0.5f};
    rect_->sizeDelta_ = {width / scale, height / scale};
    GetSceneObject().NoteChange();
    t.SetLocalScale({scale, scale, 1});
    t.SetLocalEulerAngles({});
    // The pivot goes where it puts the rect's lower corner at world zero: pivot 0.5 on a 1080 wide
    // screen gives x 540.
    t.SetPosition(
        {rect_->pivot_.x * static_cast<float>(width), rect_->pivot_.y * static_cast<float>(height), 0});
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::LayoutPass();
}

} // namespace platform
