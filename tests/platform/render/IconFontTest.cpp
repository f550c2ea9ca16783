/*
 * Checks the path from a glyph's name to its code point, from there to a picture of a given size,
 * and from the picture to pixels on a canvas. The name map can be replaced while running, and
 * pictures get their coverage only while a renderer that can draw fonts exists. That is why the
 * drawing tests create an offscreen renderer first and one test leaves it out on purpose.
 */
#include "platform/ui/IconFont.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

// Pixels of the picture with some coverage.
int Covered(const Sprite& sprite) {
    int covered = 0;
    const auto& pixels = sprite.texture->Pixels();
    // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and takes every
    // fourth.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        covered += pixels[i] > 0;
    return covered;
}

} // namespace

TEST(IconFontTest, GlyphNamesReadFromTheInstalledNameMap) {
    testing_support::TestWorld world;
    EXPECT_EQ(IconFont::Codepoint("arrow_back"), char32_t{0xe5c4});
    EXPECT_EQ(IconFont::Codepoint("close"), char32_t{0xe5cd});
    EXPECT_FALSE(IconFont::Codepoint("no_such_glyph"));
    EXPECT_FALSE(IconFont::Codepoint(""));
}

TEST(IconFontTest, AMissingNameMapIsReportedAndNamesNothing) {
    testing_support::TestWorld world;
    world.ExpectLog("glyph name map");
    // The absent map takes the place of the installed one, so even "close" no longer has a code
    // point.
    IconFont::UseNameMap(world.DataFolder() / "absent.scss");
    EXPECT_FALSE(IconFont::Codepoint("close"));
    // A map of other lines names only what its entries name.
    std::ofstream(world.DataFolder() / "small.scss") << "$map: (\n\t\"close\": e5cd,\n\t\"bad\": zz,\n);\n";
    IconFont::UseNameMap(world.DataFolder() / "small.scss");
    // Codes are read as hexadecimal without a prefix. The entry with zz gives no code point and
    // doesn't spoil its neighbour.
    EXPECT_EQ(IconFont::Codepoint("close"), char32_t{0xe5cd});
    EXPECT_FALSE(IconFont::Codepoint("bad"));
}

TEST(IconFontTest, PicturesAreKeptPerGlyphAndSizeAndDrawnByTheFontRenderer) {
    testing_support::TestWorld world;
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto close = IconFont::Picture(0xe5cd, 64);
    ASSERT_TRUE(close);
    // Compares pointers: asking again for the same glyph and size returns the very same sprite,
    // not an equal copy.
    EXPECT_EQ(close, IconFont::Picture(0xe5cd, 64));
    EXPECT_NE(close, IconFont::Picture(0xe5cd, 32));
    EXPECT_EQ(close->Width(), 64);
    // An oversized request is held to 512 rather than refused.
    EXPECT_EQ(IconFont::Picture(0xe5cd, 100000)->Width(), 512);
    // The cross covers part of its square, not none of it and not all of it.
    const int covered = Covered(*close);
    // Of 4096 pixels, more than 204 and fewer than 3072 must be covered, which leaves room for
    // differences in how edges are drawn.
    EXPECT_GT(covered, 64 * 64 / 20);
    EXPECT_LT(covered, 64 * 64 * 3 / 4);
}

TEST(IconFontTest, WithoutAFontRendererAPictureIsTransparent) {
    testing_support::TestWorld world;
    auto picture = IconFont::Picture(0xe5cd, 48);
    ASSERT_TRUE(picture);
    EXPECT_EQ(Covered(*picture), 0);
}

TEST(IconFontTest, AnIconDrawsOnTheCanvasInItsImagesColour) {
    testing_support::TestWorld world;
    DeviceInfo::SetScreen(200, 100, 160);
    auto renderer = Renderer::Create(RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* canvas = ui_test::MakeCanvas();
    ui_test::PlaceImage("plate", canvas, {0, 0, 200, 100}, {0, 0, 0, 1});
    auto* icon = ui_test::PlaceImage("icon", canvas, {20, 20, 64, 64}, {1, 0, 0, 1});
    icon->SetSprite(IconFont::Picture(0xe5cd, 64)); // the cross
    const auto file = world.DataFolder() / "icon.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = LoadTexture(file);
    ASSERT_TRUE(shot);
    // The cross's middle is red; the plate beside the icon stays black.
    auto at = [&](int x, int y) { return shot->GetPixel(x, shot->Height() - 1 - y); };
    // The icon spans 20 to 84 both ways, so its middle is 20 + 64 / 2 = 52, while x 150 lies well
    // outside it.
    EXPECT_GT(at(52, 52).r, 0.8f);
    EXPECT_LT(at(52, 52).g, 0.2f);
    EXPECT_LT(at(150, 52).r, 0.1f);
}
