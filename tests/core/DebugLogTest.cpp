/*
 * Checks the debug log: how values of different types are joined into a line, at which level the
 * line goes out, and what must not appear in it. The lines are read back from the test world that
 * collects them. The fixture turns the debug switch on, since nothing is written without it, and
 * one test turns it off again. The switch for the caller prefix and the login token are shared by
 * the whole program, so tests that change them rely on a clean-up afterwards.
 */
#include "core/DebugLog.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "platform/engine/Json.h"
#include "tests/core/DebugSwitch.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Quorvela;
using platform::LogLevel;

namespace debuglog_test {
// Stands in a named namespace because the prefix shows the qualified name of the calling type, and
// the test compares that name.
struct Caller {
    static void Say() { DebugLog::Log("hello"); }
};

// Counts how often its text was asked for, to show that nothing is built with the switch off.
struct Counted {
    // Points at a counter in the test, so the const ToString can raise it and copies of the object
    // add to the same count.
    int* asked;
    std::string ToString() const {
        ++*asked;
        return "counted";
    }
};
} // namespace debuglog_test

namespace {
enum class Colour { Red = 3 };

struct DebugLogTest : ::testing::Test {
    testing_support::TestWorld world;
    DebugLogTest() { core_test::SetDebug(true); }
    // The flag is static and would otherwise put a prefix on the lines of later tests.
    ~DebugLogTest() override { DebugLog::DEBUG_SHOW_CALLER = false; }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : world.Logs())
            lines.push_back(line.text);
        return lines;
    }
};
} // namespace

TEST_F(DebugLogTest, EachValueIsFollowedByOneBlank) {
    // A null held in a char pointer is a different type from the literal nullptr used below, and
    // both have to read null.
    const char* nothing = nullptr;
    std::shared_ptr<int> none;
    std::optional<int> unset;
    auto five = std::make_shared<int>(5);
    struct Case {
        std::string line;
        std::string expected;
    };
    // The blank follows the last value too, so an empty text gives a single blank while no values
    // at all give an empty line. Empty pointers and optionals read null, filled ones show their
    // content, an enum shows its number and 2.0 loses its decimals.
    const Case cases[] = {
        {DebugLog::GetLogString("SET LANGUAGE", "en-GB"), "SET LANGUAGE en-GB "},
        {DebugLog::GetLogString(nullptr, 5), "null 5 "},
        {DebugLog::GetLogString(), ""},
        {DebugLog::GetLogString(nothing), "null "},
        {DebugLog::GetLogString(none, unset), "null null "},
        {DebugLog::GetLogString(five, std::optional<int>(7)), "5 7 "},
        {DebugLog::GetLogString(true, false), "true false "},
        {DebugLog::GetLogString(1.5f, 0.1, 2.0), "1.5 0.1 2 "},
        {DebugLog::GetLogString('x', std::string("text"), std::string_view("view")), "x text view "},
        {DebugLog::GetLogString(-42, 9000000000LL, 7u), "-42 9000000000 7 "},
        {DebugLog::GetLogString(Colour::Red), "3 "},
        {DebugLog::GetLogString(platform::Json{{"a", 1}, {"b", nullptr}}), "{\"a\":1,\"b\":null} "},
        {DebugLog::GetLogString(""), " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

TEST_F(DebugLogTest, LinesGoOutAtTheirLevels) {
    DebugLog::Log("SET LANGUAGE", "en-GB");
    DebugLog::LogWarning("careful", 1);
    DebugLog::LogError("broken");
    // A call without values still writes a line, an empty one, which is why four are expected.
    DebugLog::Log();
    ASSERT_EQ(world.Logs().size(), 4u);
    EXPECT_EQ(world.Logs()[0].text, "SET LANGUAGE en-GB ");
    EXPECT_EQ(world.Logs()[0].level, LogLevel::Info);
    EXPECT_EQ(world.Logs()[1].text, "careful 1 ");
    EXPECT_EQ(world.Logs()[1].level, LogLevel::Warning);
    EXPECT_EQ(world.Logs()[2].text, "broken ");
    EXPECT_EQ(world.Logs()[2].level, LogLevel::Error);
    EXPECT_EQ(world.Logs()[3].text, "");
    EXPECT_TRUE(world.Logged("careful 1", LogLevel::Warning));
    EXPECT_TRUE(world.Logged("broken"));
}

TEST_F(DebugLogTest, LogWithColorWrapsTheJoinedText) {
    // The first argument is only the colour and is not part of the text, so nothing stands between
    // the tags here.
    DebugLog::LogWithColor("green");
    DebugLog::LogWithColor(std::string("#FF0000"), "a", 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<color=green></color>", "<color=#FF0000>a 1 </color>"}));
    EXPECT_EQ(world.Logs()[1].level, LogLevel::Info);
}

TEST_F(DebugLogTest, WithTheSwitchOffNothingIsWrittenOrBuilt) {
    core_test::SetDebug(false);
    int asked = 0;
    debuglog_test::Counted counted{&asked};
    DebugLog::Log(counted, "x");
    DebugLog::LogWarning(counted);
    DebugLog::LogError(counted);
    DebugLog::LogWithColor("red", counted);
    DebugLog::Log();
    EXPECT_TRUE(world.Logs().empty());
    // Zero shows that the values were not even turned into text, so a debug call with the switch
    // off does not pay for building its line.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(DebugLog::DEBUG());
}

TEST_F(DebugLogTest, CallerPrefixNamesTheCallingType) {
    DebugLog::DEBUG_SHOW_CALLER = true;
    debuglog_test::Caller::Say();
    ASSERT_EQ(world.Logs().size(), 1u);
    EXPECT_EQ(world.Logs()[0].text, "<b>debuglog_test::Caller:</b> hello ");
}

TEST_F(DebugLogTest, TokensNeverReachADebugLineBeforeOrAfterTheLogin) {
    // Starts with no login token, so at first only the names of the JSON fields can tell what to
    // hide.
    APICallManager::LoginToken().clear();
    // One token is nested and the other is a number. Both have to be masked, while the id beside
    // them stays readable.
    const platform::Json echo = {{"user", {{"id", 7}, {"session_token", "s-3f9a"}}}, {"device_token", 99}};
    DebugLog::Log("reply", echo);
    // Here the JSON is only a piece of text and not a Json value, and its token has to be hidden
    // all the same.
    DebugLog::LogWithColor("red", R"({"token": "t-before"})");
    APICallManager::LoginToken() = "0b7c2f-login-guid";
    // The login token stands alone, without a field name, so it can only be recognised by its
    // value.
    DebugLog::LogError("echoed", APICallManager::LoginToken(), "in", R"({"new_token":"t-after"})");
    for (const auto& line : Lines())
        for (const char* secret : {"s-3f9a", "99", "t-before", "0b7c2f-login-guid", "t-after"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // Checked before the lines are read by index. The ids and names in the expected texts show
    // that masking leaves the rest of the line as it was.
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0], R"(reply {"user":{"id":7,"session_token":"***"},"device_token":***} )");
    EXPECT_EQ(Lines()[2], R"(echoed *** in {"new_token":"***"} )");
    EXPECT_TRUE(world.Logged(R"(echoed *** in {"new_token":"***"})"));
    // The token outlives this test unless it is cleared, and a later line containing the same text
    // would be masked as well.
    APICallManager::LoginToken().clear();
}
