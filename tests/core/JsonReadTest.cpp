/*
 * Fixes the conversion rules by which JsonRead turns loosely typed JSON into typed fields. Strict
 * calls such as As, Field, Member and Element throw ParseError on a bad value or structure, while
 * Present, TextOf and Flag answer without throwing. Most tests are tables that run over a parsed
 * Json document. Later ones repeat the checks over the elements that platform::ReadJson yields and
 * require the same answers from both sources, including the wording of failures.
 */
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "platform/engine/JsonDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

using namespace Quorvela;
using platform::Json;

namespace {
// Malformed text makes Json::parse throw its own exception and not a ParseError, so the tables
// hold valid JSON documents and a refusal comes from the conversion.
Json J(const char* text) {
    return Json::parse(text);
}

// An enumeration as records hold them: 32-bit, some members named.
enum class Skill : int { SPEED = 0, RESISTANCE = 3 };

// Turns a refusal into nullopt so that a table can list it as an expected value. Just ParseError
// is caught; another exception type would escape and fail the test.
template <class T> std::optional<T> Convert(const Json& value) {
    try {
        return JsonRead::As<T>(value);
    } catch (const ParseError&) {
        return std::nullopt;
    }
}
} // namespace

TEST(JsonReadTest, WholeNumbers) {
    // Numbers and numeric texts both convert, and fractions are cut toward zero: 21.9 gives 21 and
    // -3.7 gives -3. Text must be a number from end to end, so blanks, a plus sign, hex and a bare
    // trailing dot are refused, though leading zeros and exponents pass. The lowest int is written
    // as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const struct {
        const char* json;
        std::optional<int> expected;
    } cases[] = {
        {"5", 5},
        {"-5", -5},
        {"21.9", 21},
        {"-3.7", -3},
        {"\"42\"", 42},
        {"\"-7\"", -7},
        {"\"12.5\"", 12},
        {"\"1e3\"", 1000},
        {"\"007\"", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"3e9", std::nullopt},
        {"\"2147483648\"", std::nullopt},
        {"\"abc\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\" 4\"", std::nullopt},
        {"\"4 \"", std::nullopt},
        {"\"+1\"", std::nullopt},
        {"\"0x10\"", std::nullopt},
        {"\"inf\"", std::nullopt},
        {"\"nan\"", std::nullopt},
        {"\"1.\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"[]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert<int>(J(c.json)), c.expected) << c.json;
}

TEST(JsonReadTest, SixtyFourBitNumbers) {
    // The limits must survive exactly. A double cannot hold 9223372036854775807 and would round it
    // up to 2^63, so whole numbers, sent plain or as text, cannot take that detour. One past the
    // limit is refused, and -1.5e3 still converts because its value is -1500.
    const struct {
        const char* json;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"5000000000", 5000000000LL},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"\"9223372036854775807\"", INT64_MAX},
        {"\"9223372036854775808\"", std::nullopt},
        {"1e19", std::nullopt},
        {"-1.5e3", -1500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert<std::int64_t>(J(c.json)), c.expected) << c.json;
}

TEST(JsonReadTest, Fractions) {
    // The expected fractions 0.5, 0.25 and -2.5 are exact in binary, so comparing with plain
    // equality is sound here.
    EXPECT_EQ(Convert<float>(J("0.5")), 0.5f);
    EXPECT_EQ(Convert<float>(J("7")), 7.0f);
    EXPECT_EQ(Convert<float>(J("\"0.25\"")), 0.25f);
    EXPECT_EQ(Convert<float>(J("1e39")), std::nullopt); // beyond a 32-bit float
    EXPECT_EQ(Convert<float>(J("\"abc\"")), std::nullopt);
    EXPECT_EQ(Convert<float>(J("true")), std::nullopt);
    EXPECT_EQ(Convert<double>(J("1e300")), 1e300);
    EXPECT_EQ(Convert<double>(J("\"-2.5\"")), -2.5);
}

TEST(JsonReadTest, Booleans) {
    // A number is true unless it is zero, negatives and fractions included. Text may spell true or
    // false in any of the letter cases tried, or hold a number, so "0" is false; "yes" is refused
    // and does not count as false.
    const struct {
        const char* json;
        std::optional<bool> expected;
    } cases[] = {
        {"true", true},         {"false", false},     {"0", false},         {"1", true},
        {"-4", true},           {"0.0", false},       {"2.5", true},        {"\"TRUE\"", true},
        {"\"False\"", false},   {"\"1\"", true},      {"\"0\"", false},     {"\"yes\"", std::nullopt},
        {"null", std::nullopt}, {"[]", std::nullopt}, {"{}", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert<bool>(J(c.json)), c.expected) << c.json;
}

TEST(JsonReadTest, Texts) {
    // Scalars turn into their JSON spelling, and 18446744073709551615 keeps all its digits
    // although it is beyond signed 64 bits. Null is refused here and does not become an empty
    // text.
    const struct {
        const char* json;
        std::optional<std::string> expected;
    } cases[] = {
        {"\"x\"", "x"},
        {"\"\"", ""},
        {"1", "1"},
        {"-2", "-2"},
        {"0.5", "0.5"},
        {"true", "true"},
        {"false", "false"},
        {"18446744073709551615", "18446744073709551615"},
        {"null", std::nullopt},
        {"[]", std::nullopt},
        {"{\"a\":1}", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Convert<std::string>(J(c.json)), c.expected) << c.json;
}

TEST(JsonReadTest, EnumerationsKeepTheNumberSent) {
    // Skill has a fixed underlying type of int, so holding 99 or -1, which no member names, is
    // well defined. A number unknown to the enumeration therefore gets through unchanged, whereas
    // a member's name sent as text is refused.
    EXPECT_EQ(JsonRead::As<Skill>(J("3")), Skill::RESISTANCE);
    EXPECT_EQ(static_cast<int>(JsonRead::As<Skill>(J("99"))), 99);
    EXPECT_EQ(static_cast<int>(JsonRead::As<Skill>(J("-1"))), -1);
    EXPECT_EQ(Convert<Skill>(J("\"SPEED\"")), std::nullopt);
}

TEST(JsonReadTest, Lists) {
    // Elements follow the rule for a single int, so 2.7 becomes 2 and "3" becomes 3. One bad
    // element refuses the whole list, and a bare number is not taken as a list of one.
    EXPECT_EQ(Convert<std::vector<int>>(J("[1, 2.7, \"3\"]")), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Convert<std::vector<int>>(J("[]")), std::vector<int>{});
    EXPECT_EQ(Convert<std::vector<int>>(J("[1, \"a\"]")), std::nullopt);
    EXPECT_EQ(Convert<std::vector<int>>(J("5")), std::nullopt);
}

// The field guard: a missing key and a JSON null leave the field as it was; "", 0, false count.
TEST(JsonReadTest, FieldGuard) {
    auto object = J(R"({"id": null, "zero": 0, "empty": "", "no": false, "bad": "x"})");
    std::int64_t id = 7;
    // The return value says whether the field was set, so a caller can tell a kept 7 from a 7 that
    // was sent.
    EXPECT_FALSE(JsonRead::Field(object, "id", id));
    EXPECT_EQ(id, 7);
    EXPECT_FALSE(JsonRead::Field(object, "missing", id));
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(JsonRead::Field(object, "zero", id));
    EXPECT_EQ(id, 0);
    std::string text = "before";
    EXPECT_TRUE(JsonRead::Field(object, "empty", text));
    EXPECT_EQ(text, "");
    bool flag = true;
    EXPECT_TRUE(JsonRead::Field(object, "no", flag));
    EXPECT_FALSE(flag);
    int number = 3;
    EXPECT_THROW(JsonRead::Field(object, "bad", number), ParseError);
    // A failed conversion must leave the old value in place, which requires converting first and
    // assigning afterwards.
    EXPECT_EQ(number, 3);
}

// Names of one length that share letters must still be told apart, the empty name included.
TEST(JsonReadTest, MemberFindsTheExactNameOnly) {
    const auto object = J(R"({"": 0, "a": 1, "ab": 2, "ac": 3, "ba": 4, "abc": 5, "player_goals": 6,
                             "player_golds": 7, "player_goal": 8})");
    // The keys are chosen to defeat a match on length plus a few characters: "player_gxals" has
    // the length, first and last letters of "player_goals" and differs only inside. "A" shows that
    // case matters, and "abd" shares its first two letters with "abc".
    const struct {
        const char* key;
        int value; // -1: no such member
    } cases[] = {
        {"", 0},
        {"a", 1},
        {"ab", 2},
        {"ac", 3},
        {"ba", 4},
        {"abc", 5},
        {"b", -1},
        {"abd", -1},
        {"player_goals", 6},
        {"player_golds", 7},
        {"player_goal", 8},
        {"player_gxals", -1},
        {"A", -1},
        {"aa", -1},
    };
    for (const auto& c : cases) {
        // Over a parsed document Member returns a pointer, null when the name is absent; a missing
        // name is no failure here.
        const Json* member = JsonRead::Member(object, c.key);
        if (c.value < 0) {
            EXPECT_EQ(member, nullptr) << c.key;
        } else {
            // The assertion has to stop the test on null, because the next line dereferences the
            // pointer.
            ASSERT_NE(member, nullptr) << c.key;
            EXPECT_EQ(*member, c.value) << c.key;
        }
    }
}

TEST(JsonReadTest, StructureFailures) {
    int number = 0;
    // Asking for a field of something that is no object throws, unlike a missing key in a real
    // object, which just returns false. A null document, Json(), counts as no object too.
    EXPECT_THROW(JsonRead::Field(J("[1]"), "id", number), ParseError);
    EXPECT_THROW(JsonRead::Field(J("5"), "id", number), ParseError);
    EXPECT_THROW(JsonRead::Field(Json(), "id", number), ParseError);
    // Indexes start at 0, so 1 is already one past the end of a list with one element.
    EXPECT_THROW(JsonRead::Element(J("[1]"), 1), ParseError);
    EXPECT_THROW(JsonRead::Element(J("{}"), 0), ParseError);
    EXPECT_EQ(JsonRead::Element(J("[1, 2]"), 1), 2);
    EXPECT_THROW(JsonRead::Array(J("{}")), ParseError);
}

// A text field takes exactly the text sent, whether it held a longer or a shorter one, and a plain value
// as its text; a value that is no text leaves it as it was.
TEST(JsonReadTest, TextFieldsTakeTheTextSentWhole) {
    const platform::JsonDocument read = platform::ReadJson(
        R"({"short": "ab", "long": "a text longer than the one held before", "n": 12, "t": true, "o": {}})");
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"short", "ab"}, {"long", "a text longer than the one held before"}, {"n", "12"}, {"t", "true"}};
    for (const auto& c : cases) {
        // The field starts with 27 characters, so "ab" has to shorten it and the 38-character text
        // has to lengthen it. Leftover or cut-off characters would show in the comparison.
        std::string field = "a field that held some text";
        EXPECT_TRUE(JsonRead::Field(read.Root(), c.key, field)) << c.key;
        EXPECT_EQ(field, c.expected) << c.key;
    }
    std::string field = "kept";
    // The object cannot become text, so Field throws, and the field must not have been cleared or
    // partly written by then.
    EXPECT_THROW(JsonRead::Field(read.Root(), "o", field), ParseError);
    EXPECT_EQ(field, "kept");
}

// One walk over a small object finds each name asked as Member() does, over the document and over the
// reader's elements alike; a value that is no object fails as Member() fails for the first name.
TEST(JsonReadTest, MembersFoundInOneWalkAreThoseMemberFinds) {
    // The names are in a different order from the document's and include the empty one, an absent
    // one and "b", whose value is null. "abc" is in the document but not asked for, so the walk
    // must pass over it.
    static constexpr std::array<std::string_view, 6> kNames = {"a", "ab", "", "missing", "b", "abcdefghijk"};
    const char* text = R"({"b": null, "ab": "x", "abc": 1, "": 2, "a": [3], "abcdefghijk": {"z": 0}})";
    const Json parsed = J(text);
    const platform::JsonDocument read = platform::ReadJson(text);
    // JsonValue wraps both a parsed Json and an element of the reader, which lets one loop body
    // check the two sources.
    for (const platform::JsonValue object : {platform::JsonValue(parsed), read.Root()}) {
        const auto found = JsonRead::Members(object, kNames);
        // Results line up with the names by index: found[3] belongs to "missing" and must be
        // empty, while found[4] belongs to "b" and must hold the null.
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const std::optional<platform::JsonValue> member = JsonRead::Member(object, kNames[i]);
            ASSERT_EQ(found[i].has_value(), member.has_value()) << kNames[i];
            if (member) {
                // The comparison goes through the dumped text, so nested values such as [3] and
                // {"z": 0} are compared in full.
                EXPECT_EQ(found[i]->dump(), member->dump()) << kNames[i];
            }
        }
    }
    // Gives back the message of a ParseError so that two calls can be compared by their wording.
    // Members is compared with Member for kNames[0] because a value that is no object already
    // fails at the first name asked.
    auto failure = [](auto&& read) -> std::string {
        try {
            read();
        } catch (const ParseError& error) {
            return error.what();
        }
        return "no failure";
    };
    for (const char* value : {"5", "[]", "null", "\"a\""}) {
        const platform::JsonDocument other = platform::ReadJson(value);
        EXPECT_EQ(failure([&] { JsonRead::Members(other.Root(), kNames); }),
                  failure([&] { JsonRead::Member(other.Root(), kNames[0]); }))
            << value;
    }
}

TEST(JsonReadTest, FailureNamesTheKeyButNotTheValue) {
    try {
        int rarity = 0;
        JsonRead::Field(J(R"({"rarity": "secret-text"})"), "rarity", rarity);
        FAIL() << "no failure";
    } catch (const ParseError& failure) {
        std::string what = failure.what();
        // The key is searched for with its quotes, so the message has to name it as a quoted key
        // and not merely contain the letters.
        EXPECT_NE(what.find("\"rarity\""), std::string::npos) << what;
        EXPECT_EQ(what.find("secret-text"), std::string::npos) << what;
    }
}

TEST(JsonReadTest, Content) {
    // Content means a list or object with at least one entry. What the entry holds does not
    // matter, so [null] counts, while scalars do not, not even a non-empty text.
    const struct {
        const char* json;
        bool content;
    } cases[] = {
        {"null", false}, {"{}", false}, {"[]", false},    {"5", false},           {"\"text\"", false},
        {"true", false}, {"[0]", true}, {"[null]", true}, {"{\"a\":null}", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonRead::HasContent(J(c.json)), c.content) << c.json;
}

TEST(JsonReadTest, LooseReplyReadsNeverFail) {
    const Json reply = J(R"({"error": "no_club", "code": 403, "detail": {"a": 1}, "gone": null,
                             "on": true, "one": 1, "zero": 0.0, "word": "true"})");
    EXPECT_EQ(JsonRead::Present(reply, "gone"), nullptr);
    EXPECT_EQ(JsonRead::Present(reply, "missing"), nullptr);
    EXPECT_EQ(JsonRead::Present(J("[1, 2]"), "error"), nullptr); // no object: nothing present, no throw
    // Has to stop the test on null, since the next line dereferences the same lookup.
    ASSERT_NE(JsonRead::Present(reply, "error"), nullptr);
    EXPECT_EQ(JsonRead::TextOf(*JsonRead::Present(reply, "error")), "no_club");
    // TextOf is looser than As<std::string>: an object becomes its compact JSON and null becomes
    // "null", where As refuses both.
    EXPECT_EQ(JsonRead::TextOf(reply["code"]), "403");
    EXPECT_EQ(JsonRead::TextOf(reply["detail"]), R"({"a":1})");
    EXPECT_EQ(JsonRead::TextOf(reply["gone"]), "null");
    struct FlagCase {
        const char* key;
        bool expected;
    };
    // Flag is stricter about text than As<bool>: the text "true" counts as false here. Null and an
    // object also give false without a throw.
    for (const auto& c : {FlagCase{"on", true}, FlagCase{"one", true}, FlagCase{"zero", false},
                          FlagCase{"word", false}, FlagCase{"gone", false}, FlagCase{"detail", false}})
        EXPECT_EQ(JsonRead::Flag(reply[c.key]), c.expected) << c.key;
}

namespace {
// A conversion's outcome: the value as text, or the failure's words.
template <class T> std::string Outcome(const auto& value) {
    // A converted value is put back into a Json and rendered as text, so a single string
    // comparison covers both success and failure. The parameter is generic so that parsed nodes
    // and reader elements go through the same code.
    try {
        return JsonRead::TextOf(Json(JsonRead::As<T>(value)));
    } catch (const ParseError& failure) {
        return failure.what();
    }
}
} // namespace

// Records read replies straight from the reader's elements too: every conversion there answers as it does
// over the parsed document, down to the failure's words.
TEST(JsonReadTest, ViewsOfTheReadTextConvertByTheSameRule) {
    // The values lie on both sides of the limits: 2147483648 fails as int but fits 64 bits,
    // 9223372036854775808 fails there as well, and 1e300 is too large for a float. The rest cover
    // numeric and plain texts, booleans, null and containers.
    const char* values[] = {"5",
                            "-5",
                            "21.9",
                            "\"42\"",
                            "\"12.5\"",
                            "2147483648",
                            "-9223372036854775808",
                            "9223372036854775808",
                            "1e300",
                            "\"abc\"",
                            "\"TRUE\"",
                            "true",
                            "0",
                            "null",
                            "[1, 2]",
                            "{\"a\": 1}",
                            "\"\"",
                            "0.1"};
    for (const char* value : values) {
        // Wrapping the value in an object, so that 5 becomes {"v": 5}, lets both sides reach it as
        // a member, the way a record's field is reached.
        const std::string text = std::string(R"({"v": )") + value + "}";
        const Json parsed = J(text.c_str());
        const platform::JsonDocument read = platform::ReadJson(text);
        const Json& node = parsed["v"];
        // The lookup can be dereferenced at once because "v" is in the text for every case; a null
        // value still counts as a found member.
        const platform::JsonValue view = *JsonRead::Member(read.Root(), "v");
        EXPECT_EQ(Outcome<int>(view), Outcome<int>(node)) << value;
        EXPECT_EQ(Outcome<std::int64_t>(view), Outcome<std::int64_t>(node)) << value;
        EXPECT_EQ(Outcome<float>(view), Outcome<float>(node)) << value;
        EXPECT_EQ(Outcome<bool>(view), Outcome<bool>(node)) << value;
        EXPECT_EQ(Outcome<std::string>(view), Outcome<std::string>(node)) << value;
        EXPECT_EQ(Outcome<std::vector<int>>(view), Outcome<std::vector<int>>(node)) << value;
        EXPECT_EQ(JsonRead::TextOf(view), JsonRead::TextOf(node)) << value;
        EXPECT_EQ(JsonRead::Flag(view), JsonRead::Flag(node)) << value;
        EXPECT_EQ(JsonRead::HasContent(view), JsonRead::HasContent(node)) << value;
        EXPECT_EQ(JsonRead::Has(read.Root(), "v"), JsonRead::Has(parsed, "v")) << value;
        // Over the reader Present gives an optional and over a parsed document a pointer, so what
        // is compared is whether something is there. For null both sides must say no.
        EXPECT_EQ(JsonRead::Present(read.Root(), "v").has_value(), JsonRead::Present(parsed, "v") != nullptr);
    }
    // Structural failures hold over the reader too: a list has no members, and index 1 is past the
    // end of [1].
    EXPECT_THROW(JsonRead::Member(*JsonRead::Member(platform::ReadJson("{\"a\": [1]}").Root(), "a"), "x"),
                 ParseError);
    EXPECT_THROW(JsonRead::Element(platform::ReadJson("[1]").Root(), 1), ParseError);
}
