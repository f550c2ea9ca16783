#pragma once
#include "platform/engine/Math.h"
#include "platform/scene3d/RenderTexture.h"

#include <string>

namespace platform {
class Camera;
class RawImage;
class SceneObject;
} // namespace platform

namespace Quorvela {

class Canister;

// A place far from every other scene where canisters stand before a camera of their own, which draws
// them into a picture of the canvas. Each screen that shows canisters builds one at a spot of its own, so
// two screens shown together never see each other's canisters.
class CanisterStudio {
public:
    // The layer the studios' canisters and cameras share.
    static constexpr int LAYER = 13;

    struct Parts {
        platform::SceneObject* studio = nullptr;
        platform::Camera* camera = nullptr;
    };

    // The studio under parent at local position `at`: an orthographic camera ("canisterCam") that sees
    // halfHeight units above and below the studio's centre, and a light.
    static Parts Build(platform::SceneObject* parent, platform::Vec3 at, float halfHeight);
    // One canister under holder, on the studio's layer, in the tier's look with its idle effect on; null
    // when the build has no canister template.
    static Canister* Place(platform::SceneObject* holder, int tier);
    // A picture of width x height pixels (16-bit depth) that the camera draws into and the image shows;
    // the image is enabled.
    static platform::RenderTexturePtr Show(platform::Camera* camera, platform::RawImage* image, int width,
                                           int height, const std::string& name);
    // A view of one canister: its picture (hidden until shown) under pictureParent, and a studio of its
    // own under studioParent at studioAt, with the holder the canister stands in.
    struct View {
        platform::RawImage* image = nullptr;
        platform::Camera* camera = nullptr;
        platform::SceneObject* holder = nullptr;
    };
    static View BuildView(platform::SceneObject* pictureParent, platform::Vec2 size, platform::Vec2 position,
                          platform::SceneObject* studioParent, platform::Vec3 studioAt);
    // The view's canister becomes one of the tier (a canister shown before goes), drawn into a new
    // 512 x 512 picture kept in texture.
    static void ShowOne(const View& view, int tier, platform::RenderTexturePtr& texture,
                        const std::string& name);
    static constexpr int VIEW_SIZE = 512;

    // Gives the picture's memory back and leaves camera and image without it; the image is hidden.
    static void Release(platform::Camera* camera, platform::RawImage* image,
                        platform::RenderTexturePtr& texture);
};

} // namespace Quorvela
