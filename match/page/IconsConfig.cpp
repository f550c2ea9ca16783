/*
 * Maps a match event to its sprite and makes a default set of sprites. BuiltIn fills twelve fields
 * with discs of one size that differ by colour alone, and Sprite picks the field that belongs to
 * an event.
 */
#include "match/page/IconsConfig.h"

#include "ui/displays/TemplateBlocks.h"

namespace Quorvela {

platform::SpritePtr IconsConfig::Sprite(MatchIcon icon) const {
    // There is deliberately no default label to hide a gap: a value outside the table falls past
    // the switch to the null return, and a compiler that warns about unhandled enumerators can
    // point to a new event.
    switch (icon) {
    case MatchIcon::MOM:
        return matchMom;
    case MatchIcon::GOAL:
        return matchGoal;
    case MatchIcon::RED:
        return matchRed;
    case MatchIcon::YELLOW:
        return matchYellow;
    case MatchIcon::YELLOWRED:
        return matchYellowRed;
    case MatchIcon::INJURY:
        return matchInjury;
    case MatchIcon::SUBIN:
        return matchSubIn;
    case MatchIcon::SUBOUT:
        return matchSubOut;
    case MatchIcon::PENALTY:
        return matchPenalty;
    case MatchIcon::PENALTYMISS:
        return matchPenaltyMiss;
    case MatchIcon::SHOTON:
        return matchShotON;
    case MatchIcon::SHOTOFF:
        return matchShotOFF;
    case MatchIcon::NONE:
        break;
    }
    return nullptr;
}

IconsConfig IconsConfig::BuiltIn() {
    auto mark = [](platform::Color color) { return TemplateBlocks::Tinted(TemplateBlocks::Disc(30), color); };
    // Fills just the fields that Sprite can return; the arrow and card fields keep their default
    // value.
    IconsConfig icons;
    icons.matchRed = mark(platform::Color::FromBytes(220, 30, 30));
    icons.matchYellow = mark(platform::Color::FromBytes(245, 210, 30));
    icons.matchYellowRed = mark(platform::Color::FromBytes(240, 120, 30));
    icons.matchSubOut = mark(platform::Color::FromBytes(200, 60, 60));
    icons.matchSubIn = mark(platform::Color::FromBytes(60, 190, 80));
    icons.matchGoal = mark(platform::Color::FromBytes(255, 255, 255));
    icons.matchInjury = mark(platform::Color::FromBytes(230, 80, 150));
    icons.matchMom = mark(platform::Color::FromBytes(250, 180, 20));
    icons.matchPenalty = mark(platform::Color::FromBytes(180, 230, 255));
    icons.matchPenaltyMiss = mark(platform::Color::FromBytes(120, 120, 140));
    icons.matchShotON = mark(platform::Color::FromBytes(90, 170, 240));
    icons.matchShotOFF = mark(platform::Color::FromBytes(90, 100, 120));
    return icons;
}

} // namespace Quorvela
