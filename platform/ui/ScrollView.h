#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class RectTransform;

enum class MovementType {
    Unrestricted, // the content may leave the view
    Elastic,      // it may be pulled past its ends and springs back
    Clamped       // it stops at its ends
};

// A view onto content larger than itself: dragging moves the content (a child of the viewport) along the
// allowed axes; released, it glides on with its velocity (inertia) and, when elastic, springs back inside
// the view. OnValueChanged gives the normalised position whenever the content moved. Positions are in the
// viewport's units; the normalised position is 0 at the left and bottom ends and 1 at the right and top.
class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    ScrollView() = default;

    Event<Vec2> OnValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // Without a viewport of its own the scroll view's rect is the view.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    // Rows of the content wholly outside the view are left out of the frame's updates, layout and
    // drawing (ViewCulling): for long lists that keep every row alive.
    bool CullsOutOfView() const { return cullsOutOfView_; }
    void SetCullsOutOfView(bool on);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType type) { movement_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the velocity kept after one second of gliding.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Units moved per step of the mouse wheel.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

    // The content's rect and the view's rect in the viewport's space (content at least as large as the
    // view, grown around its pivot).
    Rect ContentBounds();
    Rect ViewBounds();

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnEnable() override { Remember(); }
    void OnDisable() override;

private:
    // Takes the content's present place and bounds as the ones changes are told against.
    void Remember();
    Vec2 Offset(Vec2 delta);
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedAxis(float value, int axis);
    void ApplyCulling();

    Weak<RectTransform> content_, viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Vec2 velocity_;
    bool dragging_ = false;
    bool cullsOutOfView_ = false;
    bool scrolling_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Rect previousContent_, previousView_;
};

} // namespace platform
