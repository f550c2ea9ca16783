/*
 * Builds the camera zones and the four overlay canvases in code and wires them to the components
 * that run them. Each layer follows the same path: it is created inactive, tied to its camera,
 * filled with widgets, given its managing component with the fields set, and only then activated.
 * The cameras must therefore exist before the layers. The pointers kept in the members are shared
 * between the build steps, while the small helpers above them hold the common look and placement.
 */
#include "ui/scene/OverlayLayers.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/TextRevealer.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/CameraManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/widgets/RoundedFill.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::RectTransform;
using platform::SceneObject;

constexpr platform::Vec2 kButtonSize{400, 110};
// Also the side inset of the error panel's stripe, so changing it moves both.
constexpr int kPanelRadius = 40;

// The given alpha replaces the one the preset carries, so a call without it yields an opaque
// colour.
platform::Color Preset(ColorPresets preset, float alpha = 1) {
    auto color = UIColorPresets::GetColorF(preset);
    color.a = alpha;
    return color;
}

// The position counts from the anchors the rect has at creation; a caller that changes the anchors
// afterwards has to set the position again, as the corner buttons do.
RectTransform* Place(SceneObject* parent, const std::string& name, platform::Vec2 at, platform::Vec2 size) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

RectTransform* Stretched(SceneObject* parent, const std::string& name) {
    auto* rect = RectTransform::Create(name, parent);
    rect->Stretch();
    return rect;
}

// A screen-wide layer of its own, drawn by sort order above the pages; left inactive for its wiring.
SceneObject* Layer(SceneObject* root, const std::string& name, int sortOrder, platform::Canvas** canvas) {
    auto* object = SceneObject::Create(name, root);
    object->SetActive(false);
    object->AddComponent<RectTransform>();
    *canvas = object->AddComponent<platform::Canvas>();
    (*canvas)->SetReferenceResolution({OverlayLayers::REFERENCE_WIDTH, OverlayLayers::REFERENCE_HEIGHT});
    (*canvas)->SetMatchWidthOrHeight(0.5f);
    (*canvas)->SetSortOrder(sortOrder);
    // Still inactive here: each build step switches its layer on as its last act, once the
    // managing component has its fields.
    return object;
}

// The layer's canvas is drawn by its zone's camera: at the camera's depth, shown while it is on.
void Tie(LayerCamera* camera, platform::Canvas* canvas) {
    // A missing camera or canvas is skipped silently, so a wrong build order would show up as an
    // untied layer and not as a crash here.
    if (camera && canvas)
        camera->SetCanvas(canvas);
}

// Dims what lies below and takes the touches meant for it.
void Backdrop(SceneObject* layer, float alpha) {
    // Called before a layer's other children are created, so that it comes first among them and
    // they lie above it. The effect layer gets none.
    Stretched(layer, "Backdrop")
        ->GetSceneObject()
        .AddComponent<platform::Image>()
        ->SetColor({0, 0, 0, alpha});
}

platform::Image* Panel(RectTransform* rect, ColorPresets preset) {
    auto* image = rect->GetSceneObject().AddComponent<platform::Image>();
    image->SetColor(Preset(preset));
    RoundedFill::Attach(image, kPanelRadius);
    return image;
}

// The font size is an upper limit: a label asked for at 46 may shrink to 20 to fit its box, so
// sizes below 20 would turn the range upside down. Labels let touches through to what lies beneath
// them.
platform::Text* Label(SceneObject* parent, const std::string& name, platform::Vec2 at, platform::Vec2 size,
                      float fontSize, platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = Place(parent, name, at, size)->GetSceneObject().AddComponent<platform::Text>();
    text->SetColor(Preset(ColorPresets::WHITE));
    text->SetFontSize(fontSize);
    text->SetAutoSize(true);
    text->SetFontSizeMin(20);
    text->SetFontSizeMax(fontSize);
    text->SetWordWrapping(true);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// An engine button with the click behaviour beside it, on an image that shows where it can be touched.
ButtonClickBehaviour* Clickable(SceneObject* parent, const std::string& name, platform::Vec2 at,
                                platform::Vec2 size, platform::Color color) {
    // The image has to be there even when it is fully transparent, because it gives the button its
    // touch area; the main menu button of the loading layer relies on this.
    auto* rect = Place(parent, name, at, size);
    auto& object = rect->GetSceneObject();
    object.AddComponent<platform::Image>()->SetColor(color);
    auto* button = object.AddComponent<platform::Button>();
    auto* behaviour = object.AddComponent<ButtonClickBehaviour>();
    behaviour->buttonComponent = button;
    return behaviour;
}

PPMainButton* Placer(SceneObject* parent, const std::string& name, platform::Vec2 at) {
    return Place(parent, name, at, kButtonSize)->GetSceneObject().AddComponent<PPMainButton>();
}

LayerCamera* Camera(SceneObject* parent, const std::string& name) {
    return SceneObject::Create(name, parent)->AddComponent<LayerCamera>();
}

} // namespace

// Cameras come first because the other steps read the camera members, both to tie their canvases
// and to fill their components. The callback is used only by the loading layer and is moved there,
// so it is empty here afterwards.
void OverlayLayers::BuildAll(std::function<bool()> isTopBarVisible) {
    BuildCameras();
    BuildModalLayer();
    BuildFeedback();
    BuildEffects();
    BuildLoading(std::move(isTopBarVisible));
}

void OverlayLayers::BuildCameras() {
    auto* holder = SceneObject::Create("Cameras", root);
    mainCamera = Camera(holder, "MainCamera");
    modalCamera = Camera(holder, "ModalCamera");
    feedbackCamera = Camera(holder, "FeedbackCamera");
    effectCamera = Camera(holder, "EffectCamera");
    loadingCamera = Camera(holder, "LoadingCamera");
    blackBarsCamera = Camera(holder, "BlackBarsCamera");
    auto* object = SceneObject::Create("CameraManager", root);
    // The manager's object stays inactive until all six cameras are assigned, so nothing that runs
    // on activation meets a half-filled manager.
    object->SetActive(false);
    cameras = object->AddComponent<CameraManager>();
    cameras->mainCamera = mainCamera;
    cameras->modalCamera = modalCamera;
    cameras->feedbackCamera = feedbackCamera;
    cameras->effectCamera = effectCamera;
    cameras->loadingCamera = loadingCamera;
    cameras->blackBarsCamera = blackBarsCamera;
    object->SetActive(true);
}

void OverlayLayers::BuildModalLayer() {
    // Layer fills modalCanvas through its last argument, so Tie has to come after it.
    auto* object = Layer(root, "ModalLayer", CameraManager::ZONE_MODAL_DEPTH, &modalCanvas);
    Tie(modalCamera, modalCanvas);
    modalGroup = object->AddComponent<platform::FadeGroup>();
    Backdrop(object, 0.6f);
    // Three soft rings behind the modal; the manager turns and scales them while a modal shows.
    platform::SceneObject* rings[3] = {};
    platform::Image* ringImages[3] = {};
    const char* names[] = {"GlowA", "GlowB", "GlowC"};
    const float sizes[] = {1000, 860, 720};
    // All three share the centre and shrink by 140 from one to the next, so each rim lies 70
    // inside the previous one: radii 500, 430 and 360.
    for (int i = 0; i < 3; ++i) {
        auto* rect = Place(object, names[i], {0, 0}, {sizes[i], sizes[i]});
        rings[i] = &rect->GetSceneObject();
        ringImages[i] = rings[i]->AddComponent<platform::Image>();
        ringImages[i]->SetSprite(ShapeSprites::Circle(static_cast<int>(sizes[i]), false));
        ringImages[i]->SetColor(Preset(ColorPresets::LIGHT_BLUE, 0.18f));
        ringImages[i]->SetRaycastTarget(false);
    }
    modalHolder = &Stretched(object, "ModalHolder")->GetSceneObject();
    closeButton = Clickable(object, "CloseButton", {0, 0}, {112, 112}, Preset(ColorPresets::DARK_GREY));
    auto* closeRect = closeButton->GetSceneObject().GetComponent<RectTransform>();
    // Re-anchored from its first place to the top right corner, so it keeps its distance from that
    // corner on every screen shape: 90 in from the right and 210 down from the top.
    closeRect->SetAnchors({1, 1}, {1, 1});
    closeRect->SetAnchoredPosition({-90, -210});
    auto* closeImage = closeButton->GetSceneObject().GetComponent<platform::Image>();
    // Half of the button's 112, which rounds the square into a circle.
    RoundedFill::Attach(closeImage, 56);
    IconTable::Show(Place(&closeButton->GetSceneObject(), "CloseIcon", {0, 0}, {72, 72})
                        ->GetSceneObject()
                        .AddComponent<platform::Image>(),
                    "close");

    modals = object->AddComponent<ModalManager>();
    modals->modalHolder = modalHolder;
    modals->closeButton = closeButton;
    modals->modalCanvas = modalCanvas;
    modals->modalCamera = modalCamera;
    modals->modalCanvasGroup = modalGroup;
    // Image and rect of a ring share an index and must stay paired; A is the largest ring, C the
    // smallest.
    modals->glowRectA = rings[0];
    modals->glowImageA = ringImages[0];
    modals->glowRectB = rings[1];
    modals->glowImageB = ringImages[1];
    modals->glowRectC = rings[2];
    modals->glowImageC = ringImages[2];
    object->SetActive(true);
}

void OverlayLayers::BuildFeedback() {
    auto* object = Layer(root, "FeedbackCanvas", CameraManager::ZONE_FEEDBACK_DEPTH, &feedbackCanvas);
    Tie(feedbackCamera, feedbackCanvas);
    feedbackGroup = object->AddComponent<platform::FadeGroup>();
    Backdrop(object, 0.65f);

    // The staff member stands above the message box; both slide in when a message shows.
    auto* staff = &Stretched(object, "StaffModal")->GetSceneObject();
    // With centred anchors and pivots the portrait spans 211 down to -349 and the text box starts
    // at -330, so the two overlap by 19 and leave no gap between figure and box.
    auto* portrait = Place(staff, "StaffImage", {-230, -69}, {460, 560});
    auto* staffImage = portrait->GetSceneObject().AddComponent<platform::Image>();
    staffImage->SetPreserveAspect(true);
    staffImage->SetRaycastTarget(false);
    auto* holder = Place(staff, "StaffTextHolder", {0, -610}, {980, 560});
    Panel(holder, ColorPresets::DARK_GREY);
    // Inside the box the text ends at -140, which is -750 in the staff panel; the confirm button's
    // top edge is at -755, so a taller text or button would make them touch.
    auto* staffText = Label(&holder->GetSceneObject(), "LabelStaffText", {0, 50}, {880, 380}, 46,
                            platform::TextAlignment::TopLeft);
    auto* staffTitle =
        Label(staff, "LabelStaffTitle", {240, -290}, {520, 80}, 44, platform::TextAlignment::Left);
    staffTitle->SetColor(Preset(ColorPresets::LIGHT_BLUE));
    staffTitle->SetBold(true);
    // A child of the staff panel, not of the text box, so its position of -810 counts from the
    // panel's centre. It still lies within the box, whose lower edge is at -890.
    auto* staffButton = WidgetTemplates::BuildCustomButton(staff, "ButtonStaffConfirm", kButtonSize);
    staffButton->GetSceneObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -810});

    auto* errors = &Stretched(object, "ErrorModal")->GetSceneObject();
    auto* errorPanel = Place(errors, "ErrorPanel", {0, 0}, {920, 640});
    Panel(errorPanel, ColorPresets::DARK_GREY);
    auto* stripe = Place(&errorPanel->GetSceneObject(), "ErrorStripe", {0, 0}, {0, 16});
    // Anchored along the panel's whole top edge, so the offsets now decide its size: 16 high and
    // inset by the corner radius on both sides, 920 - 2 * 40 = 840 wide. Without the inset its
    // square ends would stick out past the rounded corners.
    stripe->SetAnchors({0, 1}, {1, 1});
    stripe->SetPivot({0.5f, 1});
    stripe->SetOffsetMin({kPanelRadius, -16});
    stripe->SetOffsetMax({-kPanelRadius, 0});
    auto* stripeImage = stripe->GetSceneObject().AddComponent<platform::Image>();
    stripeImage->SetColor(Preset(ColorPresets::WARNING_ORANGE));
    stripeImage->SetRaycastTarget(false);
    auto* errorText = Label(errors, "LabelErrorText", {0, 70}, {820, 380}, 46);
    // Centred at -210 it spans -155 to -265, below the text that ends at -120 and above the
    // panel's lower edge at -320.
    auto* errorButton = WidgetTemplates::BuildCustomButton(errors, "ButtonErrorConfirm", kButtonSize);
    errorButton->GetSceneObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -210});

    feedback = object->AddComponent<FeedbackModal>();
    feedback->feedbackCanvas = feedbackCanvas;
    feedback->feedbackCamera = feedbackCamera;
    feedback->canvasGroup = feedbackGroup;
    // The staff and error panels share one canvas, backdrop and fade group; the component gets
    // each panel's root separately so that it can show one without the other.
    feedback->staffModalObject = staff;
    feedback->buttonStaffConfirm = staffButton;
    feedback->staffTextHolder = &holder->GetSceneObject();
    feedback->labelStaffText = staffText;
    feedback->labelStaffTitle = staffTitle;
    feedback->staffImage = staffImage;
    // The revealer sits on the overlay itself, which stays active when its panels close.
    feedback->staffTextRevealer = object->AddComponent<TextRevealer>();
    feedback->errorModalObject = errors;
    feedback->buttonErrorConfirm = errorButton;
    feedback->labelErrorText = errorText;
    object->SetActive(true);
}

void OverlayLayers::BuildEffects() {
    auto* object = Layer(root, "EffectCanvas", CameraManager::ZONE_EFFECTS_DEPTH, &effectCanvas);
    Tie(effectCamera, effectCanvas);
    // A stretched, empty parent for the effects, which keeps them apart from the canvas object
    // that carries the manager.
    auto* holder = &Stretched(object, "EffectHolder")->GetSceneObject();
    effects = object->AddComponent<EffectManager>();
    effects->canvas = effectCanvas;
    effects->effectCamera = effectCamera;
    effects->effectHolder = holder;
    object->SetActive(true);
}

void OverlayLayers::BuildLoading(std::function<bool()> isTopBarVisible) {
    auto* object = Layer(root, "LoadingCanvas", CameraManager::ZONE_LOADING_DEPTH, &loadingCanvas);
    Tie(loadingCamera, loadingCanvas);
    // Kept only in the spinner, unlike the modal and feedback groups, which are also members here.
    auto* group = object->AddComponent<platform::FadeGroup>();
    Backdrop(object, 0.75f);
    // A ring with a dot on its rim, so the turning shows.
    auto* ball = Place(object, "SpinningBall", {0, 120}, {180, 180});
    auto* ring = ball->GetSceneObject().AddComponent<platform::Image>();
    ring->SetSprite(ShapeSprites::Circle(180, false));
    ring->SetColor(Preset(ColorPresets::LIGHT_BLUE));
    ring->SetRaycastTarget(false);
    // A child of the ring, so it is carried round when the ring turns. Its centre is 78 above the
    // ring's, and with its radius of 20 it reaches 98, just past the rim at 90.
    auto* dot = Place(&ball->GetSceneObject(), "Dot", {0, 78}, {40, 40});
    auto* dotImage = dot->GetSceneObject().AddComponent<platform::Image>();
    dotImage->SetSprite(ShapeSprites::RoundedRect(40, 40, 20));
    dotImage->SetColor(Preset(ColorPresets::ORANGE));
    dotImage->SetRaycastTarget(false);
    auto* label = Label(object, "LabelLoading", {0, -100}, {900, 160}, 48);
    // Over the top bar's menu button, which the overlay covers: invisible, it only takes the touch.
    auto* menu = Clickable(object, "ButtonMainMenu", {0, 0}, {112, 112}, {1, 1, 1, 0});
    auto* menuRect = menu->GetSceneObject().GetComponent<RectTransform>();
    // Anchored to the top right corner, so that it keeps a fixed distance from it; the offset has
    // to follow the top bar's button if that one moves.
    menuRect->SetAnchors({1, 1}, {1, 1});
    menuRect->SetAnchoredPosition({-60, -64});

    spinner = object->AddComponent<LoadingSpinner>();
    spinner->canvas = loadingCanvas;
    spinner->loadingCamera = loadingCamera;
    spinner->canvasGroup = group;
    spinner->spinningBall = &ball->GetSceneObject();
    spinner->labelLoading = label;
    spinner->buttonMainMenu = menu;
    // The pair sits symmetrically around the centre: 440 between the centres less the button width
    // of 400 leaves a gap of 40.
    spinner->retryButton = Placer(object, "RetryButton", {-220, -330});
    spinner->abortButton = Placer(object, "AbortButton", {220, -330});
    // Handed over before activation, like the other fields, so the spinner can already ask when it
    // starts.
    spinner->isTopBarVisible = std::move(isTopBarVisible);
    object->SetActive(true);
}

} // namespace Quorvela
