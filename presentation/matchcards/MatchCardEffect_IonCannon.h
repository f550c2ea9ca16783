#pragma once
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"
#include "presentation/matchcards/MatchCardEffect.h"

#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
}

namespace Quorvela {

class MatchPlayer;
class ParticleEmitter;

// The ION_CANNON member: a cannon strike at the middle of the pitch view (three flashes, a scorch spot,
// smoke and a flickering darkness), then the two players hit, each on an animated card with the damage
// the server reported. It stops itself at 3.0 s.
class MatchCardEffect_IonCannon : public MatchCardEffect {
public:
    static constexpr float STOP_TIME = 3.0f;

    platform::SceneObject* fieldEffectHolder = nullptr;
    platform::FadeGroup* darknessEffect = nullptr;
    std::vector<platform::TweenId> tweenIDs;
    std::shared_ptr<MatchPlayer> player1;
    std::shared_ptr<MatchPlayer> player2;
    int amountPlayer1 = 0;
    int amountPlayer2 = 0;
    // The card template's resource path, for the left and the right card.
    std::string player1CardHolder = MatchEffectAnimatedPlayerCard::PREFAB;
    std::string player2CardHolder = MatchEffectAnimatedPlayerCard::PREFAB;
    ParticleEmitter* lightning = nullptr;
    ParticleEmitter* smokeParticles = nullptr;
    platform::SceneObject* fireEffectRed = nullptr;
    platform::SceneObject* fireEffectYellow = nullptr;
    platform::SceneObject* fireEffectWhite = nullptr;
    platform::FadeGroup* blackSpot = nullptr;
    platform::Weak<MatchEffectAnimatedPlayerCard> obj1;
    platform::Weak<MatchEffectAnimatedPlayerCard> obj2;

    void PlayEffect() override;
    // The first player with that id in the home list, else in the away list; null in neither.
    std::shared_ptr<MatchPlayer> FindPlayer(std::int64_t playerID) const;

protected:
    void OnDisable() override;

private:
    void SetPlayerCards();
    void StartAnimation();
    void InstantiatePlayercards();
    void InstantiateAnimatedPlayerCard(std::shared_ptr<MatchPlayer> cardInfo,
                                       MatchEffectAnimatedPlayerCard::PlayerAnimation playerAnimation,
                                       MatchEffectAnimatedPlayerCard::Alignment alignment, bool isLeft);
    platform::TweenHandle Record(platform::TweenHandle handle);
};

} // namespace Quorvela
