/*
 * Checks sums, differences and conversions that stop at the limits of their integer type instead
 * of overflowing.
 */
#include "core/SafeArithmetic.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace Quorvela;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TEST(SafeArithmeticTest, SumsAndDifferencesClampAtTheEndsOfTheirType) {
    EXPECT_EQ(SaturatedAdd(2, 3), 5);
    EXPECT_EQ(SaturatedAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatedAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatedSub(5, 7), -2);
    // The true difference is 4294967295, about twice what an int can hold, so the result stops at
    // the upper limit.
    EXPECT_EQ(SaturatedSub(kMax, kMin), kMax);
    EXPECT_EQ(SaturatedSub(kMin, kMax), kMin);
    EXPECT_EQ(SaturatedSub(kMin64, std::int64_t{1}), kMin64);
    EXPECT_EQ(SaturatedAdd(kMax64, kMax64), kMax64);
}

TEST(SafeArithmeticTest, CastsTruncateAndClamp) {
    EXPECT_EQ(ClampedCast<int>(21.9), 21);
    EXPECT_EQ(ClampedCast<int>(-3.7), -3);
    EXPECT_EQ(ClampedCast<int>(1e300), kMax);
    EXPECT_EQ(ClampedCast<int>(-1e300), kMin);
    EXPECT_EQ(ClampedCast<int>(3e9f), kMax);
    // NaN compares false with both limits, so clamping alone cannot place it; it has a result of
    // its own, 0.
    EXPECT_EQ(ClampedCast<int>(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ClampedCast<std::int64_t>(std::numeric_limits<double>::infinity()), kMax64);
    // Just above the 64-bit maximum of about 9.22e18.
    EXPECT_EQ(ClampedCast<std::int64_t>(9.3e18), kMax64);
}

} // namespace
