/*
 * Parses tagged strings and compares the items that come out: runs of text with one style each,
 * sprites and position jumps. Parse gives the items, Plain and PlainText give what is left once
 * the tags are taken out, and Escape has to bring a string through parsing unchanged. Tables fix
 * which forms are tags and which stay text, and a seeded random run adds mixtures that the tables
 * do not name. The tests share only one constant and do not depend on their order.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::Rgba;
using platform::RichText;
using platform::RichTextItem;
using platform::RichTextLength;

// A std::string, so that + can join it to a literal in the expected plain text.
const std::string kIcon(RichText::kSpritePlaceholder);

TEST(RichTextTest, ColoursFromHexAndNames) {
    struct Case {
        const char* input;
        Rgba color;
    };
    // Six digits give an opaque colour and eight carry their own alpha, so #11223344 ends in 0x44.
    // Tag and colour names ignore case, quotes around the value are optional, a tag left open
    // still styles its text, and a closing tag may repeat a value, as </color=orange> does.
    const Case cases[] = {
        {"<color=#FF0000>x</color>", {255, 0, 0, 255}},
        {"<color=#11223344>x", {0x11, 0x22, 0x33, 0x44}},
        {"<#423f36>x", {0x42, 0x3f, 0x36, 255}},
        {"<#FF0000FF>x</color>", {255, 0, 0, 255}},
        {"<color=\"#00ff00\">x", {0, 255, 0, 255}},
        {"<color=white>x", {255, 255, 255, 255}},
        {"<COLOR=Orange>x</color=orange>", {255, 128, 0, 255}},
    };
    for (const auto& c : cases) {
        auto items = RichText::Parse(c.input).Items();
        // Stops the test before items[0] is read from an empty list.
        ASSERT_EQ(items.size(), 1u) << c.input;
        EXPECT_EQ(items[0].text, "x") << c.input;
        ASSERT_TRUE(items[0].style.color.has_value()) << c.input;
        EXPECT_EQ(*items[0].style.color, c.color) << c.input;
    }
}

TEST(RichTextTest, NestedTagsCloseTheirOwnKind) {
    // The inner </color> comes while the later <size=30> is still open, so tags need not close in
    // the reverse of their opening order. It ends the green only: "d" goes back to red and keeps
    // size 30, and "e" has no style left. The auto copy keeps the items usable after the temporary
    // parse result is gone.
    auto items =
        RichText::Parse("<color=#FF0000>a<color=#00FF00>b<size=30>c</color>d</size></color>e").Items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "a");
    EXPECT_EQ(items[0].style.color, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(items[1].text, "b");
    EXPECT_EQ(items[1].style.color, (Rgba{0, 255, 0, 255}));
    EXPECT_FALSE(items[1].style.size.has_value());
    EXPECT_EQ(items[2].text, "c");
    EXPECT_EQ(items[2].style.size, 30.0f);
    EXPECT_EQ(items[3].text, "d"); // the inner colour closed, the size still open
    EXPECT_EQ(items[3].style.color, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(items[3].style.size, 30.0f);
    EXPECT_EQ(items[4].text, "e");
    EXPECT_EQ(items[4].style, platform::RichTextStyle{});
}

TEST(RichTextTest, FlagsFontsAndOffsets) {
    auto items =
        RichText::Parse(
            "<b>bold <s>both</s></b><uppercase>up</uppercase><lowercase>LOW</lowercase>"
            "<nobr>one piece</nobr><font=\"Futura SDF\" material=\"RarityMaterials/Epic\">epic</font>"
            "<voffset=-0.09em>low</voffset>")
            .Items();
    // Each change of style starts a new run: "bold ", "both", "up", "LOW", "one piece", "epic" and
    // "low".
    ASSERT_EQ(items.size(), 7u);
    EXPECT_TRUE(items[0].style.bold);
    EXPECT_FALSE(items[0].style.strike);
    EXPECT_TRUE(items[1].style.bold && items[1].style.strike);
    EXPECT_EQ(items[1].text, "both");
    EXPECT_TRUE(items[2].style.uppercase);
    EXPECT_FALSE(items[2].style.bold);
    EXPECT_TRUE(items[3].style.lowercase);
    EXPECT_TRUE(items[4].style.noBreak);
    EXPECT_EQ(items[5].style.font, "Futura SDF");
    EXPECT_EQ(items[5].style.material, "RarityMaterials/Epic");
    ASSERT_TRUE(items[6].style.verticalOffset.has_value());
    EXPECT_EQ(*items[6].style.verticalOffset, (RichTextLength{-0.09f, RichTextLength::Unit::Em}));
    // The font ends at </font> and must not leak into the run after it.
    EXPECT_TRUE(items[6].style.font.empty());
}

TEST(RichTextTest, SpritesPositionsAndLineBreaks) {
    // A <br> becomes a newline inside the run, while a sprite or a position is an item of its own
    // and splits the text around it. Hence four items: sprite, " 100\n3 days", position, "+50%".
    // In the plain text the sprite leaves its placeholder and the position leaves nothing.
    auto text = RichText::Parse("<sprite=1> 100<br>3 days<pos=65%>+50%");
    const auto& items = text.Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, RichTextItem::Kind::Sprite);
    EXPECT_EQ(items[0].sprite, 1);
    EXPECT_EQ(items[1].text, " 100\n3 days");
    EXPECT_EQ(items[2].kind, RichTextItem::Kind::Position);
    EXPECT_EQ(items[2].position, (RichTextLength{65, RichTextLength::Unit::Percent}));
    EXPECT_EQ(items[3].text, "+50%");
    EXPECT_EQ(text.PlainText(), kIcon + " 100\n3 days+50%");
}

TEST(RichTextTest, SpriteKeepsTheStyleAroundIt) {
    auto items = RichText::Parse("<size=20><sprite=20></size>").Items();
    // One item means that the tags around the sprite add no empty text runs.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, 20);
    EXPECT_EQ(items[0].style.size, 20.0f);
}

// Input that is not a tag of the subset reads as it is written; nothing breaks the text around it.
TEST(RichTextTest, PlainTextOfOddInput) {
    struct Case {
        std::string input;
        std::string plain;
    };
    // A quoted font name is a valid form, but at 309 characters the whole tag is left as text.
    const std::string longTag = "<font=\"" + std::string(300, 'x') + "\">";
    // In "<<b>>" the first < opens nothing and stays, <b> is taken out and the last > stays, which
    // gives "<>". A closing tag of a known kind disappears even with nothing open, but </unknown>
    // and </> stay. Values out of range, such as a negative size or 1e999, leave the tag as text.
    // A noparse block without an end runs to the end of the input, and bytes that are not valid
    // UTF-8 pass through unchanged.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a < b > c", "a < b > c"},
        {"<3 you", "<3 you"},
        {"<", "<"},
        {">", ">"},
        {"<b", "<b"},
        {"<<b>>", "<>"},
        {"<>", "<>"},
        {"</>", "</>"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<i>x</i>", "<i>x</i>"},
        {"</b>x</color></size>", "x"},
        {"<b>x", "x"},
        {"<color=#GGHHII>x", "<color=#GGHHII>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<color=>x", "<color=>x"},
        {"<color=magenta>x", "<color=magenta>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=1e999>x", "<size=1e999>x"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"<sprite=>", "<sprite=>"},
        {"<sprite=99999999999>", "<sprite=99999999999>"},
        {"<sprite name=\"coin\">", "<sprite name=\"coin\">"},
        {"<b >x", "<b >x"},
        {"<br/>", "<br/>"},
        {"<font=\"unterminated>x", "<font=\"unterminated>x"},
        {"<font=\"A\" colour=\"B\">x", "<font=\"A\" colour=\"B\">x"},
        {"<noparse><b>bold?</b></noparse>", "<b>bold?</b>"},
        {"<NOPARSE><b></NoParse>x", "<b>x"},
        {"<noparse>never closed <b>", "never closed <b>"},
        {longTag + "x", longTag + "x"},
        {"\xff\xfe<b>\xc3</b>", "\xff\xfe\xc3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::Plain(c.input), c.plain) << c.input;
}

TEST(RichTextTest, UnknownTagsStayInTheRunAroundThem) {
    auto items = RichText::Parse("<b>a <i>b</b>").Items();
    // The unknown <i> does not split the bold run.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, "a <i>b");
    EXPECT_TRUE(items[0].style.bold);
}

TEST(RichTextTest, EscapedTextCannotOpenTags) {
    // The second input tries to close a noparse block and then open a colour. The bold tag wrapped
    // around each input shows a leak from either side: a tag that worked would change the style or
    // the kind of an item.
    const std::string inputs[] = {"<b>Bob</b>",     "</noparse><color=#FF0000>red",
                                  "<noparse>",      "<sprite=1>",
                                  "<<>>",           "a<br>b",
                                  "no tags at all", ""};
    for (const auto& input : inputs) {
        auto text = RichText::Parse("<b>" + RichText::Escape(input) + "</b>");
        EXPECT_EQ(text.PlainText(), input);
        for (const auto& item : text.Items()) {
            EXPECT_EQ(item.kind, RichTextItem::Kind::Text) << input;
            EXPECT_TRUE(item.style.bold) << input;
            EXPECT_FALSE(item.style.color.has_value()) << input;
        }
    }
    // Text without markup comes back as it is, with nothing wrapped around it, and & is not
    // special.
    EXPECT_EQ(RichText::Escape("Ana & Bo"), "Ana & Bo");
}

// Random mixes of tag fragments, text and broken bytes: parsing never fails, escaping always round-trips.
TEST(RichTextTest, AnyInputParses) {
    const std::vector<std::string> pieces = {
        "<",        ">",         "/",          "=",          "\"",        "#",
        "b",        "s",         "color",      "size",       "sprite",    "font",
        "noparse",  "br",        "pos",        "voffset",    "uppercase", "FF00AA",
        "12",       "-1",        "%",          "em",         " ",         "x",
        "\xd8\xb9", "\xff",      "</",         "<b>",        "</b>",      "<color=#FF0000>",
        "</color>", "<noparse>", "</noparse>", "<sprite=3>", "<br>",      "\n"};
    // The fixed seed repeats the same inputs on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    // Both bounds are inclusive, hence size() - 1. A length of 0 gives the empty input.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string input;
        for (std::size_t n = length(random); n > 0; --n)
            input += pieces[pick(random)];
        auto text = RichText::Parse(input);
        std::size_t chars = 0;
        for (const auto& item : text.Items())
            chars += item.text.size();
        // Parsing may drop characters but not add any: <br> shrinks from four to one.
        EXPECT_LE(chars, input.size());
        EXPECT_EQ(RichText::Plain(RichText::Escape(input)), input);
    }
}

} // namespace
