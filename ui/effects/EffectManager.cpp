/*
 * Creates overlay effects under one holder and shows the effect canvas and camera only while they
 * are needed. ShowEffect maps a type to a template, instantiates it and tracks its behaviour
 * weakly; HideEffect and HideAll destroy effects and switch the canvas off once none is tracked.
 * One manager at a time holds the instance slot, claimed in Awake and released in OnDestroy.
 */
#include "ui/effects/EffectManager.h"
#include "platform/engine/ComponentSlot.h"

#include "session/DataManager.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/effects/OverlayEffect.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/overlays/LayerCamera.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Quorvela {
namespace {

platform::ComponentSlot<EffectManager>& InstanceSlot() {
    return platform::Singleton<platform::ComponentSlot<EffectManager>>([](auto& slot) { slot.Reset(); });
}

} // namespace

EffectManager* EffectManager::Instance() {
    return InstanceSlot().Get();
}

void EffectManager::Awake() {
    // Runs before the claim, so a second manager that loses the slot has its own canvas off too.
    ToggleCanvas(false);
    InstanceSlot().Claim(*this, platform::SlotTaken::RemoveComponent);
}

void EffectManager::OnDestroy() {
    InstanceSlot().Release(*this);
}

std::optional<PrefabResourceType> EffectManager::GetPrefab(EffectType type) {
    switch (type) {
    case EffectType::CREDITS_COUNTER:
        return PrefabResourceType::EFFECT_CREDITS_COUNTER;
    case EffectType::CREDITS_PARTICLE:
        return PrefabResourceType::EFFECT_CREDITS_PARTICLE;
    case EffectType::PLUS_PARTICLE:
        return PrefabResourceType::EFFECT_PLUS_PARTICLE;
    case EffectType::TUTORIAL_ARROW:
        return PrefabResourceType::EFFECT_TUTORIAL_ARROW;
    case EffectType::XP_PARTICLE:
        return PrefabResourceType::EFFECT_CREDITS_XP;
    case EffectType::HAND_EFFECT:
        return PrefabResourceType::EFFECT_HAND_EFFECT;
    case EffectType::BOUGHT_STAMP:
        return PrefabResourceType::EFFECT_BOUGHT_STAMP;
    }
    // Reached by a value without a case; ShowEffect logs it and returns null.
    return std::nullopt;
}

OverlayEffect* EffectManager::ShowEffect(EffectType type) {
    auto prefab = GetPrefab(type);
    if (!prefab) {
        platform::Log::Error("no overlay effect of type " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    if (!effectHolder) {
        platform::Log::Error("effect manager has no effect holder");
        return nullptr;
    }
    if (!CanvasIsVisible())
        ToggleCanvas(true);
    auto* object = PrefabResourceLoader::Instantiate(*prefab, effectHolder);
    OverlayEffect* effect = object ? object->GetComponentInChildren<OverlayEffect>(true) : nullptr;
    if (!effect) {
        if (object) {
            platform::Log::Error("effect template " + PrefabResourceLoader::PathOf(*prefab) +
                                 " has no overlay effect");
            object->Destroy();
        }
        // The canvas may have been switched on just above for this effect alone; it stays on if
        // others are tracked.
        if (effects.empty())
            ToggleCanvas(false);
        return nullptr;
    }
    // Weak, so an effect destroyed elsewhere leaves a dead entry here, which the next completed
    // HideEffect removes.
    effects.push_back(effect->WeakThis<OverlayEffect>());
    return effect;
}

void EffectManager::HideEffect(OverlayEffect* effect) {
    if (effect)
        HideEffect(effect->WeakThis<OverlayEffect>());
}

void EffectManager::HideEffect(platform::Weak<OverlayEffect> effect) {
    auto* target = effect.Get();
    // An effect already gone or on its way out is left alone, so hiding it twice does no harm.
    if (!target || target->GetSceneObject().BeingDestroyed())
        return;
    // The whole template goes, also when its behaviour sits below the template's root.
    platform::SceneObject* root = &target->GetSceneObject();
    // Climbs until the parent is the holder. For holder, template, panel, behaviour it stops at
    // the template.
    while (root->Parent() && root->Parent() != effectHolder)
        root = root->Parent();
    // The climb ended at a root outside the holder, so only the effect's own object is destroyed,
    // not the foreign tree around it.
    if (root->Parent() != effectHolder)
        root = &target->GetSceneObject();
    root->Destroy();
    // Drops this effect and any dead entries together, so that the empty test below counts live
    // effects only.
    effects.erase(std::remove_if(effects.begin(), effects.end(),
                                 [target](const platform::Weak<OverlayEffect>& e) {
                                     return !e.Alive() || e.Get() == target;
                                 }),
                  effects.end());
    if (effects.empty())
        ToggleCanvas(false);
}

// Destroys everything under the holder, tracked or not.
void EffectManager::HideAll() {
    if (effectHolder)
        effectHolder->DestroyChildren();
    effects.clear();
    ToggleCanvas(false);
}

void EffectManager::ToggleCanvas(bool toggle) {
    if (canvas)
        canvas->SetEnabled(toggle);
    if (effectCamera)
        effectCamera->SetEnabled(toggle);
}

bool EffectManager::CanvasIsVisible() const {
    // False without a canvas, so ShowEffect then calls ToggleCanvas each time, which still enables
    // the camera.
    return canvas && canvas->Enabled();
}

// Call this after the gain has been booked, since the start value is worked out backwards: a
// balance of 500 with 120 gained counts from 380 to 500.
void EffectManager::ShowCreditsGain(std::int64_t gained, float counterDelay, platform::Vec2 burstFrom) {
    const std::int64_t balance = DataManager::Instance().Credits;
    if (auto* counter = ShowEffect<EffectCreditsCounter>(EffectType::CREDITS_COUNTER))
        counter->Setup(balance - gained, balance, counterDelay);
    // Tested apart from the counter, so the burst still plays when the counter could not be made.
    if (auto* particles = ShowEffect<EffectCreditsParticle>(EffectType::CREDITS_PARTICLE))
        particles->Setup(burstFrom);
}

} // namespace Quorvela
