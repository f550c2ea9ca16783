#pragma once
#include "presentation/matchcards/MatchCardFrontBase.h"

namespace Quorvela {

// The front side of the 3D match card; it never runs the upgrade effect.
class MatchCard3DFront : public MatchCardFrontBase {
public:
    void Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity, bool) override {
        MatchCardFrontBase::Setup(std::move(card), showAmount, showRarity, false);
    }
};

} // namespace Quorvela
