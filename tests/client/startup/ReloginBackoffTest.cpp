#include "client/startup/ReloginBackoff.h"

#include <gtest/gtest.h>

using Quorvela::ReloginBackoff;

TEST(ReloginBackoffTest, WaitsDoubleUpToHalfAMinuteAndStartOverAfterAQuietMinute) {
    // Each row asks at `at` seconds; a refusal that follows its re-login at once comes right after the wait.
    const struct {
        double at;
        double wait;
    } asks[] = {
        {.at = 100, .wait = 1},
        {.at = 101, .wait = 2},
        {.at = 103, .wait = 4},
        {.at = 107, .wait = 8},
        {.at = 115, .wait = 16},
        {.at = 131, .wait = 30},
        {.at = 161, .wait = 30},
        // 59 s after the last re-login was sent: still the same trouble.
        {.at = 250, .wait = 30},
        // More than a minute of an accepted session: the next refusal is a new one.
        {.at = 341, .wait = 1},
        {.at = 342.5, .wait = 2},
    };
    ReloginBackoff backoff;
    for (const auto& ask : asks)
        EXPECT_DOUBLE_EQ(backoff.Next(ask.at), ask.wait) << "at " << ask.at;
}
