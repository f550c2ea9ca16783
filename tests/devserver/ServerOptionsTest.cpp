/*
 * Checks how command line arguments become server options: which values are read, which defaults
 * fill the gaps, and that a mistake gives no options but a message. Each case goes through one
 * helper, which keeps the message for the tests that ask for it.
 */
#include "devserver/ServerOptions.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;

std::optional<ServerOptions> Parse(std::vector<std::string> args, std::string* message = nullptr) {
    std::string text;
    // The parser needs somewhere to report a help request; these tests don't look at it.
    bool help = false;
    auto options = ParseServerOptions(args, text, help);
    if (message)
        *message = text;
    return options;
}

TEST(ServerOptionsTest, ReadsEverySetting) {
    auto options = Parse({"--port", "0", "--world", "w", "--content", "c", "--app-id", "quor_test",
                          "--pace-ms", "250", "--test-routes"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->world, "w");
    EXPECT_EQ(options->content, "c");
    EXPECT_EQ(options->appId, "quor_test");
    EXPECT_EQ(options->pace, std::chrono::milliseconds(250));
    EXPECT_TRUE(options->testRoutes);

    // The content directory defaults to the one inside the world directory, and the order of the
    // options doesn't matter.
    auto defaults = Parse({"--world", "w", "--port", "8080"});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->port, 8080);
    EXPECT_EQ(defaults->content, std::filesystem::path("w") / "content");
    EXPECT_EQ(defaults->appId, "quor_dev");
    EXPECT_FALSE(defaults->testRoutes);
}

TEST(ServerOptionsTest, RefusesMistakesReadably) {
    // Port and world are both required, so the first three rows lack one or both. The others have
    // a single mistake each; 65536 is one above the highest port.
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"--world", "w"},
        {"--port", "0"},
        {"--port", "65536", "--world", "w"},
        {"--port", "-1", "--world", "w"},
        {"--port", "x", "--world", "w"},
        {"--port", "0", "--world"},
        {"--port", "0", "--world", "w", "--app-id", "../x"},
        {"--port", "0", "--world", "w", "--pace-ms", "-5"},
        {"--port", "0", "--world", "w", "--bind", "0.0.0.0"},
    };
    for (const auto& args : wrong) {
        std::string message;
        EXPECT_FALSE(Parse(args, &message));
        EXPECT_FALSE(message.empty());
    }
}

} // namespace
