/*
 * Checks the quick scan that sorts feed texts before they are queued. One suite compares its
 * answers with the full JSON reader over valid and broken texts, so the two cannot drift apart
 * unnoticed. The other checks which objects count as a feed message.
 */
#include "match/feed/FeedMessageSort.h"

#include "platform/engine/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvela::VornicConnection {
namespace {

// One text and what the scan should say about it. The two acknowledgement flags default to false,
// so a case names them only when it expects one.
struct SortCase {
    const char* name;
    std::string text;
    bool isObject;
    bool subscribed = false;
    bool unsubscribed = false;
};

class FeedMessageSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(FeedMessageSortTest, SortsLikeTheDocumentReader) {
    const SortCase& c = GetParam();
    // Only keys of the outermost object may set the flags; the same word in a nested object or as
    // a value must not.
    const FeedMessageSort sort = FeedMessageSort::Of(c.text);
    EXPECT_EQ(sort.isObject, c.isObject);
    EXPECT_EQ(sort.hasSubscribed, c.subscribed);
    EXPECT_EQ(sort.hasUnsubscribed, c.unsubscribed);
    // The scan agrees with the document reader, apart from the nesting limit the reader does not have.
    if (std::string(c.name) == "tooDeep")
        return;
    // A refused text can still be valid JSON, such as 42 or an array, so the check is that it is
    // no object. accept comes first because parse throws on invalid text.
    if (!c.isObject) {
        const bool accepted = platform::Json::accept(c.text);
        EXPECT_TRUE(!accepted || !platform::Json::parse(c.text).is_object()) << c.text;
    } else {
        EXPECT_TRUE(platform::Json::accept(c.text)) << c.text;
    }
}

// Only an object with a key that makes a message queues: one with a message's companions alone, or with
// null or misshapen values, would flood the queue without a minute to show.
TEST(FeedMessageSortKindTest, OnlyAKeyThatMakesAMessageWithAValueMakesOne) {
    // A known key is not enough: its value must have the right shape, so a catchup of 5 or an
    // online of "yes" makes no message. The last case has min only inside another object, where it
    // does not count.
    const std::pair<const char*, bool> cases[] = {
        {R"({"half":"half1","min":12,"data":[]})", true},
        {R"({"pause":"700001","club_id":5001})", true},
        {R"({"online":{"home":true,"away":false}})", true},
        {R"({"catchup":{"half1":{}}})", true},
        {R"({"match_end":true,"postmatch":{}})", true},
        {R"({"skip_error":"skip_block_online"})", true},
        {R"({"subscribed":"700001"})", true},
        {R"({"data":[{"a":1}]})", false},
        {R"({"club_id":5001})", false},
        {R"({"min_total":3,"min_length_ms":900,"postmatch":{}})", false},
        {R"({"half":null,"min":null})", false},
        {R"({"catchup":5})", false},
        {R"({"online":"yes"})", false},
        {R"({"x":{"min":1}})", false},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(FeedMessageSort::Of(text).isFeedMessage, message) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FeedMessageSortTest,
    ::testing::Values(
        SortCase{"ack", R"({"subscribed":"700001"})", true, true},
        SortCase{"unsubscribeAck", R"( {"unsubscribed": 7} )", true, false, true},
        SortCase{"nestedKeyDoesNotCount", R"({"min":1,"data":{"subscribed":"x"}})", true},
        SortCase{"keyInAValueDoesNotCount", R"({"text":"subscribed"})", true},
        SortCase{"escapedKey", R"({"subscrib\u0065d":null})", true, true},
        SortCase{"minute", R"({"half":"half1","min":12,"data":[{"a":[1,2.5e3,-0.1,true,false,null]}]})",
                 true},
        SortCase{"emptyObject", "{}", true},
        SortCase{"unicodeText", "{\"t\":\"Gr\xC3\xBC\xC3\x9F \xE2\x99\xAA \xF0\x9F\x8E\x89\"}", true},
        SortCase{"surrogatePair", R"({"t":"\ud83c\udf89"})", true},
        SortCase{"array", R"([{"subscribed":"1"}])", false}, SortCase{"number", "42", false},
        SortCase{"text", R"("subscribed")", false}, SortCase{"notJson", "subscribed", false},
        SortCase{"empty", "", false}, SortCase{"unclosed", R"({"subscribed":"1")", false},
        SortCase{"trailingText", R"({"a":1} x)", false}, SortCase{"twoValues", R"({"a":1}{"b":2})", false},
        SortCase{"trailingComma", R"({"a":1,})", false}, SortCase{"badLiteral", R"({"a":tru})", false},
        SortCase{"leadingZero", R"({"a":01})", false}, SortCase{"bareFraction", R"({"a":1.})", false},
        SortCase{"controlCharacter", "{\"a\":\"x\ny\"}", false},
        SortCase{"badEscape", R"({"a":"\x"})", false},
        SortCase{"loneLowSurrogate", R"({"a":"\udc00"})", false},
        SortCase{"highSurrogateAlone", R"({"a":"\ud83c x"})", false},
        SortCase{"invalidUtf8", "{\"a\":\"\xC3\x28\"}", false},
        SortCase{"overlongUtf8", "{\"a\":\"\xC0\xAF\"}", false},
        SortCase{"utf8Surrogate", "{\"a\":\"\xED\xA0\x80\"}", false},
        SortCase{"mismatchedBracket", R"({"a":[1}})", false},
        SortCase{"keyWithoutColon", R"({"a" 1})", false},
        // The reader refuses a number past a double's range and reads one below it as zero.
        SortCase{"numberTooLarge", R"({"l":1e2009})", false},
        SortCase{"negativeNumberTooLarge", R"({"l":-0.00012e400})", false},
        SortCase{"largeButInRange", R"({"l":1.7e308,"m":0.001e310})", true},
        SortCase{"numberTooSmallIsZero", R"({"l":1e-2009,"m":-0.0e999999})", true},
        SortCase{"integerTooLong", "{\"l\":" + std::string(400, '9') + "}", false},
        SortCase{"integerLongButInRange", "{\"l\":" + std::string(300, '9') + "}", true},
        SortCase{"tooDeep", std::string("{\"a\":") + std::string(300, '[') + std::string(300, ']') + "}",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Quorvela::VornicConnection
