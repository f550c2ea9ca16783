#pragma once
#include "platform/engine/Log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorvela::VornicConnection {

struct JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonDictionary = std::map<std::string, JsonValue, std::less<>>;

// One value of a JSON text as plain data: null, a boolean, a 64-bit integer, a double, a text, a list or
// a dictionary from text to value.
struct JsonValue {
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonList, JsonDictionary> data;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    template <class T> const T* As() const { return std::get_if<T>(&data); }
};

// Reads the live-match feed's messages into plain values.
class JsonHelper {
public:
    // The whole text as plain values, or nothing when it is no JSON (or nests deeper than 256 levels).
    static std::optional<JsonValue> Read(std::string_view json);

    // The text read as T (a JsonDictionary for the feed's messages, or any kind of JsonValue). Text that
    // is no JSON, or JSON null, answers nothing. JSON of another kind answers nothing and writes the
    // warning "Invalid json, exception while parsing: " with the reason to the device log. Never throws.
    template <class T> static std::optional<T> Deserialize(std::string_view json) {
        auto value = Read(json);
        if (!value || value->IsNull())
            return std::nullopt;
        if constexpr (std::is_same_v<T, JsonValue>) {
            return value;
        } else {
            if (auto* typed = std::get_if<T>(&value->data))
                return std::move(*typed);
            platform::Log::Warning("Invalid json, exception while parsing: " +
                                   ConversionFailure(*value, KindOf<T>()));
            return std::nullopt;
        }
    }

private:
    template <class T> static constexpr std::string_view KindOf() {
        if constexpr (std::is_same_v<T, bool>)
            return "boolean";
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return "integer";
        else if constexpr (std::is_same_v<T, double>)
            return "number";
        else if constexpr (std::is_same_v<T, std::string>)
            return "text";
        else if constexpr (std::is_same_v<T, JsonList>)
            return "list";
        else if constexpr (std::is_same_v<T, JsonDictionary>)
            return "dictionary";
        else
            static_assert(std::is_same_v<T, bool>, "Deserialize reads only the kinds of JsonValue");
    }
    static std::string ConversionFailure(const JsonValue& value, std::string_view wanted);
};

} // namespace Quorvela::VornicConnection
