#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <functional>

namespace platform {
class Image;
}

namespace Quorvela {

class StateAnimator;

// A distraction of the handshake game: while active it bounces and its glow blinks; a tap sends it
// away. The blink runs 20 cycles over the object's whole life: a pause keeps its place and the next
// activation goes on from there; once spent, the glow stays in the inactive colour.
class NegotationDistractionScript : public platform::Component {
public:
    static constexpr int BLINK_CYCLES = 20;
    static constexpr float BLINK_HALF = 0.25f;

    StateAnimator* anim = nullptr;
    bool isDistracting = false;
    platform::Image* distractionGlow = nullptr;
    platform::Color distractingActiveColor{1, 0.27f, 0, 1};
    platform::Color distractingInActiveColor{0, 0.62f, 1, 1};
    std::function<void()> DistractionDisabled;

    void ActivateDistraction();
    void DeativateDistractionAnimation();
    // The tap.
    void DeactivateDistraction();
    // Half-cycles of the blink still to come.
    int BlinkHalvesLeft() const { return blinkHalvesLeft_; }

protected:
    void Update() override;

private:
    void ShowGlow(bool active);

    int blinkHalvesLeft_ = BLINK_CYCLES * 2;
    bool blinking_ = false;
    float blinkClock_ = 0;
};

} // namespace Quorvela
