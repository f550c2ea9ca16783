/*
 * Presses the demo canvas's button by path, once through Click and once through Tap, and reads its
 * label after each; Click is given one step, Tap three.
 */
#include "tests/support/SceneQueries.h"
#include "platform/ui/DemoCanvas.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(SceneQueriesTest, FindReadClickAndTapByPath) {
    TestWorld world;
    platform::BuildDemoCanvas();
    world.Step();
    EXPECT_EQ(TextOf("DemoCanvas/Button/Label"), "Pressed 0 times");
    ASSERT_TRUE(Click("DemoCanvas/Button"));
    world.Step();
    EXPECT_EQ(TextOf("DemoCanvas/Button/Label"), "Pressed 1 time");
    ASSERT_TRUE(Tap("DemoCanvas/Button"));
    world.Step(3);
    EXPECT_EQ(TextOf("DemoCanvas/Button/Label"), "Pressed 2 times");
}
