#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

// The grand-prize holder of the first world tour: its chest picture and glow, set by the page.
class FlagReward_script : public platform::Component {
public:
    platform::Image* chestSprite = nullptr;
    platform::SceneObject* chestGlow = nullptr;
};

} // namespace Quorvela
