#pragma once
#include <cstdint>
#include <random>

#include "platform/engine/Math.h"

namespace platform {

// The program's random source; seedable so tests repeat.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    // A point inside the circle of radius 1.
    static Vec2 InsideUnitCircle();

private:
    static std::mt19937& Engine();
};

} // namespace platform
