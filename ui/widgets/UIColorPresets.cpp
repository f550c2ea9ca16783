/*
 * Holds the interface's colour table and derives the other forms from it. GetColor is the one
 * lookup by preset; the float, hexadecimal and rich-text forms go through it, so they share its
 * fallback for an unlisted value. Two further helpers compute a colour from a skill number and
 * pick a text colour for a background.
 */
#include "ui/widgets/UIColorPresets.h"

#include "core/ColorUtil.h"

#include <algorithm>
#include <cstdio>

namespace Quorvela {
namespace {

constexpr float kDarkestValue = 0.13333334f;

} // namespace

const std::array<ColorPresetDefinition, 20>& UIColorPresets::colorPresets() {
    using P = ColorPresets;
    // The order matters in two places: entry 0 is the fallback of GetColor, and ColorPresetNames
    // lists the names in this order.
    static const std::array<ColorPresetDefinition, 20> table{{
        {"Header Grey", P::HEADER_GREY, {0x46, 0x46, 0x46, 0xFF}},
        {"Black", P::BLACK, {0x00, 0x00, 0x00, 0xFF}},
        {"White", P::WHITE, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"Grey", P::GREY, {0x4D, 0x4D, 0x4D, 0xFF}},
        {"Green", P::GREEN, {0x75, 0xCC, 0x00, 0xFF}},
        {"Red", P::RED, {0xFF, 0x00, 0x00, 0xFF}},
        {"Yellow", P::YELLOW, {0xFB, 0xB0, 0x3B, 0xFF}},
        {"TopBar PageName", P::TOPBAR_PAGENAME, {0x00, 0xFF, 0xFF, 0x7D}},
        {"TopBar QuorCoins", P::TOPBAR_QUORCOINS, {0x84, 0x00, 0xFF, 0x96}},
        {"UIForms Blue", P::UI_FORMS_BLUE, {0x00, 0x9C, 0xFF, 0x96}},
        {"Dark Grey", P::DARK_GREY, {0x33, 0x33, 0x33, 0xFF}},
        {"Light Grey", P::LIGHT_GREY, {0x80, 0x80, 0x80, 0xFF}},
        {"Lighter Grey", P::LIGHTER_GREY, {0xA0, 0xA0, 0xA0, 0xFF}},
        {"Purple", P::PURPLE, {0x66, 0x2D, 0x91, 0xFF}},
        {"Orange", P::ORANGE, {0xFF, 0xAE, 0x01, 0xFF}},
        {"Blue", P::BLUE, {0x29, 0xAB, 0xE2, 0xFF}},
        {"Warning Orange", P::WARNING_ORANGE, {0xFF, 0x45, 0x00, 0xFF}},
        {"Light Blue", P::LIGHT_BLUE, {0x00, 0xEE, 0xFF, 0xFF}},
        {"Progress Bar Full Orange", P::PROGRESS_BAR_FULL, {0xFF, 0x73, 0x00, 0xFF}},
        {"Progress Bar Blue", P::PROGRESS_BAR_SEMI_FULL, {0x00, 0x9C, 0xFF, 0xFF}},
    }};
    return table;
}

Color32 UIColorPresets::GetColor(ColorPresets preset) {
    for (const auto& entry : colorPresets())
        if (entry.preset == preset)
            return entry.color;
    return colorPresets()[0].color;
}

platform::Color UIColorPresets::ToColor(Color32 c) {
    return platform::Color::FromBytes(c.r, c.g, c.b, c.a);
}

platform::Color UIColorPresets::GetColorF(ColorPresets preset) {
    return ToColor(GetColor(preset));
}

std::string UIColorPresets::GetColorHex(ColorPresets preset) {
    Color32 c = GetColor(preset);
    // Eight digits and the terminating zero.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return digits;
}

std::string UIColorPresets::ColorTextTMP(ColorPresets preset, const std::string& text) {
    // RED around "Sold" gives "<#FF0000FF>Sold</color>".
    return "<#" + GetColorHex(preset) + ">" + text + "</color>";
}

std::vector<std::string> UIColorPresets::ColorPresetNames() {
    std::vector<std::string> names;
    for (const auto& entry : colorPresets())
        names.push_back(entry.colorName);
    return names;
}

platform::Color UIColorPresets::GetColorFromSkillValue(int skill) {
    // The cast keeps the fraction that integer division would drop: 20 gives 0.5, halfway to the
    // blue. Values below 0 stay white and values above 40 stay at the full blue.
    float t = std::clamp(static_cast<float>(skill) / 40.0f, 0.0f, 1.0f);
    return platform::Lerp(platform::Color{1, 1, 1, 1}, platform::Color::FromBytes(0x29, 0xAB, 0xE2), t);
}

Color32 UIColorPresets::GetTextColorFromBG(Color32 background) {
    auto hsv = ColorUtil::ToHSV(background);
    Color32 c = background;
    // A very dark background is lifted to this value with its hue and saturation kept. Its
    // luminance is then still at most about 0.13, so it gets white text.
    if (hsv[2] < kDarkestValue)
        c = ColorUtil::FromHSV(hsv[0], hsv[1], kDarkestValue);
    float luminance = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
    // White is chosen below a luminance of 0.5, black from there on. The RED preset has 0.299 and
    // gets white; GREEN has about 0.61 and gets black.
    return 1.0f - luminance > 0.5f ? GetColor(ColorPresets::WHITE) : GetColor(ColorPresets::BLACK);
}

} // namespace Quorvela
