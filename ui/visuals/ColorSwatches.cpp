/*
 * Looks up a text colour by its preset's number, which is also its position in the table, so the
 * enum and the table must keep the same order.
 */
#include "ui/visuals/ColorSwatches.h"

namespace Quorvela {

const std::array<ColorSwatches::ColorPreSetTMP, 11>& ColorSwatches::colorPreSets() {
    static const std::array<ColorPreSetTMP, 11> table = {{
        {"0. Default White", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"1. Black", {0x00, 0x00, 0x00, 0xFF}},
        {"2. Yellow", {0xFF, 0xFF, 0x37, 0xFF}},
        {"3. Red", {0xFF, 0x00, 0x00, 0xFF}},
        {"4. Green", {0x00, 0xFF, 0x00, 0xFF}},
        {"5. Grey", {0x64, 0x64, 0x64, 0xFF}},
        {"6. Light Grey", {0xA5, 0xA5, 0xA5, 0xFF}},
        {"7. Blue", {0x4C, 0x7C, 0xBA, 0xFF}},
        {"8. Dribble_Game_Blue", {0x29, 0xA9, 0xE0, 0xFF}},
        {"9. Dribble_Game_Pulse", {0xFF, 0xBC, 0x46, 0xFF}},
        {"10 Ligther Grey", {0xD2, 0xD2, 0xD2, 0xFF}},
    }};
    return table;
}

Color32 ColorSwatches::GetTextColor(TextColorPresets preset) {
    int index = static_cast<int>(preset);
    // Checked while still signed: -1 or 11 becomes 0 and gives white, while 9 picks entry 9. A
    // negative number cast to an unsigned index would land far outside the table.
    if (index < 1 || index > 10)
        index = 0;
    return colorPreSets()[static_cast<std::size_t>(index)].color;
}

} // namespace Quorvela
