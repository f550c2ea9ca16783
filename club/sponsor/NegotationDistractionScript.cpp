#include "club/sponsor/NegotationDistractionScript.h"

#include "ui/effects/StateAnimator.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace Quorvela {

void NegotationDistractionScript::ActivateDistraction() {
    isDistracting = true;
    GetSceneObject().SetActive(true);
    // Without an animation asset the object's poses stand in for its states: shown while active, the
    // reset pose (nothing to see) afterwards.
    GetTransform().SetLocalScale({1, 1, 1});
    if (anim)
        anim->Play("Active");
    blinking_ = blinkHalvesLeft_ > 0;
    if (blinking_)
        ShowGlow((BLINK_CYCLES * 2 - blinkHalvesLeft_) % 2 == 0);
}

void NegotationDistractionScript::DeativateDistractionAnimation() {
    if (anim)
        anim->Play("bounce_reset");
    GetTransform().SetLocalScale({0, 0, 0});
    blinking_ = false;
    ShowGlow(false);
}

void NegotationDistractionScript::DeactivateDistraction() {
    DeativateDistractionAnimation();
    isDistracting = false;
    if (DistractionDisabled)
        DistractionDisabled();
}

void NegotationDistractionScript::ShowGlow(bool active) {
    if (distractionGlow)
        distractionGlow->SetColor(active ? distractingActiveColor : distractingInActiveColor);
}

void NegotationDistractionScript::Update() {
    if (!blinking_ || blinkHalvesLeft_ <= 0)
        return;
    blinkClock_ += platform::Time::DeltaTime();
    while (blinkClock_ >= BLINK_HALF && blinkHalvesLeft_ > 0) {
        blinkClock_ -= BLINK_HALF;
        --blinkHalvesLeft_;
        // Even halves show the active colour, odd ones the inactive; the sequence ends inactive.
        ShowGlow(blinkHalvesLeft_ > 0 && (BLINK_CYCLES * 2 - blinkHalvesLeft_) % 2 == 0);
    }
    if (blinkHalvesLeft_ <= 0)
        blinking_ = false;
}

} // namespace Quorvela
