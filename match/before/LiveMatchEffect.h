#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

// The pulse of a live marker: while its object is enabled it grows to 1.1 and back, endlessly.
class LiveMatchEffect : public platform::Component {
public:
    platform::TweenId tweenId = 0;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Quorvela
