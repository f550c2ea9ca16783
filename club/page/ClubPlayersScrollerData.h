#pragma once
#include "model/Player.h"

#include <memory>
#include <string>

namespace Quorvela {

// One row of a club's squad list: a player with the sums the list sorts and draws by, or an empty bot
// (a free squad place).
struct ClubPlayersScrollerData {
    bool isAKeeper = false;
    // The list never sets it.
    bool isRetiring = false;
    bool isEmpty = false;
    int attackSkill = 0;
    int midSkill = 0;
    int defenceSkill = 0;
    int keeperSkill = 0;
    // The list never sets it.
    int potentialValue = 0;
    std::string countryID;
    std::shared_ptr<Player> playerData;
    int gamesPlayed = 0;
    // 4 goalkeeper, 3 defender, 2 midfielder, 1 attacker, 0 empty bot.
    int playerPosition = 0;
    // The skill sum of the player's position.
    int highestQuality = 0;

    static ClubPlayersScrollerData From(std::shared_ptr<Player> player);
    // More games first, then the higher position, then the higher quality.
    static bool CompareTo(const ClubPlayersScrollerData& a, const ClubPlayersScrollerData& b);
};

} // namespace Quorvela
