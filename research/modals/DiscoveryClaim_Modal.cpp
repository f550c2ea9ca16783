/*
 * Builds the claim celebration's object tree in code and registers it under PREFAB. Awake then
 * labels and wires the button and schedules Animate one second ahead. ButtonPress passes tweenIDs
 * and the confetti controller to Celebration::Close, so a delayed call has to be recorded in
 * tweenIDs for the close to reach it.
 */
#include "research/modals/DiscoveryClaim_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/Celebration.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using P = TemplateBlocks;

void DiscoveryClaim_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "DiscoveryClaim_Modal", {900, 900});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 900}, ShapeSprites::RoundedRect(900, 900, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<DiscoveryClaim_Modal>();
        modal->modalType = ModalType::DISCOVERY_CLAIM;
        modal->header = P::Caption(object, "header", {800, 120}, 48, {0, 300});
        modal->button =
            P::Child(object, "button", {460, 120}, {0, -320})->GetSceneObject().AddComponent<PPMainButton>();
        modal->confettiController = ConfettiController::Create(object, "confettiController", {900, 900});
        // Activation comes last because Awake reads button and header, so both have to be filled
        // before it runs.
        object->SetActive(true);
        return object;
    });
}

void DiscoveryClaim_Modal::Awake() {
    if (button)
        button->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), [this] { ButtonPress(); });
    if (header)
        header->SetText(LocalizeHelper::Get(""));
    // The callback holds a raw this, so the weak owner ties the delayed call to the modal's
    // lifetime.
    tweenIDs.push_back(
        platform::Tweens::DelayedCall(
            1.0f, [this] { Animate(); }, platform::Weak<void>(WeakThis<DiscoveryClaim_Modal>()))
            .Id());
}

void DiscoveryClaim_Modal::Animate() {
    if (confettiController)
        confettiController->StartEmission();
}

void DiscoveryClaim_Modal::ButtonPress() {
    Celebration::Close(tweenIDs, confettiController);
}

} // namespace Quorvela
