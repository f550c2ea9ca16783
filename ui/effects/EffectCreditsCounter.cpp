#include "ui/effects/EffectCreditsCounter.h"

#include "ui/helpers/UtilityFunctions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

void EffectCreditsCounter::Setup(std::int64_t fromValue, std::int64_t toValue, float startDelay) {
    if (isRunning)
        return;
    isRunning = true;
    auto owner = WeakThis<EffectCreditsCounter>();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        platform::Tweens::Value(0.f, 1.f, 0.1f,
                                [owner](float alpha) {
                                    auto* self = owner.Get();
                                    if (self && self->canvasGroup)
                                        self->canvasGroup->SetAlpha(alpha);
                                })
            .SetOwner(Owner());
    }
    AnimateCounter(fromValue, toValue, startDelay, [owner] {
        if (auto* self = owner.Get())
            self->HideEffect();
    });
}

void EffectCreditsCounter::Write(double value) {
    if (labelCredits)
        labelCredits->SetText(UtilityFunctions::CashToString(static_cast<float>(value), false));
}

void EffectCreditsCounter::AnimateCounter(std::int64_t fromValue, std::int64_t toValue, float startDelay,
                                          std::function<void()> done) {
    // The shared credit-counter animation: the old value at once, a scale pop, a count over half a
    // second, and the exact new value at the end.
    Write(static_cast<double>(fromValue));
    auto owner = WeakThis<EffectCreditsCounter>();
    if (labelCredits) {
        auto* labelObject = &labelCredits->GetSceneObject();
        const float pop = toValue >= fromValue ? 2.f : 0.5f;
        platform::Tweens::DelayedCall(
            startDelay,
            [labelObject, owner, pop] {
                if (!owner.Alive())
                    return;
                labelObject->GetTransform().SetLocalScale({pop, pop, pop});
                platform::Tweens::Scale(labelObject, {1, 1, 1}, POP_TIME).SetEase(platform::Ease::OutQuad);
            },
            Owner());
    }
    const double from = static_cast<double>(fromValue);
    const double span = static_cast<double>(toValue) - from;
    platform::Tweens::Value(0.f, 1.f, COUNT_TIME,
                            [owner, from, span](float t) {
                                if (auto* self = owner.Get())
                                    self->Write(std::round(from + span * t));
                            })
        .SetDelay(startDelay)
        .SetEase(platform::Ease::OutQuad)
        .SetOwner(Owner())
        .OnComplete([owner, toValue, done = std::move(done)] {
            if (auto* self = owner.Get())
                self->Write(static_cast<double>(toValue));
            if (done)
                done();
        });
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
