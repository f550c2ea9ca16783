#pragma once
#include "platform/engine/Task.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvela {

class Countdown;

// A screen's own count of whole seconds to an end (a season's, a duel's), written once a second into a
// sentence of the screen's own; the Countdown label on the screen only lends its time format.
struct WholeSecondsCountdown {
    // The time left in format's form, the bare number without a format. The form leaves out parts that
    // are zero: the end reads "00", still a time.
    static std::string Text(const Countdown* format, std::int64_t seconds);
    // Calls step at once and then once a second, the last time at zero; a negative count starts at zero.
    // step shows the count and lowers it; seconds must outlive the task (a member of its owner).
    static platform::Task Run(std::int64_t& seconds, std::function<void()> step);
};

} // namespace Quorvela
