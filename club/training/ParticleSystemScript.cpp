/*
 * Throws the pieces out on enable while their common fade group appears, and RetractParticles
 * later brings most of them back and fades the group. Both steps skip empty slots.
 */
#include "club/training/ParticleSystemScript.h"

#include "ui/displays/FadeTween.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

using platform::Tweens;

namespace {

// End positions by index, one for each slot of `particles`; a longer array there would read past
// this table.
constexpr platform::Vec3 kOffsets[10] = {{0, -100, 0},  {0, 100, 0},   {100, 0, 0}, {-100, 0, 0},
                                         {50, -100, 0}, {-100, 70, 0}, {80, 80, 0}, {-70, -70, 0},
                                         {70, -70, 0},  {-40, 40, 0}};
// The last two pieces stay out while the burst fades.
constexpr std::size_t kRetracted = 8;

} // namespace

void ParticleSystemScript::OnEnable() {
    const platform::Weak<void> owner(WeakThis<ParticleSystemScript>());
    if (auto* group = theSystem ? theSystem->GetComponent<platform::FadeGroup>() : nullptr) {
        group->SetAlpha(0);
        FadeTween::To(group, 1, 0.05f).SetOwner(owner);
    }
    // All pieces leave together and slow down as they reach their offsets.
    for (std::size_t i = 0; i < particles.size(); ++i)
        if (particles[i])
            Tweens::MoveLocal(particles[i], kOffsets[i], 0.1f)
                .SetEase(platform::Ease::OutCubic)
                .SetOwner(owner);
}

void ParticleSystemScript::RetractParticles() {
    const platform::Weak<void> owner(WeakThis<ParticleSystemScript>());
    for (std::size_t i = 0; i < kRetracted; ++i)
        if (particles[i])
            Tweens::MoveLocal(particles[i], {0, 0, 0}, 0.2f).SetOwner(owner);
    // The fade waits 0.2 s, just as long as the way back takes, so the pieces reach the middle
    // before they vanish.
    if (auto* group = theSystem ? theSystem->GetComponent<platform::FadeGroup>() : nullptr)
        FadeTween::To(group, 0, 0.05f).SetDelay(0.2f).SetOwner(owner);
}

} // namespace Quorvela
