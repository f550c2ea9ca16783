/*
 * Maps a time fraction to an eased fraction by closed formulas, without state. ApplyEase clamps
 * its input first, so the formulas can rely on t in [0, 1]; the results of the back, elastic and
 * punch curves may leave that range. Both bounce curves share BounceOut.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1, where the value touches the end: 7.5625 * (1 / 2.75)^2 = 1. Each
// added constant is the lowest point of its rebound; t = 0.5 gives 0.015625 + 0.75 = 0.765625.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    // The halves meet at 0.5; t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo:
        // The power is still 2^-10 at t = 0, so that end is pinned.
        return t == 0 ? 0 : (t == 1 ? 1 : std::pow(2.0f, 10 * t - 10));
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1;
        return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InBounce:
        return 1 - BounceOut(1 - t);
    case Ease::OutElastic: {
        // At t = 1 the formula gives about 1.0005, so the end is set exactly.
        if (t <= 0 || t >= 1)
            return t <= 0 ? 0.0f : 1.0f;
        constexpr float c4 = 2 * 3.14159265f / 3;
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::Punch:
        if (t == 0 || t == 1)
            return 0;
        // Two full waves that fade out: t = 0.125 gives 0.875, t = 0.375 gives -0.625.
        return std::sin(t * kPi * 4) * (1 - t);
    }
    return t;
}

} // namespace platform
