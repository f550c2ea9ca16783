/*
 * Starts the interface's short animations: a button press, fades, a counting credits label and a
 * flash that pops up and fades away. The animating methods do nothing for a null argument;
 * otherwise they set the starting state, hand callbacks to Tweens and return while the animation
 * is still to run. The widget may be destroyed meanwhile, so callbacks hold weak references and
 * look them up again at each use. Amounts on the label go through CashText and one shared
 * formatter.
 */
#include "core/tween/LeanTweenHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

LeanTweenHelper::CashFormatter& Formatter() {
    return platform::Singleton<LeanTweenHelper::CashFormatter>(
        [](LeanTweenHelper::CashFormatter& formatter) { formatter = nullptr; });
}

} // namespace

// Replaces the formatter for all later texts, including those of a count already running. An empty
// function brings back the plain number.
void LeanTweenHelper::InstallCashFormatter(CashFormatter formatter) {
    Formatter() = std::move(formatter);
}

std::string LeanTweenHelper::CashText(double value) {
    if (const auto& formatter = Formatter())
        return formatter(value, true, true);
    // Rounds halves away from zero, so 2.5 gives "3" and -2.5 gives "-3".
    return std::to_string(std::llround(value));
}

void LeanTweenHelper::ButtonInteractTween(platform::SceneObject* buttonObject, bool pressDown) {
    if (!buttonObject)
        return;
    // The targets are absolute, not relative to the button's own scale: a release ends at 1 on all
    // three axes.
    const float to = pressDown ? 0.9f : 1.0f;
    platform::Tweens::Scale(buttonObject, platform::Vec3{to, to, to}, 0.1f).SetEase(platform::Ease::OutQuad);
}

// With a null group OnComplete is not called, so a caller must not depend on it in that case.
void LeanTweenHelper::FadeInContent(platform::FadeGroup* group, std::function<void()> OnComplete) {
    if (!group)
        return;
    // Set at once, so the group does not show at its old alpha before the tween's first step.
    group->SetAlpha(0);
    auto weak = group->WeakThis<platform::FadeGroup>();
    platform::Tweens::Value(0.0f, 1.0f, 0.3f,
                            [weak](float alpha) {
                                if (auto* g = weak.Get())
                                    g->SetAlpha(alpha);
                            })
        .SetEase(platform::Ease::InQuad)
        .SetTarget(&group->GetSceneObject())
        .OnComplete([OnComplete = std::move(OnComplete)] {
            if (OnComplete)
                OnComplete();
        });
}

void LeanTweenHelper::FadeOutContent(platform::FadeGroup* group, std::function<void()> OnComplete) {
    if (!group)
        return;
    auto weak = group->WeakThis<platform::FadeGroup>();
    // Starts from the group's present alpha instead of 1, so a group at 0.4 fades from 0.4 without
    // a jump. The object stays active at alpha 0; a caller that wants it switched off does so in
    // OnComplete.
    platform::Tweens::To([weak] { return weak.Alive() ? weak.Get()->Alpha() : 0.0f; },
                         [weak](float alpha) {
                             if (auto* g = weak.Get())
                                 g->SetAlpha(alpha);
                         },
                         0.0f, 0.3f)
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(&group->GetSceneObject())
        .OnComplete([OnComplete = std::move(OnComplete)] {
            if (OnComplete)
                OnComplete();
        });
}

void LeanTweenHelper::AnimateCreditsCounter(platform::Text* label, double fromValue, double toValue,
                                            float startDelay, bool animateScale,
                                            std::function<void()> OnComplete) {
    if (!label)
        return;
    // Shows the old amount during startDelay as well.
    label->SetText(CashText(fromValue));
    auto weak = label->WeakThis<platform::Text>();
    platform::SceneObject* object = &label->GetSceneObject();
    // The count runs over a fraction, so that amounts past a float's 24 bits count as exactly.
    platform::Tweens::Value(0, 1, 0.5f,
                            [weak, fromValue, toValue](float t) {
                                // From 1000 to 3000, t = 0.25 shows 1500. The sum is done in
                                // double.
                                if (auto* l = weak.Get())
                                    l->SetText(CashText(fromValue + (toValue - fromValue) * t));
                            })
        .SetEase(platform::Ease::OutQuad)
        .SetDelay(startDelay)
        .SetTarget(object)
        .OnStart([weak, fromValue, toValue, animateScale] {
            auto* l = weak.Get();
            if (!animateScale || !l)
                return;
            platform::SceneObject& o = l->GetSceneObject();
            // A rising amount starts at double size and shrinks to 1; a falling or unchanged one
            // starts at half size and grows. The 0.2 s bounce ends before the 0.5 s count.
            const float start = fromValue < toValue ? 2.0f : 0.5f;
            o.GetTransform().SetLocalScale({start, start, 1});
            platform::Tweens::Scale(&o, platform::Vec3{1, 1, 1}, 0.2f).SetEase(platform::Ease::OutBounce);
        })
        .OnComplete([weak, toValue, OnComplete = std::move(OnComplete)] {
            // Writes toValue itself, as the interpolated sum can be off by rounding. OnComplete
            // runs even when the label is gone.
            if (auto* l = weak.Get())
                l->SetText(CashText(toValue));
            if (OnComplete)
                OnComplete();
        });
}

// Grows from 0 to toScale in 0.2 s, waits, then shrinks and fades together. With a delay of 1 s
// the object is switched off after about 1.9 s: 0.2 + 1 + 0.7.
void LeanTweenHelper::FlashEffect(platform::FadeGroup* cg, float toScale, float delayBeforeFadeOut) {
    if (!cg)
        return;
    platform::SceneObject* object = &cg->GetSceneObject();
    // Comes before the reset below, so that tweens left from an earlier flash do not work against
    // the new starting values. A finished flash leaves the object inactive, at scale 0 and alpha
    // 0, hence all three are set again.
    platform::Tweens::CancelAll(object);
    object->SetActive(true);
    object->GetTransform().SetLocalScale({0, 0, 0});
    cg->SetAlpha(1);
    auto group = cg->WeakThis<platform::FadeGroup>();
    auto weakObject = object->WeakThis();
    platform::Tweens::Scale(object, platform::Vec3{toScale, toScale, 1}, 0.2f)
        .SetEase(platform::Ease::InExpo)
        .OnComplete([group, weakObject, delayBeforeFadeOut] {
            auto* o = weakObject.Get();
            // An object switched off meanwhile ends the sequence here. The same test follows the
            // delay, since the state can change during the wait.
            if (!o || !o->ActiveSelf())
                return;
            platform::Tweens::DelayedCall(
                delayBeforeFadeOut,
                [group, weakObject] {
                    auto* g = group.Get();
                    auto* o = weakObject.Get();
                    if (!g || !o || !o->ActiveSelf())
                        return;
                    platform::Tweens::Scale(o, platform::Vec3{0, 0, 0}, 0.6f).SetEase(platform::Ease::InQuad);
                    platform::Tweens::To([group] { return group.Alive() ? group.Get()->Alpha() : 0.0f; },
                                         [group](float alpha) {
                                             if (auto* g = group.Get())
                                                 g->SetAlpha(alpha);
                                         },
                                         0.0f, 0.7f)
                        .SetEase(platform::Ease::OutQuad)
                        .SetTarget(o)
                        .OnComplete([weakObject] {
                            // Hangs on the fade, which at 0.7 s outlasts the 0.6 s shrink, so the
                            // object is not switched off in mid-shrink.
                            if (auto* o = weakObject.Get())
                                o->SetActive(false);
                        });
                },
                platform::Weak<void>(weakObject));
        });
}

} // namespace Quorvela
