/*
 * Runs a credit counter from fade-in to removal. Setup starts the fade and the count; the count's
 * end calls HideEffect, which waits 0.5 seconds, fades for 0.4, waits 0.2 more, then reports
 * through OnEffectDone and hides.
 */
#include "ui/effects/EffectCreditsCounter.h"

#include "core/tween/LeanTweenHelper.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void EffectCreditsCounter::Setup(std::int64_t fromValue, std::int64_t toValue, float startDelay) {
    if (isRunning)
        return;
    // Nothing in this class sets the flag back, so an instance counts only once.
    isRunning = true;
    // The fades and the delayed hide belong to this effect: they run only while it lives.
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        platform::Tweens::Value(0.f, 1.f, 0.1f, [this](float alpha) {
            if (canvasGroup)
                canvasGroup->SetAlpha(alpha);
        }).SetOwner(Owner());
    }
    platform::OwnedCallback<> finished(Owner(), [this] { HideEffect(); });
    // With no label there is nothing to count, so the effect goes straight to its ending.
    if (!labelCredits) {
        finished();
        return;
    }
    LeanTweenHelper::AnimateCreditsCounter(labelCredits, static_cast<double>(fromValue),
                                           static_cast<double>(toValue), startDelay, true, finished);
}

void EffectCreditsCounter::HideEffect() {
    auto finish = [this] {
        platform::Tweens::DelayedCall(
            0.2f,
            [this] {
                if (OnEffectDone) {
                    // Calls a copy, so the callback may replace or clear OnEffectDone while it
                    // runs.
                    auto done = OnEffectDone;
                    done();
                }
                Hide();
            },
            Owner());
    };
    if (!canvasGroup) {
        // Waits as long as the delay and fade below would take together.
        platform::Tweens::DelayedCall(0.5f + 0.4f, finish, Owner());
        return;
    }
    platform::Tweens::Value(canvasGroup->Alpha(), 0.f, 0.4f,
                            [this](float alpha) {
                                if (canvasGroup)
                                    canvasGroup->SetAlpha(alpha);
                            })
        .SetDelay(0.5f)
        .SetOwner(Owner())
        .OnComplete(finish);
}

} // namespace Quorvela
