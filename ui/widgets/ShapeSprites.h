#pragma once
#include "platform/ui/Sprite.h"

namespace Quorvela {

// White pictures drawn in code for the widgets' look; images tint them with their colour. Each shape is
// made once per size and kept.
class ShapeSprites {
public:
    // A filled rectangle with rounded corners.
    static platform::SpritePtr RoundedRect(int width, int height, int radius);
    // A square box outline; filled, with a smaller solid square inside.
    static platform::SpritePtr Box(int size, bool filled);
    // A ring; filled, with a dot inside.
    static platform::SpritePtr Circle(int size, bool filled);
    // A solid rectangle without rounding.
    static platform::SpritePtr Plain();
};

} // namespace Quorvela
