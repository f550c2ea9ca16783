/*
 * Starts two endless tweens per ring, one for its scale and one for its image colour. A ring that
 * is not set is skipped, and one without an image only changes size.
 */
#include "club/training/Blip.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Quorvela {
namespace {

using platform::Tweens;

void Pulse(platform::SceneObject* ring, float scale, platform::Color colour, platform::Weak<void> owner) {
    if (!ring)
        return;
    Tweens::Scale(ring, scale, Blip::PULSE_TIME).SetLoops(-1).SetOwner(owner);
    if (auto* image = ring->GetComponent<platform::Image>())
        Tweens::To([image] { return image->GetColor(); }, [image](platform::Color c) { image->SetColor(c); },
                   colour, Blip::PULSE_TIME)
            .SetLoops(-1)
            .SetOwner(owner);
}

} // namespace

void Blip::Start() {
    // The loops have no end of their own, so the Blip is given to them as owner.
    const auto owner = platform::Weak<void>(WeakThis<Blip>());
    Pulse(inwards, 0, innerColor, owner);
    Pulse(outwards, 2, outerColor, owner);
}

} // namespace Quorvela
