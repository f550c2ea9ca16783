#pragma once
#include "ui/modals/Modal.h"

#include "platform/tween/Tweens.h"

#include <memory>
#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

class ConfettiController;
class MatchCard;
class MatchCard2D;
class PPMainButton;

// The modal NEW_MATCH_CARD: a card the club has just found or upgraded, with confetti, and one button
// that opens it in the 3D viewer. The match-cards page opens it and calls SetData before it shows.
class MatchCardReveal_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "NewMatchCard_Modal";
    static constexpr float CONFETTI_REPEAT_TIME = 6.5f;

    // Template parts.
    PPMainButton* button = nullptr;
    platform::Text* header = nullptr;
    ConfettiController* confettiController = nullptr;
    MatchCard2D* matchCard = nullptr;
    // The confetti's repeating call; it ends however the modal closes.
    std::vector<platform::TweenId> tweenIDs;

    void SetData(std::shared_ptr<MatchCard> data);

    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    void Animate();
    void RepeatConfetti();
    void ButtonPress(const std::shared_ptr<MatchCard>& data);
    void CancelTweens();
};

} // namespace Quorvela
