/*
 * Turns drags, wheel steps and leftover velocity into changes of the content's anchored position.
 * The event handlers move the content at once; LateUpdate then glides or springs it while no drag
 * is on, measures velocity during a drag, and raises OnValueChanged. Limits rest on ContentBounds
 * and ViewBounds, both in the viewport's space, from which Offset works out the correction a
 * planned move needs. Remember stores the position and bounds that LateUpdate compares against.
 */
#include "platform/ui/ScrollView.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ViewCulling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Extent(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// How far content pulled past its end by `over` shows, for a view of that size: less and less.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // Approaches viewSize but never reaches it: in a view of 100, a pull of 100 shows as about
    // 35.5. The sign of `over` is kept.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards the target (no overshoot); velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step passed the target: going from 0 to 10, a result of 10.2 is cut to 10 and
    // the velocity dropped.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

void ScrollView::SetContent(RectTransform* content) {
    if (auto* old = content_.Get(); old && old != content)
        if (auto* culling = old->GetSceneObject().GetComponent<ViewCulling>())
            culling->SetEnabled(false);
    content_ = content ? content->WeakThis<RectTransform>() : Weak<RectTransform>();
    // Taking the new content's place as the baseline keeps the swap itself from being reported as
    // a change by the next LateUpdate.
    Remember();
    ApplyCulling();
}

void ScrollView::SetCullsOutOfView(bool on) {
    cullsOutOfView_ = on;
    ApplyCulling();
}

void ScrollView::ApplyCulling() {
    auto* content = Content();
    if (!content)
        return;
    auto* culling = content->GetSceneObject().GetComponent<ViewCulling>();
    // A culling component is added only once culling is wanted; an existing one is kept and merely
    // switched off.
    if (!culling && !cullsOutOfView_)
        return;
    if (!culling)
        culling = content->GetSceneObject().AddComponent<ViewCulling>();
    culling->SetView(Viewport());
    culling->SetEnabled(cullsOutOfView_);
}

RectTransform* ScrollView::Viewport() const {
    if (auto* v = viewport_.Get())
        return v;
    return GetSceneObject().GetComponent<RectTransform>();
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? viewport->WeakThis<RectTransform>() : Weak<RectTransform>();
    Remember();
    ApplyCulling();
}

Rect ScrollView::ViewBounds() {
    auto* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollView::ContentBounds() {
    auto* content = Content();
    auto* view = Viewport();
    if (!content || !view)
        return {};
    auto corners = content->WorldCorners();
    auto& vt = view->GetSceneObject().GetTransform();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& c : corners) {
        // Taking the extremes of the corners in viewport space makes the bounds hold for scaled or
        // turned content too.
        Vec3 p = vt.InverseTransformPoint(c);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    Rect v = view->GetRect();
    Vec2 pivot = content->Pivot();
    // Content smaller than the view is treated as filling it, the pivot choosing where the slack
    // goes. With height 40 in a view of 100 and pivot y 1, the bottom drops by 60 and the top
    // stays, so Offset holds the content at the top.
    if (b.width < v.width) {
        b.x -= (v.width - b.width) * pivot.x;
        b.width = v.width;
    }
    if (b.height < v.height) {
        b.y -= (v.height - b.height) * pivot.y;
        b.height = v.height;
    }
    return b;
}

// Returns the correction to add after moving the content by `delta` so that no gap shows at an
// end; zero means the move fits. The delta counts from the present position, since the bounds are
// measured there.
Vec2 ScrollView::Offset(Vec2 delta) {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted)
        return offset;
    Rect c = ContentBounds(), v = ViewBounds();
    if (horizontal_) {
        float lo = c.x + delta.x, hi = c.XMax() + delta.x;
        if (lo > v.x)
            offset.x = v.x - lo;
        else if (hi < v.XMax())
            offset.x = v.XMax() - hi;
    }
    if (vertical_) {
        float lo = c.y + delta.y, hi = c.YMax() + delta.y;
        if (hi < v.YMax())
            offset.y = v.YMax() - hi;
        else if (lo > v.y)
            offset.y = v.y - lo;
    }
    return offset;
}

Vec2 ScrollView::ContentPosition() const {
    auto* content = Content();
    return content ? content->AnchoredPosition() : Vec2{};
}

void ScrollView::SetContentPosition(Vec2 position) {
    auto* content = Content();
    if (!content)
        return;
    Vec2 now = content->AnchoredPosition();
    if (!horizontal_)
        position.x = now.x;
    if (!vertical_)
        position.y = now.y;
    // Locked axes have been put back to their present value by now, so a move along them alone
    // writes nothing.
    if (position != now)
        content->SetAnchoredPosition(position);
}

Vec2 ScrollView::NormalizedPosition() {
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Extent(c, axis) - Extent(v, axis);
        // With nothing to scroll the division would blow up, so the answer is just one end or the
        // other.
        if (hidden <= 0.001f)
            At(out, axis) = Min(v, axis) > Min(c, axis) + 0.001f ? 1.0f : 0.0f;
        else
            At(out, axis) = (Min(v, axis) - Min(c, axis)) / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

void ScrollView::SetNormalizedAxis(float value, int axis) {
    auto* content = Content();
    if (!content)
        return;
    Rect c = ContentBounds(), v = ViewBounds();
    float hidden = Extent(c, axis) - Extent(v, axis);
    // The inverse of NormalizedPosition. The value isn't clamped, so one outside 0 to 1 places the
    // content past its end.
    float wantedMin = Min(v, axis) - value * hidden;
    float move = wantedMin - Min(c, axis);
    if (std::abs(move) <= 0.001f)
        return;
    Vec2 p = content->AnchoredPosition();
    At(p, axis) += move;
    content->SetAnchoredPosition(p);
    // A glide left running would carry the content away from the place just set.
    At(velocity_, axis) = 0;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    // Halts a glide before any drag begins.
    velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
    auto* view = Viewport();
    if (!IsActiveAndEnabled() || !view || !Content())
        return;
    // Measured in the view's space, which stays put while the content moves under the pointer.
    pointerStart_ = view->ScreenToLocal(event.position);
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& event) {
    auto* view = Viewport();
    if (!dragging_ || !IsActiveAndEnabled() || !view || !Content())
        return;
    Vec2 local = view->ScreenToLocal(event.position);
    // Worked out from the start of the drag, not added up per event, so rubber-banding leaves no
    // drift when the pointer returns.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = Offset(position - ContentPosition());
    position = position + offset;
    if (movement_ == MovementType::Elastic) {
        Rect v = ViewBounds();
        // The offset has already brought the content back to its end; subtracting the damped part
        // lets it show a little beyond. An offset of -100 in a view of 100 leaves it about 35.5
        // past.
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !Content())
        return;
    Vec2 wheel = event.scrollDelta;
    // Wheel up shows what is above; a one-axis view takes the larger wheel axis.
    Vec2 delta{-wheel.x, -wheel.y};
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        // The sign flips because wheel up should lead towards the left end: wheel y of 1 gives
        // delta x of 1, moving the content right.
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = -delta.y;
        delta.y = 0;
    }
    Vec2 position = ContentPosition() + delta * scrollSensitivity_;
    // Elastic content may go past its end here; LateUpdate pulls it back.
    if (movement_ == MovementType::Clamped)
        position = position + Offset(position - ContentPosition());
    SetContentPosition(position);
    scrolling_ = true;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    auto* content = Content();
    if (!content)
        return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 offset = Offset({});
    // A nonzero offset is enough to enter, so content left out of bounds is pulled back even at
    // rest.
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = ContentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (movement_ == MovementType::Elastic && At(offset, axis) != 0) {
                // In a frame with wheel input the spring is three times slower, so it fights the
                // wheel less.
                float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                float& p = At(position, axis);
                p = SmoothDamp(p, p + At(offset, axis), v, smooth, dt);
                if (std::abs(v) < 1)
                    v = 0;
            } else if (inertia_) {
                // Raising the rate to dt makes the decay independent of frame rate: two steps of
                // 0.5 s keep the same fraction as one of 1 s.
                v *= std::pow(decelerationRate_, dt);
                if (std::abs(v) < 1)
                    v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped)
            position = position + Offset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vec2 now = ContentPosition();
        // Needs the position from the last Remember, so this must run before the call below. A
        // pointer held still measures zero and drains the velocity, so letting go after a pause
        // barely glides.
        Vec2 measured = (now - previousPosition_) * (1 / dt);
        // Blends to smooth out jitter: at dt 0.02 the new measurement weighs 20%, from 0.1 up it
        // replaces the old value.
        velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    if (!horizontal_)
        velocity_.x = 0;
    if (!vertical_)
        velocity_.y = 0;
    Vec2 now = ContentPosition();
    Rect c = ContentBounds(), v = ViewBounds();
    // A resized content or view also counts, as it can alter the normalised position without any
    // movement.
    if (now != previousPosition_ || !(c == previousContent_) || !(v == previousView_)) {
        // Stored before the listeners run, so a move made by a listener is noticed in the next
        // LateUpdate.
        Remember();
        OnValueChanged.Invoke(NormalizedPosition());
    }
    scrolling_ = false;
}

void ScrollView::Remember() {
    previousPosition_ = ContentPosition();
    previousContent_ = ContentBounds();
    previousView_ = ViewBounds();
}

} // namespace platform
