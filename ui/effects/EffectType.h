#pragma once

namespace Quorvela {

// The overlay effects, each made from its built-in template.
enum class EffectType : int {
    CREDITS_COUNTER = 0,
    CREDITS_PARTICLE = 1,
    PLUS_PARTICLE = 2,
    TUTORIAL_ARROW = 3,
    XP_PARTICLE = 4,
    HAND_EFFECT = 5,
    BOUGHT_STAMP = 6,
};

} // namespace Quorvela
