#pragma once
#include "model/Player.h"

#include <memory>
#include <string>

namespace Quorvela {

// One row of a top-player ranking: a player with the amount it is ranked by, or the closing show-more row.
struct TopPlayersData {
    std::shared_ptr<Player> player;
    float amount = 0;
    bool isShowMoreButton = false;
    // Always one decimal (the rating list).
    bool showDecimal = false;

    // One decimal when the amount has a fraction or the decimal is forced ("7.0"), else a whole number.
    static std::string AmountText(float amount, bool forceDecimal);
};

} // namespace Quorvela
