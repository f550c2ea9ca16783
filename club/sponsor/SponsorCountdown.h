#pragma once

#include <string>

namespace Quorvela::SponsorCountdown {

// The sponsor deal's short countdown, "h:mm:ss" from an hour left and "m:ss" below: the minutes take a
// leading zero only after hours, the seconds always two digits, so the last second reads "0:00". The
// overview's sponsor button and the sponsor page count the same deal.
std::string Pieces(double secondsLeft);

} // namespace Quorvela::SponsorCountdown
