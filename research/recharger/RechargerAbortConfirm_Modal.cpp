/*
 * Builds the dialog that asks before a recharge is aborted, and fills it for one player. Setup
 * puts the last name into the localized question and wires the buttons: confirm runs OnConfirm and
 * then hides the dialog, cancel hides it straight away. The abort itself is left to whoever sets
 * OnConfirm.
 */
#include "research/recharger/RechargerAbortConfirm_Modal.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using P = TemplateBlocks;

void RechargerAbortConfirm_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "RechargerAbortConfirm_Modal", {900, 640});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 640}, ShapeSprites::RoundedRect(900, 640, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<RechargerAbortConfirm_Modal>();
        modal->modalType = ModalType::RECHARGER_ABORT_CONFIRM;
        modal->labelHeader = P::Caption(object, "labelHeader", {780, 260}, 34, {0, 150});
        modal->labelHeader->SetColor({0.92f, 0.94f, 0.98f, 1});
        modal->buttonConfirm = P::Child(object, "buttonConfirm", {400, 110}, {0, -90})
                                   ->GetSceneObject()
                                   .AddComponent<PPMainButton>();
        modal->buttonCancel = P::Child(object, "buttonCancel", {400, 110}, {0, -230})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButton>();
        // The component's fields are filled before the object is switched on, so nothing that runs
        // on activation meets a half-built dialog.
        object->SetActive(true);
        return object;
    });
}

void RechargerAbortConfirm_Modal::Setup(const std::shared_ptr<Player>& player) {
    // A null player or one without names gives an empty last name, and the buttons are still
    // wired. Escaping keeps markup characters in a name from being read as rich text.
    const std::string last =
        player && player->names
            ? platform::RichText::Escape(player->names->Get(Player::Names::NameType::LAST))
            : "";
    if (labelHeader)
        labelHeader->SetText(Extensions::ReplaceAll(LocalizeHelper::Get("Players/Recharger/aborttxt"),
                                                    "[player_lastname]", last));
    // Captures nothing, so both buttons can hold their own copy; the ModalManager is looked up at
    // the press, and without one nothing is hidden.
    auto hide = [] {
        if (auto* modals = ModalManager::Instance())
            modals->Hide();
    };
    if (buttonConfirm)
        buttonConfirm->Setup(LocalizeHelper::Get("Players/Abort"), MainButtonColorPreset::WHITE_STANDARD,
                             [this, hide] {
                                 // The handler runs before the dialog is hidden. It is read
                                 // through this at the press, so OnConfirm may be assigned after
                                 // Setup, and leaving it empty just closes the dialog.
                                 if (OnConfirm)
                                     OnConfirm();
                                 hide();
                             });
    if (buttonCancel)
        buttonCancel->Setup(LocalizeHelper::Get("Misc/Buttons/Cancel"),
                            MainButtonColorPreset::ORANGE_IMPORTANT, hide);
}

} // namespace Quorvela
