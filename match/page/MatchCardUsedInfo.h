#pragma once
#include "match/page/MatchBar.h"
#include "model/MatchReport.h"

#include <memory>
#include <vector>

namespace Quorvela {

// What the live slide hands to the card widget when a match card is played: the side that played it
// and the energy changes it caused.
struct MatchCardUsedInfo {
    MatchBar::Team MatchCardOwnerTeam = MatchBar::Team::HOME;
    std::vector<std::shared_ptr<MatchReport::Condition>> Conditions;
};

} // namespace Quorvela
