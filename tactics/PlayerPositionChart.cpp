#include "tactics/PlayerPositionChart.h"

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;
using Kind = Player::PlayerTypeSimplified;

PlayerChartType PlayerPositionChart::GetChartsForType(Kind type) const {
    for (const auto& chart : charts)
        if (chart.ownType == type)
            return chart;
    PlayerChartType none;
    none.ownType = type;
    return none;
}

std::vector<PlayerChartType> PlayerPositionChart::Default() {
    using P = FieldPositions;
    const std::vector<P> keeper = {P::GK};
    const std::vector<P> defence = {P::DL, P::DCL, P::DC, P::DCR, P::DR};
    const std::vector<P> holding = {P::DML, P::DMCL, P::DMCR, P::DMR};
    const std::vector<P> midfield = {P::ML, P::MCL, P::MC, P::MCR, P::MR};
    const std::vector<P> attacking = {P::OML, P::OMCL, P::OMCR, P::OMR};
    const std::vector<P> forwards = {P::FCL, P::FC, P::FCR};
    auto join = [](std::vector<P> a, const std::vector<P>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {.ownType = Kind::goalkeeper,
         .greenPositions = keeper,
         .redPositions = join(join(defence, holding), join(midfield, join(attacking, forwards)))},
        {.ownType = Kind::defender,
         .greenPositions = defence,
         .yellowPositions = holding,
         .orangePositions = midfield,
         .redPositions = join(keeper, join(attacking, forwards))},
        {.ownType = Kind::midfielder,
         .greenPositions = midfield,
         .yellowPositions = join(holding, attacking),
         .orangePositions = join(defence, forwards),
         .redPositions = keeper},
        {.ownType = Kind::attacker,
         .greenPositions = forwards,
         .yellowPositions = attacking,
         .orangePositions = midfield,
         .redPositions = join(keeper, join(defence, holding))},
    };
}

} // namespace Quorvela
