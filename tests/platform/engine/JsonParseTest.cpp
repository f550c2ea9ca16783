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
