#pragma once
#include "core/JsonRead.h"

#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Quorvela {

// The most of anything a reply counts (copies held, stock, slots, levels bought): far beyond what a club
// gathers, and low enough that sums and differences of two such counts stay within an int.
inline constexpr int kMostCount = 1'000'000;
// The longest time in seconds a reply counts down or back (a century): room for any timer, and far from
// the ends of a 64-bit number.
inline constexpr std::int64_t kMostSeconds = 100LL * 366 * 86400;

// Logs a warning line naming the key and its range, whatever the debug switch, then throws the ParseError
// of a value outside [least, most]. The value itself is left out of both, as replies carry ids that have
// no place in a log.
[[noreturn]] void RefuseOutOfRange(std::string_view key, double least, double most);

// The same check for a number already read: refused as above when outside [least, most].
template <class T> T InRange(std::string_view key, T value, T least, T most) {
    if (value < least || value > most)
        RefuseOutOfRange(key, static_cast<double>(least), static_cast<double>(most));
    return value;
}

// A ranged read through the one conversion rule (JsonRead::Field), for a number the game can show only
// within [least, most]: a count, an index, a minute, a rarity. A value outside is refused as one that
// does not convert is (ParseError, the field left as it was), so the record's guard logs it and no screen
// ever meets it; the refusal is always logged as a warning. Answers whether the field was read.
// Use: every such number read from a reply or the live feed.
template <class T>
bool FieldInRange(platform::JsonValue object, std::string_view key, T& field, T least, T most) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "ranges are for numbers");
    auto number = [](T n) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<double>(static_cast<std::underlying_type_t<T>>(n));
        else
            return static_cast<double>(n);
    };
    T value{};
    if (!JsonRead::Field(object, key, value))
        return false;
    if (number(value) < number(least) || number(value) > number(most))
        RefuseOutOfRange(key, number(least), number(most));
    field = value;
    return true;
}

// A number of a loose part of a reply that a screen reads for itself (no record): the value converted by
// the one rule and within [least, most], else nothing; a value outside is logged as FieldInRange logs it.
// Never throws. Use: a page's own reads of counts, prices, levels and ids (`CountOr` for a keyed count).
template <class T>
std::optional<T> NumberInRange(platform::JsonValue value, std::string_view key, T least, T most) {
    static_assert(std::is_arithmetic_v<T>, "ranges are for numbers");
    try {
        const T number = JsonRead::As<T>(value, key);
        if (!(number >= least && number <= most))
            RefuseOutOfRange(key, static_cast<double>(least), static_cast<double>(most));
        return number;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
template <class T>
std::optional<T> NumberInRange(const platform::Json& value, std::string_view key, T least, T most) {
    return NumberInRange<T>(platform::JsonValue(value), key, least, most);
}

// object[key] as a count in [-kMostCount, kMostCount]; `fallback` when it is absent, null, no number or
// out of range (logged). Never throws; a value that is no object has no members.
int CountOr(const platform::Json& object, std::string_view key, int fallback);

} // namespace Quorvela
