/*
 * Builds the dismantle dialog and fills it for one player. SetData writes the question and wires
 * both buttons, so it has to run before the dialog is usable. Confirming runs the opener's
 * OnConfirm and then hides the dialog through the ModalManager, while cancelling only hides it.
 * The dialog itself changes nothing on the player.
 */
#include "research/modals/DismantleConfirm_Modal.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using P = TemplateBlocks;

void DismantleConfirm_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "DismantleConfirm_Modal", {900, 700});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 700}, ShapeSprites::RoundedRect(900, 700, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<DismantleConfirm_Modal>();
        modal->modalType = ModalType::DISMANTLE_CONFIRM;
        modal->mainLabel = P::Caption(object, "MainLabel", {780, 260}, 34, {0, 150});
        modal->dismantleButton = P::Child(object, "DismantleButton", {520, 110}, {0, -90})
                                     ->GetSceneObject()
                                     .AddComponent<PPMainButtonDivided>();
        modal->cancelButton = P::Child(object, "CancelButton", {400, 110}, {0, -230})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void DismantleConfirm_Modal::SetData(const std::shared_ptr<Player>& player) {
    // With no player the labels and button handlers stay as they were.
    if (!player)
        return;
    // The price comes first, then a space and the coin sprite: a sellPrice of 250 gives "250 "
    // plus the sprite's text. The same string serves the question and the second part of the
    // button.
    const std::string amount = std::to_string(player->sellPrice) + " " +
                               SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE);
    // The name is escaped so that markup characters in it show as text; a player without names
    // gives an empty string.
    const std::string name =
        player->names ? platform::RichText::Escape(player->names->Get(Player::Names::NameType::FULL)) : "";
    std::string text = LocalizeHelper::Get("Players/Dismantlemodal_txt");
    text = Extensions::ReplaceAll(text, "[player]", name);
    text = Extensions::ReplaceAll(text, "[amount]", amount);
    if (mainLabel)
        mainLabel->SetText(text);
    if (dismantleButton)
        dismantleButton->Setup(LocalizeHelper::Get("Players/Dismantle"), amount,
                               [this] { DismantlePlayer(); });
    if (cancelButton)
        cancelButton->Setup(LocalizeHelper::Get("Misc/Buttons/Cancel"),
                            MainButtonColorPreset::ORANGE_IMPORTANT, [this] { Cancel(); });
}

void DismantleConfirm_Modal::DismantlePlayer() {
    // An empty std::function throws when called, hence the test; without a handler the dialog
    // still closes. OnConfirm is read at the press, so it may be set after SetData.
    if (OnConfirm)
        OnConfirm();
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void DismantleConfirm_Modal::Cancel() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

} // namespace Quorvela
