/*
 * Steps a gear image through its sprites on a sine curve after one of the Run methods, or the
 * slide directly, resets progress and sets animate.
 */
#include "squad/PlayersSquad_RobotGearRotation.h"

#include "platform/engine/Time.h"

#include <cmath>
#include <numbers>

namespace Quorvela {

void PlayersSquad_RobotGearRotation::RunAnimationForward() {
    progress = 0.0f;
    animate = true;
    playbackForward = true;
}

void PlayersSquad_RobotGearRotation::RunAnimationBackwards() {
    progress = 0.0f;
    animate = true;
    playbackForward = false;
}

void PlayersSquad_RobotGearRotation::Update() {
    if (progress > animationDuration) {
        animate = false;
        return;
    }
    const int frames = static_cast<int>(sprites.size());
    if (!animate || frames < 2 || animationDuration <= 0.0f)
        return;
    progress += platform::Time::DeltaTime();
    // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int step = static_cast<int>(
        std::nearbyint(animationSpeed * std::sin(std::numbers::pi_v<float> * progress / animationDuration)));
    // The second addition and modulo keep the index non-negative. With four frames the count wraps
    // at 3: from 2, a step of 4 gives 6 % 3 = 0, which shows sprite 0 forward or 3 - 0 = 3
    // backward.
    frameCount = ((frameCount + step) % (frames - 1) + (frames - 1)) % (frames - 1);
    if (image)
        image->SetSprite(
            sprites[static_cast<std::size_t>(playbackForward ? frameCount : (frames - 1) - frameCount)]);
}

} // namespace Quorvela
