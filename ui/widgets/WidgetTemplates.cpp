/*
 * Builds widgets in code, as trees of rectangles, images and captions under a parent, and
 * registers four of the builders by path so that they can be loaded as templates. A builder keeps
 * its root inactive while it adds the component, points it at its parts and sets the first
 * colours, and switches the root on afterwards. Touch input sits on the root, while the pictures
 * and captions below it take no raycasts. Pictures that depend on the size are left to
 * RoundedFill. The main buttons show their confirm state with a custom button that has no input of
 * its own.
 */
#include "ui/widgets/WidgetTemplates.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/scroll/TouchableComponent.h"
#include "ui/widgets/PoolablePrefabConfig.h"
#include "ui/widgets/RoundedFill.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::RectTransform;
using platform::SceneObject;

constexpr float kCaptionSize = 44;

RectTransform* Child(SceneObject* parent, const std::string& name) {
    return RectTransform::Create(name, parent);
}

platform::Image* Fill(RectTransform* rect, platform::SpritePtr sprite) {
    auto* image = rect->GetSceneObject().AddComponent<platform::Image>();
    image->SetSprite(std::move(sprite));
    // The picture must not catch the touches meant for the root's touch area.
    image->SetRaycastTarget(false);
    return image;
}

platform::Text* Caption(SceneObject* parent, const std::string& name, float size,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* rect = Child(parent, name);
    auto* text = rect->GetSceneObject().AddComponent<platform::Text>();
    text->SetFontSize(size);
    text->SetAutoSize(true);
    // As small as the interface's other labels go, so a long caption on a small button still fits.
    text->SetFontSizeMin(12);
    // With auto size on, the given size is the upper bound: a caption of 44 may shrink down to 12
    // but does not grow past 44.
    text->SetFontSizeMax(size);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// The input of a widget root: the touch area, the engine button and the click behaviour.
ButtonClickBehaviour* Input(SceneObject* root) {
    root->AddComponent<TouchableComponent>();
    auto* button = root->AddComponent<platform::Button>();
    auto* behaviour = root->AddComponent<ButtonClickBehaviour>();
    // Linked while the root is still inactive, so the behaviour has its button when it wakes.
    behaviour->buttonComponent = button;
    return behaviour;
}

// The root of a template, inactive while it is wired so the behaviours wake with their parts set.
RectTransform* Root(SceneObject* parent, const std::string& name, platform::Vec2 size) {
    auto* rect = Child(parent, name);
    // The caller has to switch the root on again once its parts are set; nothing here does it.
    rect->GetSceneObject().SetActive(false);
    rect->SetSizeDelta(size);
    return rect;
}

// The root of an in-scene button, inactive while it is wired; wasActive tells how to leave it.
RectTransform* InSceneRoot(SceneObject* parent, const std::string& name, platform::Vec2 size,
                           bool* wasActive) {
    auto* rect = Child(parent, name);
    rect->SetSizeDelta(size);
    *wasActive = rect->GetSceneObject().ActiveSelf();
    // The state has to be read before this, as it would read false afterwards.
    rect->GetSceneObject().SetActive(false);
    return rect;
}

} // namespace

CustomButton* WidgetTemplates::BuildCustomButton(SceneObject* parent, const std::string& name,
                                                 platform::Vec2 size, bool withInput) {
    // The root is made inactive, wired and then put back into the state it was created in. Without
    // input the button is only a picture with a caption, for use inside a widget whose own root
    // takes the touches.
    bool wasActive = true;
    auto* rect = InSceneRoot(parent, name, size, &wasActive);
    auto* object = &rect->GetSceneObject();
    auto* graphics = Child(object, "ButtonGraphics");
    graphics->Stretch();
    // Starts without a picture; the fitter attached next draws one at the present size and again
    // after each resize.
    auto* fill = Fill(graphics, nullptr);
    RoundedFill::Attach(fill, 30);
    auto* label = Caption(&graphics->GetSceneObject(), "ButtonLabel", kCaptionSize);
    label->GetRectTransform()->Stretch(BUTTON_LABEL_INSET, 8, BUTTON_LABEL_INSET, 8);
    auto* button = object->AddComponent<CustomButton>();
    button->mainRectTransform = rect;
    button->buttonGraphics = fill;
    button->buttonLabel = label;
    if (withInput)
        button->clickBehaviour = Input(object);
    // Comes after the fill and the label are set, so that the colouring finds both parts.
    button->UpdateButtonColor(button->colorPreset);
    object->SetActive(wasActive);
    return button;
}

CustomButtonDivided* WidgetTemplates::BuildCustomButtonDivided(SceneObject* parent, const std::string& name,
                                                               platform::Vec2 size, float leftShare) {
    bool wasActive = true;
    auto* rect = InSceneRoot(parent, name, size, &wasActive);
    auto* object = &rect->GetSceneObject();
    auto* graphics = Child(object, "ButtonGraphics");
    graphics->Stretch();
    auto* button = object->AddComponent<CustomButtonDivided>();
    button->mainRectTransform = rect;
    button->buttonGraphicsObject = &graphics->GetSceneObject();
    // Keeps a tenth of the width for the smaller half: a share of 0 becomes 0.1 and a share of 1
    // becomes 0.9.
    leftShare = std::clamp(leftShare, 0.1f, 0.9f);
    // The halves overlap a little so the right one covers the left one's rounded inner edge.
    auto half = [&](const std::string& part, float from, float to, platform::Image** fill,
                    platform::Text** label) {
        auto* area = Child(&graphics->GetSceneObject(), "Button" + part + "Graphics");
        // Anchors given as shares of the width, with zero offsets, let both halves follow the
        // button when it is resized. With a share of 0.6 on a 600 wide button the split lies at
        // 360.
        area->SetAnchors({from, 0}, {to, 1});
        area->SetOffsetMin({0, 0});
        area->SetOffsetMax({0, 0});
        *fill = Fill(area, nullptr);
        *label = Caption(&area->GetSceneObject(), "ButtonLabel" + part, kCaptionSize);
        (*label)->GetRectTransform()->Stretch(20, 8, 20, 8);
        return area;
    };
    auto* left = half("Left", 0, leftShare, &button->buttonLeftGraphics, &button->buttonLabelLeft);
    // Moves the left half's right edge 20 pixels past the split, from 360 to 380 in the same
    // example.
    left->SetOffsetMax({20, 0});
    // The right inset grows by the 20 pixels of overlap, so the caption keeps equal margins within
    // the part that stays visible: 20 to 340 of 360.
    button->buttonLabelLeft->GetRectTransform()->Stretch(20, 8, 40, 8);
    // Made after the left half so that it is drawn over it.
    half("Right", leftShare, 1, &button->buttonRightGraphics, &button->buttonLabelRight);
    // Attached only now because Attach draws at once: earlier, the left half would first be drawn
    // at its width without the overlap and then again.
    RoundedFill::Attach(button->buttonLeftGraphics, 30);
    RoundedFill::Attach(button->buttonRightGraphics, 30);
    button->clickBehaviour = Input(object);
    button->UpdateButtonColorLeft(button->colorPresetLeft);
    button->UpdateButtonColorRight(button->colorPresetRight);
    object->SetActive(wasActive);
    return button;
}

SceneObject* WidgetTemplates::BuildMainButton(SceneObject* parent) {
    // The default and the confirm look are two holders under one graphics holder, and a single
    // input on the root serves both, so switching the look leaves the touch area as it is.
    auto* rect = Root(parent, MAIN_BUTTON, {600, 130});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<MainButton_Poolable>();
    widget->mainRectTransform = rect;
    widget->clickBehaviour = Input(object);
    // Input has put this component on the root, so it must run before this line.
    widget->touchableComponent = object->GetComponent<TouchableComponent>();
    auto* holder = Child(object, "GraphicsHolder");
    holder->Stretch();
    widget->graphicsHolder = &holder->GetSceneObject();
    auto* normal = Child(widget->graphicsHolder, "HolderDefault");
    normal->Stretch();
    // No picture is set here: the fitter calls the callback below at once, and that sets the
    // standard one. The radius of 0 is not used, because Fit returns after calling the callback.
    widget->holderDefault = Fill(normal, nullptr);
    // Both backgrounds are drawn at the button's size; the one showing is swapped for its new drawing.
    RoundedFill::Attach(
        widget->holderDefault, 0,
        platform::OwnedCallback<int, int>(widget->WeakThis(), [widget](int width, int height) {
            if (!widget->holderDefault)
                return;
            // Read before the two sprites are replaced, since the picture on show may match
            // neither of them afterwards.
            auto showing = widget->holderDefault->GetSprite();
            bool form = showing && showing == widget->spriteForm;
            // A missing picture counts as standard, which covers the first fit. A picture that is
            // neither of the two is left in place.
            bool standard = !showing || showing == widget->spriteStandard;
            // The standard corners grow with the height, 130 / 3 = 43 pixels here, while the form
            // corners stay at 10.
            widget->spriteStandard = ShapeSprites::RoundedRect(width, height, height / 3);
            widget->spriteForm = ShapeSprites::RoundedRect(width, height, 10);
            if (form)
                widget->holderDefault->SetSprite(widget->spriteForm);
            else if (standard)
                widget->holderDefault->SetSprite(widget->spriteStandard);
        }));
    // Placed under the default holder, so it is hidden together with it when the confirm look
    // shows.
    widget->buttonLabel = Caption(&normal->GetSceneObject(), "ButtonLabel", kCaptionSize);
    widget->buttonLabel->GetRectTransform()->SetSizeDelta({480, 100});
    auto* confirm = Child(widget->graphicsHolder, "HolderConfirm");
    confirm->Stretch();
    widget->holderConfirm = &confirm->GetSceneObject();
    widget->buttonConfirm = BuildCustomButton(widget->holderConfirm, "ButtonConfirm", {600, 130}, false);
    // Gives up the fixed 600 by 130 so that the confirm button follows the size of the main
    // button.
    widget->buttonConfirm->mainRectTransform->Stretch();
    // The label was stretched by BuildCustomButton. With both anchors at one point, the size set
    // next is its actual size rather than an addition to the parent's.
    widget->buttonConfirm->buttonLabel->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    widget->buttonConfirm->buttonLabel->GetRectTransform()->SetSizeDelta({480, 100});
    widget->holderConfirm->SetActive(false);
    // Needs the background and the label, and runs while the root is still inactive.
    widget->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    object->SetActive(true);
    return object;
}

SceneObject* WidgetTemplates::BuildMainButtonDivided(SceneObject* parent) {
    // Unlike BuildCustomButtonDivided, the halves here have a fixed width of 300 and hang on the
    // outer edges, so they meet in the middle at a root width of 600.
    auto* rect = Root(parent, MAIN_BUTTON_DIVIDED, {600, 130});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<MainButtonDivided_Poolable>();
    widget->mainRectTransform = rect;
    widget->clickBehaviour = Input(object);
    auto* holder = Child(object, "GraphicsHolder");
    holder->Stretch();
    widget->graphicsHolder = &holder->GetSceneObject();
    auto* normal = Child(widget->graphicsHolder, "HolderDefault");
    normal->Stretch();
    widget->holderDefault = &normal->GetSceneObject();
    auto half = [&](const std::string& name, float anchorX) {
        auto* part = Child(widget->holderDefault, name);
        part->SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
        // With anchor and pivot at the same x, the left half starts at the left edge and the right
        // half ends at the right edge: 0 to 300 and 300 to 600.
        part->SetPivot({anchorX, 0.5f});
        part->SetSizeDelta({300, 130});
        return part;
    };
    auto* left = half("ButtonGraphicsLeft", 0);
    widget->buttonGraphicsLeft = Fill(left, nullptr);
    RoundedFill::Attach(widget->buttonGraphicsLeft, 36);
    widget->buttonLabelLeft = Caption(&left->GetSceneObject(), "ButtonLabelLeft", kCaptionSize);
    auto* right = half("ButtonGraphicsRight", 1);
    widget->buttonGraphicsRight = Fill(right, nullptr);
    RoundedFill::Attach(widget->buttonGraphicsRight, 36);
    widget->buttonLabelRight = Caption(&right->GetSceneObject(), "ButtonLabelRight", kCaptionSize);
    // The old price sits above the new one, struck out by a thin bar.
    widget->buttonLabelPreviousPrice = Caption(&right->GetSceneObject(), "ButtonLabelPreviousPrice", 26);
    auto* previous = widget->buttonLabelPreviousPrice->GetRectTransform();
    // Stretched over the right half's width, so a width delta of 0 means exactly that width. The
    // pivot at the top makes the -6 a gap of 6 pixels below the upper edge.
    previous->SetAnchors({0, 1}, {1, 1});
    previous->SetPivot({0.5f, 1});
    previous->SetSizeDelta({0, 40});
    previous->SetAnchoredPosition({0, -6});
    // Undoes the shrinking that Caption turns on, so the old price stays at 26.
    widget->buttonLabelPreviousPrice->SetAutoSize(false);
    auto* strike = Child(&previous->GetSceneObject(), "SaleStrikeOut");
    strike->SetSizeDelta({100, 4});
    Fill(strike, nullptr)->SetColor(UIColorPresets::GetColorF(ColorPresets::RED));
    widget->graphicsSaleStrikeOut = &strike->GetSceneObject();
    widget->rectSaleStrikeOut = strike;
    // The bar is a child of the old price and both start hidden, so both have to be switched on
    // before the bar can be seen.
    widget->graphicsSaleStrikeOut->SetActive(false);
    previous->GetSceneObject().SetActive(false);
    auto* confirm = Child(widget->graphicsHolder, "HolderConfirm");
    confirm->Stretch();
    widget->holderConfirm = &confirm->GetSceneObject();
    // Built without input because the root already takes the touches for either look.
    widget->buttonConfirm = BuildCustomButton(widget->holderConfirm, "ButtonConfirm", {600, 130}, false);
    widget->buttonConfirm->mainRectTransform->Stretch();
    widget->holderConfirm->SetActive(false);
    object->SetActive(true);
    return object;
}

namespace {

// A whole-width form row: a white rounded fill, a state picture and a caption starting at captionX.
template <class W>
W* FormRow(SceneObject* parent, const char* name, const char* pictureName, platform::Vec2 pictureAnchor,
           platform::Vec2 pictureSize, float pictureX, float captionX, RectTransform** picture) {
    // W must offer mainRectTransform, clickBehaviour, buttonGraphics and buttonLabel. The row is
    // returned inactive, and picture receives a bare rectangle without an image, so the caller has
    // to fill it and then switch the row on.
    auto* rect = Root(parent, name, {900, 110});
    auto* object = &rect->GetSceneObject();
    auto* widget = object->AddComponent<W>();
    widget->mainRectTransform = rect;
    widget->clickBehaviour = Input(object);
    auto* graphics = Child(object, "ButtonGraphics");
    graphics->Stretch();
    widget->buttonGraphics = Fill(graphics, nullptr);
    RoundedFill::Attach(widget->buttonGraphics, 14);
    *picture = Child(&graphics->GetSceneObject(), pictureName);
    (*picture)->SetAnchors(pictureAnchor, pictureAnchor);
    (*picture)->SetSizeDelta(pictureSize);
    (*picture)->SetAnchoredPosition({pictureX, 0});
    widget->buttonLabel =
        Caption(&graphics->GetSceneObject(), "ButtonLabel", 40, platform::TextAlignment::Left);
    auto* label = widget->buttonLabel->GetRectTransform();
    // Anchor and pivot lie on the left edge, so captionX is the distance from the row's edge to
    // the start of the label.
    label->SetAnchors({0, 0.5f}, {0, 0.5f});
    label->SetPivot({0, 0.5f});
    label->SetSizeDelta({700, 90});
    label->SetAnchoredPosition({captionX, 0});
    return widget;
}

} // namespace

SceneObject* WidgetTemplates::BuildFormButtonCheckBox(SceneObject* parent) {
    RectTransform* box = nullptr;
    // The box is anchored to the right edge, 70 pixels inwards: at x = 830 in the 900 wide row.
    // The caption starts at TEXT_PADDING from the left.
    auto* widget =
        FormRow<FormButtonCheckBox_Poolable>(parent, FORM_BUTTON_CHECK_BOX, "CheckBox", {1, 0.5f}, {60, 60},
                                             -70, FormButtonCheckBox_Poolable::TEXT_PADDING, &box);
    // Both states are made up front and kept on the widget, so a change of state only needs to
    // swap the sprite.
    widget->spriteDefault = ShapeSprites::Box(64, false);
    widget->spriteFilled = ShapeSprites::Box(64, true);
    widget->checkBox = Fill(box, widget->spriteDefault);
    // The sprite is white, so this tint gives the box its colour in either state.
    widget->checkBox->SetColor(UIColorPresets::GetColorF(ColorPresets::UI_FORMS_BLUE));
    widget->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    widget->GetSceneObject().SetActive(true);
    return &widget->GetSceneObject();
}

SceneObject* WidgetTemplates::BuildFormButtonRadio(SceneObject* parent) {
    RectTransform* circle = nullptr;
    // The circle stands on the left, before the caption. TEXT_PADDING is therefore the position of
    // the circle here, not of the caption as in the check box row; CAPTION_X places the caption.
    auto* widget = FormRow<FormButtonRadio_Poolable>(parent, FORM_BUTTON_RADIO, "ToggleCircle", {0, 0.5f},
                                                     {56, 56}, FormButtonRadio_Poolable::TEXT_PADDING,
                                                     FormButtonRadio_Poolable::CAPTION_X, &circle);
    widget->spriteDefault = ShapeSprites::Circle(64, false);
    widget->spriteFilled = ShapeSprites::Circle(64, true);
    widget->toggleCircle = Fill(circle, widget->spriteDefault);
    widget->toggleCircle->SetColor(UIColorPresets::GetColorF(ColorPresets::UI_FORMS_BLUE));
    // Set directly on the label, where the check box row goes through UpdateButtonColor.
    widget->buttonLabel->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    widget->GetSceneObject().SetActive(true);
    return &widget->GetSceneObject();
}

namespace {

void RegisterTemplates(bool keepRegistered) {
    auto add = [keepRegistered](const char* name, platform::Resources::Factory build) {
        std::string path = PoolablePrefabConfig::ResourcePath(name);
        // With keepRegistered a path that already has a builder is skipped; without it each
        // builder is registered whatever is there.
        if (!keepRegistered || !platform::Resources::Registered(path))
            platform::Resources::Register(path, std::move(build));
    };
    // A new builder needs a line here to be found by path. The name has to match the loadPath of
    // its row in the widget table, since ResourcePath turns both into the path.
    add(WidgetTemplates::MAIN_BUTTON, WidgetTemplates::BuildMainButton);
    add(WidgetTemplates::MAIN_BUTTON_DIVIDED, WidgetTemplates::BuildMainButtonDivided);
    add(WidgetTemplates::FORM_BUTTON_CHECK_BOX, WidgetTemplates::BuildFormButtonCheckBox);
    add(WidgetTemplates::FORM_BUTTON_RADIO, WidgetTemplates::BuildFormButtonRadio);
}

} // namespace

void WidgetTemplates::RegisterAll() {
    RegisterTemplates(false);
}

void WidgetTemplates::RegisterMissing() {
    // Meant to run after other builders are registered, as it only fills the paths still empty at
    // that moment.
    RegisterTemplates(true);
}

} // namespace Quorvela
