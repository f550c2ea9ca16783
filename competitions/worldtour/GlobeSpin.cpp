/*
 * Turns by frame time rather than per frame: at spinRatio 1, a 0.02-second frame lowers the Y
 * angle by 0.02 degrees.
 */
#include "competitions/worldtour/GlobeSpin.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace Quorvela {

void GlobeSpin::Update() {
    auto& transform = GetSceneObject().GetTransform();
    auto euler = transform.LocalEulerAngles();
    euler.y -= platform::Time::DeltaTime() * spinRatio;
    transform.SetLocalEulerAngles(euler);
}

} // namespace Quorvela
