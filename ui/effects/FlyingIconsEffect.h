#pragma once
#include "ui/effects/OverlayEffect.h"

#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// Icons that burst out of a point and fly one after another to a target, the effect ending when the
// last one arrives. The credit, plus and experience effects share it.
class FlyingIconsEffect : public OverlayEffect {
public:
    static constexpr float BURST_RANGE = 70;
    static constexpr float BURST_TIME = 0.3f;
    static constexpr float PLAY_DELAY = 0.2f;
    static constexpr float FIRST_FLIGHT_DELAY = 0.15f;
    static constexpr float FLIGHT_DELAY_STEP = 0.02f;

    // The icons of the template, each with a fade group.
    std::vector<platform::SceneObject*> obj;
    std::vector<platform::Weak<platform::SceneObject>> spawnedIcons;
    // Where the icons fly to, in the effect holder's space.
    platform::Vec2 endingDestination;
    int amountOfIconsSpawned = 0;
    float movementTime = 0.5f;

    void Play();
    void MoveToTarget();

protected:
    // Places the icons at the world point, bursts them apart and plays.
    void Spawn(platform::Vec2 spawnPosition);
    // Run as the flights start.
    virtual void OnFlightsStart() {}
};

} // namespace Quorvela
