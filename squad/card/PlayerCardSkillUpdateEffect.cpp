/*
 * Plays a popup that waits, appears, grows, punches its text and fades out, then hands itself back
 * through OnComplete. Setup stores the placement and schedules Appear, which starts the visible
 * tweens and schedules the fade that ends in Deactivate. Every tween goes through Keep, also those
 * started inside callbacks, so cancelling the ids in tweenIDs stops the whole chain. The
 * suppressComplete_ flag separates the popup's own switching off from one done from outside, which
 * OnDisable reports.
 */
#include "squad/card/PlayerCardSkillUpdateEffect.h"

#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Tweens;
using platform::Vec3;

// Fades a group to a value.
platform::TweenHandle Fade(platform::FadeGroup* group, float to, float duration) {
    // The tween holds only a weak handle, so a group destroyed during the fade is skipped.
    auto handle = group->WeakThis<platform::FadeGroup>();
    return Tweens::Value(group->Alpha(), to, duration, [handle](float alpha) {
        if (auto* g = handle.Get())
            g->SetAlpha(alpha);
    });
}

} // namespace

std::string PlayerCardSkillUpdateEffect::AmountText(float amount, bool useDecimals) {
    // With decimals 0.44 becomes "+0.4" and -1.26 becomes "-1.3"; without them -0.3 is first
    // written as "-0" and ends as "+0".
    char text[32];
    if (useDecimals)
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(amount));
    else
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(amount));
    std::string written = text;
    // "-0" and "-0.0" are no loss.
    if (written == "-0" || written == "-0.0")
        written = written.substr(1);
    return (amount >= 0 || written.front() != '-' ? "+" : "") + written;
}

void PlayerCardSkillUpdateEffect::Setup(Vec3 position, float skillIncreaseAmount, float delayInSeconds,
                                        bool isSkillCirclePosition, bool useDecimals) {
    // A popup taken again while still showing starts over without handing itself back.
    for (auto id : tweenIDs)
        Tweens::Cancel(id);
    tweenIDs.clear();
    // Switching the object off can run OnDisable, which would raise OnComplete and return a popup
    // that is just being reused.
    suppressComplete_ = true;
    GetSceneObject().SetActive(false);
    suppressComplete_ = false;
    position_ = position;
    circle_ = isSkillCirclePosition;
    if (label) {
        label->SetText(AmountText(skillIncreaseAmount, useDecimals));
        label->SetColor(
            UIColorPresets::GetColorF(skillIncreaseAmount >= 0 ? ColorPresets::WHITE : ColorPresets::RED));
        // An earlier run may have moved the label for a circle or been cancelled in the middle of
        // a punch, so its position and scale are reset.
        label->GetSceneObject().GetTransform().SetLocalPosition({0, 0, 0});
        label->GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
    }
    GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
    Keep(Tweens::DelayedCall(
        delayInSeconds, [this] { Appear(); }, WeakThis<PlayerCardSkillUpdateEffect>()));
}

void PlayerCardSkillUpdateEffect::Appear() {
    auto& object = GetSceneObject();
    auto owner = platform::Weak<void>(WeakThis<PlayerCardSkillUpdateEffect>());
    object.GetTransform().SetPosition(position_);
    // Set only here, so during the delay PlacedAt still gives the place of the previous showing.
    placedAt_ = position_;
    object.SetActive(true);
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    if (canvasGroupFlare)
        canvasGroupFlare->SetAlpha(1);
    const float start = circle_ ? 10.0f : 5.0f;
    object.GetTransform().SetLocalScale({start, start, 1});
    if (canvasGroup)
        Keep(Fade(canvasGroup, 1, 0.5f).SetEase(Ease::OutExpo).SetOwner(owner));
    auto* text = label ? &label->GetSceneObject() : nullptr;
    const float size = circle_ ? 1.8f : 1.0f;
    const float punch = circle_ ? 1.2f : 2.0f;
    const float punchTime = circle_ ? 0.3f : 1.0f;
    if (circle_ && text)
        text->GetTransform().SetLocalPosition({0, 4, 0});
    // The object shrinks from 10 to 1.8 on a circle, or from 5 to 1 on a label, within half a
    // second; only then is the text punched, on its own transform.
    Keep(Tweens::Scale(&object, Vec3{size, size, 1}, 0.5f)
             .SetEase(Ease::OutExpo)
             .SetOwner(owner)
             .OnComplete([this, text, punch, punchTime, owner] {
                 if (text)
                     Keep(Tweens::Scale(text, Vec3{1 + punch, 1 + punch, 1}, punchTime)
                              .SetEase(Ease::Punch)
                              .SetDelay(0.1f)
                              .SetOwner(owner));
             }));
    Keep(Tweens::DelayedCall(
        SHOW_TIME,
        [this, owner] {
            if (canvasGroupFlare)
                Keep(Fade(canvasGroupFlare, 0, 0.3f).SetEase(Ease::OutExpo).SetOwner(owner));
            if (!canvasGroup) {
                Deactivate();
                return;
            }
            // This 0.2 second fade decides the end: Deactivate runs when it completes and cancels
            // whatever is left of the flare's fade.
            Keep(Fade(canvasGroup, 0, 0.2f).SetOwner(owner).OnComplete([this] { Deactivate(); }));
        },
        owner));
}

void PlayerCardSkillUpdateEffect::Deactivate() {
    suppressComplete_ = true;
    GetSceneObject().SetActive(false);
    suppressComplete_ = false;
    // While the popup waits for its delay the object is already inactive and OnDisable does not
    // run, so the pending call is cancelled here as well.
    for (auto id : tweenIDs)
        Tweens::Cancel(id);
    tweenIDs.clear();
    // This comes last because the owner may set the popup up again inside the callback; clearing
    // the ids afterwards would lose the new tweens.
    if (OnComplete)
        OnComplete(this);
}

void PlayerCardSkillUpdateEffect::OnDisable() {
    for (auto id : tweenIDs)
        Tweens::Cancel(id);
    tweenIDs.clear();
    if (!suppressComplete_ && OnComplete)
        OnComplete(this);
}

} // namespace Quorvela
