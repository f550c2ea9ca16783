/*
 * Keeps the frame, game and physics clocks in static fields. BeginFrame sets the frame's delta,
 * TakeFixedSteps turns it into a number of physics steps, and each step is then bracketed by
 * BeginFixedStep and EndFixedStep, which swap the delta and put it back.
 */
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
    fixedDelta_ = DefaultFixedDeltaTime;
    fixedTime_ = 0;
    fixedAccumulator_ = 0;
    inFixedStep_ = false;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0)
        fixedDelta_ = seconds;
}

int Time::TakeFixedSteps() {
    fixedAccumulator_ += delta_;
    // A small tolerance, so that a frame of exactly one step's length (in float) runs that step.
    const double step = fixedDelta_;
    int steps = 0;
    // With a delta of 0.05 and a step of 0.02 this gives 2 steps and carries 0.01 over to the next
    // frame.
    while (fixedAccumulator_ + 1e-7 >= step && steps < MaximumFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
    }
    if (steps == MaximumFixedStepsPerFrame && fixedAccumulator_ >= step)
        fixedAccumulator_ = 0;
    if (fixedAccumulator_ < 0)
        fixedAccumulator_ = 0;
    return steps;
}

void Time::BeginFixedStep() {
    frameDelta_ = delta_;
    delta_ = fixedDelta_;
    inFixedStep_ = true;
}

void Time::EndFixedStep() {
    fixedTime_ += fixedDelta_;
    delta_ = frameDelta_;
    inFixedStep_ = false;
}

void Time::BeginFrame(double realNow) {
    double elapsed = lastReal_ < 0 ? 0.0 : realNow - lastReal_;
    lastReal_ = realNow;
    // Clamped before scaling, so at time scale 2 a one-second stall gives a delta of 2/3.
    unscaledDelta_ = static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(MaximumDeltaTime)));
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
}

} // namespace platform
