/*
 * Builds panels, labels and buttons for page templates on top of the shared template helpers, so
 * that they get one panel colour, corner radius and text colour. Holder is the base: Panel puts a
 * background into a Holder, FadingPanel adds a FadeGroup to a Panel, and Notice joins a Panel with
 * a Label.
 */
#include "social/fanzone/FanZoneLayout.h"

#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

} // namespace

using platform::SceneObject;
using platform::Vec2;

SceneObject* FanZoneLayout::Holder(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

SceneObject* FanZoneLayout::Panel(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* panel = Holder(parent, name, size, position);
    // The sprite is made at the panel's own size, cut to whole units, so its corners of 24 are not
    // stretched. The picture takes no raycasts and so does not catch taps itself.
    TemplateBlocks::Picture(panel, "panelBackground", size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 24),
                            kPanel)
        ->SetRaycastTarget(false);
    return panel;
}

platform::FadeGroup* FanZoneLayout::FadingPanel(SceneObject* parent, const std::string& name, Vec2 size,
                                                Vec2 position) {
    return Panel(parent, name, size, position)->AddComponent<platform::FadeGroup>();
}

platform::Text* FanZoneLayout::Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize,
                                     Vec2 position, bool left) {
    auto* text =
        TemplateBlocks::Caption(parent, name, size, fontSize, position,
                                left ? platform::TextAlignment::Left : platform::TextAlignment::Center);
    text->SetColor(kLight);
    return text;
}

CustomButton* FanZoneLayout::Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    // BuildCustomButton takes no position, so the button is placed through its rect afterwards.
    button->mainRectTransform->SetAnchoredPosition(position);
    return button;
}

platform::Text* FanZoneLayout::Notice(SceneObject* parent, const std::string& name, SceneObject*& object) {
    // The panel goes out through object, for the caller to show or hide, while the returned text
    // is what the caller fills.
    object = Panel(parent, name, {940, 320}, {0, 300});
    // The text is 60 narrower and 40 lower than its panel, and wraps within that width.
    auto* text = Label(object, "text", {880, 280}, 32, {0, 0});
    text->SetWordWrapping(true);
    object->SetActive(false);
    return text;
}

} // namespace Quorvela
