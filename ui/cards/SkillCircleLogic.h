#pragma once
#include "model/SkillCircleType.h"

#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// Draws one skill circle: the value in the line's colour and, for a large circle, a ring filled in
// proportion to the value with a flare that pops once when the value reaches the kind's maximum.
class SkillCircleLogic : public platform::Component {
public:
    static constexpr float FLARE_DEFAULT_SIZE = 0.55f;
    static constexpr float FLARE_MAX_SIZE = 1.25f;
    static constexpr float ANIMATION_DELAY = 0.0f;
    // A full ring fills in this time; a partial one in its share of it.
    static constexpr float FULL_FILL_TIME = 0.5f;
    static constexpr float FLARE_THRESHOLD = 0.9f;

    // Template parts; either frame may be absent.
    platform::Text* textLabel = nullptr;
    platform::SceneObject* largeFrame = nullptr;
    platform::SceneObject* smallFrame = nullptr;
    platform::SceneObject* flareGlow = nullptr;
    platform::Image* speedometerImage = nullptr;
    platform::Image* glowImage = nullptr;

    platform::TweenId tweenValueID = 0;
    platform::TweenId tweenScaleUpID = 0;
    platform::TweenId tweenScaleDownID = 0;
    // The kind of the last Setup.
    SkillCircleType typeOfSkill = SkillCircleType::NONE;

    void Setup(SkillCircleType type, int value, bool showAsLarge, bool animateFill);
    void SetLabel(const std::string& text);
    void SetSize(bool isLarge);
    void SetType(SkillCircleType type, bool showAsLarge);
    void SetFill(int value, SkillCircleType type, bool animate);
    void ResetTweens();

    // The ring's share for a value of a kind (0 to 1) and whether it reaches the maximum; a kind
    // without a maximum gives an empty ring.
    static float FillFor(int value, SkillCircleType type);
    static bool ReachesMax(int value, SkillCircleType type);

protected:
    void OnDisable() override;

private:
    void PopFlare();
};

} // namespace Quorvela
