/*
 * Turns a number of seconds into countdown text by cutting it into whole hours, minutes and
 * seconds.
 */
#include "club/sponsor/SponsorCountdown.h"

#include <algorithm>
#include <cmath>

namespace Quorvela::SponsorCountdown {

std::string Pieces(double secondsLeft) {
    // A deal already past its end counts as 0 and reads "0:00"; 3725.9 splits into 1, 2 and 5 and
    // reads "1:02:05".
    const double left = std::max(0.0, secondsLeft);
    const int hours = static_cast<int>(left / 3600);
    const int minutes = static_cast<int>(std::fmod(left, 3600) / 60);
    const int seconds = static_cast<int>(std::fmod(left, 60));
    std::string text = hours < 1 ? "" : std::to_string(hours) + ":";
    text += (hours < 1 || minutes > 9 ? "" : "0") + std::to_string(minutes) + ":";
    text += (seconds < 10 ? "0" : "") + std::to_string(seconds);
    return text;
}

} // namespace Quorvela::SponsorCountdown
