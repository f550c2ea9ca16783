/*
 * Checks that GuardedCall returns true when the work completes, and that a throw is logged under
 * the work's name and turned into false.
 */
#include "platform/engine/GuardedCall.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;
using testing_support::TestWorld;

TEST(GuardedCallTest, AThrowIsLoggedUnderTheWorksNameAndTheCallerGoesOn) {
    TestWorld world;
    int ran = 0;
    EXPECT_TRUE(GuardedCall("counting", [&] { ++ran; }));
    EXPECT_FALSE(GuardedCall("saving the club", [] { throw std::runtime_error("disk full"); }));
    // An int carries no what() text, so the log can name just the work.
    EXPECT_FALSE(GuardedCall(
        "odd work", [] { throw 7; }, LogLevel::Warning));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(world.Logged("saving the club failed: disk full"));
    EXPECT_TRUE(world.Logged("odd work failed with an unknown exception", LogLevel::Warning));
    EXPECT_FALSE(world.Logged("counting"));
}
