/*
 * Keeps the enabled box colliders in one shared tracker, which calls Step to compare their world
 * boxes and raise ContactStarted for pairs that begin to touch.
 */
#include "platform/ui/BoxCollider2D.h"

#include "platform/engine/ContactPairs.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

void Step();

ContactPairs<BoxCollider2D>& P() {
    static ContactPairs<BoxCollider2D> p(Step);
    return p;
}

void Step() {
    P().Step([](const BoxCollider2D& c) { return c.WorldBox(); },
             [](const BoxCollider2D&, const Rect& a, const BoxCollider2D&, const Rect& b) {
                 return BoxesTouch(a, b);
             },
             [](BoxCollider2D& a, BoxCollider2D& b) { a.ContactStarted(b); });
}

} // namespace

bool BoxesTouch(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

Rect BoxCollider2D::WorldBox() const {
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    Rect r = rect ? rect->WorldRect() : Rect{};
    // Without a RectTransform the box is a point at the object's position; it can still touch
    // others, as edges count.
    if (!rect) {
        Vec3 p = GetTransform().Position();
        r = {p.x, p.y, 0, 0};
    }
    const float w = r.width * sizeScale_.x, h = r.height * sizeScale_.y;
    // Scaling keeps the centre: x 100, width 50, scale 0.5 and offset 10 give w 25, cx 135 and a
    // left edge of 122.5.
    const float cx = r.x + r.width / 2 + offset_.x, cy = r.y + r.height / 2 + offset_.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

void BoxCollider2D::OnEnable() {
    P().Add(weak_from_this());
}

void BoxCollider2D::OnDisable() {
    P().Remove(this);
}

} // namespace platform
