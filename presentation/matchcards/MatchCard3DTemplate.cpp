/*
 * Builds the object tree of the 3D match card and registers that build under its resource path.
 * Build hangs the controller on an inactive root and fills the controller's layout pointers as it
 * goes: first the world canvas, with the front and the back sides stacked in one holder, then the
 * screen overlay with the tap area and the arrows. One LayerCamera serves the card scene, the
 * depth assigner and the overlay canvas, so it has to exist before the overlay is built. The root
 * is returned still inactive.
 */
#include "presentation/matchcards/MatchCard3DTemplate.h"

#include "presentation/matchcards/MatchCard3DBack.h"
#include "presentation/matchcards/MatchCard3DController.h"
#include "presentation/matchcards/MatchCard3DFront.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/CameraDepthAssigner.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using P = TemplateBlocks;

// A face is 264 by 360 canvas units: 132 by 180 at a FACE_SCALE of 2.
constexpr float kWidth = 132 * MatchCard3DTemplate::FACE_SCALE;
constexpr float kHeight = 180 * MatchCard3DTemplate::FACE_SCALE;
constexpr platform::Color kBack{0.11f, 0.13f, 0.20f, 1};
constexpr platform::Color kBackdrop{0.02f, 0.03f, 0.06f, 0.82f};

// Makes one back side of the front's size and wires its parts into the component. The progress
// holder (110 high) and the activate holder (90 high) stand only 50 units apart, so they overlap;
// each has its own FadeGroup, so one can be shown without the other.
MatchCard3DBack* BuildBack(SceneObject* holder, const std::string& name) {
    auto* object = &P::Child(holder, name, {kWidth, kHeight})->GetSceneObject();
    P::Picture(object, "Face", {kWidth, kHeight},
               ShapeSprites::RoundedRect(static_cast<int>(kWidth), static_cast<int>(kHeight), 28), kBack);
    auto* back = object->AddComponent<MatchCard3DBack>();
    back->config = &MatchCardConfig::Instance();
    back->labelName = P::Caption(object, "labelName", {kWidth - 30, 40}, 28, {0, 140});
    back->labelDescription = P::Caption(object, "labelDescription", {kWidth - 40, 140}, 20, {0, 50});
    auto* progress = &P::Child(object, "progressBarHolder", {kWidth - 40, 110}, {0, -80})->GetSceneObject();
    back->progressBarHolder = progress->AddComponent<platform::FadeGroup>();
    back->labelLevelUpIn = P::Caption(progress, "labelLevelUpIn", {kWidth - 40, 30}, 20, {0, 35});
    auto* bar = P::Child(progress, "progressBar", {kWidth - 60, 30}, {0, 0});
    back->progressBar = bar->GetSceneObject().AddComponent<PPProgressBar>();
    back->labelProgressBar = P::Caption(progress, "labelProgressBar", {kWidth - 40, 30}, 20, {0, -35});
    auto* activate =
        &P::Child(object, "activateButtonHolder", {kWidth - 30, 90}, {0, -130})->GetSceneObject();
    back->activateButtonHolder = activate->AddComponent<platform::FadeGroup>();
    back->activateButton = P::Child(activate, "activateButton", {kWidth - 40, 80})
                               ->GetSceneObject()
                               .AddComponent<PPMainButton>();
    return back;
}

// The screen canvas over the card: the tap and swipe area and the two arrows.
void BuildOverlay(MatchCard3DController& card, SceneObject* root, LayerCamera* camera) {
    // Parented to the root, not to the card scene, so the scene's offset and the world canvas's
    // small scale do not reach it.
    auto* rect = platform::RectTransform::Create("CardOverlay", root);
    auto* object = &rect->GetSceneObject();
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    camera->SetCanvas(canvas);
    auto* collider = P::Child(object, "imageCloseCollider");
    collider->Stretch();
    card.imageCloseCollider = collider->GetSceneObject().AddComponent<platform::Image>();
    // Fully transparent: the image is there to take input, not to be seen.
    card.imageCloseCollider->SetColor({0, 0, 0, 0});
    card.customSwipe = collider->GetSceneObject().AddComponent<CustomSwipe>();
    // Below the camera's picture, so a tap on the card's Activate button reaches it through the picture.
    collider->SetAsFirstSibling();
    // Makes one arrow in three levels: a holder that keeps the place x, a slide rect inside it
    // that starts at zero and can move without knowing x, and the button. The slide rect goes out
    // through the reference parameter, the button's input through the return value.
    auto arrow = [&](const char* name, float x, float turn, platform::RectTransform*& slide) {
        auto* holder = P::Child(object, std::string(name) + "Holder", {120, 120}, {x, 0});
        slide = P::Child(&holder->GetSceneObject(), std::string(name) + "Rect", {120, 120});
        auto* button = &P::Picture(&slide->GetSceneObject(), name, {100, 100},
                                   ShapeSprites::Circle(100, true), {1, 1, 1, 0.9f})
                            ->GetSceneObject();
        // Only the button is turned, so the slide rect keeps its axes and a positive x offset
        // means right for both arrows.
        button->GetTransform().SetLocalEulerAngles({0, 0, turn});
        P::Picture(button, "Chevron", {36, 54}, ShapeSprites::Box(36, true), kBack);
        // Switching off the slide rect hides the button and its chevron together.
        slide->GetSceneObject().SetActive(false);
        return P::Input(button);
    };
    card.navigationArrowNext = arrow("navigationArrowNext", 400, 0, card.navigationArrowNextRect);
    card.navigationArrowPrevious =
        arrow("navigationArrowPrevious", -400, 180, card.navigationArrowPreviousRect);
}

} // namespace

// Pass at least one back side: the loop below adds just as many as asked for, and the controller
// needs one.
SceneObject* MatchCard3DTemplate::Build(SceneObject* parent, int backSides) {
    auto* root = SceneObject::Create("MatchCard3D", parent);
    // Inactive before the controller is added, so the card is not enabled while its layout
    // pointers are still null.
    root->SetActive(false);
    auto* card = root->AddComponent<MatchCard3DController>();
    const int cardLayer = platform::Layers::NameToLayer(CARD_LAYER);

    // The card in the 3D scene, away from every other card's scene.
    auto* scene = SceneObject::Create("CardScene", root);
    scene->GetTransform().SetLocalPosition({600, -500, 0});
    auto* cameraObject = SceneObject::Create("CardCamera", scene);
    cameraObject->GetTransform().SetLocalPosition({0, 0, -15});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 40;
    // Has to be the same layer as the one given to CardWorld below, or this camera would not draw
    // the card.
    camera->cullingMask = platform::Layers::Mask(cardLayer);
    camera->backgroundColor = kBackdrop;
    auto* layerCamera = cameraObject->AddComponent<LayerCamera>();
    auto* depth = cameraObject->AddComponent<CameraDepthAssigner>();
    depth->cam = layerCamera;
    // Above the modal layer: the live match opens a card from its chooser modal, whose backdrop would
    // otherwise cover the Activate button (and the modal switches off the cameras below it).
    depth->cameraDepthZone = CameraDepthZone::ABOVE_MODAL;
    depth->cameraDepthZonePlacement = CameraDepthZonePlacement::TOP;
    auto* world = platform::RectTransform::Create("CardWorld", scene);
    // One canvas unit becomes 0.01 world units, so the 264 by 360 face measures 2.64 by 3.6, seen
    // from 15 units away.
    world->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    world->GetSceneObject().AddComponent<platform::WorldCanvas>();
    world->GetSceneObject().SetLayer(cardLayer);
    // Anchor and holder are nested rects of equal size, so a movement of the one and a movement of
    // the other add up instead of overwriting each other.
    auto* anchor = platform::RectTransform::Create("cardHolderAnchor", &world->GetSceneObject());
    anchor->SetSizeDelta({kWidth, kHeight});
    card->cardHolderAnchor = &anchor->GetSceneObject();
    auto* holder = platform::RectTransform::Create("cardHolder", card->cardHolderAnchor);
    holder->SetSizeDelta({kWidth, kHeight});
    card->cardHolder = &holder->GetSceneObject();

    auto* frontObject = &P::Child(card->cardHolder, "frontCover", {kWidth, kHeight})->GetSceneObject();
    card->frontCover = frontObject->AddComponent<MatchCard3DFront>();
    MatchCardFrontBase::BuildParts(*card->frontCover, frontObject, FACE_SCALE);
    for (int i = 0; i < backSides; ++i) {
        // Build order is turning order: backSides[0] is named backSide1 and is side 1 in the
        // controller's currentCardSideIndex.
        auto* back = BuildBack(card->cardHolder, "backSide" + std::to_string(i + 1));
        back->matchCardController = card;
        card->backSides.push_back(back);
    }
    BuildOverlay(*card, root, layerCamera);
    return root;
}

void MatchCard3DTemplate::Register() {
    // The call leaves backSides at its default, so a card loaded by path has one back side.
    platform::Resources::Register(PATH, [](SceneObject* parent) { return Build(parent); });
}

} // namespace Quorvela
