#pragma once
#include "ui/cards/PlayerCardBase.h"

#include "platform/engine/Event.h"
#include "platform/tween/Tweens.h"

namespace platform {
class FadeGroup;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerCard3DController;

// The cover of the 3D player card (side 0): the shared face in portrait with the rendered model and,
// when the recharger opens the card after a claim, the recharge effect that counts the charge up from
// what it was before. The card cannot be closed or turned while that effect runs.
class PlayerCard3DFrontCover : public PlayerCardBase {
public:
    platform::Text* labelSkillCircleCenter = nullptr;
    platform::FadeGroup* cgRechargeEffectFlash = nullptr;
    platform::FadeGroup* cgRechargeEffectNumber = nullptr;
    platform::Text* labelRechargeEffect = nullptr;
    platform::ParticleSystem* chargeGainEffectPart1 = nullptr;
    platform::ParticleSystem* chargeGainEffectPart2 = nullptr;
    platform::SceneObject* numberChargeHolder = nullptr;
    platform::Text* numberChargeText = nullptr;
    platform::TweenId tweenID = 0;
    int tempCharge = 0;
    int playerCharge = 0;
    PlayerCard3DController* privatePlayerCard3DController = nullptr;

    void Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                 platform::RenderTexturePtr renderTexture, PlayerCardViewer* playerCardController3D) override;
    // Stops the pending step of the recharge effect and hides its flashes.
    void CancelRechargerEffect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunRechargeEffect(int amount);

    platform::ScopedSubscription cardHide_;
};

} // namespace Quorvela
