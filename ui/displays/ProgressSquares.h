#pragma once
#include "ui/widgets/ColorPresets.h"

#include "platform/engine/Component.h"

namespace platform {
class Image;
}

namespace Quorvela {

// A bar of squares for levels and ratings: whole squares filled, a half square for a fraction of one
// half or more, empty squares after them.
class ProgressSquares : public platform::Component {
public:
    static constexpr float SIZE_X = 66;
    static constexpr float SIZE_Y = 48;

    platform::Image* defaultSquares = nullptr;
    platform::Image* filledSquares = nullptr;
    platform::Image* halfSquare = nullptr;

    // What a setup draws: widths of the empty and filled strips, where the empty strip starts and
    // whether the filled strip and the half square show.
    struct Shape {
        float defaultWidth = 0;
        float defaultX = 0;
        float filledWidth = 0;
        bool filledShown = false;
        bool halfShown = false;
        float halfX = 0;
    };
    static Shape ShapeFor(float filledAmount, int totalAmount);

    void Setup(float filledAmount, int totalAmount, ColorPresets colorDefault, ColorPresets colorFilled);
};

} // namespace Quorvela
