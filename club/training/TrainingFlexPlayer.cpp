/*
 * Runs the single player's figure from StartFlex to its own removal, each stage scheduling the
 * next. StartAnimation follows after 0.25 s, SpawnExperience 2.2 s later and EndOfFlex 2.5 s after
 * that, 4.95 s in all. EndOfFlex only deactivates the object; OnDisable then destroys it, so
 * disabling it in another way ends it too, and a figure can't be hidden and used again.
 */
#include "club/training/TrainingFlexPlayer.h"

#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Ease;
using platform::Random;
using platform::Tweens;

// The flag is kept because SpawnExperience reads it again about 2.45 s later to decide on the
// sparks.
void TrainingFlexPlayer::StartFlex(bool shouldAnimateQualitiy) {
    shouldAnimateQualities = shouldAnimateQualitiy;
    if (particle03 && shouldAnimateQualities)
        particle03->SetActive(true);
    Tweens::DelayedCall(
        0.25f, [this] { StartAnimation(); }, Owner());
    for (auto* group : {cone, personCanvas})
        if (group)
            group->SetAlpha(0);
}

void TrainingFlexPlayer::StartAnimation() {
    const auto owner = Owner();
    if (personCanvas) {
        Tweens::MoveLocalY(&personCanvas->GetSceneObject(), 1.5f, 0.5f).SetOwner(owner);
        FadeTween::To(personCanvas, 1, 1).SetOwner(owner);
        Tweens::DelayedCall(
            2, [this] { FadeTween::To(personCanvas, 0, 0.2f).SetOwner(Owner()); }, owner);
    }
    if (cone) {
        Tweens::MoveLocalY(&cone->GetSceneObject(), -0.23f, 2.5f).SetOwner(owner);
        // The label bounces once the cone is fully in, 1 s into the animation; without a cone,
        // StartAnimation doesn't lead to TextBounce.
        Tweens::DelayedCall(
            0.3f,
            [this] { FadeTween::To(cone, 1, 0.7f).SetOwner(Owner()).OnComplete([this] { TextBounce(); }); },
            owner);
        Tweens::DelayedCall(
            1.8f, [this] { FadeTween::To(cone, 0, 0.2f).SetOwner(Owner()); }, owner);
    }
    // The two emitters play 2 s late, as copies under the figure.
    for (auto* emitter : {particle01, particle02}) {
        auto* source = emitter ? emitter->GetComponent<platform::ParticleSystem>() : nullptr;
        if (!source)
            continue;
        auto* copy = platform::SceneObject::Create(emitter->Name(), &GetSceneObject());
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        // Settings are copied field by field, so one that isn't listed here keeps the new system's
        // default.
        auto* system = copy->AddComponent<platform::ParticleSystem>();
        system->duration = source->duration;
        system->looping = source->looping;
        system->emissionRate = source->emissionRate;
        system->bursts = source->bursts;
        system->startLifetime = source->startLifetime;
        system->startSpeed = source->startSpeed;
        system->startSize = source->startSize;
        system->startColor = source->startColor;
        system->coneAngle = source->coneAngle;
        system->gravity = source->gravity;
        system->fadeOut = source->fadeOut;
        system->maxParticles = source->maxParticles;
        system->material = source->material;
        system->sprite = source->sprite;
        // The callback captures the copy's system rather than this, so that system is also the
        // owner.
        Tweens::DelayedCall(
            2, [system] { system->Play(); },
            platform::Weak<void>(system->WeakThis<platform::ParticleSystem>()));
    }
    Tweens::DelayedCall(
        2.2f, [this] { SpawnExperience(); }, owner);
}

void TrainingFlexPlayer::TextBounce() {
    if (trainingLabel)
        Tweens::Scale(&trainingLabel->GetSceneObject(), 1.2f, 0.2f).SetEase(Ease::OutBack).SetOwner(Owner());
}

void TrainingFlexPlayer::SpawnExperience() {
    // The end is scheduled before the flag is tested, so a figure without sparks is still removed.
    Tweens::DelayedCall(
        2.5f, [this] { EndOfFlex(); }, Owner());
    if (!shouldAnimateQualities)
        return;
    const platform::Vec3 destination =
        particleDestination ? particleDestination->GetTransform().LocalPosition() : platform::Vec3{0, 0, 0};
    for (int i = 0; i < 3; ++i)
        Spark(destination, false);
    for (const auto& position : endPositionsForSkills)
        Spark(position, true);
}

// The target is a world position for the skills and a position in the figure's own space for the
// destination.
void TrainingFlexPlayer::Spark(platform::Vec3 to, bool worldSpace) {
    const auto owner = Owner();
    auto* spark = &TemplateBlocks::Picture(&GetSceneObject(), "experience", {24, 24}, experienceSprite)
                       ->GetSceneObject();
    spark->GetTransform().SetLocalPosition({0, 0, 0});
    spark->GetTransform().SetLocalScale({0, 0, 0});
    const float s = Random::Range(0.035f, 0.075f);
    // The flight starts at 0.55 s and lasts travel, while shrinking starts at travel and takes 0.3
    // s: with travel 1, the spark flies from 0.55 to 1.55 s but is gone at 1.3 s. The longest
    // flight ends at 1.85 s, inside the 2.5 s before EndOfFlex.
    const float travel = Random::Range(0.5f, 1.3f);
    Tweens::Scale(spark, {s, s, s}, 0.2f).SetOwner(owner);
    Tweens::MoveLocal(spark, {Random::Range(-25.0f, 25.0f), Random::Range(-25.0f, 25.0f), 0}, 0.25f)
        .SetEase(Ease::OutCirc)
        .SetOwner(owner);
    (worldSpace ? Tweens::Move(spark, to, travel) : Tweens::MoveLocal(spark, to, travel))
        .SetDelay(0.55f)
        .SetEase(Ease::OutExpo)
        .SetOwner(owner);
    Tweens::Scale(spark, 0, 0.3f).SetDelay(travel).SetEase(Ease::OutExpo).SetOwner(owner);
}

void TrainingFlexPlayer::EndOfFlex() {
    GetSceneObject().SetActive(false);
}

void TrainingFlexPlayer::OnDisable() {
    // Hidden, the figure is done with.
    GetSceneObject().Destroy();
}

} // namespace Quorvela
