#include "platform/ui/ViewCulling.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <initializer_list>

namespace platform {
namespace {

bool Apart(const Rect& a, const Rect& b) {
    return a.XMax() < b.x || b.XMax() < a.x || a.YMax() < b.y || b.YMax() < a.y;
}

} // namespace

void ViewCulling::SetView(RectTransform* view) {
    view_ = view ? view->WeakThis<RectTransform>() : Weak<RectTransform>();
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
    auto bounds = [&](const RectTransform& rt) {
        const auto& t = rt.GetSceneObject().GetTransform();
        if (t.LocalEulerAngles().z != 0)
            return rt.WorldRect();
        const Vec2 amin = rt.AnchorMin(), amax = rt.AnchorMax(), pivot = rt.Pivot(), delta = rt.SizeDelta();
        const Vec2 size{rect.width * (amax.x - amin.x) + delta.x, rect.height * (amax.y - amin.y) + delta.y};
        const Vec3 at = t.LocalPosition(), scale = t.LocalScale();
        const float x0 = -pivot.x * size.x * scale.x + at.x,
                    x1 = (-pivot.x * size.x + size.x) * scale.x + at.x;
        const float y0 = -pivot.y * size.y * scale.y + at.y,
                    y1 = (-pivot.y * size.y + size.y) * scale.y + at.y;
        auto toScreen = [&](float x, float y) {
            return Vec2{origin.x + x * ex.x + y * ey.x, origin.y + x * ex.y + y * ey.y};
        };
        const Vec2 a = toScreen(x0, y0), b = toScreen(x1, y1);
        float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
        // Turned somewhere above: the other two corners count as well.
        if (ex.y != 0 || ey.x != 0)
            for (const Vec2 c : {toScreen(x0, y1), toScreen(x1, y0)}) {
                left = std::min(left, c.x), right = std::max(right, c.x);
                bottom = std::min(bottom, c.y), top = std::max(top, c.y);
            }
        return Rect{left, bottom, right - left, top - bottom};
    };
    for (auto& [child, raw, rt] : inLine_.Refresh(object, [](SceneObject& child) {
             auto* rt = child.GetComponent<RectTransform>();
             if (rt)
                 rt->Sync();
             return rt;
         })) {
        if (rt && rect != before && AnchorPointIn(*rt, rect) != AnchorPointIn(*rt, before))
            rt->Sync();
        bool culled = false;
        if (sized && raw->ActiveSelf() && rt)
            culled = Apart(bounds(*rt), shown);
        raw->SetCulled(culled);
    }
}

void ViewCulling::OnDisable() {
    for (auto& child : GetSceneObject().Children())
        child->SetCulled(false);
}

} // namespace platform
