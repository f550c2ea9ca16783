/*
 * Checks how JSON text becomes plain dictionary, list and scalar values, and what happens when it
 * cannot. Deserialize answers an empty optional on failure, and a log captured by TestWorld shows
 * which failures also leave a warning. Further tests cover number ranges, very deep nesting, and
 * the ForEach helper of the same namespace, which passes a callback's exception on to the caller.
 */
#include "core/JsonHelper.h"
#include "core/VornicConnectionExtensions.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela::VornicConnection;
using platform::LogLevel;

namespace {
// Counts just the warnings that begin with the parse message, so other log lines cannot disturb
// the expected numbers.
int Warnings(const testing_support::TestWorld& world) {
    int count = 0;
    for (const auto& line : world.Logs())
        if (line.level == LogLevel::Warning &&
            line.text.starts_with("Invalid json, exception while parsing: "))
            ++count;
    return count;
}
} // namespace

TEST(JsonHelperTest, DeserializeAnswersADictionaryOrNothing) {
    testing_support::TestWorld world;
    // Valid JSON of the wrong kind, such as a list or a text, gives no result and one warning.
    // Broken text, empty text and a plain null give no result and no such warning.
    const struct {
        const char* text;
        bool answers;
        int warnings;
    } cases[] = {
        {"{}", true, 0},       {"[1, 2]", false, 1},       {"not json", false, 0},
        {"", false, 0},        {"null", false, 0},         {"\"text\"", false, 1},
        {"{\"a\":", false, 0}, {"{\"a\": 1} x", false, 0}, {"{\"a\": {}}", true, 0},
    };
    for (const auto& c : cases) {
        // The log gathers lines across cases; without clearing it, the warning from "[1, 2]" would
        // be counted again for the cases after it.
        world.ClearLogs();
        auto result = JsonHelper::Deserialize<JsonDictionary>(c.text);
        EXPECT_EQ(result.has_value(), c.answers) << c.text;
        EXPECT_EQ(Warnings(world), c.warnings) << c.text;
    }
    EXPECT_TRUE(JsonHelper::Deserialize<JsonDictionary>("{}")->empty());
}

TEST(JsonHelperTest, ValuesArriveAsPlainKinds) {
    auto message = JsonHelper::Deserialize<JsonDictionary>(
        R"({"subscribed": "12", "min": 45, "half": 1.5, "online": true, "pause": null,
            "list": [1, "a"], "big": 18446744073709551615, "negative": -9223372036854775808})");
    ASSERT_TRUE(message);
    EXPECT_EQ(*message->at("subscribed").As<std::string>(), "12");
    EXPECT_EQ(*message->at("min").As<std::int64_t>(), 45);
    EXPECT_EQ(*message->at("half").As<double>(), 1.5);
    EXPECT_EQ(*message->at("online").As<bool>(), true);
    EXPECT_TRUE(message->at("pause").IsNull());
    const auto& list = *message->at("list").As<JsonList>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[0].As<std::int64_t>(), 1);
    EXPECT_EQ(*list[1].As<std::string>(), "a");
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it arrives as a
    // double. The smallest signed value below still fits and stays an integer.
    EXPECT_EQ(*message->at("big").As<double>(), 18446744073709551615.0);
    EXPECT_EQ(*message->at("negative").As<std::int64_t>(), INT64_MIN);
}

TEST(JsonHelperTest, OtherKindsCanBeAskedFor) {
    EXPECT_EQ(*JsonHelper::Deserialize<JsonList>("[1]")->at(0).As<std::int64_t>(), 1);
    EXPECT_EQ(*JsonHelper::Deserialize<std::int64_t>("7"), 7);
    EXPECT_TRUE(JsonHelper::Deserialize<JsonValue>("[]"));
    // A JSON null counts as no result even when a value of unspecified kind is asked for, while an
    // empty list is a result.
    EXPECT_FALSE(JsonHelper::Deserialize<JsonValue>("null"));
}

TEST(JsonHelperTest, DeepNestingIsRefusedWithoutHarm) {
    // 100000 open brackets would exhaust the stack of a parser that recurses without a limit. Read
    // must give nothing back for them, yet still accept 200 levels.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_FALSE(JsonHelper::Read(deep));
    std::string fine(200, '[');
    fine += std::string(200, ']');
    EXPECT_TRUE(JsonHelper::Read(fine));
}

TEST(ConnectionExtensionsTest, ForEachWalksInOrderAndStopsAtAFailure) {
    std::vector<int> seen;
    Quorvela::VornicConnection::Extensions::ForEach(std::vector<int>{3, 1, 2},
                                                    [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    seen.clear();
    EXPECT_THROW(Quorvela::VornicConnection::Extensions::ForEach(std::vector<int>{1, 2, 3},
                                                                 [&](int v) {
                                                                     // The throw comes before the push_back, so 2 is not
                                                                     // recorded, and 3 is not reached: seen ends as {1}.
                                                                     if (v == 2)
                                                                         throw std::runtime_error("stop");
                                                                     seen.push_back(v);
                                                                 }),
                 std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}
