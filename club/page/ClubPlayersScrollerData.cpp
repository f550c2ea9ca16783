/*
 * Builds one squad row from a player and defines the order of rows. From takes the position from
 * the goalkeeper flag or the largest skill sum, and CompareTo then sorts by what From stored.
 */
#include "club/page/ClubPlayersScrollerData.h"

#include <tuple>

namespace Quorvela {

ClubPlayersScrollerData ClubPlayersScrollerData::From(std::shared_ptr<Player> player) {
    ClubPlayersScrollerData row;
    if (!player)
        return row;
    if (player->isEmptyBot) {
        row.playerData = std::move(player);
        row.isEmpty = true;
        return row;
    }
    // A player without skill sums is given default ones instead of being dropped.
    const Player::SkillSum sums = player->skillSum ? *player->skillSum : Player::SkillSum{};
    if (player->isGoalkeeper) {
        row.isAKeeper = true;
        row.keeperSkill = sums.goalkeeper;
        row.playerPosition = 4;
        row.highestQuality = sums.goalkeeper;
    } else {
        row.attackSkill = sums.attack;
        row.midSkill = sums.midfield;
        row.defenceSkill = sums.defense;
        // Ties go to attack, then midfield.
        if (sums.attack >= sums.midfield && sums.attack >= sums.defense) {
            row.playerPosition = 1;
            row.highestQuality = sums.attack;
        } else if (sums.midfield >= sums.attack && sums.midfield >= sums.defense) {
            row.playerPosition = 2;
            row.highestQuality = sums.midfield;
        } else {
            row.playerPosition = 3;
            row.highestQuality = sums.defense;
        }
    }
    row.countryID = player->country;
    row.gamesPlayed = player->matches;
    // Moved last, because the lines above still read through player.
    row.playerData = std::move(player);
    return row;
}

bool ClubPlayersScrollerData::CompareTo(const ClubPlayersScrollerData& a, const ClubPlayersScrollerData& b) {
    // Compares games, position and quality in turn: 12 games as attacker comes before 11 as
    // goalkeeper. Empty bots have 0 in all three, so they follow a player without games.
    return std::tie(a.gamesPlayed, a.playerPosition, a.highestQuality) >
           std::tie(b.gamesPlayed, b.playerPosition, b.highestQuality);
}

} // namespace Quorvela
