#pragma once
#include <functional>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// Ready-made interface animations shared by the screens: the press effect of buttons, fading a group
// in and out, counting a credit amount up or down, and a flash that pops an element up and lets it
// vanish. Each call starts its own tweens, tied to the animated object, so they end with it.
class LeanTweenHelper {
public:
    // The money text of an amount (abbreviated, eight digits). It belongs to the interface framework,
    // which the program installs at start-up; until then amounts show as whole numbers.
    using CashFormatter = std::function<std::string(double cash, bool abbrValue, bool eightDigits)>;
    static void InstallCashFormatter(CashFormatter formatter);

    static void ButtonInteractTween(platform::SceneObject* buttonObject, bool pressDown);
    static void FadeInContent(platform::FadeGroup* group, std::function<void()> OnComplete = {});
    static void FadeOutContent(platform::FadeGroup* group, std::function<void()> OnComplete = {});
    static void AnimateCreditsCounter(platform::Text* label, double fromValue, double toValue,
                                      float startDelay, bool animateScale,
                                      std::function<void()> OnComplete = {});
    static void FlashEffect(platform::FadeGroup* cg, float toScale, float delayBeforeFadeOut = 0);

private:
    static std::string CashText(double value);
};

} // namespace Quorvela
