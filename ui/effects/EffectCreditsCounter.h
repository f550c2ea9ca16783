#pragma once
#include "ui/effects/OverlayEffect.h"

#include "platform/tween/Tweens.h"

#include <cstdint>
#include <functional>

namespace platform {
class FadeGroup;
class Text;
} // namespace platform

namespace Quorvela {

// A credit balance that counts from its old to its new value, then fades away.
class EffectCreditsCounter : public OverlayEffect {
public:
    platform::Text* labelCredits = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    std::function<void()> OnEffectDone;

    void Setup(std::int64_t fromValue, std::int64_t toValue) { Setup(fromValue, toValue, 0); }
    // Ignored while the counter runs.
    void Setup(std::int64_t fromValue, std::int64_t toValue, float startDelay);
    void HideEffect();
    bool IsRunning() const { return isRunning; }

private:
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<EffectCreditsCounter>()); }

    bool isRunning = false;
};

} // namespace Quorvela
