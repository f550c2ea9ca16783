#pragma once
#include "ui/effects/OverlayEffect.h"

#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"

namespace platform {
class Text;
}

namespace Quorvela {

// The stamp that marks a purchase; it stays until its caller hides it.
class EffectBoughtStamp : public OverlayEffect {
public:
    platform::Text* labelBought = nullptr;

    // position in the effect holder's space.
    void Setup(platform::Vec2 position, float scale);
    platform::TweenId TweenID() const { return tweenID; }

protected:
    void OnDisable() override;

private:
    platform::TweenId tweenID = 0;
};

} // namespace Quorvela
