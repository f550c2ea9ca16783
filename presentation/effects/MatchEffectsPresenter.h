#pragma once
#include "match/controller/MatchControllerData.h"

#include "platform/engine/Component.h"

#include <functional>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

// The overlay on the match slide that presents the effect of one match action. One is made per shown
// action, ShowMatchEffect is called once, and the overlay ends itself: it slides in, stays for the
// duration the match gives it and slides out. For now it shows the panel and keeps the timeline and the
// callbacks; the effect pictures, the animated player cards and the effect sounds come with the overlay
// itself.
class MatchEffectsPresenter : public platform::Component {
public:
    static constexpr char PREFAB[] = "Presentation/MatchEffectsPresenter";
    enum class AnimationType : int { SIDES = 0, CENTER = 1 };
    enum class Alignment : int { LEFT = 0, RIGHT = 1, MIDDLE = 2 };
    using MatchAction = MatchControllerData::MatchAction;
    using MatchEffect = MatchControllerData::MatchEffect;

    // Registers the overlay's template under PREFAB.
    static void RegisterTemplate();

    // Template parts.
    platform::SceneObject* leftHolder = nullptr;
    platform::SceneObject* centerHolder = nullptr;
    platform::SceneObject* rightHolder = nullptr;
    platform::FadeGroup* effectPanelCanvasGroup = nullptr;

    float totalAnimationLength = 0;
    float animationInTime = 0.25f;
    float animationOutTime = 0.25f;
    bool effectIsEnding = false;
    AnimationType activeEffectType = AnimationType::SIDES;
    bool hasLiveClips = false;

    // Single handlers, set by the match controller.
    std::function<void()> OnEffectStart;
    std::function<void()> OnEffectWithMatchClipStart;
    std::function<void()> OnEffectEnd;

    // Presents one action for timeDurationInSeconds; nothing is shown once the match has ended, nor for
    // a kind that needs a player it does not have.
    void ShowMatchEffect(bool matchHasLiveClips, const MatchAction& matchAction, float timeDurationInSeconds,
                         bool matchHasEndedInfo);
    // Starts the slide-out (once).
    void EndEffect();
    // Ends the effect at once, without animation; raises OnEffectEnd on every call.
    void EndEffectInstant();
    bool hasCardSpawned() const { return false; }
    void UnassignPlayerCardCams() {}

private:
    void PrepareHolders();
    void StartEffect(AnimationType animationType);
    // Slides the holders of the active layout (the side holders to -sideX and +sideX) and fades the
    // panel; a time of 0 places them at once.
    void MoveHolders(float sideX, float centreX, float alpha, float time);
    // Whether the action's kind shows anything, and with which layout.
    bool LayoutFor(const MatchAction& action, AnimationType* layout) const;
    static void Call(const std::function<void()>& callback) {
        if (callback)
            callback();
    }
};

} // namespace Quorvela
