#pragma once
#include "core/JsonRead.h"

#include <string_view>
#include <type_traits>

namespace Quorvela {

// The most of anything a reply counts (copies held, stock, slots, levels bought): far beyond what a club
// gathers, and low enough that sums and differences of two such counts stay within an int.
inline constexpr int kMostCount = 1'000'000;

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

} // namespace Quorvela
