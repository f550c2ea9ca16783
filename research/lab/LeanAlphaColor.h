#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace platform {
class Image;
}

namespace Quorvela {

// Fades the transparency of its object's picture, keeping its red, green and blue. OnTweenEnd runs
// after every tween until its owner clears it.
class LeanAlphaColor : public platform::Component {
public:
    bool runOnEnable = false;
    float time = 0.3f;
    float startAlpha = 0;
    float endAlpha = 1;
    platform::Ease ease = platform::Ease::Linear;
    std::function<void()> OnTweenEnd;
    platform::Image* _image = nullptr;

    void RunAlpha();
    void RunAlpha(float newStartAlpha, float newEndAlpha, float newTime, platform::Ease newEase);

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Quorvela
