/*
 * Parses a text, then copies the parsed tree into JsonValue data that no longer depends on it.
 * Read answers a value when both steps succeed for the whole text, so a caller never sees half a
 * message.
 */
#include "core/JsonHelper.h"

#include "platform/engine/Json.h"
#include "platform/engine/JsonParse.h"

namespace Quorvela::VornicConnection {
namespace {
// Deeper texts are refused: the plain values are freed recursively, and the feed never nests this far.
constexpr int kMaximumDepth = 256;

// Calls itself for each element and member, one depth further down. The root is depth 0, so 256
// nested arrays may still hold a plain value at depth 256, while one level more is refused. A
// false ends the whole conversion, and a list or dictionary is moved into out once it is complete.
bool Convert(const platform::Json& json, JsonValue& out, int depth) {
    if (depth > kMaximumDepth)
        return false;
    switch (json.type()) {
    case platform::Json::value_t::null:
        out.data = nullptr;
        return true;
    case platform::Json::value_t::boolean:
        out.data = json.get<bool>();
        return true;
    case platform::Json::value_t::number_integer:
        out.data = json.get<std::int64_t>();
        return true;
    case platform::Json::value_t::number_unsigned: {
        auto value = json.get<std::uint64_t>();
        // JsonValue has no unsigned kind: 9223372036854775807 still fits std::int64_t, while
        // 9223372036854775808 becomes a double, which can lose the last digits of larger numbers.
        if (value <= static_cast<std::uint64_t>(INT64_MAX))
            out.data = static_cast<std::int64_t>(value);
        else
            out.data = static_cast<double>(value);
        return true;
    }
    case platform::Json::value_t::number_float:
        out.data = json.get<double>();
        return true;
    case platform::Json::value_t::string:
        out.data = json.get<std::string>();
        return true;
    case platform::Json::value_t::array: {
        JsonList list;
        list.reserve(json.size());
        for (const auto& element : json) {
            if (!Convert(element, list.emplace_back(), depth + 1))
                return false;
        }
        out.data = std::move(list);
        return true;
    }
    case platform::Json::value_t::object: {
        JsonDictionary dictionary;
        for (const auto& [key, element] : json.items()) {
            JsonValue value;
            if (!Convert(element, value, depth + 1))
                return false;
            dictionary.insert_or_assign(key, std::move(value));
        }
        out.data = std::move(dictionary);
        return true;
    }
    default:
        return false;
    }
}

std::string_view KindName(const JsonValue& value) {
    // Indexed by the variant's active alternative, so the names must keep the order of the types
    // in JsonValue::data; a list is index 5.
    static constexpr std::string_view names[] = {"null", "boolean", "integer",   "number",
                                                 "text", "list",    "dictionary"};
    return names[value.data.index()];
}
} // namespace

std::optional<JsonValue> JsonHelper::Read(std::string_view json) {
    platform::Json parsed = platform::ParseJson(json, false);
    if (parsed.is_discarded())
        return std::nullopt;
    JsonValue value;
    if (!Convert(parsed, value, 0))
        return std::nullopt;
    return value;
}

// A list met where a dictionary was wanted gives "found list where dictionary was expected".
std::string JsonHelper::ConversionFailure(const JsonValue& value, std::string_view wanted) {
    return "found " + std::string(KindName(value)) + " where " + std::string(wanted) + " was expected";
}

} // namespace Quorvela::VornicConnection
