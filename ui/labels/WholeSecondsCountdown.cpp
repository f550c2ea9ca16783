/*
 * Turns a whole-second count into text and drives a once-a-second loop over a count that the
 * caller's step lowers.
 */
#include "ui/labels/WholeSecondsCountdown.h"

#include "ui/labels/Countdown.h"

#include <utility>

namespace Quorvela {

std::string WholeSecondsCountdown::Text(const Countdown* format, std::int64_t seconds) {
    std::string time =
        format ? format->SecondsToTimeString(static_cast<float>(seconds)) : std::to_string(seconds);
    if (time.empty())
        time = "00";
    return time;
}

platform::Task WholeSecondsCountdown::Run(std::int64_t& seconds, std::function<void()> step) {
    if (seconds < 0)
        seconds = 0;
    while (true) {
        // Read before step lowers the count: from 2, step sees 2, 1 and 0, and then the task ends.
        const bool last = seconds <= 0;
        step();
        if (last)
            co_return;
        co_await platform::Seconds(1);
    }
}

} // namespace Quorvela
