// The feed-handling fuzzing program's entry point, run over its seeds and a few hostile feeds in the
// normal build: whatever the feed sends, the match refuses or handles it and nothing escapes.
#include "tests/match/feed/FeedHandlingHarness.h"

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(FeedHandlingTest, SeedsAndHostileFeedsAreHandledOrRefused) {
    match_test::ControllerWorld w;
    // What the feed's refusals say; which lines come depends on the input.
    for (const char* part : {"live match:", "LiveMatchConnection:", "report:", "Refused from the server:"})
        w.world.ExpectLog(part, platform::LogLevel::Warning);
    const std::filesystem::path seeds =
        std::filesystem::path(testing_support::FixturesDir()) / "../match/feed/fuzz/handling-seeds";
    for (const auto& seed : std::filesystem::directory_iterator(seeds)) {
        std::ifstream file(seed.path());
        std::stringstream text;
        text << file.rdbuf();
        match_test::HandleFeedInput(w, text.str());
    }
    // A minute the match cannot show is refused, with its reason, before anything else of it happens.
    match_test::HandleFeedInput(w, R"({"half":"half1","min":2147483647,"min_total":1,"data":[]})");
    EXPECT_TRUE(w.world.Logged("\"min\": outside -200 to 200", platform::LogLevel::Warning));
}

} // namespace
