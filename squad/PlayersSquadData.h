#pragma once
#include <memory>

namespace Quorvela {

class Player;

// One row of the squad list: a player, an empty bot or the locked bot at the end.
struct PlayersSquadData {
    std::shared_ptr<Player> player;
};

} // namespace Quorvela
