/*
 * Checks how a gift is built from a JSON token: which fields are read, how a field's presence is
 * kept apart from its value, and what a failed parse leaves behind. One test runs a table of
 * inputs through the factory and compares the whole result; the other feeds the same bad input
 * with debug off and then on, to see when a line reaches the log.
 */
#include "model/Gift.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(GiftTest, Flags) {
    testing_support::TestWorld world;
    // A null "days" counts as absent, so hasDays stays false and day stays 0. The countdown of
    // 5000000000 does not fit in 32 bits, which is why timeLeft is compared as a 64-bit number.
    const struct {
        const char* json;
        const char* type;
        bool hasDays, hasCountdown;
        std::int64_t timeLeft;
        int day;
    } cases[] = {
        {R"({"type": "credits", "countdown": 43200, "days": 3})", "credits", true, true, 43200, 3},
        {R"({"type": "credits", "days": 3})", "credits", true, false, 0, 3},
        {R"({"countdown": 60, "days": null})", "", false, true, 60, 0},
        {R"({"countdown": 5000000000})", "", false, true, 5000000000LL, 0},
        {R"({})", "", false, false, 0, 0},
        // A failure drops everything for the fixed fallback.
        {R"({"type": "credits", "countdown": "soon", "days": 3})", "", false, false, 1000, 0},
        {R"({"type": "credits", "countdown": 60, "days": [3]})", "", false, false, 1000, 0},
        {R"([1])", "", false, false, 1000, 0},
    };
    for (const auto& c : cases) {
        auto gift = Gift::GiftFromToken(J(c.json));
        EXPECT_EQ(gift->type, c.type) << c.json;
        EXPECT_EQ(gift->hasDays, c.hasDays) << c.json;
        EXPECT_EQ(gift->hasCountdown, c.hasCountdown) << c.json;
        EXPECT_EQ(gift->timeLeft, c.timeLeft) << c.json;
        EXPECT_EQ(gift->day, c.day) << c.json;
    }
    EXPECT_EQ(Gift::GiftFromToken(model_test::Fixture("gift.json"))->day, 3);
}

TEST(GiftTest, FailureIsLoggedOnlyInDebugBuilds) {
    testing_support::TestWorld world;
    // The quiet run comes first: a line logged by the debug run could still be found afterwards
    // and would spoil the EXPECT_FALSE.
    model_test::SetDebug(false);
    Gift::GiftFromToken(J(R"({"countdown": "soon"})"));
    EXPECT_FALSE(world.Logged("Construct gift error "));
    model_test::SetDebug(true);
    Gift::GiftFromToken(J(R"({"countdown": "soon"})"));
    EXPECT_TRUE(world.Logged("Construct gift error \"countdown\""));
}
