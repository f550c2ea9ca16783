/*
 * Builds the two credit effects in code and registers their builders under resource paths. Both
 * builders switch their object off, add and wire the components, then switch it on, so the effect
 * becomes active with its pointers set. They share one balance position, which is where the
 * counter sits and where the coins end.
 */
#include "ui/effects/CreditEffectTemplates.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using platform::SceneObject;

// The balance sits at the top of the screen, where the top bar shows it.
constexpr platform::Vec2 kBalanceAt{250, 880};
constexpr platform::Color kCoin{0.66f, 0.36f, 0.95f, 1};

SceneObject* BuildCounter(SceneObject* parent) {
    auto* object = &P::Child(parent, "EffectCreditsCounter", {360, 80}, kBalanceAt)->GetSceneObject();
    object->SetActive(false);
    auto* counter = object->AddComponent<EffectCreditsCounter>();
    counter->canvasGroup = object->AddComponent<platform::FadeGroup>();
    P::Picture(object, "Back", {360, 80}, P::Disc(80), {0.05f, 0.07f, 0.12f, 0.85f});
    counter->labelCredits = P::Caption(object, "LabelCredits", {340, 70}, 44);
    object->SetActive(true);
    return object;
}

SceneObject* BuildParticle(SceneObject* parent) {
    auto* object = &P::Child(parent, "EffectCreditsParticle", {40, 40})->GetSceneObject();
    object->SetActive(false);
    auto* burst = object->AddComponent<EffectCreditsParticle>();
    // Replaces the destination set by the particle's constructor, so the coins fly to the counter
    // built above.
    burst->endingDestination = kBalanceAt;
    for (int i = 0; i < CreditEffectTemplates::COINS; ++i) {
        auto* coin = &P::Picture(object, "Coin" + std::to_string(i + 1), {44, 44}, P::Disc(44), kCoin)
                          ->GetSceneObject();
        // A coin stays invisible until something raises this alpha.
        coin->AddComponent<platform::FadeGroup>()->SetAlpha(0);
        burst->obj.push_back(coin);
    }
    object->SetActive(true);
    return object;
}

} // namespace

// Each path is tested on its own, so one template can be replaced beforehand while the other still
// gets its built-in form. Calling this again changes nothing.
void CreditEffectTemplates::Register() {
    if (!platform::Resources::Has(COUNTER))
        platform::Resources::Register(COUNTER, BuildCounter);
    if (!platform::Resources::Has(PARTICLE))
        platform::Resources::Register(PARTICLE, BuildParticle);
}

} // namespace Quorvela
