#pragma once
#include "ui/modals/Modal.h"

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ConfettiController;
class PPMainButton;

// The celebration of a new best line-up strength (TACTICS_LINEUP_CONFETTI): a badge with the number,
// confetti and a cheer. It animates itself in when it is created; the opener gives it the number.
class TacticsLineupConfettiModal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/TacticsLineupConfetti_Modal";
    // The modal starts its entrance this long after it is created.
    static constexpr float ENTRANCE_DELAY = 1.1f;

    // Layout.
    PPMainButton* confirmButton = nullptr;
    platform::Text* tacticsLineValueLabel = nullptr;
    platform::Text* tacticsLineupHeaderLabel = nullptr;
    platform::FadeGroup* headerCanvasGroup = nullptr;
    platform::FadeGroup* imagesCanvasGroup = nullptr;
    platform::FadeGroup* starsCanvasGroup = nullptr;
    platform::SceneObject* leagueLevelObj = nullptr;
    ConfettiController* confettiController = nullptr;
    platform::SceneObject* confettiParticle = nullptr;
    platform::SceneObject* glowObj = nullptr;

    void Set(int lineupStrength);
    void Animate(float delay);

    static void RegisterTemplate();

protected:
    void Start() override;
};

} // namespace Quorvela
