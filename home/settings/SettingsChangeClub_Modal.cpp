/*
 * Builds the change-of-club confirmation and wires its buttons. The template fills in the text and
 * button pointers, OnEnable writes the question and the cancel button, and Set then gives one of
 * the two confirm buttons its label and action, chosen by the price. Both confirm buttons end in
 * Confirm, which hands over to the action the opener stored in OnChangeClub.
 */
#include "home/settings/SettingsChangeClub_Modal.h"

#include "home/settings/SettingsTemplates.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/SpriteHelper.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SettingsChangeclub_Modal", {900, 620});
    auto* modal = object->AddComponent<SettingsChangeClub_Modal>();
    modal->modalType = ModalType::SETTINGS_CHANGECLUB;
    modal->infoText = TemplateBlocks::Caption(object, "infoText", {800, 220}, 36, {0, 130});
    modal->buttonConfirmFree =
        SettingsTemplates::Button(object, "buttonConfirmFree", {380, 120}, {200, -170});
    modal->buttonConfirmPro = TemplateBlocks::Child(object, "buttonConfirmPro", {380, 120}, {200, -170})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButtonDivided>();
    modal->buttonCancel = SettingsTemplates::Button(object, "buttonCancel", {380, 120}, {-200, -170});
    object->SetActive(true);
    return object;
}

} // namespace

void SettingsChangeClub_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void SettingsChangeClub_Modal::OnEnable() {
    if (infoText)
        infoText->SetText(LocalizeHelper::Get("Users/confirm_franchise_change", std::string()));
    SettingsTemplates::CloseButton(buttonCancel, "Misc/Buttons/Cancel");
}

// A price of 0 sets up buttonConfirmFree and returns. Another value goes to the divided button,
// whose second text is the number with the coin sprite's text behind it: 50 gives "50" and then
// the sprite.
void SettingsChangeClub_Modal::Set(int price, int) {
    // The modal owns its buttons, which own these callbacks.
    if (price == 0) {
        if (buttonConfirmFree)
            buttonConfirmFree->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"), [this] { Confirm(); });
        return;
    }
    if (buttonConfirmPro)
        buttonConfirmPro->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"),
                                std::to_string(price) +
                                    SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                                [this] { Confirm(); });
}

// With an OnChangeClub the modal does not hide itself here, so closing it is left to that action.
// Without one, the button just closes the modal.
void SettingsChangeClub_Modal::Confirm() {
    if (OnChangeClub)
        OnChangeClub();
    else
        SettingsTemplates::HideModal();
}

} // namespace Quorvela
