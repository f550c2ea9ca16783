#include "ui/effects/EffectCreditsCounter.h"

#include "core/tween/LeanTweenHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void EffectCreditsCounter::Setup(std::int64_t fromValue, std::int64_t toValue, float startDelay) {
    if (isRunning)
        return;
    isRunning = true;
    auto owner = WeakThis<EffectCreditsCounter>();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        platform::Tweens::Value(0.f, 1.f, 0.1f, [owner](float alpha) {
            auto* self = owner.Get();
            if (self && self->canvasGroup)
                self->canvasGroup->SetAlpha(alpha);
        }).SetOwner(Owner());
    }
    auto finished = [owner] {
        if (auto* self = owner.Get())
            self->HideEffect();
    };
    if (!labelCredits) {
        finished();
        return;
    }
    LeanTweenHelper::AnimateCreditsCounter(labelCredits, static_cast<float>(fromValue),
                                           static_cast<float>(toValue), startDelay, true, finished);
}

void EffectCreditsCounter::HideEffect() {
    auto owner = WeakThis<EffectCreditsCounter>();
    auto finish = [owner] {
        platform::Tweens::DelayedCall(
            0.2f,
            [owner] {
                auto* self = owner.Get();
                if (!self)
                    return;
                if (self->OnEffectDone) {
                    auto done = self->OnEffectDone;
                    done();
                }
                self->Hide();
            },
            platform::Weak<void>(owner));
    };
    if (!canvasGroup) {
        platform::Tweens::DelayedCall(0.5f + 0.4f, finish, Owner());
        return;
    }
    platform::Tweens::Value(canvasGroup->Alpha(), 0.f, 0.4f,
                            [owner](float alpha) {
                                auto* self = owner.Get();
                                if (self && self->canvasGroup)
                                    self->canvasGroup->SetAlpha(alpha);
                            })
        .SetDelay(0.5f)
        .SetOwner(Owner())
        .OnComplete(finish);
}

} // namespace Quorvela
