/*
 * Tweens a FadeGroup's alpha and keeps the group closed to input until the end, when the caller's
 * choice decides whether it opens. Awake finds or adds the group; a fade asked for before that
 * does nothing.
 */
#include "research/lab/LeanCanvasFader.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void LeanCanvasFader::Awake() {
    canvasGroup = GetSceneObject().GetComponent<platform::FadeGroup>();
    if (!canvasGroup)
        canvasGroup = GetSceneObject().AddComponent<platform::FadeGroup>();
}

void LeanCanvasFader::OnEnable() {
    if (runOnEnable)
        RunFade(true);
}

void LeanCanvasFader::SetInteractable(bool interactable) {
    if (!canvasGroup)
        return;
    canvasGroup->SetInteractable(interactable);
    canvasGroup->SetBlocksInput(interactable);
}

void LeanCanvasFader::RunFade(bool interactableOnEnd) {
    RunFade(startAlpha, endAlpha, time, ease, interactableOnEnd);
}

void LeanCanvasFader::RunFade(float from, float to, float duration, platform::Ease withEase,
                              bool interactableOnEnd) {
    if (!canvasGroup)
        return;
    SetInteractable(false);
    // Written at once, so the group does not show its old alpha until the tween's first step.
    canvasGroup->SetAlpha(from);
    auto* group = canvasGroup;
    platform::Tweens::Value(from, to, duration, [group](float alpha) { group->SetAlpha(alpha); })
        .SetEase(withEase)
        .SetOwner(WeakThis<LeanCanvasFader>())
        .OnComplete([this, interactableOnEnd] {
            // Moved out and cleared before it runs, so the callback can set OnFadeEnd for a
            // following fade without losing it here.
            auto end = std::move(OnFadeEnd);
            OnFadeEnd = nullptr;
            if (end)
                end();
            SetInteractable(interactableOnEnd);
        });
}

} // namespace Quorvela
