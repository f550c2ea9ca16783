#pragma once
#include "presentation/matchcards/MatchCardEffect.h"

namespace Quorvela {

// The eight members that only place their field object and release interaction at once; the object
// stays at its spawn point until the live slide stops the effect.
class MatchCardFieldOnlyEffect : public MatchCardEffect {
public:
    platform::SceneObject* fieldEffectHolder = nullptr;
    void PlayEffect() override;

protected:
    // Where the object goes: the opponent's side, or the middle; else the owner's side.
    virtual bool ShowAtOpponent() const { return false; }
    virtual bool InMiddle() const { return false; }
};

class MatchCardEffect_Crosshair : public MatchCardFieldOnlyEffect {
    bool ShowAtOpponent() const override { return true; }
};
class MatchCardEffect_DefensiveWall : public MatchCardFieldOnlyEffect {};
class MatchCardEffect_BlitzAttack : public MatchCardFieldOnlyEffect {
    bool InMiddle() const override { return true; }
};
class MatchCardEffect_SafeZone : public MatchCardFieldOnlyEffect {};
class MatchCardEffect_Inferno : public MatchCardFieldOnlyEffect {};
class MatchCardEffect_MemoryOverride : public MatchCardFieldOnlyEffect {};
class MatchCardEffect_IronFist : public MatchCardFieldOnlyEffect {};
class MatchCardEffect_QuantumConfuser : public MatchCardFieldOnlyEffect {
    bool ShowAtOpponent() const override { return true; }
};

} // namespace Quorvela
