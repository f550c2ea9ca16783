#pragma once
#include "core/Color32.h"
#include "ui/widgets/ColorPresets.h"

#include "platform/engine/Math.h"

#include <array>
#include <string>
#include <vector>

namespace Quorvela {

// One named colour of the interface table.
struct ColorPresetDefinition {
    std::string colorName;
    ColorPresets preset;
    Color32 color;
};

// The twenty named colours that texts, bars and cells use, and helpers over them.
class UIColorPresets {
public:
    static const std::array<ColorPresetDefinition, 20>& colorPresets();

    // The member's colour; entry 0 ("Header Grey") for a value without an entry.
    static Color32 GetColor(ColorPresets preset);
    // The same as a float colour for the renderer.
    static platform::Color GetColorF(ColorPresets preset);
    // Eight upper-case hexadecimal digits, red, green, blue, alpha, without "#".
    static std::string GetColorHex(ColorPresets preset);
    // The text inside a rich-text colour tag of the preset.
    static std::string ColorTextTMP(ColorPresets preset, const std::string& text);
    static std::vector<std::string> ColorPresetNames();
    // White blended towards #29ABE2 by skill / 40, held within 0 and 1.
    static platform::Color GetColorFromSkillValue(int skill);
    // The BLACK or WHITE preset, whichever reads better on the background.
    static Color32 GetTextColorFromBG(Color32 background);

    static platform::Color ToColor(Color32 color);
};

} // namespace Quorvela
