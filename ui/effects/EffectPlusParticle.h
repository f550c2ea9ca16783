#pragma once
#include "ui/effects/FlyingIconsEffect.h"

namespace Quorvela {

// Plus icons flying to a target the caller names.
class EffectPlusParticle : public FlyingIconsEffect {
public:
    // spawnPosition in the effect canvas's world space, targetDestination in the effect holder's space.
    void Setup(platform::Vec2 spawnPosition, platform::Vec2 targetDestination) {
        endingDestination = targetDestination;
        Spawn(spawnPosition);
    }
};

} // namespace Quorvela
