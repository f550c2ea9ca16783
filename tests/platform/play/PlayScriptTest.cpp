/*
 * Feeds small scripts, mostly as string literals, to the play-script parser and checks what comes
 * back. Parsing has two outcomes: a script holding its steps in order, or nothing, with the reason
 * left in the caller's error string. So each test passes an error string along and checks the
 * result before it looks at any step. The cases cover the accepted spellings, the refused ones, a
 * file that isn't there, and the round trip of quoted text.
 */
#include "platform/play/PlayScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace platform;

namespace {

TEST(PlayScriptTest, ReadsEveryStepSkippingBlankLinesAndComments) {
    std::string error;
    auto script = PlayScript::Parse("# a new user\n"
                                    "\n"
                                    "tap Canvas/*/Kickoff_Button\n"
                                    "  tap \"Kick off\"  \r\n"
                                    "press Card 1.5\n"
                                    "drag Robot_3 -40 120\n"
                                    "drag Robot_3 to \"Slot 4\"\n"
                                    "swipe left\n"
                                    "scroll List -300\n"
                                    "type Road Runner\n"
                                    "key back\n"
                                    "wait 0.5\n"
                                    "wait-for page MANAGER_HUB\n"
                                    "wait-for shown Summary 30\n"
                                    "wait-for gone Spinner\n"
                                    "wait-for log live feed: match ended\n"
                                    "wait-for request match/play-match-live 20\n"
                                    "expect shown \"Full time\"\n"
                                    "expect text Score_Text 2 - 1\n"
                                    "expect page MATCHES_NEXTMATCH\n"
                                    "screenshot after-match\n"
                                    "expect pointing Arrow \"Kick off\"\n",
                                    error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps;
    // Stops the test on a wrong count, since the checks below index up to s[19].
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[0].action, PlayAction::Tap);
    EXPECT_EQ(s[0].target.name, "Canvas/*/Kickoff_Button");
    EXPECT_FALSE(s[0].target.text);
    // The source is the line without its indent, trailing spaces and carriage return, but with its
    // quotes. The target's name drops the quotes, and its text flag records that they were there.
    EXPECT_EQ(s[1].source, "tap \"Kick off\"");
    EXPECT_TRUE(s[1].target.text);
    EXPECT_EQ(s[1].target.name, "Kick off");
    EXPECT_DOUBLE_EQ(s[2].seconds, 1.5);
    EXPECT_EQ(s[3].action, PlayAction::Drag);
    EXPECT_FLOAT_EQ(s[3].delta.x, -40);
    EXPECT_FLOAT_EQ(s[3].delta.y, 120);
    // The same word, drag, gives two actions: two numbers make a Drag by a delta, while "to" and a
    // second target make a DragTo.
    EXPECT_EQ(s[4].action, PlayAction::DragTo);
    EXPECT_EQ(s[4].target2.Written(), "\"Slot 4\"");
    EXPECT_EQ(s[5].word, "left");
    // The single number of a scroll is a vertical distance.
    EXPECT_FLOAT_EQ(s[6].delta.y, -300);
    EXPECT_EQ(s[7].text, "Road Runner");
    EXPECT_EQ(s[8].action, PlayAction::KeyBack);
    EXPECT_EQ(s[10].word, "MANAGER_HUB");
    // Without a number at the end, a wait gets the default timeout; the next step ends in 30 and
    // gets that instead.
    EXPECT_DOUBLE_EQ(s[10].seconds, PlayScript::kDefaultTimeout);
    EXPECT_DOUBLE_EQ(s[11].seconds, 30);
    // The log text runs on over its spaces without quotes. The request in the next step ends in a
    // number, which becomes its timeout and is left out of the text.
    EXPECT_EQ(s[13].text, "live feed: match ended");
    EXPECT_EQ(s[14].text, "match/play-match-live");
    EXPECT_DOUBLE_EQ(s[14].seconds, 20);
    EXPECT_EQ(s[16].action, PlayAction::ExpectText);
    // The first word is the target and the rest is the expected text, so the final 1 belongs to
    // the score and isn't taken for a timeout.
    EXPECT_EQ(s[16].text, "2 - 1");
    EXPECT_EQ(s[18].text, "after-match");
    EXPECT_EQ(s[19].action, PlayAction::ExpectPointing);
    EXPECT_EQ(s[19].target.Written(), "Arrow");
    EXPECT_EQ(s[19].target2.Written(), "\"Kick off\"");
}

TEST(PlayScriptTest, ATapOrAPressMayNameThePointOfItsTarget) {
    std::string error;
    auto script = PlayScript::Parse("tap Swipe_Area at 0.75 0.5\n"
                                    "press Swipe_Area 1.5 at 0.25 0\n"
                                    "tap \"at\"\n",
                                    error);
    ASSERT_TRUE(script) << error;
    const auto& s = script->steps;
    ASSERT_EQ(s.size(), 3u);
    // The point is optional, so it must be known to be there before it is dereferenced.
    ASSERT_TRUE(s[0].point);
    EXPECT_FLOAT_EQ(s[0].point->x, 0.75f);
    EXPECT_FLOAT_EQ(s[0].point->y, 0.5f);
    EXPECT_EQ(s[1].action, PlayAction::Press);
    // For a press the seconds come before "at", so 1.5 is the duration and 0.25 0 the point.
    EXPECT_DOUBLE_EQ(s[1].seconds, 1.5);
    ASSERT_TRUE(s[1].point);
    EXPECT_FLOAT_EQ(s[1].point->x, 0.25f);
    EXPECT_FLOAT_EQ(s[1].point->y, 0);
    // Quotes make "at" a target like any other, so no point is expected after it.
    EXPECT_EQ(s[2].target.name, "at");
    EXPECT_FALSE(s[2].point);
}

TEST(PlayScriptTest, RefusesABadScriptWholeWithTheLineNumber) {
    const struct {
        const char* script;
        const char* starts;
    } kBad[] = {
        {"tap A\njump B\n", "line 2: unknown step \"jump\""},
        {"wait soon", "line 1: \"soon\" is not a number of seconds"},
        {"wait -1", "line 1:"},
        {"press A", "line 1:"},
        {"drag A 10", "line 1:"},
        {"drag A ten 10", "line 1:"},
        {"swipe sideways", "line 1:"},
        {"key home", "line 1:"},
        {"tap", "line 1:"},
        {"tap A at 0.5", "line 1: tap takes one target, and may take \"at\" FX FY"},
        {"tap A on 0.5 0.5", "line 1: tap takes one target"},
        {"tap A at half 0.5", "line 1: tap takes one target"},
        {"tap A at 1.5 0.5", "line 1: a point's fractions lie between 0 and 1"},
        {"press A 1 at 0.5 -0.1", "line 1: a point's fractions lie between 0 and 1"},
        {"press A at 0.5 0.5", "line 1:"},
        {"\n\ntap \"open", "line 3: a quote is not closed"},
        {"wait-for page", "line 1:"},
        {"wait-for shown A soon", "line 1:"},
        {"wait-for weather sunny", "line 1: unknown wait-for kind"},
        {"expect gone A", "line 1: unknown expect kind"},
        {"expect pointing Arrow", "line 1: expect pointing takes a pointer and a target"},
        {"wait-for pointing Arrow A", "line 1: unknown wait-for kind"},
        {"screenshot ../out", "line 1:"},
        {"wait nan", "line 1:"},
    };
    for (const auto& c : kBad) {
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(c.script, error)) << c.script;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the error begins with the expected words.
        EXPECT_EQ(error.rfind(c.starts, 0), 0u) << c.script << " -> " << error;
    }
}

TEST(PlayScriptTest, AMissingFileIsRefusedByName) {
    std::string error;
    // Nothing creates this file; the test relies on the temporary folder having none of that name.
    const auto file = std::filesystem::temp_directory_path() / "no-such-script.play";
    EXPECT_FALSE(PlayScript::Load(file, error));
    EXPECT_NE(error.find("no-such-script.play"), std::string::npos) << error;
}

TEST(PlayScriptTest, QuotedWordsReadBackAsWritten) {
    // Holds a double quote and a backslash, the characters most likely to be lost or to end the
    // word early when quoted text is parsed again.
    const std::string text = R"(say "hi" \ there)";
    std::string error;
    auto script = PlayScript::Parse("tap " + PlayScript::Quote(text), error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps[0].target.name, text);
    EXPECT_TRUE(script->steps[0].target.text);
}

} // namespace
