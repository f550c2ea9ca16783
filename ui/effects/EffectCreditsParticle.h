#pragma once
#include "ui/effects/FlyingIconsEffect.h"

namespace Quorvela {

// Credit icons flying to the balance, with the credits sound.
class EffectCreditsParticle : public FlyingIconsEffect {
public:
    EffectCreditsParticle() { endingDestination = {257, 315}; }
    // spawnPosition is in the effect canvas's world space.
    void Setup(platform::Vec2 spawnPosition) { Spawn(spawnPosition); }

protected:
    void OnFlightsStart() override;
};

} // namespace Quorvela
