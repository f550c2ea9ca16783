#pragma once
#include "platform/engine/Component.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Graphic.h"

namespace platform {

// The material an interface picture (image, raw image) on the same object draws with in a world-space
// canvas: grayscale, a zone shader with floats and keywords, a hue turn ("_Hue" of the "UI" shader).
// The picture's texture and colour are set on top of the material's own for each draw. On a screen
// canvas, where no shader runs, the flat renderer draws a "Grayscale" material's grey and ignores others.
class GraphicMaterial : public Component {
public:
    MaterialPtr material;

protected:
    void Awake() override;
};

} // namespace platform
