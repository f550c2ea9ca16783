// The page reply-readers fuzzing program's entry point, run over its seeds and a few hostile replies in
// the normal build: whatever a page's call answers, the page shows it or refuses it and nothing escapes.
#include "tests/client/pages/PageRepliesHarness.h"

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Replies of the wrong shape, and numbers beyond what the pages show.
const char* const kHostileReplies[] = {
    "",
    "null",
    "[]",
    R"({"data":[]})",
    R"({"data":{"cards":{}}})",
    R"({"data":{"cards":[{"card_id":1,"amount":-2147483648,"next":2147483647}],
        "offer":{"card_id":1,"discount":1e30,"expires_in":-1},"card_cost":3e38}})",
    // The dearest offer within range: its price passes an int.
    R"({"data":{"cards":[{"card_id":1,"rarity":1,"amount":0,"next":1000000}],
        "offer":{"card_id":1,"discount":0,"expires_in":60},"card_cost":1000000}})",
    R"({"data":{"players":[{"id":1,"item_slots":2147483647,"rarity":-1}],"max_players":2147483647}})",
    R"({"data":{"players":[{"id":1,"transfer":{"discount":-2147483648}}],"reset_countdown":-5}})",
    R"({"data":{"postmatch":{"score":"99999999999-","xp":{"home":{"total_xp":-1}}}}})",
    R"({"data":{"season_day":-2147483648,"match":{"match_status":{"match_tab":"zz"},"l":[]}}})",
    // The club, competitions, research, shop and social pages.
    R"({"data":{"status":"phase_1","club_last_round":-2147483648}})",
    R"({"data":{"reset_cost":99999999999,"unlock":{"unlocked_staff":[2147483647,-2147483648],
        "to_next_staff":1e300,"available":[9,-1]}}})",
    R"({"data":{"points_total":1e300,"points_season":2147483647,"tickets":-2147483648,"tickets_max":1,
        "lifetime_rewards":[{"points":1e300},{"points":-1},{"points":3e9},{"points":2147483647}],
        "tour":{"is_complete":true,"bonus_points":2147483647,"matches":[{"points":2147483647}]}}})",
    R"({"data":{"rating":-2147483648,"total":2147483647,"stats":[{"season":1e300}],
        "level":2147483647,"factory_cost":1e300,"next_item":1e300,"double_chance":1e300}})",
    R"({"data":{"sections":[{"section":"special","offer_expires_in":1e300,"products":[]}]}})",
};

TEST(PageRepliesTest, SeedsAndHostileRepliesAreShownOrRefused) {
    page_replies_test::PageRepliesWorld w;
    // What the pages' refusals say; which lines come depends on the input.
    for (const char* part :
         {"Refused from the server:", "next match:", "scouting:", "squad:", "the match-card",
          "the match cards could not be read", "DNA market:", "world tour:", "cup:", "club statistics:",
          "the ladder could not be read", "the friends could not be read",
          "sponsors:", "stadium:", "player items:", "manager hub:", "league table:", "login:"}) {
        w.world.ExpectLog(part, platform::LogLevel::Warning);
        w.world.ExpectLog(part, platform::LogLevel::Error);
    }
    const std::filesystem::path seeds =
        std::filesystem::path(testing_support::FixturesDir()) / "../client/pages/fuzz/seeds";
    for (const auto& seed : std::filesystem::directory_iterator(seeds)) {
        std::ifstream file(seed.path());
        std::stringstream text;
        text << file.rdbuf();
        w.Feed(text.str());
    }
    // The sample replies are read whole.
    EXPECT_FALSE(w.world.Logged("Refused from the server:", platform::LogLevel::Warning));
    EXPECT_FALSE(w.world.Logged("could not be read"));
    for (const char* hostile : kHostileReplies)
        w.Feed(hostile);
    // The refusals the page and its records log for the values above.
    for (const char* refusal :
         {"\"card_cost\": outside 0 to 1000000", "\"discount\": outside 0 to 100",
          "\"amount\": outside 0 to 1000000", "\"item_slots\": outside 0 to 5",
          "\"max_players\": outside 0 to 100", "\"unlocked_staff\": outside 1 to 8",
          "\"points_season\": outside -1000000 to 1000000", "\"total\": outside 0 to 1000000",
          "\"rating\": outside -1000000 to 1000000", "\"level\": outside 0 to 1000000"})
        EXPECT_TRUE(w.world.Logged(refusal, platform::LogLevel::Warning)) << refusal;
}

} // namespace
