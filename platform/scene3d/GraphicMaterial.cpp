/*
 * Picks the flat look of an interface graphic from the GraphicMaterial on its object. A missing or
 * disabled component, or a null material, gives Plain.
 */
#include "platform/scene3d/GraphicMaterial.h"

#include "platform/engine/SceneObject.h"

namespace platform {
namespace {
FlatLook LookOfMaterial(const Graphic& graphic) {
    auto* holder = graphic.GetSceneObject().GetComponent<GraphicMaterial>();
    if (holder && holder->Enabled() && holder->material && holder->material->ShaderName() == "Grayscale")
        return FlatLook::Greyscale;
    return FlatLook::Plain;
}
} // namespace

void GraphicMaterial::Awake() {
    Graphic::SetFlatLookQuery(&LookOfMaterial);
}

} // namespace platform
