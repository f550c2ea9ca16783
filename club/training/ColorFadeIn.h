#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// A tackler's tint: it warms from the start to the end colour as the physics clock runs (over tweenTime
// seconds since the start), and turns to the tackle colour once the tackle starts.
class ColorFadeIn : public platform::Component {
public:
    platform::SceneObject* target = nullptr; // the object whose own material is tinted
    platform::Color startColor{0.9f, 0.9f, 0.95f, 1};
    platform::Color endColor{0.95f, 0.55f, 0.2f, 1};
    platform::Color tackleColor{0.9f, 0.1f, 0.1f, 1};
    float tweenTime = 8;
    bool isTackling = false;

    void setTackleColor();

protected:
    void FixedUpdate() override;

private:
    void Tint(platform::Color color);
};

} // namespace Quorvela
