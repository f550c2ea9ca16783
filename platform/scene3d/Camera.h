#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Math3D.h"
#include "platform/scene3d/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Canvas;
class RawImage;
class SceneObject;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
};

// Looks along its object's +z and draws the objects on the layers of its culling mask. Every enabled
// camera draws once per frame, lowest depth first, into its target texture or, without one, onto the
// screen (a picture in its viewport at its depth, under the canvas tied to it). Render() draws once now,
// enabled or not, which is how cameras that stay disabled take pictures on demand. A camera whose culling
// mask selects no layer draws nothing at all.
//
// A canvas tied to the camera takes the camera's depth as its sort order and is shown only while the
// camera is enabled, so the screen's layers interleave by camera depth. A screen camera's picture is
// placed when the canvas is tied (for a camera that selects some layer), as the canvas's first child:
// siblings made after it draw above it, and one moved before it below. The picture's memory is given back
// once the camera stops drawing to the screen (disabled, or drawing into a target instead).
class Camera : public Component {
public:
    Camera() = default;

    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in world units
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0, 0, 0, 0};
    std::uint32_t cullingMask = 0xffffffffu;
    // The part of the target (or screen) drawn into, in fractions from the bottom-left corner.
    Rect rect{0, 0, 1, 1};

    float Depth() const { return depth_; }
    void SetDepth(float depth);
    const RenderTexturePtr& TargetTexture() const { return target_; }
    void SetTargetTexture(RenderTexturePtr target);
    void SetCanvas(Canvas* canvas);
    Canvas* TiedCanvas() const { return canvas_; }

    // Draws once into the target or onto the screen; false when nothing could be drawn (no context).
    bool Render();

    // Pixel size of what it draws into: its viewport of the target or of the screen.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    // The ray through a point given in pixels of its viewport, origin at the bottom-left corner.
    Ray ViewportPixelToRay(Vec2 pixel) const;
    // Pixels of its viewport from the bottom-left corner; z is the distance along the view.
    Vec3 WorldToViewportPixel(Vec3 world) const;

    // The cameras that exist, lowest depth first (equal depths in the order they woke).
    static std::vector<Camera*> All();

    // Render-system use: the picture that shows a screen camera's drawing.
    RenderTexturePtr ScreenTexture();
    // The image on the screen that shows its drawing; null before it has one or with a target texture.
    const RawImage* ScreenPicture() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowCanvas(bool shown);
    RawImage* MakeScreenPicture();
    void ReleaseScreenTexture();

    float depth_ = 0;
    RenderTexturePtr target_;
    Canvas* canvas_ = nullptr; // held raw: the scene wires it and it is checked by weak handle below
    Weak<Component> canvasHandle_;
    Weak<SceneObject> screenImage_; // the picture's object, or the canvas made for it
    Weak<RawImage> screenPicture_;
    RenderTexturePtr screenTexture_;
};

} // namespace platform
