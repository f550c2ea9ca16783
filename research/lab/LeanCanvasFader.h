#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace platform {
class FadeGroup;
}

namespace Quorvela {

// Fades the interface group of its object in or out, by itself when switched on or from code. Touches
// are blocked while a fade runs; OnFadeEnd belongs to the next fade only.
class LeanCanvasFader : public platform::Component {
public:
    bool runOnEnable = true;
    float time = 0.5f;
    float startAlpha = 0;
    float endAlpha = 1;
    platform::Ease ease = platform::Ease::Linear;
    platform::FadeGroup* canvasGroup = nullptr;
    std::function<void()> OnFadeEnd;

    void SetInteractable(bool interactable);
    void RunFade(bool interactableOnEnd);
    void RunFade(float startAlpha, float endAlpha, float time, platform::Ease ease, bool interactableOnEnd);
    void RunFadeIn(float time, platform::Ease ease) { RunFade(0, 1, time, ease, true); }
    void RunFadeOut(float time, platform::Ease ease) { RunFade(1, 0, time, ease, false); }

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Quorvela
