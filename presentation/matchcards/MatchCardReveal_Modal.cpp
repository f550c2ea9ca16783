/*
 * Announces a new or upgraded match card: SetData fills the parts and calls Animate, which pops
 * the card in, starts the confetti and plays a cheer. RepeatConfetti then keeps rescheduling
 * itself, and its ids gather in tweenIDs. Both ways out, ButtonPress and OnDisable, go through
 * CancelTweens to break that chain. RegisterTemplate builds the object tree and sets the part
 * pointers that the other methods test before use.
 */
#include "presentation/matchcards/MatchCardReveal_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void MatchCardReveal_Modal::SetData(std::shared_ptr<MatchCard> data) {
    if (!data)
        return;
    // Animate waits 0.2 s before it grows the card to scale 1. Without the zero scale the card
    // would stand at full size during that wait and there would be no pop.
    if (matchCard)
        matchCard->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    if (header)
        header->SetText(LocalizeHelper::Get(data->IsNew
                                                ? "Matches/Matchcards/New match card discovered"
                                                : "Matches/Matchcards/Match card upgraded to next level"));
    if (matchCard) {
        matchCard->Setup(data, false, true, data->IsUpgraded);
        matchCard->ToggleInteractivity(false);
    }
    // The callback holds its own shared pointer to the card, so ButtonPress can still hand the
    // card to the viewer after SetData has returned.
    if (button)
        button->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [this, data] { ButtonPress(data); });
    Animate();
}

void MatchCardReveal_Modal::Animate() {
    if (confettiController)
        confettiController->StartEmission();
    if (matchCard)
        platform::Tweens::Scale(&matchCard->GetSceneObject(), 1.0f, 0.4f)
            .SetDelay(0.2f)
            .SetEase(platform::Ease::OutBack);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalCheer.Play();
    RepeatConfetti();
}

void MatchCardReveal_Modal::RepeatConfetti() {
    // Each call starts a burst and then books the next, so the chain has no end of its own and
    // only CancelTweens breaks it. Ids of calls that have already run stay in the list until then,
    // one more every 6.5 s.
    tweenIDs.push_back(platform::Tweens::DelayedCall(
                           CONFETTI_REPEAT_TIME,
                           [this] {
                               if (confettiController)
                                   confettiController->StartEmission();
                               RepeatConfetti();
                           },
                           platform::Weak<void>(WeakThis<MatchCardReveal_Modal>()))
                           .Id());
}

void MatchCardReveal_Modal::ButtonPress(const std::shared_ptr<MatchCard>& data) {
    // The repeating call goes first, so no later burst can follow the ClearEmission below.
    CancelTweens();
    if (confettiController && confettiController->isEmitting)
        confettiController->ClearEmission();
    auto additional = std::make_shared<MatchCardAdditionalData>();
    additional->AutoSwipe = true;
    // A new card opens without the upgrade effect; a card that was already owned opens with it.
    additional->ShowUpgradeEffect = !data->IsNew;
    GameCardManager::ShowMatchCard(data, std::move(additional));
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void MatchCardReveal_Modal::CancelTweens() {
    for (auto id : tweenIDs)
        platform::Tweens::Cancel(id);
    tweenIDs.clear();
}

void MatchCardReveal_Modal::OnDisable() {
    // The close button, the back button or a newer modal: the confetti stops with the modal.
    CancelTweens();
}

void MatchCardReveal_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, LOAD_PATH, {900, 1200});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {900, 1200}, ShapeSprites::RoundedRect(900, 1200, 44),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* modal = object->AddComponent<MatchCardReveal_Modal>();
        modal->modalType = ModalType::NEW_MATCH_CARD;
        modal->header = TemplateBlocks::Caption(object, "header", {820, 140}, 48, {0, 470});
        modal->confettiController = ConfettiController::Create(object, "confettiController", {900, 1200});
        modal->matchCard = MatchCard2D::Build(object, "matchCard", 3.0f);
        modal->matchCard->GetSceneObject().GetTransform().SetLocalPosition({0, 40, 0});
        auto* button = TemplateBlocks::Child(object, "button", {420, 120}, {0, -470});
        modal->button = button->GetSceneObject().AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
