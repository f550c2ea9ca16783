/*
 * Pins down the colour tables and the rules that pick colours from them: preset to hex, preset
 * names, skill value to colour, background to text colour, and the fills and heights of the main
 * button. The functions are called statically, with no scene or fixture, so the tests share no
 * state and can run in any order. Values outside a table or range are tested beside the regular
 * ones, because each lookup has a defined answer for them.
 */
#include "ui/widgets/UIColorPresets.h"

#include "ui/widgets/MainButtonDefinitions.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

TEST(UIColorPresetsTest, EveryPresetHasItsColourAndAnUnknownOneIsHeaderGrey) {
    // The hex strings hold red, green, blue and alpha, two digits each. Three presets are not
    // opaque: TOPBAR_PAGENAME ends in 7D, and TOPBAR_QUORCOINS and UI_FORMS_BLUE end in 96. The
    // value 999 belongs to no preset and must give the same string as HEADER_GREY.
    struct Case {
        ColorPresets preset;
        const char* hex;
    } cases[] = {{ColorPresets::HEADER_GREY, "464646FF"},
                 {ColorPresets::BLACK, "000000FF"},
                 {ColorPresets::WHITE, "FFFFFFFF"},
                 {ColorPresets::GREY, "4D4D4DFF"},
                 {ColorPresets::GREEN, "75CC00FF"},
                 {ColorPresets::RED, "FF0000FF"},
                 {ColorPresets::YELLOW, "FBB03BFF"},
                 {ColorPresets::TOPBAR_PAGENAME, "00FFFF7D"},
                 {ColorPresets::TOPBAR_QUORCOINS, "8400FF96"},
                 {ColorPresets::UI_FORMS_BLUE, "009CFF96"},
                 {ColorPresets::DARK_GREY, "333333FF"},
                 {ColorPresets::LIGHT_GREY, "808080FF"},
                 {ColorPresets::LIGHTER_GREY, "A0A0A0FF"},
                 {ColorPresets::PURPLE, "662D91FF"},
                 {ColorPresets::ORANGE, "FFAE01FF"},
                 {ColorPresets::BLUE, "29ABE2FF"},
                 {ColorPresets::WARNING_ORANGE, "FF4500FF"},
                 {ColorPresets::LIGHT_BLUE, "00EEFFFF"},
                 {ColorPresets::PROGRESS_BAR_FULL, "FF7300FF"},
                 {ColorPresets::PROGRESS_BAR_SEMI_FULL, "009CFFFF"},
                 {static_cast<ColorPresets>(999), "464646FF"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIColorPresets::GetColorHex(c.preset), c.hex) << static_cast<int>(c.preset);
    // The hex string goes into the opening tag with its alpha digits, and the text is closed by a
    // colour tag.
    EXPECT_EQ(UIColorPresets::ColorTextTMP(ColorPresets::RED, "Lost"), "<#FF0000FF>Lost</color>");
}

TEST(UIColorPresetsTest, NamesFollowTheTableOrder) {
    auto names = UIColorPresets::ColorPresetNames();
    // Stops the test on a wrong size, since the checks below index up to 19.
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names[0], "Header Grey");
    EXPECT_EQ(names[7], "TopBar PageName");
    // The display name need not match the enumerator: the last of the twenty presets listed above
    // is PROGRESS_BAR_SEMI_FULL.
    EXPECT_EQ(names[19], "Progress Bar Blue");
}

// The blend runs from 0 to 40 and is clamped at both ends, so -5 gives pure white and 60 gives the
// full blue. At 20 each channel lies halfway: red goes from 1 to 41/255, which makes about 0.58.
TEST(UIColorPresetsTest, SkillColourBlendsFromWhiteToBlueOverForty) {
    auto blue = platform::Color::FromBytes(0x29, 0xAB, 0xE2);
    EXPECT_EQ(UIColorPresets::GetColorFromSkillValue(-5), (platform::Color{1, 1, 1, 1}));
    auto full = UIColorPresets::GetColorFromSkillValue(60);
    EXPECT_FLOAT_EQ(full.r, blue.r);
    EXPECT_FLOAT_EQ(full.g, blue.g);
    EXPECT_FLOAT_EQ(full.b, blue.b);
    auto half = UIColorPresets::GetColorFromSkillValue(20);
    EXPECT_FLOAT_EQ(half.r, (1 + blue.r) / 2);
    EXPECT_FLOAT_EQ(half.g, (1 + blue.g) / 2);
    EXPECT_FLOAT_EQ(half.b, (1 + blue.b) / 2);
}

// The background is given in bytes from 0 to 255, and the answer is one of two presets. The orange
// FFAE01 counts as light although its blue channel is almost zero.
TEST(UIColorPresetsTest, TextOnABackgroundIsWhiteOnDarkAndBlackOnLight) {
    const auto white = UIColorPresets::GetColor(ColorPresets::WHITE);
    const auto black = UIColorPresets::GetColor(ColorPresets::BLACK);
    EXPECT_EQ(UIColorPresets::GetTextColorFromBG({0, 0, 0, 255}), white);
    EXPECT_EQ(UIColorPresets::GetTextColorFromBG({0x33, 0x33, 0x33, 255}), white);
    EXPECT_EQ(UIColorPresets::GetTextColorFromBG({0xFF, 0xFF, 0xFF, 255}), black);
    EXPECT_EQ(UIColorPresets::GetTextColorFromBG({0xFF, 0xAE, 0x01, 255}), black);
}

TEST(MainButtonDefinitionsTest, FillsAndHeights) {
    using P = MainButtonColorPreset;
    // An unknown value, here 42, falls back to opaque white, the same fill as WHITE_STANDARD, and
    // not to a grey as in UIColorPresets.
    struct Case {
        P preset;
        platform::Color colour;
    } cases[] = {{P::WHITE_STANDARD, platform::Color::FromBytes(0xFF, 0xFF, 0xFF)},
                 {P::ORANGE_IMPORTANT, platform::Color::FromBytes(0xFF, 0x6F, 0x00)},
                 {P::BLUE_ALTERNATIVE, platform::Color::FromBytes(0x00, 0x6A, 0xE2)},
                 {P::PURPLE_CREDITS, platform::Color::FromBytes(0x74, 0x00, 0xB9)},
                 {P::GREEN_WIN, platform::Color::FromBytes(0x10, 0xB1, 0x11)},
                 {P::RED_LOSE, platform::Color::FromBytes(0xDE, 0x02, 0x00)},
                 {P::GREY_UNDECIDED, platform::Color::FromBytes(0x4B, 0x4B, 0x4B)},
                 {P::GREY_DISABLED, platform::Color::FromBytes(0x74, 0x74, 0x74)},
                 {static_cast<P>(42), platform::Color{1, 1, 1, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(MainButtonDefinitions::GetColorPreset(c.preset), c.colour) << static_cast<int>(c.preset);
    EXPECT_FLOAT_EQ(MainButtonDefinitions::GetPresetHeight(MainButtonHeightPreset::BIG), 1.0f);
    EXPECT_FLOAT_EQ(MainButtonDefinitions::GetPresetHeight(MainButtonHeightPreset::THIN), 0.5f);
    EXPECT_FLOAT_EQ(MainButtonDefinitions::GetPresetHeight(MainButtonHeightPreset::FREE), 0.62f);
}

} // namespace
} // namespace Quorvela
