/*
 * Keeps one value within its limits and mirrors it onto the fill and handle rects. Each change of
 * the value goes through Set(), which clamps, stores, redraws and then notifies. Pointer positions
 * enter through SetFromPointer(), which turns a screen point into a track-local one, then a 0..1
 * fraction, then a value. The two rects are held weakly, so each use looks them up again and copes
 * with null.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
} // namespace

// The limits are sorted first because std::clamp needs lo <= hi, while min_ may be set above max_.
float Slider::Clamp(float value) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float v = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float value) {
    min_ = value;
    // The new limit may push the value inward, which notifies. UpdateVisuals() must still follow,
    // since Set() returns early when the value holds although its fraction moved: 5 is 0.5 of
    // 0..10 but about 0.17 of 4..10.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    if (v == value_)
        return;
    value_ = v;
    UpdateVisuals();
    // Listeners run last, so they find the value and the visuals already in agreement.
    if (notify)
        OnValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (min_ == max_)
        return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Lerp(min_, max_, std::clamp(value, 0.0f, 1.0f)));
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill ? fill->WeakThis<RectTransform>() : Weak<RectTransform>();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle ? handle->WeakThis<RectTransform>() : Weak<RectTransform>();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = AxisOf(direction_);
    bool reversed = Reversed(direction_);
    if (auto* fill = fill_.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // Only one anchor edge moves; the other stays at its end of the track. At t = 0.25,
        // LeftToRight spans 0..0.25 and RightToLeft 0.75..1.
        float& from = axis == 0 ? (reversed ? lo.x : hi.x) : (reversed ? lo.y : hi.y);
        from = reversed ? 1 - t : t;
        fill->SetAnchors(lo, hi);
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (auto* handle = handle_.Get()) {
        Vec2 a = handle->AnchorMin(), b = handle->AnchorMax();
        float at = reversed ? 1 - t : t;
        if (axis == 0)
            a.x = b.x = at;
        else
            a.y = b.y = at;
        Vec2 kept = handle->AnchoredPosition();
        handle->SetAnchors(a, b);
        if (axis == 0)
            kept.x = 0;
        else
            kept.y = 0;
        handle->SetAnchoredPosition(kept);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // The track is the handle's (or the fill's) parent, or the slider itself.
    RectTransform* track = nullptr;
    if (auto* h = handle_.Get())
        track = h->ParentRectTransform();
    if (!track)
        if (auto* f = fill_.Get())
            track = f->ParentRectTransform();
    if (!track)
        track = GetSceneObject().GetComponent<RectTransform>();
    if (!track)
        return;
    Rect r = track->GetRect();
    Vec2 local = track->ScreenToLocal(screen);
    int axis = AxisOf(direction_);
    float length = axis == 0 ? r.width : r.height;
    if (length <= 0)
        return;
    // Measured from the rect's own edge, as local coordinates may start below zero: with r.x =
    // -100 and width 200, local x -50 gives 0.25, or 0.75 once reversed.
    float t = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable())
        SetFromPointer(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void Slider::OnPointerUp(PointerEventData& event) {
    Selectable::OnPointerUp(event);
    OnPointerReleased.Invoke();
}

void Slider::OnDrag(PointerEventData& event) {
    // Tests IsInteractable() and not IsPressed(), so a drag goes on after the pointer slides off
    // and clears pressed_.
    if (IsInteractable())
        SetFromPointer(event.position);
}

} // namespace platform
