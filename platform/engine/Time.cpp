#include "platform/engine/Time.h"

#include "platform/engine/Clock.h"

#include <algorithm>

namespace platform {

double Time::RealTimeSinceStart() {
    return Clock::Current().MonotonicSeconds() - realStart_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    realStart_ = Clock::Current().MonotonicSeconds();
    lastReal_ = realStart_;
}

void Time::BeginFrame(double realNow) {
    double elapsed = lastReal_ < 0 ? 0.0 : realNow - lastReal_;
    lastReal_ = realNow;
    unscaledDelta_ = static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(MaximumDeltaTime)));
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
}

} // namespace platform
