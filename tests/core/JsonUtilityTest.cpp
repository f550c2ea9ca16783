/*
 * Checks the lenient lookup and the list conversion of JsonUtility. Find gives a pointer that is
 * null when the key is absent or the token is no object, and NotNull accepts that pointer, a
 * value, or an object with a key. The list functions convert in order and throw on a wrong kind or
 * an out-of-range number, so a caller gets a whole list or an exception.
 */
#include "core/JsonUtility.h"
#include "core/ExtensionMethods.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;

namespace {
// Has one key for each kind of emptiness. "text_null" holds the four-letter text, which must not
// be mistaken for a JSON null.
const Json kReply = Json::parse(R"({
    "null": null, "empty_text": "", "zero": 0, "zero_float": 0.0, "false": false,
    "empty_list": [], "empty_object": {}, "text_null": "null", "number": 12
})");
} // namespace

// Missing, null and absent are not there; every other kind is, however empty.
TEST(JsonUtilityTest, NotNullTruthTable) {
    const struct {
        const char* key;
        bool expected;
    } cases[] = {
        {"missing", false},   {"null", false},  {"empty_text", true}, {"zero", true},
        {"zero_float", true}, {"false", true},  {"empty_list", true}, {"empty_object", true},
        {"text_null", true},  {"number", true},
    };
    for (const auto& c : cases) {
        const Json* token = JsonUtility::Find(kReply, c.key);
        EXPECT_EQ(JsonUtility::NotNull(token), c.expected) << c.key;
        EXPECT_EQ(JsonUtility::NotNull(kReply, c.key), c.expected) << c.key;
        EXPECT_EQ(ExtensionMethods::NotNull(token), c.expected) << c.key;
        // The overload that takes a value needs an existing token, so the missing key is left out
        // of this check.
        if (token) {
            EXPECT_EQ(JsonUtility::NotNull(*token), c.expected) << c.key;
        }
    }
    // The cast selects the pointer overload; a bare nullptr could also be converted to a Json
    // holding null.
    EXPECT_FALSE(JsonUtility::NotNull(static_cast<const Json*>(nullptr)));
    // A discarded value is a kind of its own in the JSON library, distinct from null, so it counts
    // as there.
    EXPECT_TRUE(JsonUtility::NotNull(Json(Json::value_t::discarded)));
}

TEST(JsonUtilityTest, FindOnSomethingThatIsNoObjectIsAbsent) {
    for (const Json& token : {Json(nullptr), Json::array({1}), Json("text"), Json(3)}) {
        EXPECT_EQ(JsonUtility::Find(token, "a"), nullptr) << token.dump();
        EXPECT_FALSE(JsonUtility::NotNull(token, "a"));
    }
}

TEST(JsonUtilityTest, CreateArrayConvertsEveryElementInOrder) {
    EXPECT_EQ(JsonUtility::CreateArray<int>(Json::parse("[3, 1, 2]")), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(JsonUtility::CreateList<std::string>(Json::parse(R"(["b", "a"])")),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(JsonUtility::CreateList<int>(Json::array()).empty());
    // A wrong kind surfaces as the JSON library's type_error, not as the ParseError that JsonRead
    // throws.
    EXPECT_THROW(JsonUtility::CreateArray<int>(Json::parse(R"({"a": 1})")), Json::type_error);
    EXPECT_THROW(JsonUtility::CreateList<int>(Json::parse(R"([1, "two"])")), Json::type_error);
    // A number past the element's width is refused, not cast.
    for (const char* text : {"[1e300]", "[-1e300]", "[1099511627776]"})
        EXPECT_THROW(JsonUtility::CreateList<int>(Json::parse(text)), std::exception) << text;
    // Range is refused, fractions are not: 2.9 becomes 2. Above, 1099511627776 is 2^40, whose low
    // 32 bits are all zero, so a bare cast to int would have turned it into 0.
    EXPECT_EQ(JsonUtility::CreateList<int>(Json::parse("[2.9]")), std::vector<int>{2});
}
