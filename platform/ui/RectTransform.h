#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <array>
#include <string>

namespace platform {

class Canvas;
class SceneObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of an interface object inside its parent's rectangle: anchors (fractions of the parent's
// rect), pivot (fraction of its own rect), size delta (size beyond the anchors' span) and the anchored
// position (pivot relative to the anchors' reference point).
//
// The object's Transform stays the authority for where it sits: the anchored position is read from and
// written to the local position, so a tween moving the transform moves the rect too. When the parent's
// rect changes (resized, another parent), the local position is shifted on the next read so that the
// anchored position stays what it was. Interface space has y pointing up; a root canvas maps it onto
// screen pixels with the origin at the bottom-left corner.
class RectTransform : public Component {
public:
    RectTransform() = default;

    // A new object with a rect transform under the parent, at anchored position (0, 0).
    static RectTransform* Create(std::string name, SceneObject* parent = nullptr);
    // The object's rect transform, added when it has none (at anchored position (0, 0) when the object
    // had not been moved); null for a null object.
    static RectTransform* Of(SceneObject* object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    // Anchors and pivot keep the anchored position and size delta (the rect moves with them).
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The rect in the object's own space: the pivot is at (0, 0).
    Rect GetRect() const;
    // The same with the parent's rect already at hand: GetRect works out every ancestor's again.
    Rect GetRectIn(const Rect& parentRect) const;
    // Corners in local and in world (screen pixel) space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;
    // The smallest upright screen rectangle around the world corners.
    Rect WorldRect() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    RectTransform* ParentRectTransform() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Brings the local position in line with a changed parent rect (reads do this on their own).
    void Sync() const;
    // The same with the parent's rect already at hand (a walk down the tree works each out once). Shifts
    // compose, so a rect that changes again before the next read is still followed by that read.
    void SyncIn(const Rect& parentRect) const;

private:
    friend class Canvas;
    Rect ParentRect() const;
    Vec2 SizeIn(const Rect& parentRect) const;
    Vec2 AnchorReference(const Rect& parentRect) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Rect syncedParentRect_{};
    mutable bool synced_ = false;
    Canvas* drivingCanvas_ = nullptr; // a root canvas on this object sets the size to the screen's
};

} // namespace platform
