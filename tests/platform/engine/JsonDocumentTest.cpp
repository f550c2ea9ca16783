#include "platform/engine/JsonDocument.h"
#include "platform/engine/JsonParse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Json;
using platform::JsonDocument;
using platform::JsonValue;
using platform::kJsonDepthLimit;
using platform::ParseJson;
using platform::ReadJson;

namespace {
using Kind = JsonValue::Kind;

std::string ManyMembers(int count, const std::string& tail) {
    std::string text = "{";
    for (int i = 1; i <= count; ++i)
        text += "\"" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    return text + tail + "}";
}

// Every member of a view as "name=value" (or every element's value), in the order the view walks them.
std::vector<std::string> Walked(JsonValue value) {
    std::vector<std::string> seen;
    if (value.is_object())
        value.EachMember([&](std::string_view name, JsonValue member) {
            seen.push_back(std::string(name) + "=" + member.dump());
        });
    else
        value.EachElement([&](JsonValue element) { seen.push_back(element.dump()); });
    return seen;
}

std::vector<std::string> Walked(const Json& value) {
    std::vector<std::string> seen;
    for (const auto& member : value.items())
        seen.push_back((value.is_object() ? member.key() + "=" : std::string()) + member.value().dump());
    return seen;
}

// What a refusal says, or "" when the text is read.
std::string Refusal(const auto& read, const std::string& text) {
    try {
        read(text);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}
} // namespace

// A reply read for its records must read as the document ParseJson gives: the same values, kinds, member
// order, first place and last value of a repeated name (small and indexed objects), the same refusals.
TEST(JsonDocumentTest, ReadsAsTheParsedDocument) {
    const std::string texts[] = {
        R"({"b": 1, "a": 2, "b": 3})",
        R"({"z": 1, "a": [true, "x"], "m": {"k": 2.5, "k": [1]}})",
        R"([0, 1, -1, 9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808])",
        R"([18446744073709551616, 1e2, 1.5, -2.5e-3, 0.1, 1E+2])",
        R"({"s": "caf\u00e9 \ud83d\ude00 \"q\" \\ \n", "e": "", "t": true, "f": false, "n": null, "z": "\u0000"})",
        R"({"deep": {"a": [[], {}, [{}], {"x": []}]}})",
        ManyMembers(40, R"("7": "seven", "41": 41)"),
        // As many names as a small object searches as it goes: all new, and one repeated at the end.
        ManyMembers(31, R"("32": 32)"),
        ManyMembers(31, R"("7": "seven")"),
        ManyMembers(40, R"("41": 41)"),
        // Names alike in their first eight bytes, of every short length, and with a zero byte.
        R"({"abcdefgh_1": 1, "abcdefgh_2": 2, "abcdefgh_1": 3})",
        R"({"": 0, "a": 1, "ab": 2, "abc": 3, "abcd": 4, "abcdefg": 7, "abcdefgh": 8, "abcdefghi": 9,
            "a\u0000": 10, "abcdefgh\u0000": 11, "x": {"abcdefghi": [], "abcdefghj": {}}})",
        ManyMembers(40, R"("long_name_in_a_large_object": 1, "long_name_in_a_large_objecT": 2)"),
        ManyMembers(40, R"("long_name_in_a_large_object": 1, "long_name_in_a_large_object": 2)"),
        "[" + std::string(kJsonDepthLimit - 1, '[') + std::string(kJsonDepthLimit, ']'),
        "  \n\t[1]  ",
        R"("just a string")",
        "42",
    };
    for (const auto& text : texts) {
        const Json parsed = ParseJson(text);
        const JsonDocument read = ReadJson(text);
        const JsonValue root = read.Root();
        EXPECT_EQ(root.ToJson(), parsed) << text;
        EXPECT_EQ(root.dump(), parsed.dump()) << text;
        EXPECT_EQ(root.size(), parsed.is_structured() ? parsed.size() : 0) << text;
        if (parsed.is_structured()) {
            EXPECT_EQ(Walked(root), Walked(parsed)) << text;
            for (const auto& member : parsed.items()) {
                const JsonValue item =
                    parsed.is_object() ? *root.Find(member.key()) : *root.At(std::stoul(member.key()));
                EXPECT_EQ(item.kind(), JsonValue(member.value()).kind()) << text << " " << member.key();
            }
        }
    }
}

TEST(JsonDocumentTest, RefusesWhatParseJsonRefusesInItsWords) {
    const std::string texts[] = {
        std::string(kJsonDepthLimit + 1, '[') + std::string(kJsonDepthLimit + 1, ']'),
        std::string("{\"a\":1}\0trailing", 16),
        "[1e400]",
        "{\"a\":1,}",
        "\"\xff\"",
        "{\"cut\": ",
        "",
    };
    for (const auto& text : texts) {
        const std::string refusal = Refusal([](const std::string& t) { ParseJson(t); }, text);
        ASSERT_FALSE(refusal.empty()) << text.substr(0, 40);
        EXPECT_EQ(Refusal([](const std::string& t) { ReadJson(t); }, text), refusal) << text.substr(0, 40);
        EXPECT_TRUE(ReadJson(text, false).is_discarded()) << text.substr(0, 40);
    }
}

TEST(JsonDocumentTest, ViewsReadKindsAndNumbersAsTheDocumentDoes) {
    const JsonDocument read = ReadJson(R"({"zero": 0, "neg": -3, "big": 18446744073709551615, "f": 1.5,
        "t": true, "s": "x", "n": null, "a": [1], "o": {}})");
    const JsonValue root = read.Root();
    const struct {
        const char* key;
        Kind kind;
    } cases[] = {{"zero", Kind::Unsigned}, {"neg", Kind::Integer}, {"big", Kind::Unsigned},
                 {"f", Kind::Float},       {"t", Kind::Boolean},   {"s", Kind::String},
                 {"n", Kind::Null},        {"a", Kind::Array},     {"o", Kind::Object}};
    for (const auto& c : cases)
        EXPECT_EQ(root.Find(c.key)->kind(), c.kind) << c.key;
    EXPECT_EQ(root.Find("big")->Unsigned(), 18446744073709551615u);
    EXPECT_EQ(root.Find("neg")->Integer(), -3);
    EXPECT_EQ(root.Find("zero")->Double(), 0.0);
    EXPECT_FALSE(root.Find("missing"));
    EXPECT_FALSE(root.Find("a")->Find("x"));
    EXPECT_FALSE(root.Find("a")->At(1));
}

// A search by name starts after the last one found; asked in any order, across objects and across
// documents whose storage is reused, every name finds its own value.
TEST(JsonDocumentTest, NamesAreFoundInAnyOrderAndAcrossDocuments) {
    const std::vector<std::string> order[] = {
        {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, {"c", "a", "d", "b"}};
    for (int round = 0; round < 3; ++round) {
        // Each round reads a new text into the storage the last one let go.
        const std::string text =
            R"({"a": )" + std::to_string(round) + R"(, "b": {"a": "inner"}, "c": 2, "d": 3})";
        const JsonDocument read = ReadJson(text);
        const JsonValue root = read.Root();
        const JsonValue inner = *root.Find("b");
        for (const auto& names : order) {
            for (const auto& name : names) {
                EXPECT_EQ(inner.Find("a")->String(), "inner");
                const JsonValue found = *root.Find(name);
                if (name == "a")
                    EXPECT_EQ(found.Unsigned(), static_cast<std::uint64_t>(round));
                else if (name == "b")
                    EXPECT_TRUE(found.is_object());
                else
                    EXPECT_EQ(found.Unsigned(), name == "c" ? 2u : 3u);
            }
        }
    }
}

TEST(JsonDocumentTest, ViewsStayValidWhenTheDocumentMoves) {
    JsonDocument read = ReadJson(R"({"list": [1, 2, 3]})");
    const JsonValue list = *read.Root().Find("list");
    const JsonDocument moved = std::move(read);
    EXPECT_EQ(list.dump(), "[1,2,3]");
    EXPECT_EQ(moved.Root().dump(), R"({"list":[1,2,3]})");
}

// Names are looked up in an older document while a newer one is the thread's last read, and names the
// older one lacks stay missing in both.
TEST(JsonDocumentTest, OlderDocumentsStillFindTheirNames) {
    const JsonDocument older = ReadJson(R"({"kept": {"a": 1, "b": 2}, "other": 3})");
    const JsonDocument newer = ReadJson(R"({"fresh": {"c": 4}})");
    const JsonValue kept = *older.Root().Find("kept");
    EXPECT_EQ(kept.Find("b")->Unsigned(), 2u);
    EXPECT_EQ(newer.Root().Find("fresh")->Find("c")->Unsigned(), 4u);
    EXPECT_EQ(older.Root().Find("other")->Unsigned(), 3u);
    for (const char* missing : {"c", "fresh", "aa", ""}) {
        EXPECT_FALSE(kept.Find(missing)) << missing;
        EXPECT_FALSE(newer.Root().Find("fresh")->Find(missing == std::string("c") ? "a" : missing))
            << missing;
    }
}
