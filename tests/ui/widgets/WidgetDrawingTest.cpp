/*
 * Renders buttons, check boxes and radio rows offscreen and compares single pixels with the preset
 * fills, then checks that background sprites are regenerated at the size a widget is given. Some
 * widgets come from placers, which put a prefab in their place, and others are built straight into
 * the canvas by WidgetTemplates. In both tests the scene has to run after Setup before the picture
 * is taken or the sprites are read. Positions are offsets from the screen centre at 540, 960, so a
 * sampled pixel can be worked out from a widget's offset and size.
 */
#include "ui/buttons/PPMainButton.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace Quorvela {
namespace {

class WidgetDrawingTest : public WidgetFixture {
protected:
    // The drawn colour at a screen point (y from the bottom) as bytes.
    static std::array<long, 3> Pixel(const platform::Texture& shot, int x, int y) {
        // Texture rows count from the top, so y is flipped: on a shot 1920 high, y 1524 reads row
        // 395. Rounding brings each channel back to its exact byte, and alpha is dropped.
        auto c = shot.GetPixel(x, shot.Height() - 1 - y);
        return {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
    }
};

TEST_F(WidgetDrawingTest, WidgetsDrawTheirPresetFillsWithRoundedCorners) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    // Without an offscreen renderer there is nothing to capture, so the test ends here.
    ASSERT_TRUE(renderer);
    auto* main = MakePlacer<PPMainButton>("Main");
    main->GetTransform().SetLocalPosition({0, 500, 0});
    main->Setup("Continue", MainButtonColorPreset::ORANGE_IMPORTANT, [] {});
    auto* divided = MakePlacer<PPMainButtonDivided>("Divided");
    divided->GetTransform().SetLocalPosition({0, 300, 0});
    divided->Setup("Buy", "1,000", true, "900", MainButtonColorPreset::GREEN_WIN,
                   MainButtonColorPreset::PURPLE_CREDITS, [] {});
    auto* box = MakePlacer<PPFormButtonCheckBox>("Box", {900, 110});
    box->GetTransform().SetLocalPosition({0, 100, 0});
    box->Setup("Only free players", true, {});
    // Both radio rows share this controller, and the starting choice is set only after both have
    // been set up with it.
    auto group = std::make_shared<PPFormButtonRadioController>();
    for (int i = 0; i < 2; ++i) {
        auto* radio = MakePlacer<PPFormButtonRadio>("Radio" + std::to_string(i), {900, 110});
        radio->GetTransform().SetLocalPosition({0, -60.0f - 130.0f * i, 0});
        radio->Setup(i ? "Sell" : "Keep", group, {});
    }
    group->SetStartTogglePosition(1);
    // Built directly, so the returned pointer is the button itself and not a placer for one.
    auto* close = WidgetTemplates::BuildCustomButton(canvas, "Close", {400, 110});
    close->GetTransform().SetLocalPosition({0, -400, 0});
    close->Setup("Close", MainButtonColorPreset::BLUE_ALTERNATIVE, [] {});
    auto* sell = WidgetTemplates::BuildCustomButtonDivided(canvas, "Sell", {600, 130});
    sell->GetTransform().SetLocalPosition({0, -560, 0});
    sell->Setup("Sell", "1,200", MainButtonColorPreset::ORANGE_IMPORTANT,
                MainButtonColorPreset::WHITE_STANDARD, [] {});
    world.Advance(0.2);
    auto file = world.DataFolder() / "widgets.png";
    ASSERT_TRUE(renderer->Capture(file));
    // Set this variable to a file path to keep a copy of the picture for looking at. The original
    // is written to the test world's data folder.
    if (const char* keep = std::getenv("QUORVELA_KEEP_WIDGET_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    // The main button spans 240..840 by 1395..1525: orange inside, background at its very corner.
    EXPECT_EQ(Pixel(*shot, 260, 1460), (std::array<long, 3>{0xFF, 0x6F, 0x00}));
    // One unit in from the right angle of the rectangle, this point is orange only if the corner
    // is not rounded.
    EXPECT_NE(Pixel(*shot, 241, 1524), (std::array<long, 3>{0xFF, 0x6F, 0x00}));
    // The divided button's left part is green, its right part purple.
    EXPECT_EQ(Pixel(*shot, 260, 1260), (std::array<long, 3>{0x10, 0xB1, 0x11}));
    // The button is 600 wide around 540, so 830 lies 10 units inside its right edge at 840.
    EXPECT_EQ(Pixel(*shot, 830, 1230), (std::array<long, 3>{0x74, 0x00, 0xB9}));
    // The check box row is white.
    EXPECT_EQ(Pixel(*shot, 110, 1060), (std::array<long, 3>{0xFF, 0xFF, 0xFF}));
    // The in-scene button is blue; the divided one orange on the left and white on the right.
    EXPECT_EQ(Pixel(*shot, 360, 560), (std::array<long, 3>{0x00, 0x6A, 0xE2}));
    // This button sits at 960 - 560 = 400 and spans 240 to 840, so the two samples lie 30 and 20
    // units inside its ends.
    EXPECT_EQ(Pixel(*shot, 270, 400), (std::array<long, 3>{0xFF, 0x6F, 0x00}));
    EXPECT_EQ(Pixel(*shot, 820, 400), (std::array<long, 3>{0xFF, 0xFF, 0xFF}));
}

TEST_F(WidgetDrawingTest, BackgroundsAreRedrawnAtTheLaidOutSize) {
    // A slot of another shape than the template's: the pictures follow it, whichever one shows.
    auto* placer = MakePlacer<PPMainButton>("Thin", {900, 70});
    placer->Setup("Show more", MainButtonColorPreset::BLUE_ALTERNATIVE, MainButtonSpritePreset::FORM, [] {});
    world.Step();
    // Read only after the frame above, when the placer has its button in place and laid out.
    auto* button = placer->PlacedPrefab();
    ASSERT_TRUE(button->holderDefault->GetSprite());
    EXPECT_EQ(button->holderDefault->GetSprite(), button->spriteForm);
    EXPECT_FLOAT_EQ(button->spriteForm->Width(), 900);
    EXPECT_FLOAT_EQ(button->spriteForm->Height(), 70);
    // The standard sprite isn't the one showing, yet it must have the new width too, because
    // UpdateSprite below switches to it with no further frame.
    EXPECT_FLOAT_EQ(button->spriteStandard->Width(), 900);
    button->UpdateSprite(MainButtonSpritePreset::STANDARD);
    EXPECT_EQ(button->holderDefault->GetSprite(), button->spriteStandard);

    auto* box = MakePlacer<PPFormButtonCheckBox>("Box", {700, 90});
    box->Setup("Only free players", false, {});
    world.Step();
    // The check box starts from another shape as well and must end with a fill of exactly its
    // slot's size, 700 by 90.
    auto fill = box->PlacedPrefab()->buttonGraphics->GetSprite();
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->Width(), 700);
    EXPECT_FLOAT_EQ(fill->Height(), 90);
}

} // namespace
} // namespace Quorvela
