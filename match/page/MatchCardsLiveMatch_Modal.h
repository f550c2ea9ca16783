#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class EffectTutorialArrow;
class MatchCard;
class MatchCard2D;

// The match-card chooser of a live match (MATCH_CARDS_LIVE_MATCH): the own cards in 5, 10 or 15 slots
// ordered by type; a tap opens the card in the 3D viewer, whose activate button plays it.
class MatchCardsLiveMatch_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "MatchCardsLiveMatch_Modal";
    static constexpr float LAYOUT_HEIGHT_ROWS_1 = 0;
    static constexpr float LAYOUT_HEIGHT_ROWS_2 = 100;
    static constexpr float LAYOUT_HEIGHT_ROWS_3 = 210;
    static constexpr float START_SCALE_3D_CARD = 0.36f;
    static constexpr float TUTORIAL_TIME_BEFORE_ARROW_APPEARS = 2;
    static constexpr int kSlots = 15;

    static void RegisterTemplate();

    platform::FadeGroup* fadeGroup = nullptr;
    std::array<MatchCard2D*, kSlots> cards{};
    platform::Text* labelSelectCard = nullptr;
    platform::SceneObject* openedCard = nullptr;
    EffectTutorialArrow* tutArrow = nullptr;
    platform::TweenId tutArrowTimerTweenID = 0;

    void Setup(std::vector<std::shared_ptr<MatchCard>> matchCards);
    void SetLayout(int cardAmount);
    static int GetAmountToDraw(int cardAmount);
    platform::Vec3 GetStartPosition3D(float x, float y) const;
    void OnMatchCardHide();
    void HideTutorialArrow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ScopedSubscription cardHide_;
};

} // namespace Quorvela
