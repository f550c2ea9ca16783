#pragma once
#include "core/Color32.h"

#include <array>
#include <string>

namespace Quorvela {

// The fixed table of text colours.
class ColorSwatches {
public:
    enum class TextColorPresets : int {
        DEFAULT_WHITE = 0,
        BLACK = 1,
        YELLOW = 2,
        RED = 3,
        GREEN = 4,
        GREY = 5,
        LIGHTGREY = 6,
        BLUE = 7,
        DRIBBLE_GAME_BLUE = 8,
        DRIBBLE_GAME_PULSE = 9,
        LIGHTERGREY = 10,
    };
    struct ColorPreSetTMP {
        std::string colorName;
        Color32 color;
    };

    static const std::array<ColorPreSetTMP, 11>& colorPreSets();
    // The entry of the value; any value outside 1 to 10 gives white.
    static Color32 GetTextColor(TextColorPresets preset);
};

} // namespace Quorvela
