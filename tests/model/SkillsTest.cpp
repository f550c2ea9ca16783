/*
 * Checks how Skills::FromJToken turns a JSON array into eight skill values, each kept as a float
 * and as a whole number. The input is a fixture or inline text, and the results are read both
 * through the two arrays and through named fields that hold the same elements.
 */
#include "model/Skills.h"
#include "core/ParseError.h"
#include "platform/engine/JsonDocument.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvela;
using model_test::J;

TEST(SkillsTest, KeepsFractionsAndTruncatedWholes) {
    auto skills = Skills::FromJToken(model_test::Fixture("skills.json"));
    EXPECT_EQ(skills->SkillArray, (std::array<int, 8>{10, 21, 17, 4, 19, 11, 9, 13}));
    EXPECT_EQ(skills->SkillArrayFloat,
              (std::array<float, 8>{10.9f, 21.5f, 17.4f, 4.6f, 19.1f, 11.4f, 9.8f, 13.6f}));
    // Named fields follow array positions: Robustness is element 0, Vision 1, Shooting 6 and
    // Technique 7.
    EXPECT_EQ(skills->Robustness, 10);
    EXPECT_EQ(skills->Technique, 13);
    EXPECT_EQ(skills->VisionFloat, 21.5f);
    EXPECT_EQ(skills->ShootingFloat, 9.8f);
}

TEST(SkillsTest, ElementsAfterTheEighthAreIgnored) {
    auto nine = Skills::FromJToken(J("[1, 2, 3, 4, 5, 6, 7, 8, 99]"));
    EXPECT_EQ(nine->SkillArray, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SkillsTest, FailuresReachTheCaller) {
    for (const char* json :
         {"[1, 2, 3, 4, 5, 6, 7]", "[1, 2, 3, null, 5, 6, 7, 8]", "[1, 2, 3, \"x\", 5, 6, 7, 8]", "{}", "5",
          "null", "[1, 2, 3, 4, 5, 6, 7, 1e12]"})
        EXPECT_THROW(Skills::FromJToken(J(json)), ParseError) << json;
}

TEST(SkillsTest, NegativeFractionsTruncateTowardZero) {
    // Truncation gives -1 for -1.5, where rounding down would give -2, and 0 for 0.9, where
    // rounding to nearest would give 1.
    auto skills = Skills::FromJToken(J("[-1.5, 0.9, 0, 0, 0, 0, 0, 0]"));
    EXPECT_EQ(skills->Robustness, -1);
    EXPECT_EQ(skills->Vision, 0);
}

// Wholes at the edges of 32 bits: the float 2^31 no longer fits and fails as any whole field fails; a
// shorter array read from text fails at its first missing element.
TEST(SkillsTest, WholesAtTheEdgesOfThirtyTwoBits) {
    // 2147483520 is the largest float below 2^31, since neighbours there lie 128 apart, so it
    // passes through float unchanged.
    auto lowest = Skills::FromJToken(J("[-2147483648, 2147483520, 0, 0, 0, 0, 0, 0]"));
    EXPECT_EQ(lowest->Robustness, -2147483647 - 1);
    EXPECT_EQ(lowest->Vision, 2147483520);
    auto failure = [](const char* text) -> std::string {
        try {
            Skills::FromJToken(platform::ReadJson(text).Root());
        } catch (const ParseError& error) {
            return error.what();
        }
        // Reached only when nothing was thrown; the text then fails the comparison with the
        // expected message.
        return "no failure";
    };
    EXPECT_EQ(failure("[0, 2147483648, 0, 0, 0, 0, 0, 0]"),
              "\"skills\": expected a whole number that fits 32 bits, got a number");
    EXPECT_EQ(failure("[1, 2, 3]"), "\"skills\": element 3 asked of an array of 3");
}
