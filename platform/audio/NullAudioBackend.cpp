#include "platform/audio/NullAudioBackend.h"

#include "platform/engine/Clock.h"

namespace platform {

NullAudioBackend::NullAudioBackend() {
    origin_ = last_ = Clock::Current().MonotonicSeconds();
}

double NullAudioBackend::DspTime() {
    double now = Clock::Current().MonotonicSeconds();
    if (now < last_) {
        // Another clock was installed (a new test world): carry on from here rather than go back.
        if (!paused_)
            base_ += last_ - origin_;
        origin_ = now;
    }
    last_ = now;
    return paused_ ? base_ : base_ + (now - origin_);
}

void NullAudioBackend::SetPaused(bool paused) {
    if (paused == paused_)
        return;
    double now = DspTime();
    paused_ = paused;
    base_ = now;
    origin_ = last_;
}

} // namespace platform
