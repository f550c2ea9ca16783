#include "client/startup/ReloginBackoff.h"

#include <algorithm>

namespace Quorvela {

double ReloginBackoff::Next(double now) {
    // The quiet time counts from the end of the last wait, when that re-login was sent.
    const bool quiet = lastWait_ == 0 || now - (lastAsked_ + lastWait_) > kQuietTime;
    lastWait_ = quiet ? kFirstWait : std::min(lastWait_ * 2, kLongestWait);
    lastAsked_ = now;
    return lastWait_;
}

} // namespace Quorvela
