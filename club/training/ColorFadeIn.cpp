/*
 * Sets the main colour of the target's material on each physics step until setTackleColor takes
 * over for good.
 */
#include "club/training/ColorFadeIn.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>

namespace Quorvela {

void ColorFadeIn::FixedUpdate() {
    // The test on tweenTime also keeps the division below from dividing by zero.
    if (isTackling || !(tweenTime > 0))
        return;
    // With tweenTime 8, a clock at 2 seconds gives 0.25, a quarter of the way.
    const float t = static_cast<float>(platform::Time::FixedTime()) / tweenTime;
    Tint(platform::Lerp(startColor, endColor, std::clamp(t, 0.0f, 1.0f)));
}

void ColorFadeIn::setTackleColor() {
    isTackling = true;
    Tint(tackleColor);
}

void ColorFadeIn::Tint(platform::Color color) {
    auto* renderer = target ? target->GetComponent<platform::MeshRenderer>() : nullptr;
    if (auto material = renderer ? renderer->GetMaterial() : nullptr)
        material->SetMainColor(color);
}

} // namespace Quorvela
