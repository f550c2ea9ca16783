/*
 * Checks the icon table from its JSON entries to the picture put on an image. Each entry needs a
 * glyph name and may carry a colour; Show draws the glyph at the image's size and tints it.
 * Failures are reported by a false result or a log message.
 */
#include "ui/icons/IconTable.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/IconFont.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

TEST(IconTableTest, EveryIconOfTheTableIsAGlyphOfTheInstalledFont) {
    testing_support::TestWorld world;
    const auto& table = IconTable::Instance();
    ASSERT_FALSE(table.icons.empty());
    for (const auto& [name, icon] : table.icons) {
        // Names the icon in a failure message, since the loop covers the whole installed table.
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::IconFont::Codepoint(icon.glyph));
        EXPECT_TRUE(IconTable::Picture(name, 32));
    }
}

TEST(IconTableTest, AnIconIsDrawnAtTheSizeShownInItsColour) {
    testing_support::TestWorld world;
    auto* rect = platform::RectTransform::Create("icon");
    rect->SetSizeDelta({72, 48});
    auto* image = rect->GetSceneObject().AddComponent<platform::Image>();
    ASSERT_TRUE(IconTable::Show(image, "coin"));
    ASSERT_TRUE(image->GetSprite());
    // Square, as large as the smaller side, and kept square inside the wider rect.
    EXPECT_EQ(image->GetSprite()->Width(), 48);
    EXPECT_TRUE(image->PreserveAspect());
    EXPECT_EQ(image->GetColor(), IconTable::Instance().icons.at("coin").colour);
    // A colour passed to Show takes the place of the table's colour for that icon.
    ASSERT_TRUE(IconTable::Show(image, "coin", {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(image->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(IconTableTest, AnIconNotInTheTableIsAMissingPictureWarningAndLeavesTheImageAlone) {
    testing_support::TestWorld world;
    // The expected warning is announced before the call that causes it.
    world.ExpectLog("missing picture: icon no_such_icon", platform::LogLevel::Warning);
    auto* image = platform::RectTransform::Create("icon")->GetSceneObject().AddComponent<platform::Image>();
    EXPECT_FALSE(IconTable::Show(image, "no_such_icon"));
    EXPECT_FALSE(image->GetSprite());
    // A null image is refused even though the icon exists.
    EXPECT_FALSE(IconTable::Show(nullptr, "coin"));
}

TEST(IconTableTest, EntriesWithoutAGlyphAreReportedAndLeftOut) {
    testing_support::TestWorld world;
    world.ExpectLog("names no glyph");
    // Entry b has a colour but no glyph, and c is not an object, so only a remains. It gives no
    // colour and therefore gets white.
    auto table = IconTable::FromJson(
        platform::Json::parse(R"({"icons": {"a": {"glyph": "close"}, "b": {"colour": "#FF0000"}, "c": 3}})"));
    ASSERT_EQ(table.icons.size(), 1u);
    EXPECT_EQ(table.icons.at("a").glyph, "close");
    EXPECT_EQ(table.icons.at("a").colour, (platform::Color{1, 1, 1, 1}));
}

} // namespace
} // namespace Quorvela
