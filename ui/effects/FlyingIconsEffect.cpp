/*
 * Runs the icon burst as a chain of timed steps. Spawn puts the icons on the point and scatters
 * them, Play waits, and MoveToTarget sends them off one by one, each being destroyed on arrival.
 * The last arrival hides the effect. The steps share spawnedIcons, whose weak handles let an icon
 * vanish in between.
 */
#include "ui/effects/FlyingIconsEffect.h"

#include "ui/effects/EffectManager.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void FlyingIconsEffect::Spawn(platform::Vec2 spawnPosition) {
    for (auto* icon : obj) {
        if (!icon)
            continue;
        auto& transform = icon->GetTransform();
        transform.SetPosition({spawnPosition.x, spawnPosition.y, transform.Position().z});
        spawnedIcons.push_back(icon->WeakThis());
        if (auto* fade = icon->GetComponent<platform::FadeGroup>())
            fade->SetAlpha(1);
        const float dx = platform::Random::Range(-BURST_RANGE, BURST_RANGE);
        const float dy = platform::Random::Range(-BURST_RANGE, BURST_RANGE);
        // Read after SetPosition, so the scatter is measured from the spawn point and not from the
        // icon's place in the template.
        auto local = transform.LocalPosition();
        platform::Tweens::MoveLocal(icon, {local.x + dx, local.y + dy, local.z}, BURST_TIME)
            .SetEase(platform::Ease::InOutCubic);
    }
    Play();
}

void FlyingIconsEffect::Play() {
    // The flights start 0.2 + 0.15 = 0.35 seconds after the spawn, just after the 0.3 second
    // scatter has ended, so the two tweens do not pull on one icon together.
    platform::Tweens::DelayedCall(
        PLAY_DELAY, [this] { MoveToTarget(); }, WeakThis());
}

void FlyingIconsEffect::MoveToTarget() {
    // Runs before endingDestination is read, so an override can still change where the icons fly.
    OnFlightsStart();
    auto* manager = EffectManager::Instance();
    platform::SceneObject* holder = manager ? manager->effectHolder : nullptr;
    const platform::Vec3 local{endingDestination.x, endingDestination.y, 0};
    const platform::Vec3 target = holder ? holder->GetTransform().TransformPoint(local) : local;
    std::vector<platform::SceneObject*> icons;
    for (auto& weak : spawnedIcons)
        if (auto* icon = weak.Get())
            icons.push_back(icon);
    // Without icons no flight would complete and hide the effect, so it is hidden directly.
    if (icons.empty()) {
        Hide();
        return;
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* icon = icons[i];
        // Counted over the living icons only. All flights last equally long and start in order, so
        // this one also lands last.
        const bool last = i + 1 == icons.size();
        platform::Weak<platform::SceneObject> weakIcon = icon->WeakThis();
        // The icon may outlive the effect: it is destroyed on arrival either way, the effect hides
        // itself after the last one only while it lives.
        platform::OwnedCallback<> hide;
        if (last)
            hide = platform::OwnedCallback<>(WeakThis(), [this] { Hide(); });
        platform::Tweens::Move(icon, {target.x, target.y, icon->GetTransform().Position().z}, movementTime)
            .SetDelay(FIRST_FLIGHT_DELAY + FLIGHT_DELAY_STEP * static_cast<float>(i))
            .SetEase(platform::Ease::OutQuad)
            .OnComplete([weakIcon, hide] {
                if (auto* arrived = weakIcon.Get())
                    arrived->Destroy();
                hide();
            });
    }
}

} // namespace Quorvela
