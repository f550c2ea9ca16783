#pragma once
#include "core/ParseError.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvela {

// Typed reads of server JSON into record fields. Every parser of the data model reads through here, so
// one conversion rule holds everywhere; a value that does not convert throws ParseError.
//
// The conversion rule:
//  - Whole-number fields (32- or 64-bit): a JSON integer is taken as it is; a JSON number with a
//    fraction is truncated toward zero (21.9 -> 21, -3.7 -> -3); a text that is entirely a number in
//    JSON's notation ("42", "-7", "12.5", "1e3"; no blanks, no hex, no "inf") converts as that number
//    would. The result must fit the field's width, otherwise it is a failure (never a wrap-around).
//  - Fractional fields (32- or 64-bit floats): a JSON number, or a text that is entirely a number as
//    above; a value beyond the range of the field's type is a failure.
//  - Booleans: true and false; a number (0 is false, any other true); the texts "true" and "false" in
//    any letter case, or a numeric text as for numbers.
//  - Texts: a JSON text as it is; a number as its decimal text ("1", "-2", "0.5"); a boolean as "true"
//    or "false".
//  - Enumerations: read as a 32-bit whole number and kept as sent, member or not, unless the record
//    says otherwise.
//  - Anything else fails: null, an array or an object where a plain value belongs, a text that is no
//    number where a number belongs, an object member asked of a value that is no object, an array
//    element past the end.
//
// JSON null and missing keys never reach a conversion through Field(): the field guard leaves the field
// as it was.
//
// Each read is also there for a view (platform::JsonValue), so records read a reply straight from the
// reader's document by the same rule; where a Json read answers a node, the view's answers a view.
class JsonRead {
public:
    using View = platform::JsonValue;

    // The member of an object, or null when it has none of that name. Throws when the value is no object.
    static const platform::Json* Member(const platform::Json& object, std::string_view key);
    // The field guard: the member is there and is not JSON null.
    static bool Has(const platform::Json& object, std::string_view key);
    // Whether the value has content: an array or an object with at least one element or member.
    static bool HasContent(const platform::Json& value);

    // The elements of an array; throws when the value is no array.
    static const platform::Json::array_t& Array(const platform::Json& value, std::string_view what = {});
    // Element i of an array; throws when the value is no array or is too short.
    static const platform::Json& Element(const platform::Json& array, std::size_t index,
                                         std::string_view what = {});

    // The value converted to T by the rule above. T is bool, int, std::int64_t, float, double,
    // std::string, an enumeration, or a std::vector of one of these (from a JSON array).
    template <class T> static T As(const platform::Json& value, std::string_view what = {}) {
        return As<T>(View(value), what);
    }
    template <class T> static T As(View value, std::string_view what = {}) {
        if constexpr (std::is_same_v<T, bool>) {
            return ToBool(value, what);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(std::underlying_type_t<T>) == 4, "enumerations travel as 32-bit numbers");
            return static_cast<T>(ToWhole(value, INT32_MIN, INT32_MAX, what));
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>, "32- or 64-bit fields");
            return static_cast<T>(
                ToWhole(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), what));
        } else if constexpr (std::is_same_v<T, float>) {
            return ToFloat(value, what);
        } else if constexpr (std::is_same_v<T, double>) {
            return ToDouble(value, what);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToText(value, what);
        } else {
            using Element = typename T::value_type;
            static_assert(std::is_same_v<T, std::vector<Element>>, "no conversion to this type");
            RequireArray(value, what);
            T result;
            value.EachElement([&](View element) { result.push_back(As<Element>(element, what)); });
            return result;
        }
    }

    // Reads object[key] into field when the guard lets it (present and not null); answers whether it did.
    // The field is unchanged when the guard says no and when the conversion fails (which throws).
    template <class T> static bool Field(const platform::Json& object, std::string_view key, T& field) {
        const platform::Json* value = Member(object, key);
        if (value == nullptr || value->is_null())
            return false;
        field = As<T>(*value, key);
        return true;
    }
    template <class T> static bool Field(View object, std::string_view key, T& field) {
        return FieldOf(Member(object, key), key, field);
    }
    // Field() over a member already found (by Member() or Members()).
    template <class T> static bool FieldOf(const std::optional<View>& value, std::string_view key, T& field) {
        if (!value || value->is_null())
            return false;
        if constexpr (std::is_same_v<T, std::string>) {
            // A text is copied straight into the field, which keeps its storage where it is large enough.
            if (value->is_string()) {
                field.assign(value->String());
                return true;
            }
        }
        field = As<T>(*value, key);
        return true;
    }
    // The members of a small object a record asks many names of, most of them absent, found in one walk
    // over what is there: slot i holds names[i]'s member as Member() finds it (the first of a repeated
    // name). Throws as Member() does, naming the first name, when the value is no object.
    template <std::size_t N>
    static std::array<std::optional<View>, N> Members(View object,
                                                      const std::array<std::string_view, N>& names) {
        if (!object.is_object())
            NoMembers(names[0], object);
        std::array<std::optional<View>, N> found;
        // Members mostly come in one order: each search starts after the name found last.
        std::size_t next = 0;
        object.EachMember([&](std::string_view name, View value) {
            for (std::size_t k = 0; k < N; ++k) {
                const std::size_t i = next + k < N ? next + k : next + k - N;
                if (SameName(names[i], name)) {
                    if (!found[i])
                        found[i] = value;
                    next = i + 1 < N ? i + 1 : 0;
                    break;
                }
            }
        });
        return found;
    }

    // The reads above over a view. Member and Has are read for nearly every field of every record, so
    // they are inline.
    static std::optional<View> Member(View object, std::string_view key) {
        if (!object.is_object())
            NoMembers(key, object);
        return object.Find(key);
    }
    static bool Has(View object, std::string_view key) {
        const std::optional<View> value = Member(object, key);
        return value && !value->is_null();
    }
    // The member Has() answers true for, so a record reads it once instead of asking Has() and Member().
    static std::optional<View> Given(View object, std::string_view key) {
        std::optional<View> value = Member(object, key);
        if (value && value->is_null())
            return std::nullopt;
        return value;
    }
    static bool HasContent(View value);
    static std::optional<View> Present(View object, std::string_view key);
    static std::string TextOf(View value);
    static bool Flag(View value);
    static std::string_view KindOf(View value);
    // Throws as Array() does when the value is no array.
    static void RequireArray(View value, std::string_view what = {});
    // Element i of an array, as Element() answers it.
    static View Element(View array, std::size_t index, std::string_view what = {});
    // The elements of an array, as Array() answers them.
    static std::vector<View> Elements(View array, std::string_view what = {});
    // Visits every element of an array in order; throws as Array() does when the value is no array.
    template <class Visit> static void EachElement(View array, std::string_view what, Visit&& visit) {
        RequireArray(array, what);
        array.EachElement(visit);
    }

    // Reading the loose parts of a reply (flags, messages, error keys), which never fail:
    // The member when it is there and not JSON null; null too when the value is no object.
    static const platform::Json* Present(const platform::Json& object, std::string_view key);
    // A value as text: a JSON text as it is, anything else as its JSON text ("12", "true", "{...}").
    static std::string TextOf(const platform::Json& value);
    // A flag: a boolean as it is, a number other than 0 is true, anything else is false.
    static bool Flag(const platform::Json& value);

    // "an object", "a text", ...: the kind of a value, for failure messages.
    static std::string_view KindOf(const platform::Json& value);

private:
    // The names compared are short: their first and last letters tell most apart without a call.
    static bool SameName(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (n != b.size())
            return false;
        if (n == 0)
            return true;
        if (a[0] != b[0] || a[n - 1] != b[n - 1])
            return false;
        for (std::size_t i = 1; i + 1 < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    static bool ToBool(View value, std::string_view what);
    static std::int64_t ToWhole(View value, std::int64_t min, std::int64_t max, std::string_view what);
    static double ToDouble(View value, std::string_view what);
    static float ToFloat(View value, std::string_view what);
    static std::string ToText(View value, std::string_view what);
    [[noreturn]] static void Fail(std::string_view what, std::string_view expected, View value);
    [[noreturn]] static void NoMembers(std::string_view key, View value);
};

} // namespace Quorvela
