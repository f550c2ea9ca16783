#pragma once

namespace Quorvela {

// The built-in templates of the two credit effects (the counting balance and the burst of coins), for
// the screens that pay out credits. Register leaves a template that is already registered alone.
class CreditEffectTemplates {
public:
    static constexpr char COUNTER[] = "Effects/EffectCreditsCounter";
    static constexpr char PARTICLE[] = "Effects/EffectCreditsParticle";
    static constexpr int COINS = 8;

    static void Register();
};

} // namespace Quorvela
