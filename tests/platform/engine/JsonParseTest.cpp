#include "platform/engine/JsonParse.h"

#include <gtest/gtest.h>
#include <string>

using platform::Json;
using platform::kJsonDepthLimit;
using platform::ParseJson;

namespace {
std::string Arrays(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}
std::string Objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"a": )";
    return text + "1" + std::string(depth, '}');
}
} // namespace

TEST(JsonParseTest, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {Arrays(kJsonDepthLimit), true},
        {Objects(kJsonDepthLimit), true},
        {Arrays(kJsonDepthLimit + 1), false},
        {Objects(kJsonDepthLimit + 1), false},
        {Arrays(100000), false},
        {Objects(100000), false},
        {"[" + Arrays(kJsonDepthLimit) + ", 1]", false},
        {"{\"a\": [1, {\"b\": null}], \"c\": \"[[[\"}", true},
        {"{\"cut\": ", false},
        {std::string("{\"a\":1}\0trailing", 16), false}, // the reader alone would stop at the zero byte
        {std::string("{\"a\":\"\0\"}", 9), false},
        {"{\"a\":\"\\u0000\"}", true},
        {"", false},
    };
    for (const auto& c : cases) {
        const Json quiet = ParseJson(c.text, false);
        EXPECT_EQ(!quiet.is_discarded(), c.read) << c.text.substr(0, 40);
        if (c.read)
            EXPECT_NO_THROW(ParseJson(c.text)) << c.text.substr(0, 40);
        else
            EXPECT_THROW(ParseJson(c.text), std::exception) << c.text.substr(0, 40);
    }
}

TEST(JsonParseTest, AcceptedTextKeepsItsValuesAndOrder) {
    const Json value = ParseJson(R"({"z": 1, "a": [true, "x"], "m": {"k": 2.5}})");
    EXPECT_EQ(value.dump(), R"({"z":1,"a":[true,"x"],"m":{"k":2.5}})");
}

// Every reply is read by the fast reader first; the document it gives must be the one nlohmann's reader
// gives for the same text, down to the number kinds callers test and the place of a repeated key.
TEST(JsonParseTest, TheDocumentIsTheOneNlohmannReads) {
    const std::string texts[] = {
        R"({"b": 1, "a": 2, "b": 3})",
        R"([0, 1, -1, 9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808])",
        R"([18446744073709551616, 1e2, 1.5, -2.5e-3, 0.1, 1E+2])",
        R"({"s": "caf\u00e9 \ud83d\ude00 \"q\" \\ \n", "e": "", "t": true, "f": false, "n": null})",
        R"({"deep": {"a": [[], {}, [{}], {"x": []}]}})",
        "  \n\t[1]  ",
        R"("just a string")",
        "42",
    };
    for (const auto& text : texts) {
        const Json fast = ParseJson(text);
        const Json reference = Json::parse(text);
        EXPECT_EQ(fast, reference) << text;
        EXPECT_EQ(fast.dump(), reference.dump()) << text;
        EXPECT_EQ(fast.type(), reference.type()) << text;
        if (fast.is_array()) {
            for (std::size_t i = 0; i < fast.size(); ++i)
                EXPECT_EQ(fast[i].type(), reference[i].type()) << text << " item " << i;
        }
    }
}

// Large objects are where a repeated key is looked for by a sketch of the names: names that the sketch
// cannot tell apart (same length, same first, middle and last letter) stay apart, and a repeat anywhere
// keeps its first place and takes the last value.
TEST(JsonParseTest, RepeatedKeysInLargeObjectsAreFoundAndLookAlikesKept) {
    std::string alike = "{";
    for (int i = 0; i < 40; ++i)
        alike += "\"k" + std::string(1, static_cast<char>('A' + i % 26)) + "m" + std::to_string(i / 26) +
                 "z\": " + std::to_string(i) + ",";
    std::string minutes = "{";
    for (int minute = 1; minute <= 120; ++minute)
        minutes += "\"" + std::to_string(minute) + "\": [" + std::to_string(minute) + "],";
    const std::string texts[] = {
        alike + R"("kAm0z": "again", "kBm9z": "new", "kZm0z": [true]})",
        minutes + R"("7": "seven", "120": {}, "1": null})",
        minutes + R"("121": 1})",
    };
    for (const auto& wide : texts)
        // An integer beyond 64 bits sends the whole text to the reader of record, which indexes names too.
        for (const std::string& text :
             {wide, "{\"big\": 123456789012345678901234567890, " + wide.substr(1)}) {
            const Json read = ParseJson(text);
            const Json reference = Json::parse(text);
            EXPECT_EQ(read.dump(), reference.dump()) << text;
            EXPECT_EQ(read.size(), reference.size()) << text;
        }
}

TEST(JsonParseTest, TextNlohmannRefusesIsRefused) {
    const std::string texts[] = {
        "[1e400]",  "{\"a\":1,}", "[1,]",      "{'a':1}",   "[01]",      "[NaN]",
        "\"\xff\"", "[1] [2]",    "// x\n[1]", "{\"a\" 1}", "[\"\\x\"]", "tru",
    };
    for (const auto& text : texts) {
        EXPECT_TRUE(ParseJson(text, false).is_discarded()) << text;
        EXPECT_THROW(ParseJson(text), std::exception) << text;
    }
}
