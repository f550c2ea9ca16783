/*
 * Fills the card's cover for one player and, when the additional data asks for it, plays a timed
 * recharge effect. Setup3D works out the charge before and after the gain and shows the lower one;
 * RunRechargeEffect then locks closing and turning on the controller, shows the gained amount,
 * rolls the label up to the real charge and lifts the locks. The steps are chained through delayed
 * calls and completion handlers, and tweenID holds just the first delay. Disabling the cover or
 * hiding the card goes through CancelRechargerEffect.
 */
#include "squad/card/PlayerCard3DFrontCover.h"

#include "core/tween/LeanTweenHelper.h"
#include "model/Player.h"
#include "squad/card/PlayerCard3DController.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

void PlayerCard3DFrontCover::Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                                     platform::RenderTexturePtr renderTexture,
                                     PlayerCardViewer* playerCardController3D) {
    // The cast gives null for a viewer of another type; the cover is then filled without
    // additional data and no locks are touched.
    auto* controller = dynamic_cast<PlayerCard3DController*>(playerCardController3D);
    if (controller)
        controller->BlockCloseCard = false;
    PlayerCardBase::Setup3D(data, playerCardConfig, std::move(renderTexture), playerCardController3D);
    privatePlayerCard3DController = controller;
    if (!data)
        return;
    if (labelSkillCircleCenter)
        labelSkillCircleCenter->GetSceneObject().SetActive(!data->isEmptyBot);
    // The conditional yields a temporary shared_ptr, not a reference into the controller; binding
    // it to a const reference keeps it alive to the end of the method.
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    const int amount = extra ? extra->EffectRechargeAmount : 0;
    playerCharge = data->status ? data->status->charge : 0;
    // With a charge of 80 and a recharge of 30 the label starts at 50; with 20 and 30 the clamp
    // gives 0 instead of -10.
    tempCharge = std::max(0, playerCharge - amount);
    if (!data->isEmptyBot && !data->PlayerIsLocked && labelCharge)
        labelCharge->SetText(std::to_string(tempCharge));
    if (!extra || !extra->ShowEffectRecharged)
        return;
    RunRechargeEffect(amount);
}

void PlayerCard3DFrontCover::RunRechargeEffect(int amount) {
    auto* controller = privatePlayerCard3DController;
    if (controller) {
        controller->BlockCloseCard = true;
        controller->cardTurnDisabled = true;
    }
    // The move below ends at 37, so the holder is put back to -30 here for the effect to rise
    // again on a reused card.
    if (numberChargeHolder) {
        auto p = numberChargeHolder->GetTransform().LocalPosition();
        numberChargeHolder->GetTransform().SetLocalPosition({p.x, -30, p.z});
    }
    if (chargeGainEffectPart1)
        chargeGainEffectPart1->Play();
    auto owner = platform::Weak<void>(WeakThis<PlayerCard3DFrontCover>());
    tweenID =
        platform::Tweens::DelayedCall(
            0.5f,
            [this, amount, owner] {
                // The delay has fired, so the id goes back to zero, the value
                // CancelRechargerEffect reads as nothing pending.
                tweenID = 0;
                if (chargeGainEffectPart2)
                    chargeGainEffectPart2->Play();
                if (numberChargeText)
                    numberChargeText->SetText(std::to_string(amount));
                if (!numberChargeHolder)
                    return;
                numberChargeHolder->SetActive(true);
                auto* group = numberChargeHolder->GetComponent<platform::FadeGroup>();
                if (group) {
                    group->SetAlpha(0);
                    platform::Tweens::Value(0.0f, 1.0f, 0.15f, [group](float a) {
                        group->SetAlpha(a);
                    }).SetTarget(numberChargeHolder);
                }
                platform::Tweens::MoveLocalY(numberChargeHolder, 37, 1)
                    .SetOwner(owner)
                    .OnComplete([this, amount, group, owner] {
                        if (group)
                            platform::Tweens::Value(1.0f, 0.0f, 0.15f,
                                                    [group](float a) { group->SetAlpha(a); })
                                .SetTarget(numberChargeHolder)
                                .OnComplete([this] { numberChargeHolder->SetActive(false); });
                        else
                            numberChargeHolder->SetActive(false);
                        if (labelRechargeEffect)
                            labelRechargeEffect->SetText(
                                "+" + std::to_string(amount) +
                                SpriteHelper::GetSprite(RichTextSpriteType::ENERGY_SYMBOL));
                        LeanTweenHelper::FlashEffect(cgRechargeEffectFlash, 10);
                        LeanTweenHelper::FlashEffect(cgRechargeEffectNumber, 3, 3);
                        // The label rolls from tempCharge to playerCharge, 50 to 80 for a gain of
                        // 30. The roll is given 4, and the call that lifts both locks waits the
                        // same 4.
                        LeanTweenHelper::AnimateCreditsCounter(labelCharge, static_cast<float>(tempCharge),
                                                               static_cast<float>(playerCharge), 4, false);
                        platform::Tweens::DelayedCall(
                            4,
                            [this] {
                                if (auto* c = privatePlayerCard3DController) {
                                    c->BlockCloseCard = false;
                                    c->cardTurnDisabled = false;
                                }
                            },
                            owner);
                    });
            },
            owner)
            .Id();
}

void PlayerCard3DFrontCover::OnEnable() {
    cardHide_ = GameCardManager::OnPlayerCardHide().Subscribe([this] { CancelRechargerEffect(); });
    // The controller is null until the first Setup3D, and the side can be enabled before that.
    if (privatePlayerCard3DController)
        privatePlayerCard3DController->UpdateArrowColors();
}

void PlayerCard3DFrontCover::OnDisable() {
    CancelRechargerEffect();
    cardHide_.Reset();
}

// A second call in a row changes nothing more, so the card's hide event and OnDisable may both
// reach it.
void PlayerCard3DFrontCover::CancelRechargerEffect() {
    if (tweenID)
        platform::Tweens::Cancel(tweenID);
    tweenID = 0;
    for (auto* group : {cgRechargeEffectFlash, cgRechargeEffectNumber})
        if (group)
            group->GetSceneObject().SetActive(false);
}

} // namespace Quorvela
