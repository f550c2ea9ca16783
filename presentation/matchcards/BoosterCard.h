#pragma once
#include "match/page/MatchBarTeam.h"
#include "model/MatchCardType.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class MatchCard;
class MatchCard2D;
class MatchController;
class ParticleEmitter;
class PPMainButton;

// A match-card button of the live match: a 2D card that a tap raises and lowers, and an activate
// button that spins it in the centre of the screen and flies it, shrunk, to its side's slot, where the
// match bar shows it as the side's active card. No screen uses it yet; the live slide plays cards its
// own way. Only the debug club of a debug build sees its cards as they are; every other club gets the
// crosshair, with the rest "coming soon".
class BoosterCard : public platform::Component {
public:
    using OnBoosterClickDelegate =
        std::function<void(std::shared_ptr<MatchCard> selectedCard, bool activate)>;

    static constexpr float RAISED_Y = -160;
    static constexpr float LOWERED_Y = -250;
    static constexpr float SLOT_SCALE = 0.15f;

    OnBoosterClickDelegate OnBoosterClick;

    // Template parts.
    ParticleEmitter* defSysm = nullptr;
    ParticleEmitter* midSysm = nullptr;
    ParticleEmitter* attSysm = nullptr;
    ParticleEmitter* miniDdefSysm = nullptr;
    ParticleEmitter* miniMidSysm = nullptr;
    ParticleEmitter* miniAttSysm = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    ButtonClickBehaviour* boosterClick = nullptr;
    MatchCard2D* matchCard2D = nullptr;
    PPMainButton* activateButton = nullptr;

    bool boosterSelected = false;
    bool boostersDisabled = false;
    // Chooses the particle bursts; nothing here sets it.
    MatchCardType cardType = MatchCardType::NONE;
    std::shared_ptr<MatchCard> thisCard;
    // Kept for the caller; the widget does not read it.
    bool yourActiveCard = false;

    void SetCard(std::shared_ptr<MatchCard> matchCard, platform::SceneObject* centerContainer,
                 platform::SceneObject* targetContainer, MatchBarTeam team, MatchController* controller);
    void SetActiveCard(MatchCardType type, platform::SceneObject* cont, bool topBarOnly, MatchController* con,
                       bool isHome, bool isTut);
    void Toggle(bool activate);
    void Move();
    void CardAnimation();
    void OnBoosterAnimComplete();
    void CancelTween();

    static BoosterCard* Build(platform::SceneObject* parent, const std::string& name);

protected:
    void Awake() override;

private:
    // The large and the small burst of the card type; none for types without one.
    std::pair<ParticleEmitter*, ParticleEmitter*> Bursts() const;
    void PlayBurst(bool large) const;
    void Locked(const std::string& buttonText, std::string message);

    platform::Weak<platform::SceneObject> _centerContainer, _teamContainer;
    MatchBarTeam _team = MatchBarTeam::HOME;
    std::shared_ptr<MatchCard> _matchCard;
    platform::Weak<MatchController> _controller;
};

} // namespace Quorvela
