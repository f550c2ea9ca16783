#pragma once
#include "platform/engine/Component.h"
#include "platform/scene3d/Material.h"

namespace platform {

// The material an interface picture (image, raw image) on the same object draws with in a world-space
// canvas: grayscale, a zone shader with floats and keywords, a hue turn ("_Hue" of the "UI" shader).
// The picture's texture and colour are set on top of the material's own for each draw.
class GraphicMaterial : public Component {
public:
    MaterialPtr material;
};

} // namespace platform
