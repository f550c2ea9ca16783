/*
 * Checks the command line parser from both sides: accepted argument lists must fill the matching
 * fields, and refused ones must give no result and a non-empty error text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using Quorvela::CommandLine;

// Flags and options with values are mixed in one list, so a value swallowed by the wrong option
// would show up in a neighbouring field. The JSON arguments must come through unchanged, and
// --test-page stands last, without a page name.
TEST(CommandLineTest, ReadsEveryOption) {
    std::string error;
    auto line = CommandLine::Parse({"--headless",
                                    "--seconds",
                                    "2.5",
                                    "--data",
                                    "/tmp/q",
                                    "--api",
                                    "http://127.0.0.1:8080",
                                    "--cdn",
                                    "http://c",
                                    "--live",
                                    "ws://l",
                                    "--screenshot",
                                    "shots",
                                    "--push",
                                    "https://push.test",
                                    "--push-message",
                                    R"({"data":{"p":"INBOX"}})",
                                    "--open-notification",
                                    R"({"page":"CLUB"})",
                                    "--timings",
                                    "--play",
                                    "road.play",
                                    "--test-page"},
                                   error);
    // Stops the test here on a failed parse, since the lines below dereference the result.
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_DOUBLE_EQ(line->seconds, 2.5);
    EXPECT_EQ(line->dataFolder, "/tmp/q");
    EXPECT_EQ(line->api, "http://127.0.0.1:8080");
    EXPECT_EQ(line->cdn, "http://c");
    EXPECT_EQ(line->live, "ws://l");
    EXPECT_EQ(line->screenshotFolder, "shots");
    EXPECT_EQ(line->push, "https://push.test");
    EXPECT_EQ(line->pushMessage, R"({"data":{"p":"INBOX"}})");
    EXPECT_EQ(line->openNotification, R"({"page":"CLUB"})");
    EXPECT_TRUE(line->testPage);
    EXPECT_TRUE(line->timings);
    EXPECT_EQ(line->play, "road.play");
}

TEST(CommandLineTest, RecordsInAWindow) {
    std::string error;
    // Recording is accepted with --window; the refusal list below holds the same option with
    // --headless.
    auto line = CommandLine::Parse({"--window", "--record", "new.play"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->record, "new.play");
}

TEST(CommandLineTest, TestPageMayNameTheModelPage) {
    std::string error;
    // The page name is optional: "model" is taken as the name, while the --headless after it must
    // still be read as an option of its own.
    auto line = CommandLine::Parse({"--test-page", "model", "--headless"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->testPage);
    EXPECT_EQ(line->testPageName, "model");
    EXPECT_TRUE(line->headless);
}

TEST(CommandLineTest, RefusesBadInput) {
    // Covers missing values, an option standing where a value belongs, a non-numeric, negative or
    // infinite duration, an unknown option or page name, and pairs that exclude each other.
    const std::vector<std::vector<std::string>> bad = {
        {"--seconds"},
        {"--seconds", "x"},
        {"--seconds", "-1"},
        {"--seconds", "inf"},
        {"--data", "--headless"},
        {"--bogus"},
        {"--headless", "--window"},
        {"--push"},
        {"--push-message"},
        {"--open-notification", "--headless"},
        {"--test-page", "shop"},
        {"--play"},
        {"--record", "a.play", "--headless"},
    };
    for (auto& args : bad) {
        // A fresh text for each case, so that a message left by an earlier refusal cannot satisfy
        // the check.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}
