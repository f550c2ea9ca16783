#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Graphic::Awake() {
    RectTransform::Of(&GetSceneObject());
}

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(&GetSceneObject());
}

} // namespace platform
