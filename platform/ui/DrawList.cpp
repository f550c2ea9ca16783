#include "platform/ui/DrawList.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace platform {
namespace {

DrawList::ScenePictureRaycast scenePictureRaycast = nullptr;

// Calls found(object) for every target under the point, topmost first, until it returns true.
template <class F> void ForEachHit(const std::vector<DrawItem>& items, Vec2 screen, F found) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksInput || (it->clipped && !it->clip.Contains(screen)))
            continue;
        SceneObject& object = it->graphic->GetSceneObject();
        auto* rt = object.GetComponent<RectTransform>();
        if (!rt || !rt->ContainsScreenPoint(screen))
            continue;
        if (auto* picture = dynamic_cast<const RawImage*>(it->graphic); picture && scenePictureRaycast)
            if (SceneObject* inScene = scenePictureRaycast(*picture, screen); inScene && found(inScene))
                return;
        if (it->graphic->RaycastTarget() && found(&object))
            return;
    }
}

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Fade groups on the object change what it and its subtree inherit.
void ApplyGroups(const SceneObject& o, Inherited& s) {
    for (auto* g : o.GetComponents<FadeGroup>()) {
        if (!g->Enabled())
            continue;
        if (g->IgnoreParentGroups()) {
            s.alpha = g->Alpha();
            s.blocks = g->BlocksInput();
        } else {
            s.alpha *= g->Alpha();
            s.blocks = s.blocks && g->BlocksInput();
        }
    }
}

// A mask on the object clips its subtree (not its own graphic).
void ApplyMask(const SceneObject& o, Inherited& s) {
    auto* mask = o.GetComponent<Mask>();
    if (!mask || !mask->Enabled())
        return;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt)
        return;
    Rect r = rt->WorldRect();
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
}

void Walk(SceneObject& o, Inherited s, Canvas* canvas, bool isPassRoot, std::vector<DrawItem>& out) {
    if (!o.ActiveSelf() || o.Culled())
        return;
    if (!isPassRoot) {
        for (auto* c : o.GetComponents<Canvas>()) {
            if (!c->Enabled())
                return; // hidden with its canvas
            if (c->StartsPass())
                return; // drawn in a pass of its own
        }
    }
    ApplyGroups(o, s);
    auto* mask = o.GetComponent<Mask>();
    bool hideOwnGraphic = mask && mask->Enabled() && !mask->ShowMaskGraphic();
    // An object without a graphic (a row's frame, a box of boxes) is not cast through: its first graphic is
    // kept at hand by the object.
    if (o.GetComponent<Graphic>())
        for (auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->Enabled())
                continue;
            out.push_back({g, canvas, s.alpha, s.clipped, s.clip, s.blocks, !hideOwnGraphic});
        }
    ApplyMask(o, s);
    // Checked here too: a long list's culled rows cost no call, and those out of its shown range no look.
    for (auto& child : o.ShownChildren())
        if (child->ActiveSelf() && !child->Culled())
            Walk(*child, s, canvas, false, out);
}

} // namespace

void DrawList::Collect(std::vector<DrawItem>& out) {
    out.clear();
    for (Canvas* canvas : UiSystem::PassCanvases()) {
        SceneObject& root = canvas->GetSceneObject();
        Inherited s;
        // A canvas that sorts on its own still takes the fades and masks above it.
        std::vector<SceneObject*> chain;
        for (auto* p = root.Parent(); p; p = p->Parent())
            chain.push_back(p);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            ApplyGroups(**it, s);
            ApplyMask(**it, s);
        }
        Walk(root, s, canvas, true, out);
    }
}

SceneObject* DrawList::Raycast(const std::vector<DrawItem>& items, Vec2 screen) {
    SceneObject* top = nullptr;
    ForEachHit(items, screen, [&](SceneObject* hit) {
        top = hit;
        return true;
    });
    return top;
}

std::vector<SceneObject*> DrawList::RaycastAll(const std::vector<DrawItem>& items, Vec2 screen) {
    std::vector<SceneObject*> hits;
    ForEachHit(items, screen, [&](SceneObject* hit) {
        if (std::find(hits.begin(), hits.end(), hit) == hits.end()) // an object may carry two graphics
            hits.push_back(hit);
        return false;
    });
    return hits;
}

void DrawList::SetScenePictureRaycast(ScenePictureRaycast raycast) {
    scenePictureRaycast = raycast;
}

} // namespace platform
