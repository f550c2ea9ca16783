/*
 * Runs two strike effects, a blast with fires and a tornado with lightning, as sets of overlapping
 * tweens and delayed calls. PlayEffect places the parts for the owner's side and then calls
 * StartAnimation, whose call at 1.2 s starts the numbers and the second wave and books the end
 * through ScheduleEnd. Fades go through MatchCardEffectMaterial, which carries one colour to a
 * material and to the graphics registered with it. Delayed calls ask Running() before they end the
 * effect and Alive() before they start more visuals.
 */
#include "presentation/matchcards/MatchCardStrikeEffects.h"

#include "ui/displays/FadeTween.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Tweens;

// The slot is a pointer to member, so callers can name a sound without holding a SoundConfig.
// Without a SoundManager the effect plays on silently.
void PlaySound(AudioContainerSound SoundConfig::*slot, float delay = 0) {
    auto* sound = SoundManager::Instance();
    if (!sound)
        return;
    if (delay > 0)
        (sound->soundConfig.*slot).PlayWithDelay(delay);
    else
        (sound->soundConfig.*slot).Play();
}

} // namespace

void MatchCardEffectMaterial::SetColor(platform::Color color) {
    if (material)
        material->SetColor(MatchCardStrikeEffect::MATERIAL_COLOR_VAR, color);
    // Each graphic gets its own stored colour times the new one, so repeated calls do not build
    // up: an own alpha of 0.5 becomes 0.25 at 0.5 and is back to 0.5 at 1. Graphics that no longer
    // exist are skipped.
    for (auto& [weak, own] : users)
        if (auto* graphic = weak.Get())
            graphic->SetColor({own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a});
}

// The colour the graphic has at this moment becomes its base for all later tints, so it must be
// final before the graphic is added. The pointer must not be null.
void MatchCardEffectMaterial::Add(platform::Graphic* graphic) {
    users.emplace_back(graphic->WeakThis<platform::Graphic>(), graphic->GetColor());
}

platform::Color MatchCardEffectMaterial::Color() const {
    return material ? material->GetColor(MatchCardStrikeEffect::MATERIAL_COLOR_VAR) : platform::Color{1, 1, 1, 1};
}

// Only the first condition supplies the number; an empty list or a null first entry gives 0.
int MatchCardStrikeEffect::Figure() const {
    if (MatchCardPlayerConditions.empty() || !MatchCardPlayerConditions.front())
        return 0;
    return MatchCardPlayerConditions.front()->amount;
}

void MatchCardStrikeEffect::AnimateMaterial(MatchCardEffectMaterial& type, float fromVal, float toVal,
                                            float fadeTime) {
    // The tween keeps the address of the material holder, not a copy, so the holder must live as
    // long as the effect. Red, green and blue are set to 1 on each step and only alpha moves.
    auto* material = &type;
    Tweens::Value(fromVal, toVal, fadeTime, [material](float value) { material->SetColor({1, 1, 1, value}); })
        .SetTarget(&GetSceneObject())
        .SetOwner(Owner());
}

void MatchCardStrikeEffect::StartDamageNumbers(float delay) {
    // The text is fixed when the call is booked, so a later change to the conditions does not
    // reach the numbers.
    const std::string text = FigureText();
    Tweens::DelayedCall(
        delay,
        [this, text] {
            if (!Alive())
                return;
            // The numbers fade in over 0.5 s, rise by 25 from where they stand, and fade out from
            // 1.9 s to 2.8 s after they appear.
            for (auto* group : canvasGroupDamangeNumbers)
                FadeTween::To(group, 1, 0.5f).SetOwner(Owner());
            for (auto* label : dmgNumbers) {
                label->SetText(text);
                StyleFigure(*label);
                auto* object = &label->GetSceneObject();
                Tweens::MoveLocalY(object, object->GetTransform().LocalPosition().y + 25, 2.5f).SetOwner(Owner());
            }
            Tweens::DelayedCall(
                1.9f,
                [this] {
                    if (!Alive())
                        return;
                    for (auto* group : canvasGroupDamangeNumbers)
                        FadeTween::To(group, 0, 0.9f).SetOwner(Owner());
                },
                Owner());
        },
        Owner());
}

// Both times count from this call. The fade at 3 s lasts 0.2 s and so is due to finish as
// StopAllEffects comes at 3.2 s, which keeps the planes from vanishing at full strength.
void MatchCardStrikeEffect::ScheduleEnd() {
    Tweens::DelayedCall(
        3,
        [this] {
            if (Running())
                AnimateMaterial(materialFirePlane, 1, 0, 0.2f);
        },
        Owner());
    Tweens::DelayedCall(
        3.2f,
        [this] {
            if (Running())
                StopAllEffects();
        },
        Owner());
}

// --- Hell fire ---

std::string MatchCardEffect_HellFire::FigureText() const {
    return std::to_string(Figure()) + "%";
}

void MatchCardEffect_HellFire::PlayEffect() {
    MatchCardEffect::PlayEffect();
    // The other side keeps the placement the parts already have. The turns of 330 and -330 are
    // opposite, so they cancel for a holder nested under the field holder, which then keeps its
    // facing while the blast is turned.
    if (MatchCardOwnerTeam == MatchBar::Team::HOME) {
        if (fieldEffectHolder)
            fieldEffectHolder->GetTransform().SetLocalEulerAngles({0, 330, 0});
        if (firePlanesHolder) {
            firePlanesHolder->GetTransform().SetLocalEulerAngles({0, -330, 0});
            firePlanesHolder->GetTransform().SetLocalPosition({-0.137f, 0, -0.318f});
        }
        if (damageNumbersHolder) {
            damageNumbersHolder->GetTransform().SetLocalEulerAngles({0, -330, 0});
            damageNumbersHolder->GetTransform().SetLocalPosition({0.036f, 0.021f, -0.24f});
        }
    }
    SetFieldEffect(fieldEffectHolder, true);
    StartAnimation();
}

void MatchCardEffect_HellFire::StartAnimation() {
    PlaySound(&SoundConfig::matchCardEffectHellFire, 0.5f);
    // The ripple starts to grow only after 0.6 s and the blast plane after 0.9 s; at any other
    // scale they would be visible from the first frame.
    for (auto* object : {blastPlane, blastRipple})
        if (object)
            object->GetTransform().SetLocalScale({0, 0, 0});
    for (auto* material : {&materialPlane, &materialRipple, &materialLaser})
        material->SetColor({1, 1, 1, 1});
    materialFirePlane.SetColor({1, 1, 1, 0});

    AnimateMaterial(materialLaser, 1, 0, 1);
    if (laserJointPoint)
        Tweens::MoveLocal(laserJointPoint, meteorHitPos, 0.8f)
            .SetEase(Ease::OutQuart)
            .SetOwner(Owner())
            .OnComplete([this] { AnimateMaterial(materialLaser, 1, 0, 0.23f); });
    if (meteorSprite)
        Tweens::Scale(meteorSprite, {0, 0, 0}, 1).SetDelay(0.2f).SetOwner(Owner());
    // The ripple grows until 1.6 s and then spreads a little while its height sinks to 0. Its
    // material is gone after 0.8 s of that 2 s collapse.
    if (blastRipple) {
        auto* ripple = blastRipple;
        Tweens::Scale(ripple, {2.5f, 4, 2.5f}, 1)
            .SetDelay(0.6f)
            .SetEase(Ease::OutExpo)
            .SetOwner(Owner())
            .OnComplete([this, ripple] {
                Tweens::Scale(ripple, {3, 0, 3}, 2).SetOwner(Owner());
                AnimateMaterial(materialRipple, 1, 0, 0.8f);
            });
    }
    if (blastPlane)
        Tweens::Scale(blastPlane, {2.5f, 2.5f, 2.5f}, 1.6f).SetDelay(0.9f).SetEase(Ease::OutExpo).SetOwner(Owner());
    // The blast plane grows from 0.9 s to 2.5 s, so this fade from 1.1 s to 2.1 s lets it dissolve
    // while it is still spreading.
    Tweens::DelayedCall(
        1.1f,
        [this] {
            if (Alive())
                AnimateMaterial(materialPlane, 1, 0, 1);
        },
        Owner());
    Tweens::DelayedCall(
        1.2f,
        [this] {
            if (!Running())
                return;
            if (Alive()) {
                StartDamageNumbers(0.5f);
                StartFires();
            }
            // Outside the Alive() test on purpose of order: the end is booked even when no further
            // visuals start, so a running effect still gets its stop.
            ScheduleEnd();
        },
        Owner());
}

void MatchCardEffect_HellFire::StartFires() {
    auto* fire = &materialFirePlane;
    Tweens::Value(colorHide, colorShow, 0.3f, [fire](platform::Color c) { fire->SetColor(c); })
        .SetDelay(0.2f)
        .SetTarget(&GetSceneObject())
        .SetOwner(Owner());
    // The planes are switched on while the colour tween is still in its 0.2 s delay, so they come
    // in with the fade from colorHide to colorShow.
    for (auto* plane : firePlanes)
        plane->SetActive(true);
    for (const auto* points : {&firePlanesControlPoint1, &firePlanesControlPoint2})
        for (auto* point : *points) {
            // One random size serves all three axes, which keeps the point's proportions, and the
            // random delay keeps the flames from pulsing in step.
            const auto r = static_cast<float>(platform::Random::Range(18, 30));
            Tweens::Scale(point, {r, r, r}, 1)
                .SetDelay(platform::Random::Range(0.0f, 1.5f))
                .SetLoops(-1, platform::LoopType::PingPong)
                .SetOwner(Owner());
        }
    for (auto* point : firePlanesControlPoint3)
        Tweens::MoveLocalX(point, platform::Random::Range(-0.0306f, -0.0284f), 1)
            .SetDelay(platform::Random::Range(0.0f, 1.5f))
            .SetLoops(-1, platform::LoopType::PingPong)
            .SetOwner(Owner());
}

// --- Gamma tornado ---

std::string MatchCardEffect_GammaTornado::FigureText() const {
    return "+" + std::to_string(Figure()) + "%";
}

void MatchCardEffect_GammaTornado::StyleFigure(platform::Text& label) const {
    label.SetColor({0, 0.99215686f, 0.2f, 1});
}

void MatchCardEffect_GammaTornado::PlayEffect() {
    MatchCardEffect::PlayEffect();
    if (MatchCardOwnerTeam == MatchBar::Team::AWAY) {
        tornadoEntryPos = {100, 0, 0};
    } else {
        tornadoEntryPos = {-100, 0, 0};
        if (buffNumbersHolder) {
            buffNumbersHolder->GetTransform().SetLocalEulerAngles({0, -330, 0});
            buffNumbersHolder->GetTransform().SetLocalPosition({0.036f, 0.021f, -0.24f});
        }
    }
    // StartAnimation slides the holder to x 0 from wherever it stands, so it must be at the entry
    // point first. The same position is used again for the exit, so the tornado leaves on the side
    // it came from.
    if (fieldImpactHolder)
        fieldImpactHolder->GetTransform().SetLocalPosition(tornadoEntryPos);
    SetFieldEffect(fieldEffectHolder, false);
    StartAnimation();
}

void MatchCardEffect_GammaTornado::StartAnimation() {
    AnimateMaterial(materialPlane, 0, 1, 0.3f);
    AnimateMaterial(materialRipple, 0, 1, 0.3f);
    if (fieldImpactHolder)
        Tweens::MoveLocalX(fieldImpactHolder, 0, 0.4f).SetEase(Ease::OutCirc).SetOwner(Owner());
    if (tornadoHolder)
        platform::Tweens3D::RotateAround(tornadoHolder, {0, 1, 0}, 700, 2).SetOwner(Owner());
    PlaySound(&SoundConfig::matchCardEffectGammatornado);
    Tweens::DelayedCall(
        1.2f,
        [this] {
            if (!Running())
                return;
            // Booked before the Alive() test so that the effect still ends when the visuals below
            // are skipped.
            ScheduleEnd();
            if (!Alive())
                return;
            if (fieldImpactHolder)
                Tweens::MoveLocal(fieldImpactHolder, tornadoEntryPos, 0.1f).SetEase(Ease::InCirc).SetOwner(Owner());
            AnimateMaterial(materialPlane, 1, 0, 0.2f);
            AnimateMaterial(materialRipple, 1, 0, 0.2f);
            StartDamageNumbers(0);
            StartLightning();
        },
        Owner());
}

void MatchCardEffect_GammaTornado::StartLightning() {
    auto* fire = &materialFirePlane;
    Tweens::Value(colorHide, colorShow, 0.3f, [fire](platform::Color c) { fire->SetColor(c); })
        .SetTarget(&GetSceneObject())
        .SetOwner(Owner());
    for (auto* plane : lightningPlanes) {
        plane->SetActive(true);
        // The zero scale hides each bolt through its random delay, so the flashes appear one by
        // one instead of all at once.
        plane->GetTransform().SetLocalScale({0, 0, 0});
        const platform::Vec3 size{platform::Random::Range(5.5f, 6.0f), platform::Random::Range(5.5f, 6.0f),
                                  platform::Random::Range(5.5f, 6.0f)};
        // Two passes of 0.3 s after a delay of up to 0.3 s finish within about 0.9 s. The
        // completion step sets the scale to zero, so the bolt is hidden whatever value the curve
        // ends on.
        Tweens::Scale(plane, size, 0.3f)
            .SetDelay(platform::Random::Range(0.0f, 0.3f))
            .SetEase(Ease::Punch)
            .SetLoops(2, platform::LoopType::PingPong)
            .SetOwner(Owner())
            .OnComplete([plane] { plane->GetTransform().SetLocalScale({0, 0, 0}); });
    }
}

} // namespace Quorvela
