/*
 * Works out an interface rectangle from its parent's rect, its anchors, pivot and size delta, and
 * writes moves back to the object's Transform. Anchored position is not stored: it is the local
 * position less the anchors' reference point. Position reads and writes first go through Sync,
 * which remembers the parent rect last seen and shifts the local position when the reference point
 * has moved since. Sizes are computed on request, walking up through the parents. A change of
 * anchors, pivot or size delta is reported with NoteChange, while a move is written to the
 * Transform alone.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace platform {

RectTransform* RectTransform::Create(std::string name, SceneObject* parent) {
    return Of(SceneObject::Create(std::move(name), parent));
}

RectTransform* RectTransform::Of(SceneObject* object) {
    if (!object)
        return nullptr;
    if (auto* rt = object->GetComponent<RectTransform>())
        return rt;
    auto* rt = object->AddComponent<RectTransform>();
    // A fresh object starts centred on its anchors, whatever its parent's pivot.
    if (object->GetTransform().LocalPosition() == Vec3{})
        rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Looks at the direct parent only: a plain object in between ends the chain, and ParentRect is
// then an empty rect, which leaves the size equal to the size delta.
RectTransform* RectTransform::ParentRectTransform() const {
    auto* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    auto* parent = ParentRectTransform();
    return parent ? parent->GetRect() : Rect{};
}

// The point in the parent's space from which anchored positions are measured. For a parent rect
// starting at x -100 with width 200, anchors 0 and 1 and pivot 0.25 give -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    return {pr.x + pr.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            pr.y + pr.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void RectTransform::Sync() const {
    SyncIn(ParentRect());
}

void RectTransform::SyncIn(const Rect& pr) const {
    // The first call has no earlier rect to compare with, so it only records this one and leaves
    // the object where it is.
    if (!synced_) {
        syncedParentRect_ = pr;
        synced_ = true;
        return;
    }
    if (pr == syncedParentRect_)
        return;
    Vec2 shift = AnchorReference(pr) - AnchorReference(syncedParentRect_);
    syncedParentRect_ = pr;
    if (shift.x == 0 && shift.y == 0)
        return;
    auto& t = GetSceneObject().GetTransform();
    Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    Vec3 p = GetSceneObject().GetTransform().LocalPosition();
    return Vec2{p.x, p.y} - AnchorReference(syncedParentRect_);
}

// Without the Sync, a parent rect that changed earlier would still be pending, and the next read
// would shift the position just set.
void RectTransform::SetAnchoredPosition(Vec2 position) {
    Sync();
    Vec2 ref = AnchorReference(syncedParentRect_);
    auto& t = GetSceneObject().GetTransform();
    t.SetLocalPosition({ref.x + position.x, ref.y + position.y, t.LocalPosition().z});
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because the reference point moves with them; writing it back
    // afterwards moves the local position instead.
    Vec2 kept = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(kept);
    GetSceneObject().NoteChange();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Vec2 kept = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(kept);
    GetSceneObject().NoteChange();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    const bool changed = !(sizeDelta_ == size);
    sizeDelta_ = size;
    if (changed)
        GetSceneObject().NoteChange();
}

Vec2 RectTransform::OffsetMin() const {
    Vec2 a = AnchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::OffsetMax() const {
    Vec2 a = AnchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and holds the upper-right one. With pivot 0.5 and a change of 10,
// the size shrinks by 10 and the pivot moves by 5, so the far edge stays put.
void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - OffsetMin();
    Vec2 a = AnchoredPosition();
    sizeDelta_ = sizeDelta_ - change;
    GetSceneObject().NoteChange();
    SetAnchoredPosition({a.x + change.x * (1 - pivot_.x), a.y + change.y * (1 - pivot_.y)});
}

// The mirror case: growing by 8 with pivot 0.25 moves the pivot by 2, which holds the lower-left
// corner.
void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - OffsetMax();
    Vec2 a = AnchoredPosition();
    sizeDelta_ = sizeDelta_ + change;
    GetSceneObject().NoteChange();
    SetAnchoredPosition({a.x + change.x * pivot_.x, a.y + change.y * pivot_.y});
}

// Takes off what the anchors already span: size 300 in a parent 400 wide with anchors 0.25 and
// 0.75 leaves a delta of 300 - 200 = 100. The rect grows around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    GetSceneObject().NoteChange();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({left, bottom});
    // Offsets count towards the upper right, so insets from the right and top edges are negative.
    SetOffsetMax({-right, -top});
}

Vec2 RectTransform::Size() const {
    // The canvas sets this rect's size delta from the screen, so it has to update before the size
    // is read.
    if (drivingCanvas_)
        drivingCanvas_->UpdateRootRect();
    return SizeIn(ParentRect());
}

Vec2 RectTransform::SizeIn(const Rect& pr) const {
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::GetRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::GetRectIn(const Rect& parentRect) const {
    if (drivingCanvas_)
        drivingCanvas_->UpdateRootRect();
    Vec2 s = SizeIn(parentRect);
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.YMax(), 0}, Vec3{r.XMax(), r.YMax(), 0}, Vec3{r.XMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Sync();
    auto corners = LocalCorners();
    auto& t = GetSceneObject().GetTransform();
    for (auto& c : corners)
        c = t.TransformPoint(c);
    return corners;
}

// Takes the extremes of all four corners, since rotation or a negative scale can put any of them
// leftmost or lowest.
Rect RectTransform::WorldRect() const {
    auto c = WorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    Sync();
    Vec3 local = GetSceneObject().GetTransform().InverseTransformPoint({screen.x, screen.y, 0});
    return {local.x, local.y};
}

// Tests in the object's own space, so a rotated rect is hit by its true shape and not by its
// upright WorldRect.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    auto& t = GetSceneObject().GetTransform();
    Vec3 scale = t.LossyScale();
    if (scale.x == 0 || scale.y == 0)
        return false; // squashed flat: nothing to hit
    return GetRect().Contains(ScreenToLocal(screen));
}

int RectTransform::SiblingIndex() const {
    return GetSceneObject().SiblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
    GetSceneObject().SetSiblingIndex(index);
}
void RectTransform::SetAsFirstSibling() {
    GetSceneObject().SetAsFirstSibling();
}
void RectTransform::SetAsLastSibling() {
    GetSceneObject().SetAsLastSibling();
}

} // namespace platform
