/*
 * Builds the fist-bump page: a holder showing a live 3D picture of the footballer, and a loading
 * block with its progress bar. BuildStudio sets up the stage, light and camera, and returns the
 * anchor, which Build hands to the slide together with the holder and loading widgets. No model is
 * created here; the stage stays empty until one is hung on the anchor.
 */
#include "home/onboarding/TeamSelect_Fistbump_Page.h"

#include "home/onboarding/TeamSelect_Fistbump_Slide.h"

#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// The footballer's studio: an anchor, a light and a camera far off in the scene, on a layer of their
// own; the camera's picture fills the holder. The anchor takes the model's canvas-sized scale back to
// life size.
platform::SceneObject* BuildStudio(platform::SceneObject* holder, platform::Vec2 size) {
    // Light and camera both mask to this layer, so a model hung on the anchor must be on it too,
    // or the picture stays blank.
    const int layer = TeamSelect_Fistbump_Slide::RENDER_LAYER;
    auto* picture = holder->AddComponent<platform::RawImage>();
    // The picture is for show only, so taps pass through it to whatever lies below.
    picture->SetRaycastTarget(false);
    auto* studio = platform::SceneObject::Create("modelStudio", holder);
    // Set in world space, so the studio stays far from the interface wherever the holder sits.
    studio->GetTransform().SetPosition({0, -4000, 0});
    auto* anchor = platform::SceneObject::Create("modelAnchor", studio);
    // The two scales cancel out: with a MODEL_SCALE of 200, for example, the anchor would be 0.005
    // and the model would stand at 200 x 0.005 = 1.
    const float lifeSize = 1.0f / TeamSelect_Fistbump_Slide::MODEL_SCALE;
    anchor->GetTransform().SetLocalScale({lifeSize, lifeSize, lifeSize});
    auto* light = platform::SceneObject::Create("modelLight", studio);
    light->GetTransform().SetLocalEulerAngles({25, 160, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    auto* cameraObject = platform::SceneObject::Create("modelCamera", studio);
    // The camera stands 4.8 in front of the anchor at a height of 1, and the half turn below makes
    // it look back at it.
    cameraObject->GetTransform().SetLocalPosition({0, 1.0f, 4.8f});
    cameraObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 32;
    camera->cullingMask = platform::Layers::Mask(layer);
    // Zero alpha leaves the page visible around the footballer.
    camera->backgroundColor = {0, 0, 0, 0};
    // The texture takes the size given by the caller in whole pixels, fractions dropped.
    auto target = platform::RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y), 16);
    camera->SetTargetTexture(target);
    picture->SetTexture(target);
    return anchor;
}

} // namespace

platform::SceneObject* TeamSelect_Fistbump_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TeamSelect_Fistbump_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<TeamSelect_Fistbump_Slide>();
    slide->modelHolder =
        &TemplateBlocks::Child(slideObject, "modelHolder", {600, 700}, {0, -300})->GetSceneObject();
    // The same 600 by 700 as the holder above; change both together, or the footballer is
    // stretched.
    slide->modelAnchor = BuildStudio(slide->modelHolder, {600, 700});
    auto* loading = &TemplateBlocks::Child(slideObject, "loadingObj", {900, 200}, {0, -40})->GetSceneObject();
    slide->loadingObj = loading->AddComponent<platform::FadeGroup>();
    // A child of the loading block, so the bar fades with its group.
    slide->loadingProgress = TemplateBlocks::Child(loading, "loadingProgress", {800, 40}, {0, -40})
                                 ->GetSceneObject()
                                 .AddComponent<PPProgressBar>();
    page->AddComponent<TeamSelect_Fistbump_Page>()->pageState = PageState::TEAM_SELECT_FISTBUMP;
    // Switched on only after the slide has its widgets and the page its state.
    page->SetActive(true);
    return page;
}

void TeamSelect_Fistbump_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
