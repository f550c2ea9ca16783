/*
 * Keeps the list of existing cameras, works out their view and projection, and manages the picture
 * that shows a camera's drawing on the screen. Awake and OnDestroy add and remove the camera from
 * the list, and enabling or disabling shows or hides its canvas and picture together. Without a
 * target texture, ScreenTexture supplies the surface to draw into and makes the picture if there
 * is none. Canvas and picture are reached through weak handles, as either may be destroyed before
 * the camera.
 */
#include "platform/scene3d/Camera.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
struct Registered {
    Camera* camera;
    std::uint64_t order;
};
// Built at the first call, so it exists whenever a camera wakes. The pointers are raw and stay
// valid because OnDestroy takes each camera out.
std::vector<Registered>& Registry() {
    static std::vector<Registered> cameras;
    return cameras;
}
std::uint64_t nextOrder = 0;
} // namespace

void Camera::Awake() {
    Registry().push_back({this, nextOrder++});
    RenderSystem::EnsureInstalled();
    DrawList::SetScenePictureRaycast(&WorldCanvas::RaycastPicture);
}

// screenImage_ is the topmost object made for the picture, so a canvas made by the camera goes
// with it, while a tied canvas stays.
void Camera::OnDestroy() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [this](const Registered& c) { return c.camera == this; }),
            r.end());
    if (auto* image = screenImage_.Get())
        image->Destroy();
}

void Camera::OnEnable() {
    ShowCanvas(true);
}

void Camera::OnDisable() {
    ShowCanvas(false);
    ReleaseScreenTexture();
}

// Sorts a copy, so callers may create or destroy cameras without disturbing the returned list's
// order. Disabled cameras are included.
std::vector<Camera*> Camera::All() {
    auto sorted = Registry();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Registered& a, const Registered& b) {
        return a.camera->depth_ != b.camera->depth_ ? a.camera->depth_ < b.camera->depth_ : a.order < b.order;
    });
    std::vector<Camera*> out;
    for (auto& r : sorted)
        out.push_back(r.camera);
    return out;
}

void Camera::SetDepth(float depth) {
    depth_ = depth;
    // Sort orders are whole numbers: depth 1.4 gives 1 and 1.5 gives 2, while All compares the
    // exact depths.
    if (auto* canvas = canvasHandle_.Get())
        static_cast<Canvas*>(canvas)->SetSortOrder(static_cast<int>(std::lround(depth)));
}

void Camera::SetTargetTexture(RenderTexturePtr target) {
    target_ = std::move(target);
    if (target_)
        ReleaseScreenTexture();
}

// The handle must be set before the picture is made, since MakeScreenPicture takes its parent from
// it. ShowCanvas comes last so that a new picture also follows the camera's enabled state. No
// picture is made for a camera with a target, an empty mask or a picture that still exists.
void Camera::SetCanvas(Canvas* canvas) {
    canvas_ = canvas;
    canvasHandle_ = canvas ? canvas->WeakThis() : Weak<Component>();
    if (canvas) {
        canvas->SetSortOrder(static_cast<int>(std::lround(depth_)));
        if (!target_ && cullingMask != 0 && !screenImage_.Alive())
            MakeScreenPicture();
        ShowCanvas(IsActiveAndEnabled());
    }
}

void Camera::ShowCanvas(bool shown) {
    if (auto* canvas = canvasHandle_.Get())
        canvas->SetEnabled(shown);
    if (auto* image = screenImage_.Get())
        image->SetActive(shown);
}

bool Camera::Render() {
    return RenderSystem::Render(*this);
}

// At least 1, here and for the height, so Aspect and the pixel conversions never divide by zero. A
// screen 1920 wide with a viewport width of 0.5 gives 960.
int Camera::PixelWidth() const {
    int w = target_ ? target_->Width() : DeviceInfo::ScreenWidth();
    return std::max(1, static_cast<int>(std::lround(w * rect.width)));
}

int Camera::PixelHeight() const {
    int h = target_ ? target_->Height() : DeviceInfo::ScreenHeight();
    return std::max(1, static_cast<int>(std::lround(h * rect.height)));
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4 Camera::ViewMatrix() const {
    Transform3D t(GetSceneObject());
    // Scale plays no part in what a camera sees.
    return Matrix4::TRS(t.Position(), t.Rotation(), {1, 1, 1}).Inverse();
}

Matrix4 Camera::ProjectionMatrix() const {
    return orthographic ? Matrix4::Orthographic(orthographicSize, Aspect(), nearClipPlane, farClipPlane)
                        : Matrix4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

// Maps the pixel to the range -1 to 1, so x = 240 in a viewport 960 wide becomes -0.5, then
// carries that point back to the world at the near and far depths. The ray therefore starts on the
// near plane, not at the camera.
Ray Camera::ViewportPixelToRay(Vec2 pixel) const {
    float nx = 2 * pixel.x / PixelWidth() - 1, ny = 2 * pixel.y / PixelHeight() - 1;
    Matrix4 inverse = (ProjectionMatrix() * ViewMatrix()).Inverse();
    Vec3 nearPoint = inverse.MultiplyPointProjective({nx, ny, -1});
    Vec3 farPoint = inverse.MultiplyPointProjective({nx, ny, 1});
    return {nearPoint, Normalize(farPoint - nearPoint)};
}

// z comes from view space, because the projected depth is no longer a distance.
Vec3 Camera::WorldToViewportPixel(Vec3 world) const {
    Vec3 inView = ViewMatrix().MultiplyPoint(world);
    Vec3 ndc = ProjectionMatrix().MultiplyPointProjective(inView);
    return {(ndc.x + 1) * 0.5f * PixelWidth(), (ndc.y + 1) * 0.5f * PixelHeight(), inView.z};
}

// Under a tied canvas the picture becomes its first child. Otherwise the camera makes a canvas of
// its own with the picture as its child.
RawImage* Camera::MakeScreenPicture() {
    auto* canvas = static_cast<Canvas*>(canvasHandle_.Get());
    RectTransform* rt = nullptr;
    if (canvas) {
        rt = RectTransform::Create(Name() + " (3D)", &canvas->GetSceneObject());
        rt->SetAsFirstSibling();
    } else {
        rt = RectTransform::Create(Name() + " (3D screen)");
        rt->GetSceneObject().AddComponent<Canvas>()->SetSortOrder(static_cast<int>(std::lround(depth_)));
        rt = RectTransform::Create("Picture", &rt->GetSceneObject());
    }
    // The anchors carry the viewport fractions, so the picture covers the same part of the canvas
    // that the camera draws.
    rt->SetAnchors({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    auto* raw = rt->GetSceneObject().AddComponent<RawImage>();
    raw->SetRaycastTarget(false);
    raw->SetColor({1, 1, 1, 0}); // nothing to show until the first drawing
    // Holds the outermost object made here, the picture or its own canvas, so that ShowCanvas and
    // OnDestroy act on all of it.
    screenImage_ = (canvas ? &rt->GetSceneObject() : rt->GetSceneObject().Parent())->WeakThis();
    screenPicture_ = raw->WeakThis<RawImage>();
    return raw;
}

// The texture is made again when the viewport's pixel size changes, for example after the screen
// turns. Full colour undoes the transparent state that a new or released picture has.
RenderTexturePtr Camera::ScreenTexture() {
    int w = PixelWidth(), h = PixelHeight();
    if (!screenTexture_ || screenTexture_->Width() != w || screenTexture_->Height() != h)
        screenTexture_ = RenderTexture::Create(w, h, 24, Name() + " screen");
    RawImage* raw = screenPicture_.Get();
    if (!raw)
        raw = MakeScreenPicture();
    raw->SetTexture(screenTexture_);
    raw->SetColor({1, 1, 1, 1});
    return screenTexture_;
}

const RawImage* Camera::ScreenPicture() const {
    return target_ ? nullptr : screenPicture_.Get();
}

// The picture object stays, transparent, so ScreenTexture can fill it again without building a new
// one.
void Camera::ReleaseScreenTexture() {
    screenTexture_.reset();
    if (auto* raw = screenPicture_.Get()) {
        raw->SetTexture(nullptr);
        raw->SetColor({1, 1, 1, 0});
    }
}

} // namespace platform
