#pragma once
#include "ui/effects/FlyingIconsEffect.h"

namespace Quorvela {

// Experience icons flying to the experience bar.
class EffectsXpParticle : public FlyingIconsEffect {
public:
    EffectsXpParticle() { endingDestination = {578, 298}; }
    // spawnPosition is in the effect canvas's world space.
    void Setup(platform::Vec2 spawnPosition) { Spawn(spawnPosition); }
};

} // namespace Quorvela
