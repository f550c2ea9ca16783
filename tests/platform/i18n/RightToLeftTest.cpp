#include "platform/i18n/RightToLeft.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::RightToLeft;

struct Case {
    std::string logical, visual;
};

void ExpectFixed(const std::vector<Case>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(RightToLeft::Fix(c.logical), c.visual) << c.logical;
}

// Hebrew letters take no joined forms, so they show the ordering alone.
TEST(RightToLeftTest, ReordersLinesForDisplay) {
    ExpectFixed({
        {"", ""},
        {"plain English (1)", "plain English (1)"},
        {"a<b>b</b>c", "a<b>b</b>c"},
        {"אבג", "גבא"},
        {"אב 123 ג", "ג 123 בא"},
        {"א(ב)", "(ב)א"},         // brackets are mirrored
        {"אב Bob ג", "ג Bob בא"}, // a Latin name keeps its order
        {"אב!", "!בא"},           // trailing punctuation goes to the left
        {"אב\nגד", "בא\nדג"},
        {"אב<br>גד", "בא<br>דג"},
        {"English\nאב", "English\nבא"}, // a line without right-to-left letters stays
        {"א 😀 ב", "ב 😀 א"},             // a character outside the BMP stays whole
    });
}

TEST(RightToLeftTest, TagsKeepApplyingToTheSameCharacters) {
    ExpectFixed({
        {"<b>אב</b>ג", "ג<b>בא</b>"},
        {"א<color=#FF0000>ב abc</color>", "<color=#FF0000>abc ב</color>א"},
        // A tag around text that is split by the reordering wraps each piece.
        {"<b>אב Bob</b> ג", "ג <b>Bob בא</b>"},
        {"<b>א Bob</b> Jim ב", "ב <b>Bob</b> Jim<b> א</b>"},
        {"<size=20><sprite=1> 100 א</size>", "<size=20>א 100 <sprite=1></size>"},
        {"<color=white>אב", "<color=white>בא"}, // left open, as a prefix for more text
        {"אב<color=red>", "בא<color=red>"},
        {"</b>אב", "בא</b>"}, // a stray closer keeps a place of its own
        {"א<noparse><</noparse>ב", "ב<noparse>></noparse>א"},
        {"א<unknown>ב", "ב<unknown>א"}, // not a tag: plain characters, brackets mirrored
        {"<color=orange>אב</color=orange>", "<color=orange>בא</color=orange>"},
    });
}

TEST(RightToLeftTest, ArabicLettersTakeTheirJoinedForms) {
    ExpectFixed({
        {"مرحبا", "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"لا", "\uFEFB"}, // lam and alef become one ligature, no gap left
        {"سلام", "\uFEE1\uFEFC\uFEB3"},
        {"بَت", "\uFE96\uFE91\u064E"}, // the fatha stays after its beh
        {"<b>عربي</b> 25", "25 <b>\uFEF2\uFE91\uFEAE\uFECB</b>"},
        {"ب", "\uFE8F"},
    });
}

TEST(RightToLeftTest, DetectsRightToLeftLetters) {
    EXPECT_FALSE(RightToLeft::HasRightToLeft("Hello, 123 <b>"));
    EXPECT_FALSE(RightToLeft::HasRightToLeft("\xff\xfe"));
    EXPECT_TRUE(RightToLeft::HasRightToLeft("Hi מ"));
    EXPECT_TRUE(RightToLeft::HasRightToLeft("عربي"));
}

TEST(RightToLeftTest, AnyInputIsFixedWithoutFailing) {
    const std::vector<std::string> pieces = {"ع",
                                             "لا",
                                             "ב",
                                             "َ",
                                             " ",
                                             "1",
                                             "(",
                                             "x",
                                             "<b>",
                                             "</b>",
                                             "<color=#FF0000>",
                                             "</color>",
                                             "<",
                                             ">",
                                             "<br>",
                                             "\n",
                                             "<sprite=2>",
                                             "<noparse>",
                                             "</noparse>",
                                             "\xff",
                                             "\xd8",
                                             "😀",
                                             "<pos=5%>",
                                             "\r",
                                             "\xE2\x80\xA9",
                                             "\u202E"};
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1), length(0, 30);
    for (int round = 0; round < 2000; ++round) {
        std::string input;
        for (std::size_t n = length(random); n > 0; --n)
            input += pieces[pick(random)];
        std::string fixed = RightToLeft::Fix(input);
        if (!RightToLeft::HasRightToLeft(input)) {
            EXPECT_EQ(fixed, input);
        }
    }
}

} // namespace
