#pragma once
#include "presentation/matchcards/MatchCardEffect.h"

#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Graphic;
class Material;
class Text;
} // namespace platform

namespace Quorvela {

// A material of a strike effect whose "_Color" is faded; the pictures drawn with it take its colour
// times their own.
struct MatchCardEffectMaterial {
    std::shared_ptr<platform::Material> material;
    // Each picture with its own colour; a picture gone with the slide is skipped.
    std::vector<std::pair<platform::Weak<platform::Graphic>, platform::Color>> users;

    void Add(platform::Graphic* graphic);

    void SetColor(platform::Color color);
    platform::Color Color() const;
};

// What the two strike members share: material fades and the floating figure of the first reported
// condition.
class MatchCardStrikeEffect : public MatchCardEffect {
public:
    static constexpr char MATERIAL_COLOR_VAR[] = "_Color";

    platform::SceneObject* fieldEffectHolder = nullptr;
    MatchCardEffectMaterial materialPlane;
    MatchCardEffectMaterial materialRipple;
    MatchCardEffectMaterial materialFirePlane;
    std::vector<platform::Text*> dmgNumbers;
    std::vector<platform::FadeGroup*> canvasGroupDamangeNumbers;
    platform::Color colorShow{1, 1, 1, 1};
    platform::Color colorHide{1, 1, 1, 0};

    // The amount of the first reported condition; 0 without one.
    int Figure() const;
    // The figure's text as shown.
    virtual std::string FigureText() const = 0;

protected:
    void AnimateMaterial(MatchCardEffectMaterial& type, float fromVal, float toVal, float fadeTime);
    void StartDamageNumbers(float delay);
    // The fire plane fades out at 3 s and the effect stops at 3.2 s from now (from the fire or
    // lightning step).
    void ScheduleEnd();
    virtual void StyleFigure(platform::Text&) const {}
};

class MatchCardEffect_HellFire : public MatchCardStrikeEffect {
public:
    platform::SceneObject* firePlanesHolder = nullptr;
    platform::SceneObject* damageNumbersHolder = nullptr;
    platform::SceneObject* blastPlane = nullptr;
    platform::SceneObject* blastRipple = nullptr;
    platform::SceneObject* meteorSprite = nullptr;
    platform::SceneObject* laserJointPoint = nullptr;
    MatchCardEffectMaterial materialLaser;
    platform::Vec3 meteorHitPos{-0.1098f, -0.0033f, 0};
    std::vector<platform::SceneObject*> firePlanes;
    std::vector<platform::SceneObject*> firePlanesControlPoint1;
    std::vector<platform::SceneObject*> firePlanesControlPoint3;
    std::vector<platform::SceneObject*> firePlanesControlPoint2;

    void PlayEffect() override;
    std::string FigureText() const override;

private:
    void StartAnimation();
    void StartFires();
};

class MatchCardEffect_GammaTornado : public MatchCardStrikeEffect {
public:
    platform::SceneObject* buffNumbersHolder = nullptr;
    platform::SceneObject* fieldImpactHolder = nullptr;
    platform::SceneObject* tornadoHolder = nullptr;
    platform::Vec3 tornadoEntryPos{};
    std::vector<platform::SceneObject*> lightningPlanes;

    void PlayEffect() override;
    std::string FigureText() const override;

protected:
    void StyleFigure(platform::Text& label) const override;

private:
    void StartAnimation();
    void StartLightning();
};

} // namespace Quorvela
