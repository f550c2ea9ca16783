#pragma once
#include "model/MatchPlayer.h"

#include <memory>

namespace Quorvela {

// One row of the players slide: the home club's player and the away club's player of that position.
struct PlayerSlideCellData {
    std::shared_ptr<MatchPlayer> homePlayer;
    std::shared_ptr<MatchPlayer> awayPlayer;
    bool matchEndStatus = false;
    int cellIndex = 0;
};

} // namespace Quorvela
