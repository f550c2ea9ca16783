/*
 * Makes sure a graphic has its rect transform looked up when it awakes, and answers its flat look
 * through one query shared by all graphics.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
Graphic::FlatLookQuery flatLookQuery = nullptr;
} // namespace

void Graphic::Awake() {
    RectTransform::Of(&GetSceneObject());
}

FlatLook Graphic::Look() const {
    return flatLookQuery ? flatLookQuery(*this) : FlatLook::Plain;
}

// Passing null brings back the plain look.
void Graphic::SetFlatLookQuery(FlatLookQuery query) {
    flatLookQuery = query;
}

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(&GetSceneObject());
}

} // namespace platform
