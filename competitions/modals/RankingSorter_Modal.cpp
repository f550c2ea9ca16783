/*
 * Provides the common body of the ranking sorters. BuildTemplate in the header calls Root, adds
 * the concrete modal and lets BuildParts fill it; a subclass then supplies the header term and
 * calls AddButton for each choice. A tap runs the choice's action first and then CloseModal, which
 * hides the modal after a short delay.
 */
#include "competitions/modals/RankingSorter_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

constexpr float kWidth = 800;
constexpr float kButtonStep = 110;

} // namespace

platform::SceneObject* RankingSorter_Modal::Root(platform::SceneObject* parent, const char* name) {
    return &TemplateBlocks::Root(parent, name, {kWidth, 1300})->GetSceneObject();
}

platform::SceneObject* RankingSorter_Modal::BuildParts(RankingSorter_Modal* modal,
                                                       platform::SceneObject* object) {
    TemplateBlocks::Picture(object, "background", {kWidth, 1300}, ShapeSprites::RoundedRect(800, 1300, 40),
                            {0.95f, 0.96f, 0.98f, 1});
    modal->headerLabel = TemplateBlocks::Caption(object, "headerLabel", {kWidth - 60, 90}, 44, {0, 560});
    modal->headerLabel->SetColor({0.15f, 0.18f, 0.25f, 1});
    modal->buttonHolder =
        &TemplateBlocks::Child(object, "buttonHolder", {kWidth - 100, 1100}, {0, -50})->GetSceneObject();
    object->SetActive(true);
    return object;
}

void RankingSorter_Modal::OnEnable() {
    // Without this reset, a modal shown a second time would ignore every pick's close, as closing_
    // stays true after the first.
    closing_ = false;
    headerLabel->SetText(LocalizeHelper::Get(HeaderTerm()));
}

CustomButton* RankingSorter_Modal::AddButton(const std::string& label, bool current,
                                             std::function<void()> onPick) {
    auto* button = WidgetTemplates::BuildCustomButton(buttonHolder, "button" + std::to_string(buttons_),
                                                      {kWidth - 140, 96});
    // Name and position use the same index, which is raised only here: "button0" sits at y = 500,
    // "button1" at 390. At 96 high and 110 apart, ten buttons fit the 1100 high holder. buttons_
    // is never reset, so choices are added once per modal object.
    button->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(
        {0, 500 - kButtonStep * static_cast<float>(buttons_++)});
    // The modal owns its buttons, which own the callbacks.
    button->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this, onPick = std::move(onPick)] {
        // An empty onPick is allowed; the button then just closes the modal.
        if (onPick)
            onPick();
        CloseModal();
    });
    button->UpdateButtonColor(current ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                      : MainButtonColorPreset::WHITE_STANDARD);
    button->UpdateLabel(label);
    return button;
}

void RankingSorter_Modal::CloseModal() {
    if (closing_)
        return;
    closing_ = true;
    // The lambda hides whichever modal is current, so the pending call is tied to this modal by
    // its weak handle.
    platform::Tweens::DelayedCall(
        CLOSE_DELAY,
        [] {
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
        },
        platform::Weak<void>(WeakThis<RankingSorter_Modal>()));
}

} // namespace Quorvela
