#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace Quorvela {

class EffectTutorialArrow;

// The first office page of a new club (WELCOME_LANDING_PAGE): the club president's two welcome
// messages, the reminder of the first training, and an arrow to the main menu.
class LandingPage_Slide : public Slide {
public:
    static constexpr std::int64_t TRAINING_READY_DELAY = 14400;
    static constexpr float FIRST_MESSAGE_TIMEOUT = 6.0f;
    // The arrow comes from below left of the main-menu button in the screen's top right corner.
    static constexpr float ARROW_ROTATION = 135;

    // The welcome message shown: 1 or 2.
    int step = 1;
    platform::Weak<EffectTutorialArrow> effect;

    std::string GetSlideName() override;
    // The staff button's action, and the first message's time-out: only step 1 and 2 do anything.
    void NextStep(int currentStep);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void HideArrow();

    platform::ScopedSubscription menuOpen_;
    platform::TweenHandle timeout_;
};

} // namespace Quorvela
