#pragma once
#include "core/JsonRead.h"

#include <string_view>
#include <type_traits>

namespace Quorvela {

// Throws the ParseError of a value outside [least, most]; the value itself is left out of it, as replies
// carry ids that have no place in a log.
[[noreturn]] void RefuseOutOfRange(std::string_view key, double least, double most);

// A ranged read through the one conversion rule (JsonRead::Field), for a number the game can show only
// within [least, most]: a count, an index, a minute, a rarity. A value outside is refused as one that
// does not convert is (ParseError, the field left as it was), so the record's guard logs it and no screen
// ever meets it. Answers whether the field was read.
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
