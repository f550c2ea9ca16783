#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// A pulsing marker of the dribble game's tutorial: from its first frame the inner ring shrinks to
// nothing and the outer one grows to twice its size, each taking its colour over a second, again and again.
class Blip : public platform::Component {
public:
    static constexpr float PULSE_TIME = 1;

    platform::SceneObject* inwards = nullptr;
    platform::SceneObject* outwards = nullptr;
    platform::Color innerColor{1, 1, 1, 0};
    platform::Color outerColor{1, 1, 1, 0};

protected:
    void Start() override;
};

} // namespace Quorvela
