/*
 * Checks how a text label is measured, wrapped, styled, coloured and sized. Each test sets
 * properties on the fixture's one label and reads the outcome back, as widths and sizes or as the
 * per-character and per-line records of its layout. Expected positions take the rect's centre as
 * origin with y upwards, so a rect of 100 by 100 runs from -50 to 50 both ways.
 */
#include "platform/ui/Text.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

// These run on the fixed approximation of text measures: 0.55 em per letter, 0.3 em per space,
// ascent 0.93 em, descent 0.24 em.
namespace {

// At font size 20 a letter is 11 wide and a space 6, which most widths below are built from. Tests
// that need another rect resize the label themselves.
struct TextTest : ::testing::Test {
    testing_support::TestWorld world;
    Text* text = nullptr;

    TextTest() {
        DeviceInfo::SetScreen(1000, 1000, 160);
        auto* rt = RectTransform::Create("Label", ui_test::MakeCanvas());
        rt->SetSizeDelta({200, 100});
        text = rt->GetSceneObject().AddComponent<Text>();
        text->SetFontSize(20);
    }
};

} // namespace

TEST_F(TextTest, PreferredWidthMeasuresOneLinePerBreak) {
    text->SetText("abcd efgh");
    EXPECT_NEAR(text->PreferredWidth(), 8 * 11 + 6, 1e-3);
    text->SetMargins({5, 0, 15, 0});
    EXPECT_NEAR(text->PreferredWidth(), 8 * 11 + 6 + 20, 1e-3);
    text->SetText("ab<br>abcdef");
    // The widest line counts, not the sum of both: 66 for abcdef, plus the side margins of 5 and
    // 15.
    EXPECT_NEAR(text->PreferredWidth(), 6 * 11 + 20, 1e-3);
    // A bold letter measures 12 here instead of 11, and the tags add no width.
    EXPECT_NEAR(text->GetPreferredValues("<b>aa</b>").x, 2 * 12 + 20, 1e-3);
    text->SetText("");
    EXPECT_NEAR(text->PreferredWidth(), 20, 1e-3);
}

TEST_F(TextTest, LongTextWrapsAtWordsAndAligns) {
    text->SetText("aaaa bbbb cccc"); // each word 44 wide, space 6: two words per 100
    text->GetRectTransform()->SetSizeDelta({100, 100});
    const TextInfo& info = text->GetTextInfo();
    ASSERT_EQ(info.lines.size(), 2u);
    EXPECT_EQ(info.characters[static_cast<std::size_t>(info.lines[1].firstCharacter)].character, U'c');
    // The space at the break is left out: 44 + 6 + 44 = 94.
    EXPECT_NEAR(info.lines[0].width, 94, 1e-3);
    // Top left: the first line's top at the rect's top (y 50), its left at x -50.
    EXPECT_NEAR(info.lines[0].baseline, 50 - 0.93f * 20, 1e-3);
    EXPECT_NEAR(info.characters[0].x, -50, 1e-3);
    text->SetAlignment(TextAlignment::BottomRight);
    const TextInfo& right = text->GetTextInfo();
    EXPECT_NEAR(right.lines[1].x, 50 - 44, 1e-3);
    EXPECT_NEAR(right.lines[1].baseline, -50 + 0.24f * 20, 1e-3);
    // No wrapping: one line running past the rect.
    text->SetWordWrapping(false);
    EXPECT_EQ(text->GetTextInfo().lines.size(), 1u);
    EXPECT_NEAR(text->RenderedWidth(), 12 * 11 + 2 * 6, 1e-3);
}

TEST_F(TextTest, RichTextGivesCharactersTheirStyles) {
    text->SetColor({1, 1, 1, 0.5f});
    text->SetText("a<color=#FF0000>b</color><size=40>c</size><sprite=3> ");
    const TextInfo& info = text->GetTextInfo();
    // Tags yield no characters but the sprite counts as one, so a, b, c, sprite and space make
    // five.
    ASSERT_EQ(info.CharacterCount(), 5);
    EXPECT_EQ(info.characters[0].color, (Rgba{255, 255, 255, 128}));
    EXPECT_EQ(info.characters[1].color, (Rgba{255, 0, 0, 128})); // the label's alpha scales tag colours
    EXPECT_EQ(info.characters[2].size, 40);
    EXPECT_TRUE(info.characters[3].isSprite);
    EXPECT_EQ(info.characters[3].sprite, 3);
    EXPECT_FALSE(info.characters[4].visible);
    EXPECT_EQ(text->PlainText(), std::string("abc") + std::string(RichText::kSpritePlaceholder) + " ");
}

TEST_F(TextTest, CharacterColoursAreDrawnOnlyOncePushed) {
    text->SetText("abc");
    text->SetColor({1, 1, 1, 0});
    text->MutableTextInfo().characters[1].color = {10, 20, 30, 255};
    EXPECT_EQ(text->DrawnColors()[1], (Rgba{255, 255, 255, 0}));
    text->UpdateVertexData();
    EXPECT_EQ(text->DrawnColors()[1], (Rgba{10, 20, 30, 255}));
    text->SetCharacterColor(7, {1, 2, 3, 4}); // past the end: nothing happens
    // Laid out afresh (off and on again), the label's own colour is back.
    text->GetSceneObject().SetActive(false);
    text->GetSceneObject().SetActive(true);
    EXPECT_EQ(text->DrawnColors()[1], (Rgba{255, 255, 255, 0}));
}

TEST_F(TextTest, AutoSizeFindsTheLargestSizeThatFits) {
    text->GetRectTransform()->SetSizeDelta({110, 100});
    text->SetAutoSize(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(60);
    text->SetText("abcdefghij"); // 5.5 em wide: 20 fits 110
    EXPECT_NEAR(text->FontSizeUsed(), 20, 0.06);
    text->SetText("ab");
    // By width two letters would fit up to size 100, and one line at 60 is about 70 high, so only
    // the maximum stops the growth.
    EXPECT_EQ(text->FontSizeUsed(), 60);
    text->SetText("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(text->FontSizeUsed(), 10); // nothing fits: the smallest
    text->SetAutoSize(false);
    // The search leaves the configured size alone, so the fixture's 20 is back.
    EXPECT_EQ(text->FontSizeUsed(), 20);
}

TEST_F(TextTest, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because b is a hex digit and would be read into the C3 escape. C3 needs
    // one more byte and meets b, so it alone is replaced; E2 82 lacks its third byte, and the two
    // become one replacement.
    text->SetText(std::string("a\xC3") + "b\xE2\x82");
    const TextInfo& info = text->GetTextInfo();
    ASSERT_EQ(info.CharacterCount(), 4);
    EXPECT_EQ(info.characters[1].character, 0xFFFDu);
    EXPECT_EQ(info.characters[2].character, U'b');
    EXPECT_EQ(info.characters[3].character, 0xFFFDu);
}
