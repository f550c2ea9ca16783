#pragma once
#include <array>
#include <string>

namespace Quorvela {

// Maps a manager's reputation to one of eight rank pictures. The pictures are named by resource path in
// the table resources/config/reputationIconConfig.json ("rankSprites", lowest rank first), read once.
class ReputationIconConfig {
public:
    enum class ManagerReputationType : int {
        Novice = 0,
        Rookie = 1,
        Prospect = 2,
        Promising = 3,
        Intermediate = 4,
        Upcoming = 5,
        Noteworthy = 6,
        Skilled = 7,
        Wellknown = 8,
        Respected = 9,
        Reputable = 10,
        Outstanding = 11,
        Extraordinary = 12,
        Renowned = 13,
        Expert = 14,
        WorldFamous = 15,
        Legend = 16,
        Myth = 17,
        Divine = 18,
        Alien = 19,
    };

    // The resource paths of the eight rank pictures, from the lowest rank to the highest.
    std::array<std::string, 8> rankSprites;

    // The table of this build; a missing or broken table is reported once and gives no pictures.
    static const ReputationIconConfig& Instance();

    // The rank picture of a reputation type; the empty text (no picture) for a number that is no member.
    std::string GetRankSpriteFromRank(ManagerReputationType type) const;
    // The same for a manager reputation level (1 to 20; any other level counts as Novice).
    std::string GetRankSpriteFromWorldRankNumber(int worldRank) const;
};

} // namespace Quorvela
