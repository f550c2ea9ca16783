#pragma once

namespace platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    OutBack,
    OutBounce,
    InBounce,
    // Overshoots the end in a dying spring before it settles.
    OutElastic,
    // Springs out past the end and back to the start: 0 at both ends, for shakes and punches.
    Punch,
};

// The eased fraction for t in [0, 1]. Every ease gives 0 at t = 0 and 1 at t = 1, except Punch (0 at both).
float ApplyEase(Ease ease, float t);

} // namespace platform
