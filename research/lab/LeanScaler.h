#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace Quorvela {

// Scales its object between two sizes, by itself when switched on or from code. OnTweenEnd runs after
// every scale until its owner clears it.
class LeanScaler : public platform::Component {
public:
    bool runOnEnable = false;
    float time = 0.3f;
    platform::Vec3 startScale{0, 0, 0};
    platform::Vec3 endScale{1, 1, 1};
    platform::Ease ease = platform::Ease::Linear;
    std::function<void()> OnTweenEnd;

    void RunScale();
    void RunScale(platform::Vec3 from, platform::Vec3 to, float duration, platform::Ease withEase);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
