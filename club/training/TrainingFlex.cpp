/*
 * Builds the figure as a prefab and plays its celebration as a chain of timed tweens. StartFlex
 * hides the person and cone, StartAnimation fades them in and out again, and SpawnExperience sends
 * the sparks off while the person still stands. Tweens and delayed calls take the weak Owner()
 * handle, which ties them to this component, whose raw pointer the callbacks capture.
 */
#include "club/training/TrainingFlex.h"

#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using P = TemplateBlocks;
using platform::Ease;
using platform::Tweens;

// Cone and person start at alpha 0, so neither shows before StartFlex. The three sprites are alike
// but give three sparks, since SpawnExperience makes one per entry.
void TrainingFlex::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* object = &P::Child(parent, "TrainingFlex", {120, 160})->GetSceneObject();
        auto* flex = object->AddComponent<TrainingFlex>();
        auto* cone = P::Picture(object, "Cone", {120, 160}, ShapeSprites::Plain(), {1, 0.9f, 0.5f, 0.35f});
        flex->cone = cone->GetSceneObject().AddComponent<platform::FadeGroup>();
        auto* person = P::Picture(object, "PersonCanvas", {40, 80}, P::Disc(40), {1, 1, 1, 1}, {0, -20});
        flex->personCanvas = person->GetSceneObject().AddComponent<platform::FadeGroup>();
        flex->aiGainHolder = &P::Child(object, "AiGainHolder", {200, 40}, {0, 60})->GetSceneObject();
        flex->aiGainHolder->AddComponent<platform::FadeGroup>();
        flex->trainingLabel = P::Caption(flex->aiGainHolder, "TrainingLabel", {200, 40}, 26);
        flex->particleDestination =
            &P::Child(object, "particleDestination", {10, 10}, {0, 140})->GetSceneObject();
        for (int i = 0; i < 3; ++i)
            flex->experienceSprites.push_back(P::Tinted(P::Disc(24), {0.5f, 0.9f, 1, 1}));
        for (auto* group : {flex->cone, flex->personCanvas})
            group->SetAlpha(0);
        return object;
    });
}

void TrainingFlex::StartFlex() {
    started_ = true;
    for (auto* group : {cone, personCanvas})
        if (group)
            group->SetAlpha(0);
    Tweens::DelayedCall(
        START_DELAY, [this] { StartAnimation(); }, Owner());
}

// Times here count from this call, START_DELAY after StartFlex. The person is fully in at 1 s and
// fades from 2.2 to 2.4 s; the cone comes in from 0.3 to 1 s and goes from 1.8 to 2 s, ahead of
// the person.
void TrainingFlex::StartAnimation() {
    const auto owner = Owner();
    if (aiGainHolder) {
        // Replaces the template's (0, 60), so each run slides the text in from the same spot.
        aiGainHolder->GetTransform().SetLocalPosition({9, 14, 0});
        if (auto* group = aiGainHolder->GetComponent<platform::FadeGroup>()) {
            group->SetAlpha(0);
            FadeTween::To(group, 1, 0.05f).SetOwner(owner);
        }
        Tweens::MoveLocal(aiGainHolder, {0, -8.89f, 0}, 0.3f).SetEase(Ease::InSine).SetOwner(owner);
    }
    if (personCanvas) {
        auto* figure = &personCanvas->GetSceneObject();
        Tweens::MoveLocalY(figure, 1.5f, 0.5f).SetOwner(owner);
        FadeTween::To(personCanvas, 1, 1).SetOwner(owner);
        Tweens::DelayedCall(
            2.2f, [this] { FadeTween::To(personCanvas, 0, 0.2f).SetOwner(Owner()); }, owner);
    }
    if (cone) {
        Tweens::MoveLocalY(&cone->GetSceneObject(), -0.23f, 2.5f).SetOwner(owner);
        Tweens::DelayedCall(
            0.3f, [this] { FadeTween::To(cone, 1, 0.7f).SetOwner(Owner()); }, owner);
        Tweens::DelayedCall(
            1.8f, [this] { FadeTween::To(cone, 0, 0.2f).SetOwner(Owner()); }, owner);
    }
    WidgetSound::Play(&SoundConfig::trainingFlexmanAppears);
    Tweens::DelayedCall(
        SPARKS_DELAY, [this] { SpawnExperience(); }, owner);
}

void TrainingFlex::SpawnExperience() {
    const auto owner = Owner();
    using random = platform::Random;
    // The sparks reuse this local position, so it fits only while particleDestination is a direct
    // child of this figure, as the template makes it.
    const platform::Vec3 destination =
        particleDestination ? particleDestination->GetTransform().LocalPosition() : platform::Vec3{0, 0, 0};
    for (const auto& sprite : experienceSprites) {
        auto* spark = &P::Picture(&GetSceneObject(), "experience", {24, 24}, sprite)->GetSceneObject();
        spark->GetTransform().SetLocalPosition({0, 0, 0});
        spark->GetTransform().SetLocalScale({0, 0, 0});
        // Squaring favours small sparks: 0.1 to 0.4 becomes 0.01 to 0.16, and a middle draw of
        // 0.25 gives 0.0625.
        const float s = random::Range(0.1f, 0.4f);
        Tweens::Scale(spark, {s * s, s * s, s * s}, 0.2f).SetOwner(owner);
        Tweens::MoveLocal(spark, {random::Range(-100.0f, 100.0f), random::Range(-100.0f, 100.0f), 0}, 0.25f)
            .SetEase(Ease::OutCirc)
            .SetOwner(owner);
        // The delay lets the 0.25 s burst finish before this second move takes over the position.
        // Shrinking ends at 1.2 s, so a slow spark vanishes before its flight ends, at up to 2.05
        // s.
        Tweens::MoveLocal(spark, destination, random::Range(0.5f, 1.5f))
            .SetDelay(0.55f)
            .SetEase(Ease::OutExpo)
            .SetOwner(owner);
        Tweens::Scale(spark, 0, 0.4f).SetDelay(0.8f).SetEase(Ease::OutExpo).SetOwner(owner);
    }
}

void TrainingFlex::TextBounce() {
    if (trainingLabel)
        Tweens::Scale(&trainingLabel->GetSceneObject(), 0.4f, 0.2f).SetEase(Ease::OutBack).SetOwner(Owner());
}

// Sets the image's own colour to white at this alpha, apart from the group alpha that
// StartAnimation fades.
void TrainingFlex::ConeAlphaCallback(float alpha) {
    if (auto* image = cone ? cone->GetSceneObject().GetComponent<platform::Image>() : nullptr)
        image->SetColor({1, 1, 1, alpha});
}

} // namespace Quorvela
