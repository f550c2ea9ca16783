#pragma once
#include "model/MatchIcon.h"

#include "platform/ui/Sprite.h"

namespace Quorvela {

// The icons of a match's events, set on the match page and published by it for the report's rows.
struct IconsConfig {
    platform::SpritePtr matchRed, matchYellow, matchYellowRed, matchSubOut, matchSubIn, matchGoal,
        matchInjury, matchMom, matchPenalty, matchPenaltyMiss, matchShotON, matchShotOFF, singleArrow,
        doubleArrow, roundArrows, defenceCard, midCard, attackCard;

    // The icon of an event; none for NONE and any value outside the table.
    platform::SpritePtr Sprite(MatchIcon icon) const;
    // The table the match page builds: a coloured mark per event.
    static IconsConfig BuiltIn();
};

} // namespace Quorvela
