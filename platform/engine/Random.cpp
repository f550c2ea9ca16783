/*
 * Draws every value from one shared engine, seeded from the random device until InitState reseeds
 * it. Each draw advances that engine, so a seeded sequence repeats only if the calls come in the
 * same order.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace platform {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive)
        return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    return static_cast<float>(Engine()() - std::mt19937::min()) /
           static_cast<float>(std::mt19937::max() - std::mt19937::min());
}

Vec2 Random::InsideUnitCircle() {
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    float angle = dist(Engine()) * 6.28318530718f;
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, whose
    // circle holds a quarter of it.
    float radius = std::sqrt(dist(Engine()));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace platform
