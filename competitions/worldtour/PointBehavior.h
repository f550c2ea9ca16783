#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

namespace platform {
class Image;
}

namespace Quorvela {

// One point pip of the first world tour's point row: lights up from grey to orange.
class PointBehavior : public platform::Component {
public:
    static constexpr platform::Color UNLIT{64 / 255.0f, 64 / 255.0f, 64 / 255.0f, 1};
    static constexpr platform::Color LIT{251 / 255.0f, 176 / 255.0f, 59 / 255.0f, 1};

    platform::Image* image = nullptr;

    void ActivateColorChange();
    void UpdateColorCallback(platform::Color color);

protected:
    void OnDisable() override;

private:
    platform::TweenId tween_ = 0;
};

} // namespace Quorvela
