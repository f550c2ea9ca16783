/*
 * Tweens a fade group's alpha through a reader and a writer that hold the group weakly, so neither
 * touches it once it is gone.
 */
#include "ui/displays/FadeTween.h"

#include "platform/ui/FadeGroup.h"

namespace Quorvela {

platform::TweenHandle FadeTween::To(platform::FadeGroup* group, float alpha, float duration) {
    // Calls through group, which therefore must not be null.
    auto weak = group->WeakThis<platform::FadeGroup>();
    return platform::Tweens::To(
        [weak] {
            auto* g = weak.Get();
            return g ? g->Alpha() : 0.0f;
        },
        [weak](float a) {
            if (auto* g = weak.Get())
                g->SetAlpha(a);
        },
        alpha, duration);
}

} // namespace Quorvela
