/*
 * Culls the children whose bounds lie outside the view's world rect and tells the object which
 * index range still shows. When neither the object's rect nor its change count differs from the
 * last pass, CullChildren only tests the stored row edges against the view again; otherwise it
 * refreshes the rows and measures those that changed. Edges are stored in the object's local
 * space, so they still hold when the object itself moves.
 */
#include "platform/ui/ViewCulling.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <initializer_list>

namespace platform {
namespace {

// The comparisons are strict, so rects that merely touch count as overlapping and the child stays
// shown.
bool Apart(const Rect& a, const Rect& b) {
    return a.XMax() < b.x || b.XMax() < a.x || a.YMax() < b.y || b.YMax() < a.y;
}

} // namespace

void ViewCulling::SetView(RectTransform* view) {
    view_ = view ? view->WeakThis<RectTransform>() : Weak<RectTransform>();
}

void ViewCulling::Measure(Row& row, const Rect& rect) const {
    const RectTransform* rt = row.rect;
    const auto& t = rt->GetSceneObject().GetTransform();
    row.active = rt->GetSceneObject().ActiveSelf();
    // Two edges per axis cannot describe a child turned about z. Its edges are left unset, and
    // CullChildren asks for its world rect instead.
    row.upright = t.LocalEulerAngles().z == 0;
    if (!row.upright)
        return;
    const Vec2 amin = rt->AnchorMin(), amax = rt->AnchorMax(), pivot = rt->Pivot(), delta = rt->SizeDelta();
    const Vec2 size{rect.width * (amax.x - amin.x) + delta.x, rect.height * (amax.y - amin.y) + delta.y};
    const Vec3 at = t.LocalPosition(), scale = t.LocalScale();
    // A parent 200 wide, anchors 0 to 1 and a delta of -20 give a size of 180; with pivot 0.5,
    // scale 1 and position 30 the edges are -60 and 120. A negative scale swaps the edges, which
    // is why the bounds are taken with min and max.
    row.x0 = -pivot.x * size.x * scale.x + at.x;
    row.x1 = (-pivot.x * size.x + size.x) * scale.x + at.x;
    row.y0 = -pivot.y * size.y * scale.y + at.y;
    row.y1 = (-pivot.y * size.y + size.y) * scale.y + at.y;
}

void ViewCulling::CullChildren() {
    auto* view = view_.Get();
    const Rect shown = view ? view->WorldRect() : Rect{};
    // A view not laid out yet hides nothing.
    const bool sized = shown.width > 0 && shown.height > 0;
    auto& object = GetSceneObject();
    const auto* own = object.GetComponent<RectTransform>();
    const Rect rect = own ? own->GetRect() : Rect{}, before = lineRect_;
    lineRect_ = rect;
    // This object's transform takes its children's x and y to the screen as one affine map: taken once, it
    // spares each child's corners their walk up the tree.
    const auto& transform = object.GetTransform();
    const Vec3 origin = transform.TransformPoint({0, 0, 0});
    const Vec3 ex = transform.TransformPoint({1, 0, 0}) - origin;
    const Vec3 ey = transform.TransformPoint({0, 1, 0}) - origin;
    const bool turned = ex.y != 0 || ey.x != 0;
    auto toScreen = [&](float x, float y) {
        return Vec2{origin.x + x * ex.x + y * ey.x, origin.y + x * ex.y + y * ey.y};
    };
    auto bounds = [&](const Row& row) {
        if (!row.upright)
            return row.rect->WorldRect();
        const Vec2 a = toScreen(row.x0, row.y0), b = toScreen(row.x1, row.y1);
        float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
        // Turned somewhere above: the other two corners count as well.
        if (turned)
            for (const Vec2 c : {toScreen(row.x0, row.y1), toScreen(row.x1, row.y0)}) {
                left = std::min(left, c.x), right = std::max(right, c.x);
                bottom = std::min(bottom, c.y), top = std::max(top, c.y);
            }
        return Rect{left, bottom, right - left, top - bottom};
    };
    // The children from the first to the last not culled: the frame's walks look at no other.
    std::size_t index = 0, first = SIZE_MAX, last = 0;
    auto cull = [&](SceneObject& child, Row& row, bool culled) {
        row.culled = culled;
        child.SetCulled(culled);
    };
    // Culled rows advance the index as well, since the range counts all rows. With only rows 1 and
    // 3 of five shown it is 1 to 4, end exclusive, and the culled row 2 lies inside it.
    auto count = [&](const Row& row) {
        if (!row.culled) {
            first = std::min(first, index);
            last = index + 1;
        }
        ++index;
    };
    if (measured_ && rect == before && object.ChangesBelow() == measuredChanges_) {
        for (auto& [child, raw, row] : inLine_.Last()) {
            const bool culled = sized && row.rect && row.active && Apart(bounds(row), shown);
            if (culled != row.culled)
                cull(*raw, row, culled);
            count(row);
        }
        // With every row culled, first was never set and the range becomes 0 to 0.
        object.SetShownChildren(first == SIZE_MAX ? 0 : first, last);
        return;
    }
    for (auto& [child, raw, row] : inLine_.Refresh(object, [](SceneObject& child) {
             Row row;
             row.rect = child.GetComponent<RectTransform>();
             if (row.rect)
                 row.rect->Sync();
             return row;
         })) {
        bool culled = false;
        if (row.rect) {
            // A changed rect only calls for a new Sync where the child's anchor point lands
            // elsewhere in it. The Sync comes before Measure, which reads the child's local
            // position.
            const bool moved =
                rect != before && AnchorPointIn(*row.rect, rect) != AnchorPointIn(*row.rect, before);
            if (moved)
                row.rect->Sync();
            // Split anchors take part of the child's size from this rect, so a resize changes its
            // edges even if the anchor point stays put.
            const bool spans = !(row.rect->AnchorMin() == row.rect->AnchorMax());
            if (!row.measured || moved ||
                (spans && (rect.width != before.width || rect.height != before.height)) ||
                raw->ChangesWithin() != row.measuredChanges) {
                Measure(row, rect);
                row.measured = true;
                row.measuredChanges = raw->ChangesWithin();
            }
            // A child that is inactive or has no rect transform is not culled.
            culled = sized && row.active && Apart(bounds(row), shown);
        }
        // Set without comparing, unlike the quick path: after OnDisable a row's flag may no longer
        // match its child.
        cull(*raw, row, culled);
        count(row);
    }
    object.SetShownChildren(first == SIZE_MAX ? 0 : first, last);
    // Taken after the rows were brought in line with this object's rect.
    measured_ = true;
    measuredChanges_ = object.ChangesBelow();
}

void ViewCulling::OnDisable() {
    // The children are shown again below while their rows keep the old flags. The quick path would
    // skip rows whose flag already agrees and leave those children shown, so the next pass has to
    // be a full one.
    measured_ = false;
    for (auto& child : GetSceneObject().Children())
        child->SetCulled(false);
}

} // namespace platform
