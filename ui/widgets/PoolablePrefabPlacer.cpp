/*
 * Gives a layout rectangle its pooled widget: waking finds the rectangle and drops the slot
 * picture, and fetching asks the pool for a widget of the kind that the concrete placer reports.
 */
#include "ui/widgets/PoolablePrefabPlacer.h"

#include "ui/widgets/PoolManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void PoolablePrefabPlacer::Awake() {
    if (!placerRectTransform)
        placerRectTransform = platform::RectTransform::Of(&GetSceneObject());
    // The slot picture only marks the place in a layout; the widget shows there instead.
    if (placerImageComponent) {
        placerImageComponent->GetSceneObject().DestroyComponent(placerImageComponent);
        // Cleared so that the second pass, made from Start, does not destroy the same picture
        // again.
        placerImageComponent = nullptr;
    }
}

void PoolablePrefabPlacer::Start() {
    Awake();
}

PoolablePrefab* PoolablePrefabPlacer::FetchWidget() {
    auto* pool = PoolManager::Instance();
    if (!pool) {
        platform::Log::Error("no pool manager: the widget of " + GetSceneObject().Path() + " is not made");
        return nullptr;
    }
    // Looked up here too, so that a fetch made before Awake still hands the pool a parent.
    if (!placerRectTransform)
        placerRectTransform = platform::RectTransform::Of(&GetSceneObject());
    return pool->FetchPoolablePrefab(GetPrefabType(), placerRectTransform);
}

void PoolablePrefabPlacer::RejectWidget(PoolablePrefab* widget) {
    platform::Log::Error("the widget template of " + GetSceneObject().Path() +
                         " makes a widget of another class");
    widget->GetSceneObject().Destroy();
}

} // namespace Quorvela
