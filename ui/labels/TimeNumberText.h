#pragma once
#include <string>

namespace Quorvela {

// One whole number of a timer text: as it is, or padded to at least two digits.
inline std::string TimeNumberText(float whole, bool twoDigits) {
    const long long number = static_cast<long long>(whole);
    std::string text = std::to_string(number);
    if (twoDigits && number >= 0 && number < 10)
        text.insert(0, "0");
    return text;
}

// Timer texts read their seconds in this range: nothing to show below zero (a time already up), and a
// bound far beyond any server time keeps every part a valid whole number.
inline float TimerSecondsInRange(float sec) {
    constexpr float kLongest = 1e12f;
    if (!(sec > 0))
        return 0;
    return sec < kLongest ? sec : kLongest;
}

} // namespace Quorvela
