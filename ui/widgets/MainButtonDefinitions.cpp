/*
 * Turns button presets into values: a fill colour from the constants here, or a height factor from
 * the shared interface definitions. Both lookups give a usable result for a value outside the
 * enum, white for colours and the normal height for heights.
 */
#include "ui/widgets/MainButtonDefinitions.h"

#include "ui/displays/UIDefinitions.h"

namespace Quorvela {

const platform::Color MainButtonDefinitions::colorWhite = platform::Color::FromBytes(0xFF, 0xFF, 0xFF);
// Bytes in the order red, green, blue: 255, 111 and 0 here.
const platform::Color MainButtonDefinitions::colorOrange = platform::Color::FromBytes(0xFF, 0x6F, 0x00);
const platform::Color MainButtonDefinitions::colorBlue = platform::Color::FromBytes(0x00, 0x6A, 0xE2);
const platform::Color MainButtonDefinitions::colorPurple = platform::Color::FromBytes(0x74, 0x00, 0xB9);
const platform::Color MainButtonDefinitions::colorGreen = platform::Color::FromBytes(0x10, 0xB1, 0x11);
const platform::Color MainButtonDefinitions::colorRed = platform::Color::FromBytes(0xDE, 0x02, 0x00);
// Darker than the disabled grey: 75 per channel against 116.
const platform::Color MainButtonDefinitions::colorGreyUndecided =
    platform::Color::FromBytes(0x4B, 0x4B, 0x4B);
const platform::Color MainButtonDefinitions::colorGreyDisabled = platform::Color::FromBytes(0x74, 0x74, 0x74);

platform::Color MainButtonDefinitions::GetColorPreset(MainButtonColorPreset preset) {
    // Without a default case, compilers can warn when a new preset has no colour here.
    switch (preset) {
    case MainButtonColorPreset::WHITE_STANDARD:
        return colorWhite;
    case MainButtonColorPreset::ORANGE_IMPORTANT:
        return colorOrange;
    case MainButtonColorPreset::BLUE_ALTERNATIVE:
        return colorBlue;
    case MainButtonColorPreset::PURPLE_CREDITS:
        return colorPurple;
    case MainButtonColorPreset::GREEN_WIN:
        return colorGreen;
    case MainButtonColorPreset::RED_LOSE:
        return colorRed;
    case MainButtonColorPreset::GREY_UNDECIDED:
        return colorGreyUndecided;
    case MainButtonColorPreset::GREY_DISABLED:
        return colorGreyDisabled;
    }
    // Reached only by a number cast to the enum that matches no preset, such as 8.
    return colorWhite;
}

float MainButtonDefinitions::GetPresetHeight(MainButtonHeightPreset preset) {
    switch (preset) {
    case MainButtonHeightPreset::BIG:
        return UIDefinitions::MAIN_BUTTON_HEIGHT_PRESET_BIG;
    case MainButtonHeightPreset::THIN:
        return UIDefinitions::MAIN_BUTTON_HEIGHT_PRESET_THIN;
    // NORMAL and FREE both end here.
    default:
        return UIDefinitions::MAIN_BUTTON_HEIGHT_PRESET_NORMAL;
    }
}

} // namespace Quorvela
