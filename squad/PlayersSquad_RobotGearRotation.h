#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace Quorvela {

// The turning gear beside the squad page's cards: after a page change it runs through its frames for
// `animationDuration` seconds, slow at the start and end and fastest halfway, forward or backward.
class PlayersSquad_RobotGearRotation : public platform::Component {
public:
    platform::Image* image = nullptr;
    // The frames, at least two.
    std::vector<platform::SpritePtr> sprites;
    float animationDuration = 2.0f;
    float animationSpeed = 4.0f;
    int frameCount = 0;
    float progress = 0.0f;
    bool animate = false;
    bool playbackForward = true;

    void RunAnimationForward();
    void RunAnimationBackwards();

    void Update() override;
};

} // namespace Quorvela
