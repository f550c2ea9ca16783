#pragma once

namespace Quorvela {

// The built-in templates of the overlay effects other than the credit ones (see CreditEffectTemplates):
// the tutorial arrow, the tutorial hand, the bought stamp and the plus and XP bursts, drawn from simple
// shapes. Register leaves a template that is already registered alone.
class OverlayEffectTemplates {
public:
    static constexpr char TUTORIAL_ARROW[] = "Effects/EffectTutorialArrow";
    static constexpr char HAND[] = "Effects/HandEffect";
    static constexpr char BOUGHT_STAMP[] = "Effects/EffectBoughtStamp";
    static constexpr char PLUS_PARTICLE[] = "Effects/EffectPlusParticle";
    static constexpr char XP_PARTICLE[] = "Effects/EffectsXpParticle";
    static constexpr int ICONS = 6;

    static void Register();
};

} // namespace Quorvela
