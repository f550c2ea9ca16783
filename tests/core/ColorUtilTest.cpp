/*
 * Checks the conversions between a colour, its packed 32-bit number and its hue, saturation and
 * value. The tests work through fixed tables and share no state, so they can run in any order.
 * Results are compared exactly, without a tolerance, so a change in rounding or in the order of
 * the float steps shows up as a failure.
 */
#include "core/ColorUtil.h"

#include <gtest/gtest.h>

using namespace Quorvela;

TEST(ColorUtilTest, PackedFormRoundTrips) {
    const Color32 colours[] = {
        {0, 0, 0, 0}, {255, 0, 0, 255}, {1, 2, 3, 4}, {255, 255, 255, 255}, {18, 52, 86, 120}};
    for (auto c : colours)
        EXPECT_EQ(ColorUtil::FromUint(ColorUtil::ToUint(c)), c);
    // Alpha takes the top byte, followed by red, green and blue: red 0x12, green 0x34, blue 0x56
    // and alpha 0x78 pack to 0x78123456.
    EXPECT_EQ(ColorUtil::ToUint({255, 0, 0, 255}), 0xFFFF0000u);
    EXPECT_EQ(ColorUtil::ToUint({0x12, 0x34, 0x56, 0x78}), 0x78123456u);
    EXPECT_EQ(ColorUtil::FromUint(0x80FF7F01u), (Color32{0xFF, 0x7F, 0x01, 0x80}));
}

// Exact single-precision results: each step rounds to float, with the thirds 1/3f and 2/3f.
TEST(ColorUtilTest, ToHSV) {
    const struct {
        Color32 colour;
        float h, s, v;
    } cases[] = {
        {{128, 128, 128, 7}, 0.0f, 0.0f, 128 / 255.0f},
        {{0, 0, 0, 255}, 0.0f, 0.0f, 0.0f},
        {{255, 0, 0, 255}, 0.0f, 1.0f, 1.0f},
        {{0, 255, 0, 255}, 0.333333313f, 1.0f, 1.0f}, // (1/3f + dR) - dB, rounded at each step
        {{0, 0, 255, 255}, 2.0f / 3.0f, 1.0f, 1.0f},
        {{255, 0, 255, 255}, 0.833333313f, 1.0f, 1.0f},
        {{255, 255, 0, 0}, 0.166666687f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        auto hsv = ColorUtil::ToHSV(c.colour);
        // The channels are cast to int because a stream would print a byte as a character.
        EXPECT_EQ(hsv[0], c.h) << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
        EXPECT_EQ(hsv[1], c.s);
        EXPECT_EQ(hsv[2], c.v);
    }
}

// Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 127. The result has alpha 255 in each
// case.
TEST(ColorUtilTest, FromHSV) {
    const struct {
        float h, s, v;
        Color32 expected;
    } cases[] = {
        {0.5f, 0.0f, 0.5f, {127, 127, 127, 255}},    {0.0f, 1.0f, 1.0f, {255, 0, 0, 255}},
        {1.0f, 1.0f, 1.0f, {255, 0, 0, 255}}, // hue 1 is hue 0
        {1.5f, 1.0f, 1.0f, {255, 255, 255, 255}},    {0.5f, 1.0f, 1.0f, {0, 255, 255, 255}},
        {2.0f / 3.0f, 1.0f, 1.0f, {0, 0, 255, 255}}, {0.25f, 0.5f, 1.0f, {191, 255, 127, 255}},
        {0.0f, 0.0f, 2.0f, {254, 254, 254, 255}},  // 510 keeps its lowest 8 bits
        {0.0f, 0.0f, -0.5f, {129, 129, 129, 255}}, // -127 likewise
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorUtil::FromHSV(c.h, c.s, c.v), c.expected) << c.h << " " << c.s << " " << c.v;
}
