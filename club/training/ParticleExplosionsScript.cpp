/*
 * Runs the flash as overlapping tweens on whiteFlash, started by enabling this component and
 * closed by FailSafe. Without a fade group nothing starts.
 */
#include "club/training/ParticleExplosionsScript.h"

#include "ui/displays/FadeTween.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

using platform::Tweens;

void ParticleExplosionsScript::OnEnable() {
    auto* group = whiteFlash ? whiteFlash->GetComponent<platform::FadeGroup>() : nullptr;
    if (!group)
        return;
    const platform::Weak<void> owner(WeakThis<ParticleExplosionsScript>());
    group->SetAlpha(0);
    FadeTween::To(group, 1, 0.1f).SetDelay(0.1f).SetOwner(owner);
    Tweens::Scale(whiteFlash, 20, 0.3f).SetOwner(owner);
    // The flash is opaque from 0.2 s, stops growing at 0.3 s and is gone at 0.35 s, when FailSafe
    // deactivates it.
    FadeTween::To(group, 0, 0.05f).SetDelay(0.3f).SetOwner(owner).OnComplete([this] { FailSafe(); });
}

void ParticleExplosionsScript::FailSafe() {
    if (!whiteFlash)
        return;
    if (auto* group = whiteFlash->GetComponent<platform::FadeGroup>())
        group->SetAlpha(0);
    whiteFlash->SetActive(false);
}

} // namespace Quorvela
