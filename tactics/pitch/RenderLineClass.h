#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
class SceneObject;
class UILineRenderer;
} // namespace platform

namespace Quorvela {

// One protection line: its renderer, the two slot objects it joins and its own opacity. The line
// object lives under the pitch's line parent, which outlives the slots' lines; the slot objects belong
// to the same pitch, so the raw pointers hold for the line's life.
class RenderLineClass : public platform::Component {
public:
    platform::UILineRenderer* lineToRender = nullptr;
    platform::SceneObject* objToConnectFrom = nullptr;
    platform::SceneObject* objToConnectTo = nullptr;
    bool isDashed = false;
    platform::FadeGroup* canvasOwnGroup = nullptr;
};

} // namespace Quorvela
