#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Material.h"

#include <string>

namespace Quorvela {

// The scrolling pitch: after each frame's updates the texture offset moves by the dribble game's time,
// and is set on the material while its renderer draws.
class TexScroll : public platform::Component {
public:
    platform::Vec2 uvAnimationRate{1, 1};
    platform::MaterialPtr materialToScroll;
    std::string textureName = "_MainTex";
    bool shouldAnimate = false;
    platform::Vec2 uvOffset{0, 0};

protected:
    void LateUpdate() override;
};

} // namespace Quorvela
