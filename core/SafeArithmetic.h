#pragma once
#include <cmath>
#include <limits>
#include <type_traits>

namespace Quorvela {

// Sums, differences and conversions of numbers read from a reply. Each number passed its own read, but
// two of them together (a goal difference, a start time plus a duration, a rarity plus one) or a double
// turned into a whole number can still leave the type. The rule: such results are clamped to the ends
// of their type, never wrapped; a NaN converts to 0.
// Use: every sum, difference or cast whose operands came from outside.
template <class T> constexpr T SaturatedAdd(T a, T b) {
    static_assert(std::is_integral_v<T>, "whole numbers");
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T> constexpr T SaturatedSub(T a, T b) {
    static_assert(std::is_integral_v<T>, "whole numbers");
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A floating-point number as the whole-number type To, truncated toward zero and clamped to its ends.
template <class To, class From> To ClampedCast(From value) {
    static_assert(std::is_integral_v<To> && std::is_floating_point_v<From>, "floating to whole");
    if (std::isnan(value))
        return 0;
    // The type's ends as From: the upper one may round up past the end, so compare with >=.
    constexpr auto low = static_cast<From>(std::numeric_limits<To>::min());
    constexpr auto high = static_cast<From>(std::numeric_limits<To>::max());
    if (value <= low)
        return std::numeric_limits<To>::min();
    if (value >= high)
        return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

} // namespace Quorvela
