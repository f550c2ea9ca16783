#pragma once
#include <cstdint>

namespace Quorvela::WorldTourTiers {

// How a world-tour rank tier looks, by its zero-based index (Rookie 0 to Master 4).
struct Look {
    const char* term;
    const char* hex;
    std::uint8_t alpha;
};

inline constexpr Look kLooks[5] = {{"Tournaments/Rookie level", "63c81e", 69},
                                   {"Tournaments/Beginner level", "9b5918", 112},
                                   {"Tournaments/Intermediate level", "898989", 138},
                                   {"Tournaments/Expert level", "d7a73b", 128},
                                   {"Tournaments/Master level", "fc0202", 112}};

// Lifetime points at which each tier after Rookie begins.
inline constexpr int kTierStarts[4] = {150, 400, 1000, 2000};

// The zero-based tier of a club's lifetime points.
constexpr int IndexOf(int points) {
    int index = 0;
    for (const int start : kTierStarts)
        if (points >= start)
            ++index;
    return index;
}

// The first reward mark of the tier before the one of these points, which fetches that tier; points
// of the first tier keep `current`.
constexpr int LowerTierPreviousMin(int points, int current) {
    switch (IndexOf(points)) {
    case 1:
        return 2;
    case 2:
        return 150;
    case 3:
        return 400;
    case 4:
        return points > 4000 ? points - 2000 : current;
    default:
        return current;
    }
}

} // namespace Quorvela::WorldTourTiers
