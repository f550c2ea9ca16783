/*
 * Renders 3D canisters into textures that raw images on the canvas display. Build makes the camera
 * and light, Place adds a canister, Show joins camera and image through a new texture, and Release
 * undoes that. BuildView and ShowOne chain these steps for a single canister. The class keeps no
 * state: the caller holds the view and the texture pointer, passes the same pointer to each
 * ShowOne, and hands it to Release at the end.
 */
#include "ui/visuals/CanisterStudio.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/visuals/Canister.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

CanisterStudio::Parts CanisterStudio::Build(platform::SceneObject* parent, platform::Vec3 at,
                                            float halfHeight) {
    Parts parts;
    parts.studio = platform::SceneObject::Create("canisterStudio", parent);
    parts.studio->GetTransform().SetLocalPosition(at);
    auto* cameraObject = platform::SceneObject::Create("canisterCam", parts.studio);
    // The camera stands 1000 units from the studio's centre, well inside the clip range of 1 to
    // 3000 set below.
    cameraObject->GetTransform().SetLocalPosition({0, 0, -1000});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographic = true;
    // This is half the visible height: BuildView passes 512 / 2 = 256, so at unit scale one studio
    // unit covers one pixel of its 512-pixel picture.
    camera->orthographicSize = halfHeight;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 3000;
    camera->cullingMask = platform::Layers::Mask(LAYER);
    // Zero alpha leaves the picture transparent around the canister.
    camera->backgroundColor = {0, 0, 0, 0};
    parts.camera = camera;
    auto* light = platform::SceneObject::Create("canisterLight", parts.studio);
    light->GetTransform().SetLocalEulerAngles({35, 20, 0});
    // The mask keeps this light off objects on other layers.
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(LAYER);
    return parts;
}

Canister* CanisterStudio::Place(platform::SceneObject* holder, int tier) {
    if (!holder)
        return nullptr;
    auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::CANISTER, holder);
    if (!object)
        return nullptr;
    // The camera draws by layer, so each part of the model must be moved to the studio's layer or
    // it would be missing from the picture.
    platform::Layers::SetLayerRecursively(*object, LAYER);
    // If the template holds no Canister, null is returned but the created object stays under the
    // holder.
    auto* canister = object->GetComponentInChildren<Canister>(true);
    if (canister)
        canister->SetMaterial(tier, true);
    return canister;
}

// Each call makes a new texture and releases no earlier one, which is why ShowOne calls Release
// first. Camera and image may each be null; the texture is returned regardless.
platform::RenderTexturePtr CanisterStudio::Show(platform::Camera* camera, platform::RawImage* image,
                                                int width, int height, const std::string& name) {
    auto texture = platform::RenderTexture::Create(width, height, 16, name);
    if (camera)
        camera->SetTargetTexture(texture);
    if (image) {
        image->SetTexture(texture);
        image->GetSceneObject().SetActive(true);
    }
    return texture;
}

CanisterStudio::View CanisterStudio::BuildView(platform::SceneObject* pictureParent, platform::Vec2 size,
                                               platform::Vec2 position, platform::SceneObject* studioParent,
                                               platform::Vec3 studioAt) {
    View view;
    auto* picture = TemplateBlocks::Child(pictureParent, "canisterImage", size, position);
    view.image = picture->GetSceneObject().AddComponent<platform::RawImage>();
    view.image->SetRaycastTarget(false);
    // Empty until the camera draws into it.
    picture->GetSceneObject().SetActive(false);
    // The studio is built before the holder because the holder hangs under it; the layer is then
    // applied to the whole studio at once.
    const auto parts = Build(studioParent, studioAt, VIEW_SIZE / 2.0f);
    view.camera = parts.camera;
    view.holder = platform::SceneObject::Create("canisterHolder", parts.studio);
    platform::Layers::SetLayerRecursively(*parts.studio, LAYER);
    return view;
}

// The old canister and texture go before the new ones are made, since the last line overwrites the
// only reference passed in. Without a holder nothing changes, and the caller's texture stays as it
// was.
void CanisterStudio::ShowOne(const View& view, int tier, platform::RenderTexturePtr& texture,
                             const std::string& name) {
    if (!view.holder)
        return;
    view.holder->DestroyChildren();
    Release(view.camera, view.image, texture);
    Place(view.holder, tier);
    texture = Show(view.camera, view.image, VIEW_SIZE, VIEW_SIZE, name);
}

// Camera and image let go of the texture before its memory is released, so neither is left
// pointing at it. Resetting the caller's pointer makes a second call do nothing.
void CanisterStudio::Release(platform::Camera* camera, platform::RawImage* image,
                             platform::RenderTexturePtr& texture) {
    if (!texture)
        return;
    if (camera)
        camera->SetTargetTexture(nullptr);
    if (image) {
        image->SetTexture(nullptr);
        image->GetSceneObject().SetActive(false);
    }
    texture->Release();
    texture.reset();
}

} // namespace Quorvela
