/*
 * Finds contacts between upright volumes and the first volume a ray meets. Enabled colliders sit
 * in one shared pair list, whose step asks them for world shapes, tests pairs and raises the
 * trigger events. A capsule counts as a vertical segment grown by its radius and a box as a core
 * with no rounding, so one distance function serves all pairings. Raycast walks the same list and
 * builds the shapes anew on each call.
 */
#include "platform/scene3d/Collider3D.h"

#include "platform/engine/ContactPairs.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Math3D.h"
#include "platform/scene3d/Transform3D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Shape = Collider3D::Shape;

// Declared ahead because P hands Step to the list it builds, while Step itself calls P.
void Step();

ContactPairs<Collider3D>& P() {
    static ContactPairs<Collider3D> p(Step);
    return p;
}

void Step() {
    P().Step([](const Collider3D& c) { return c.WorldShape(); },
             [](const Collider3D& a, const Shape& sa, const Collider3D& b, const Shape& sb) {
                 return (a.isTrigger || b.isTrigger) && ShapesOverlap(sa, sb);
             },
             [](Collider3D& a, Collider3D& b) { a.TriggerEntered(b); });
}

// Lowest and highest y of a shape's core: the box itself, or a capsule's segment.
std::pair<float, float> CoreY(const Shape& s) {
    if (s.kind == Shape::Kind::Box)
        return {s.center.y - s.halfExtents.y, s.center.y + s.halfExtents.y};
    return {s.center.y - s.halfSegment, s.center.y + s.halfSegment};
}

// Both cores are upright (an axis-aligned box, a vertical segment), so their distance splits into the
// gap across the ground plane and the gap in height.
float CoreDistance(const Shape& a, const Shape& b) {
    // A capsule gets zero half extents here: CoreY accounts for its segment and Rounding for its
    // radius.
    const Vec3 ah = a.kind == Shape::Kind::Box ? a.halfExtents : Vec3{};
    const Vec3 bh = b.kind == Shape::Kind::Box ? b.halfExtents : Vec3{};
    const float gx = std::max(0.0f, std::abs(a.center.x - b.center.x) - ah.x - bh.x);
    const float gz = std::max(0.0f, std::abs(a.center.z - b.center.z) - ah.z - bh.z);
    auto [a0, a1] = CoreY(a);
    auto [b0, b1] = CoreY(b);
    // At most one difference is positive, and heights that overlap give 0. Heights 0 to 1 against
    // 3 to 4 give 3 - 1 = 2.
    const float gy = std::max({0.0f, b0 - a1, a0 - b1});
    return std::sqrt(gx * gx + gy * gy + gz * gz);
}

float Rounding(const Shape& s) {
    return s.kind == Shape::Kind::Capsule ? s.radius : 0.0f;
}

bool Contains(const Shape& s, Vec3 p) {
    Shape point{.kind = Shape::Kind::Box, .center = p};
    // Strict, so a point on the surface is outside. A box has rounding 0 and could not pass, hence
    // InsideBox for boxes.
    return CoreDistance(s, point) < Rounding(s);
}

bool InsideBox(const Shape& s, Vec3 p) {
    return std::abs(p.x - s.center.x) < s.halfExtents.x && std::abs(p.y - s.center.y) < s.halfExtents.y &&
           std::abs(p.z - s.center.z) < s.halfExtents.z;
}

// Entry distance of a ray (unit direction) into an axis-aligned box, by slabs.
std::optional<float> RayBox(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi) {
    // Starting at 0 drops a box behind the origin: its tMax falls below 0 and the slab test fails.
    float tMin = 0, tMax = INFINITY;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces runs between them all the way or misses; dividing by
        // its tiny component would be useless.
        if (std::abs(ds[i]) < 1e-8f) {
            if (os[i] < los[i] || os[i] > his[i])
                return std::nullopt;
            continue;
        }
        float t0 = (los[i] - os[i]) / ds[i], t1 = (his[i] - os[i]) / ds[i];
        if (t0 > t1)
            std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax)
            return std::nullopt;
    }
    return tMin;
}

std::optional<float> RaySphere(Vec3 o, Vec3 d, Vec3 c, float r) {
    const Vec3 m = o - c;
    const float b = Dot(m, d), q = Dot(m, m) - r * r;
    // The direction must be of unit length, which makes the quadratic's leading factor 1. Head on
    // from 5 away with r = 1: b = -5, q = 24, disc = 1, t = 5 - 1 = 4.
    const float disc = b * b - q;
    if (disc < 0)
        return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0)
        return std::nullopt;
    return t;
}

std::optional<float> RayCapsule(Vec3 o, Vec3 d, const Shape& s) {
    std::optional<float> best;
    auto keep = [&](std::optional<float> t) {
        if (t && (!best || *t < *best))
            best = t;
    };
    // The side: an upright cylinder, solved in the ground plane, met between the end spheres' centres.
    const float dx = d.x, dz = d.z, mx = o.x - s.center.x, mz = o.z - s.center.z;
    const float a = dx * dx + dz * dz;
    // A vertical ray never crosses the side, so only the end spheres can be met.
    if (a > 1e-10f) {
        const float b = mx * dx + mz * dz, c = mx * mx + mz * mz - s.radius * s.radius;
        const float disc = b * b - a * c;
        if (disc >= 0) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float y = o.y + d.y * t;
            if (t >= 0 && std::abs(y - s.center.y) <= s.halfSegment)
                keep(t);
        }
    }
    keep(RaySphere(o, d, s.center + Vec3{0, s.halfSegment, 0}, s.radius));
    keep(RaySphere(o, d, s.center - Vec3{0, s.halfSegment, 0}, s.radius));
    return best;
}

} // namespace

bool ShapesOverlap(const Shape& a, const Shape& b) {
    return CoreDistance(a, b) <= Rounding(a) + Rounding(b);
}

void Collider3D::OnEnable() {
    P().Add(weak_from_this());
}

void Collider3D::OnDisable() {
    P().Remove(this);
}

Vec3 Collider3D::WorldCenter() const {
    return Transform3D(GetSceneObject()).TransformPoint(center);
}

Vec3 Collider3D::WorldScale() const {
    const Vec3 s = Transform3D(GetSceneObject()).LossyScale();
    // A mirrored object has negative scale, which would turn extents inside out.
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

Collider3D::Shape BoxCollider3D::WorldShape() const {
    const Vec3 s = WorldScale();
    return {
        .kind = Shape::Kind::Box,
        .center = WorldCenter(),
        .halfExtents = {std::abs(size.x) * s.x / 2, std::abs(size.y) * s.y / 2, std::abs(size.z) * s.z / 2}};
}

Collider3D::Shape CapsuleCollider3D::WorldShape() const {
    const Vec3 s = WorldScale();
    // The section stays round, so the larger ground scale wins. Radius 0.5, height 2 and scale {2,
    // 1, 1} give r = 1, half = 1 and halfSegment 0: a sphere.
    const float r = std::abs(radius) * std::max(s.x, s.z);
    const float half = std::max(std::abs(height) * s.y / 2, r);
    return {.kind = Shape::Kind::Capsule, .center = WorldCenter(), .radius = r, .halfSegment = half - r};
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length) {
    // The negated test also refuses a NaN length.
    if (!(length > 0) || direction.Length() < 1e-8f)
        return std::nullopt;
    const Vec3 d = Normalize(direction);
    std::optional<RaycastHit> best;
    for (auto& c : P().Live()) {
        const Shape s = c->WorldShape();
        std::optional<float> t;
        if (s.kind == Shape::Kind::Box) {
            if (InsideBox(s, origin))
                continue;
            t = RayBox(origin, d, s.center - s.halfExtents, s.center + s.halfExtents);
        } else {
            if (Contains(s, origin))
                continue;
            t = RayCapsule(origin, d, s);
        }
        // On equal distances the collider listed first stays.
        if (t && *t <= length && (!best || *t < best->distance))
            best = RaycastHit{.collider = c.get(), .distance = *t, .point = origin + d * *t};
    }
    return best;
}

} // namespace platform
