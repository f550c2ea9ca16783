#pragma once
#include "core/Color32.h"
#include "ui/widgets/ColorPresets.h"
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <optional>

namespace platform {
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

// A horizontal bar: the filled part grows from the left, the optional remainder fills the rest from
// the right; both are inset 4 units on every side.
class ProgressBar_Poolable : public PoolablePrefab {
public:
    platform::Image* fillBarA = nullptr;
    platform::Image* fillBarB = nullptr;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::PROGRESS_BAR; }

    // The widths of both parts for a root width (before the inset) and whether each shows.
    struct Parts {
        bool filledShown = false;
        float filledWidth = 0;
        bool remainderShown = false;
        float remainderWidth = 0;
    };
    static Parts PartsFor(float filledPercentage, bool showRightBar, float rootWidth);

    void Setup(float filledPercentage, bool showRightBar, Color32 leftBarColor, Color32 rightBarColor);
    void AnimateTo(float filledPercentage, float animationTime, Color32 barColorInAnimation,
                   std::optional<Color32> barColorAtEnd, platform::Ease barEase);

private:
    platform::TweenId animation_ = 0;
};

class PPProgressBar : public PoolablePrefabPlacer {
public:
    enum class ProgressSquaresSize : int { NORMAL = 0, FREE = 1 };

    ProgressSquaresSize sizePreset = ProgressSquaresSize::NORMAL;
    ColorPresets leftBarColor = ColorPresets::PROGRESS_BAR_FULL;
    ColorPresets rightBarColor = ColorPresets::LIGHT_GREY;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::PROGRESS_BAR; }
    ProgressBar_Poolable* PlacedPrefab() const { return placed_.Get(); }

    platform::SceneObject* Setup(float filledPercentage);
    platform::SceneObject* Setup(float filledPercentage, ColorPresets leftColor);
    platform::SceneObject* Setup(float filledPercentage, Color32 leftColor);
    platform::SceneObject* Setup(float leftBarFillPercentage, bool showRightBar);
    platform::SceneObject* Setup(float leftBarFillPercentage, bool showRightBar, ColorPresets leftColor,
                                 ColorPresets rightColor);
    platform::SceneObject* Setup(float leftBarFillPercentage, bool showRightBar, Color32 leftColor,
                                 Color32 rightColor);
    platform::SceneObject* Setup(float leftBarValue, float rightBarValue);
    platform::SceneObject* Setup(float leftBarValue, float rightBarValue, ColorPresets leftColor,
                                 ColorPresets rightColor);
    platform::SceneObject* Setup(float leftBarValue, float rightBarValue, Color32 leftColor,
                                 Color32 rightColor);

    // The share of the goal reached, in per cent: left ÷ right × 100 while the sum is above 0, else 0.
    static float CalculateLeftBarFillIfDouble(float leftBarValue, float rightBarValue);
    // Does nothing before the first Setup.
    void AnimateLeftBar(float fillAmount, float animationTime, ColorPresets colorDuringAnimation,
                        ColorPresets colorAtEnd, platform::Ease barEase);
    static float GetSize(ProgressSquaresSize size);

private:
    platform::Weak<ProgressBar_Poolable> placed_;
};

} // namespace Quorvela
