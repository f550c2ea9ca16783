/*
 * Flattens the interface tree below a canvas into a list of graphics with their world matrices and
 * inherited fade state, and finds which graphic a ray meets first. A pointer goes from a screen
 * point over a picture to a pixel of the camera behind it, then to a ray, then through the
 * canvases whose layer is in that camera's mask, and last to the items of each. Hit distances are
 * in world units from the ray's origin, so differently scaled graphics and canvases can be
 * compared.
 */
#include "platform/scene3d/WorldCanvas.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {
// alpha and blocks are copies, so a fade group affects its own object and what lies below it, not
// siblings.
void Walk(const SceneObject& o, float alpha, bool blocks, std::vector<WorldCanvas::Item>& out) {
    if (!o.ActiveSelf())
        return;
    for (auto* g : o.GetComponents<FadeGroup>()) {
        if (!g->Enabled())
            continue;
        // Group alphas multiply: 0.5 below 0.5 gives 0.25, or 0.5 when the inner group ignores its
        // parents.
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
        blocks = (g->IgnoreParentGroups() || blocks) && g->BlocksInput();
    }
    if (auto* rect = o.GetComponent<RectTransform>()) {
        rect->Sync();
        for (auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->Enabled())
                out.push_back({g, Transform3D(const_cast<SceneObject&>(o)).LocalToWorld(), rect->GetRect(),
                               alpha, blocks});
        }
    }
    for (auto& child : o.Children())
        Walk(*child, alpha, blocks, out);
}

void FindCanvases(SceneObject& o, std::uint32_t mask, std::vector<WorldCanvas*>& out) {
    if (!o.ActiveSelf())
        return;
    // Only the canvas object's layer counts; the layers of graphics below it are not tested.
    if (auto* c = o.GetComponent<WorldCanvas>(); c && c->Enabled() && (Layers::Mask(o.Layer()) & mask))
        out.push_back(c);
    for (auto& child : o.Children())
        FindCanvases(*child, mask, out);
}
} // namespace

void WorldCanvas::CollectItems(std::vector<Item>& out) const {
    Walk(GetSceneObject(), 1.0f, true, out);
}

SceneObject* WorldCanvas::Raycast(const Ray& ray, float* distance) const {
    std::vector<Item> items;
    CollectItems(items);
    SceneObject* best = nullptr;
    float bestT = std::numeric_limits<float>::max();
    for (const auto& item : items) {
        if (!item.graphic->RaycastTarget() || !item.blocksInput)
            continue;
        // Into the graphic's space, where its rect lies in the plane z = 0.
        Matrix4 inverse = item.world.Inverse();
        Vec3 o = inverse.MultiplyPoint(ray.origin);
        Vec3 d = inverse.MultiplyVector(ray.direction);
        // The direction need not have unit length in this space, so the limit is relative to it.
        if (std::abs(d.z) < 1e-4f * d.Length()) // edge-on: no face to hit
            continue;
        // Solves o.z + t * d.z = 0; a negative t lies behind the ray's origin. The sign of d.z is
        // not tested, so a graphic can be hit from either face.
        float t = -o.z / d.z;
        if (t < 0)
            continue;
        Vec3 hit = o + d * t;
        if (!item.rect.Contains({hit.x, hit.y}))
            continue;
        float worldT = (item.world.MultiplyPoint(hit) - ray.origin).Length();
        // Later items are drawn on top: at an equal distance they win.
        if (worldT <= bestT + 1e-4f) {
            bestT = worldT;
            best = &item.graphic->GetSceneObject();
        }
    }
    if (distance && best)
        *distance = bestT;
    return best;
}

SceneObject* WorldCanvas::RaycastAll(const Camera& camera, Vec2 viewportPixel, float* distance) {
    Ray ray = camera.ViewportPixelToRay(viewportPixel);
    std::vector<WorldCanvas*> canvases;
    for (auto* root : SceneManager::Instance().Roots())
        FindCanvases(*root, camera.cullingMask, canvases);
    SceneObject* best = nullptr;
    float bestT = std::numeric_limits<float>::max();
    for (auto* canvas : canvases) {
        float t = 0;
        // There is no tolerance here: of canvases hit at exactly the same distance, the one found
        // later wins.
        if (auto* hit = canvas->Raycast(ray, &t); hit && t <= bestT) {
            best = hit;
            bestT = t;
        }
    }
    if (distance && best)
        *distance = bestT;
    return best;
}

SceneObject* WorldCanvas::RaycastPicture(const RawImage& picture, Vec2 screen) {
    auto* rt = picture.GetSceneObject().GetComponent<RectTransform>();
    if (!rt)
        return nullptr;
    Rect r = rt->GetRect();
    // Written this way round so that NaN sizes are refused along with zero and negative ones.
    if (!(r.width > 0) || !(r.height > 0))
        return nullptr;
    Vec2 local = rt->ScreenToLocal(screen);
    Vec2 f{(local.x - r.x) / r.width, (local.y - r.y) / r.height}; // from the picture's lower-left corner
    SceneObject* best = nullptr;
    float bestT = std::numeric_limits<float>::max();
    for (Camera* camera : Camera::All()) {
        if (!camera->GetSceneObject().ActiveInHierarchy())
            continue;
        Vec2 pixel;
        if (camera->ScreenPicture() == &picture) {
            pixel = {f.x * camera->PixelWidth(), f.y * camera->PixelHeight()};
        } else if (const auto& target = camera->TargetTexture();
                   target && picture.GetTexture().get() == target.get()) {
            // The uv rect is measured from the texture's top-left corner; the camera's from its bottom.
            Rect uv = picture.UvRect();
            // With a full uv rect, a 400 by 200 texture and a camera rect starting at (0.5, 0),
            // the fraction (0.75, 0.25) gives u 0.75 and vFromTop 0.75, hence pixel (100, 50) of
            // the camera's viewport.
            float u = uv.x + f.x * uv.width, vFromTop = uv.y + (1 - f.y) * uv.height;
            pixel = {u * target->Width() - camera->rect.x * target->Width(),
                     (1 - vFromTop) * target->Height() - camera->rect.y * target->Height()};
            // The point lies outside this camera's part of the texture; another camera drawing
            // into the same texture may still cover it.
            if (pixel.x < 0 || pixel.y < 0 || pixel.x > camera->PixelWidth() ||
                pixel.y > camera->PixelHeight())
                continue;
        } else {
            continue;
        }
        float t = 0;
        if (auto* hit = RaycastAll(*camera, pixel, &t); hit && t < bestT) {
            best = hit;
            bestT = t;
        }
    }
    return best;
}

} // namespace platform
