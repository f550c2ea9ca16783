/*
 * Builds the overlay effects in code and registers each builder under its resource path. A builder
 * creates the root under the given parent, adds the effect component, fills in the object
 * references that the effect's methods use later, and returns the root. The plus and XP effects
 * share one builder that differs only in component, name and colour.
 */
#include "ui/effects/OverlayEffectTemplates.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectBoughtStamp.h"
#include "ui/effects/EffectPlusParticle.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectsXpParticle.h"
#include "ui/effects/HandEffect.h"
#include "ui/effects/StateAnimator.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using platform::SceneObject;

constexpr platform::Color kOrange{1, 0.55f, 0.1f, 1};
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGreen{0.3f, 0.85f, 0.4f, 1};
constexpr platform::Color kBlue{0.35f, 0.65f, 1, 1};

// The arrow points down at its target: a shaft above a round head; the child bounces.
SceneObject* BuildArrow(SceneObject* parent) {
    auto* object = &P::Child(parent, "EffectTutorialArrow", {80, 120})->GetSceneObject();
    // Kept inactive while the component is added and its references are filled in, so the object
    // becomes active only when complete. The other builders do the same.
    object->SetActive(false);
    auto* arrow = object->AddComponent<EffectTutorialArrow>();
    // The bounce moves this child along its local y axis; since the turn is applied to the parent,
    // the bounce follows the arrow's direction.
    arrow->childArrow = &P::Child(object, "Arrow", {80, 120})->GetSceneObject();
    P::Picture(arrow->childArrow, "Shaft", {26, 70}, ShapeSprites::Plain(), kOrange, {0, 30});
    // The head's centre lies at 32 - 52 = -20, so its 64 high disc ends at -52, exactly TIP_REACH
    // below the middle. FollowTarget relies on that distance, so the drawing must change along
    // with it.
    P::Picture(arrow->childArrow, "Head", {64, 64}, P::Disc(64), kOrange,
               {0, 32 - EffectTutorialArrow::TIP_REACH});
    // Where the arrow points: the head's lowest point, which scripts check over the control.
    P::Child(arrow->childArrow, "Tip", {2, 2}, {0, -EffectTutorialArrow::TIP_REACH});
    object->SetActive(true);
    return object;
}

SceneObject* BuildHand(SceneObject* parent) {
    auto* object = &P::Child(parent, "HandEffect", {90, 90})->GetSceneObject();
    object->SetActive(false);
    auto* hand = object->AddComponent<HandEffect>();
    // The root itself is what HandEffect::Setup moves, so palm and finger travel with it.
    hand->obj = object;
    hand->animator = object->AddComponent<StateAnimator>();
    hand->handObj = &P::Child(object, "Hand", {90, 90})->GetSceneObject();
    P::Picture(hand->handObj, "Palm", {70, 70}, P::Disc(70), kWhite, {0, -10});
    P::Picture(hand->handObj, "Finger", {24, 60}, ShapeSprites::Plain(), kWhite, {0, 30});
    object->SetActive(true);
    return object;
}

SceneObject* BuildStamp(SceneObject* parent) {
    auto* object = &P::Child(parent, "EffectBoughtStamp", {260, 90})->GetSceneObject();
    object->SetActive(false);
    auto* stamp = object->AddComponent<EffectBoughtStamp>();
    P::Picture(object, "Back", {260, 90}, ShapeSprites::Plain(), kGreen);
    stamp->labelBought = P::Caption(object, "LabelBought", {240, 80}, 40);
    object->SetActive(true);
    return object;
}

// A burst: icons that start hidden and fly to the effect's destination.
template <class Burst>
SceneObject* BuildBurst(SceneObject* parent, const std::string& name, platform::Color color) {
    // Burst must be a component with an obj list of icons, as the classes derived from
    // FlyingIconsEffect are.
    auto* object = &P::Child(parent, name, {40, 40})->GetSceneObject();
    object->SetActive(false);
    auto* burst = object->AddComponent<Burst>();
    for (int i = 0; i < OverlayEffectTemplates::ICONS; ++i) {
        auto* icon = &P::Picture(object, "Icon" + std::to_string(i + 1), {36, 36}, P::Disc(36), color)
                          ->GetSceneObject();
        // Spawn sets this alpha to 1 once the icon is on its starting point; until then it must
        // not show in the template's position.
        icon->AddComponent<platform::FadeGroup>()->SetAlpha(0);
        // The order in this list is the order of flight: Icon1 leaves first, and Icon6 follows 5 *
        // 0.02 = 0.1 seconds later.
        burst->obj.push_back(icon);
    }
    object->SetActive(true);
    return object;
}

// The builder is a plain function pointer, so a lambda passed here cannot capture anything.
void RegisterOnce(const char* path, SceneObject* (*build)(SceneObject*)) {
    if (!platform::Resources::Has(path))
        platform::Resources::Register(path, build);
}

} // namespace

void OverlayEffectTemplates::Register() {
    RegisterOnce(TUTORIAL_ARROW, BuildArrow);
    RegisterOnce(HAND, BuildHand);
    RegisterOnce(BOUGHT_STAMP, BuildStamp);
    // The lambda fixes the name and colour, because a registered builder receives nothing but the
    // parent.
    RegisterOnce(PLUS_PARTICLE, [](SceneObject* parent) {
        return BuildBurst<EffectPlusParticle>(parent, "EffectPlusParticle", kGreen);
    });
    RegisterOnce(XP_PARTICLE, [](SceneObject* parent) {
        return BuildBurst<EffectsXpParticle>(parent, "EffectsXpParticle", kBlue);
    });
}

} // namespace Quorvela
