/*
 * Fades one Image by tweening between two copies of its colour that differ only in alpha, with the
 * component's own settings or the caller's. The tween has this component as its owner, because the
 * end callback uses it.
 */
#include "research/lab/LeanAlphaColor.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Quorvela {

void LeanAlphaColor::Awake() {
    _image = GetSceneObject().GetComponent<platform::Image>();
}

void LeanAlphaColor::OnEnable() {
    if (runOnEnable)
        RunAlpha();
}

void LeanAlphaColor::RunAlpha() {
    RunAlpha(startAlpha, endAlpha, time, ease);
}

void LeanAlphaColor::RunAlpha(float newStartAlpha, float newEndAlpha, float newTime, platform::Ease newEase) {
    // Without an Image on the object no tween starts, and OnTweenEnd does not run either.
    if (!_image)
        return;
    auto colour = _image->GetColor();
    colour.a = newStartAlpha;
    _image->SetColor(colour);
    auto to = colour;
    to.a = newEndAlpha;
    auto* image = _image;
    platform::Tweens::Value(colour, to, newTime, [image](platform::Color c) { image->SetColor(c); })
        .SetEase(newEase)
        .SetOwner(WeakThis<LeanAlphaColor>())
        .OnComplete([this] {
            if (OnTweenEnd)
                OnTweenEnd();
        });
}

} // namespace Quorvela
