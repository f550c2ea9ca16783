#pragma once

namespace Quorvela {

// The fifteen match-card effect templates ("MatchCardEffects/MatchCardEffect_<Name>"), drawn with
// shapes, particles and tinted materials of our own.
class MatchCardEffectTemplates {
public:
    static void Register();
};

} // namespace Quorvela
