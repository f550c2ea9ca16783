/*
 * Shows and hides a widget through its object's active flag; a reset leaves an object already
 * being destroyed untouched.
 */
#include "ui/widgets/PoolablePrefab.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void PoolablePrefab::OnReset() {
    auto& object = GetSceneObject();
    if (!object.BeingDestroyed())
        object.SetActive(false);
}

void PoolablePrefab::Activate() {
    auto& object = GetSceneObject();
    if (!object.ActiveSelf())
        object.SetActive(true);
}

} // namespace Quorvela
