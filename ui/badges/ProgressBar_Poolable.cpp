/*
 * Lays out a two-part horizontal bar from a percentage and can animate its filled part to a new
 * one. The placer's Setup overloads reduce their arguments to one percentage, a remainder switch
 * and two Color32 values, and the last of them prepares and fills the widget. PartsFor holds the
 * width arithmetic apart from any scene object, while the bar's Setup applies the result to the
 * images. Setup and AnimateTo share the id of the running tween, and each cancels it before a new
 * state takes over.
 */
#include "ui/badges/ProgressBar_Poolable.h"

#include "ui/displays/UIDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

constexpr float kPad = UIDefinitions::PROGRESS_BAR_FILL_PADDING;

// A value that is no number fills nothing.
float Sane(float percentage) {
    // NaN has to be replaced before the clamping, since comparisons with it are false and min, max
    // and clamp would not give a usable bound.
    return std::isnan(percentage) ? 0.0f : percentage;
}

// Accepts a null part, so callers need not check the image first.
void Size(platform::Image* part, float width, float height) {
    if (auto* rect = part ? part->GetRectTransform() : nullptr)
        rect->SetSizeDelta({width, height});
}

} // namespace

// With a root width of 208 and an inset of 4, the inner width is 200: 25 per cent gives a filled
// width of 50 and a remainder of 150. At 100 or more the filled part takes all 200 and the
// remainder is hidden; at 0 or below the filled part is hidden and the remainder takes all 200.
ProgressBar_Poolable::Parts ProgressBar_Poolable::PartsFor(float filledPercentage, bool showRightBar,
                                                           float rootWidth) {
    // A root narrower than both insets gives 0 instead of a negative width.
    float inner = std::max(rootWidth - 2 * kPad, 0.0f);
    float p = Sane(filledPercentage);
    Parts parts;
    parts.filledShown = p > 0;
    float f = std::min(p, 100.0f);
    if (parts.filledShown)
        parts.filledWidth = f / 100 * inner;
    parts.remainderShown = showRightBar && f < 100;
    if (parts.remainderShown)
        parts.remainderWidth = (1 - std::max(f, 0.0f) / 100) * inner;
    return parts;
}

void ProgressBar_Poolable::Setup(float filledPercentage, bool showRightBar, Color32 leftBarColor,
                                 Color32 rightBarColor) {
    // A tween still running from an earlier AnimateTo would overwrite the widths set below, and
    // its completion would change the colour.
    if (animation_ != 0) {
        platform::Tweens::Cancel(animation_);
        animation_ = 0;
    }
    float w = mainRectTransform ? mainRectTransform->Width() : 0;
    float h = mainRectTransform ? mainRectTransform->Height() : 0;
    float innerW = std::max(w - 2 * kPad, 0.0f), innerH = std::max(h - 2 * kPad, 0.0f);
    // The parts are placed at opposite inset edges: for a width of 208 and an inset of 4, fillBarA
    // at x 4 and fillBarB at x 204.
    if (fillBarA)
        if (auto* rect = fillBarA->GetRectTransform())
            rect->SetAnchoredPosition({kPad, 1});
    if (fillBarB)
        if (auto* rect = fillBarB->GetRectTransform())
            rect->SetAnchoredPosition({w - kPad, 1});
    // Both parts first get the full inner size; a part that ends up hidden keeps it, which
    // AnimateTo has to allow for.
    Size(fillBarA, innerW, innerH);
    Size(fillBarB, innerW, innerH);
    auto parts = PartsFor(filledPercentage, showRightBar, w);
    if (fillBarA) {
        fillBarA->GetSceneObject().SetActive(parts.filledShown);
        if (parts.filledShown) {
            Size(fillBarA, parts.filledWidth, innerH);
            fillBarA->SetColor(UIColorPresets::ToColor(leftBarColor));
        }
    }
    if (fillBarB) {
        fillBarB->GetSceneObject().SetActive(parts.remainderShown);
        if (parts.remainderShown) {
            Size(fillBarB, parts.remainderWidth, innerH);
            fillBarB->SetColor(UIColorPresets::ToColor(rightBarColor));
        }
    }
}

// Animates the filled part alone; fillBarB keeps the width and visibility it had.
void ProgressBar_Poolable::AnimateTo(float filledPercentage, float animationTime, Color32 barColorInAnimation,
                                     std::optional<Color32> barColorAtEnd, platform::Ease barEase) {
    if (!fillBarA)
        return;
    auto* rect = fillBarA->GetRectTransform();
    if (!rect)
        return;
    float w = mainRectTransform ? mainRectTransform->Width() : 0;
    float h = mainRectTransform ? mainRectTransform->Height() : 0;
    float innerW = std::max(w - 2 * kPad, 0.0f), innerH = std::max(h - 2 * kPad, 0.0f);
    // A hidden fill still carries the full inner width from Setup, so its size can't serve as the
    // start and the animation begins at 0. A visible one continues from its current width, even in
    // the middle of an earlier animation.
    float startWidth = fillBarA->GetSceneObject().ActiveSelf() ? rect->SizeDelta().x : 0;
    fillBarA->GetSceneObject().SetActive(true);
    fillBarA->SetColor(UIColorPresets::ToColor(barColorInAnimation));
    float p = std::clamp(Sane(filledPercentage), 0.0f, 100.0f);
    platform::Vec2 target{p / 100 * innerW, innerH};
    rect->SetSizeDelta({startWidth, innerH});
    if (animation_ != 0)
        platform::Tweens::Cancel(animation_);
    // The tween belongs to this bar, so its steps and completion run only while the bar lives.
    auto handle = platform::Tweens::Value(platform::Vec2{startWidth, innerH}, target, animationTime,
                                          [this](platform::Vec2 size) {
                                              if (fillBarA)
                                                  if (auto* r = fillBarA->GetRectTransform())
                                                      r->SetSizeDelta(size);
                                          });
    // The delay is twice the current frame time, so the bar holds its start width for a moment
    // before it grows.
    handle.SetEase(barEase)
        .SetDelay(2 * platform::Time::DeltaTime())
        .SetOwner(WeakThis())
        .OnComplete([this, target, barColorAtEnd] {
            if (!fillBarA)
                return;
            // The finished tween's id is dropped so that a later Setup or AnimateTo does not try
            // to cancel it.
            animation_ = 0;
            if (barColorAtEnd)
                fillBarA->SetColor(UIColorPresets::ToColor(*barColorAtEnd));
            // Ends on the exact target whatever value the last step delivered.
            if (auto* r = fillBarA->GetRectTransform())
                r->SetSizeDelta(target);
        });
    animation_ = handle.Id();
}

// 30 towards a goal of 120 gives 25. A value above its goal gives more than 100, for example 150
// of 100 gives 150, which PartsFor later caps to a full bar.
float PPProgressBar::CalculateLeftBarFillIfDouble(float leftBarValue, float rightBarValue) {
    if (leftBarValue + rightBarValue > 0)
        return leftBarValue / rightBarValue * 100;
    return 0;
}

float PPProgressBar::GetSize(ProgressSquaresSize) {
    return UIDefinitions::PROGRESS_BAR_SIZE_PRESET_NORMAL;
}

platform::SceneObject* PPProgressBar::Setup(float filledPercentage) {
    return Setup(filledPercentage, false, leftBarColor, rightBarColor);
}

platform::SceneObject* PPProgressBar::Setup(float filledPercentage, ColorPresets leftColor) {
    return Setup(filledPercentage, false, leftColor, rightBarColor);
}

platform::SceneObject* PPProgressBar::Setup(float filledPercentage, Color32 leftColor) {
    return Setup(filledPercentage, false, leftColor, UIColorPresets::GetColor(rightBarColor));
}

platform::SceneObject* PPProgressBar::Setup(float leftBarFillPercentage, bool showRightBar) {
    return Setup(leftBarFillPercentage, showRightBar, leftBarColor, rightBarColor);
}

platform::SceneObject* PPProgressBar::Setup(float leftBarFillPercentage, bool showRightBar,
                                            ColorPresets leftColor, ColorPresets rightColor) {
    return Setup(leftBarFillPercentage, showRightBar, UIColorPresets::GetColor(leftColor),
                 UIColorPresets::GetColor(rightColor));
}

// The other overloads end here. The bar gets its widths and colours before Activate is called, and
// a failed PrepareWidget is passed on as null.
platform::SceneObject* PPProgressBar::Setup(float leftBarFillPercentage, bool showRightBar, Color32 leftColor,
                                            Color32 rightColor) {
    auto* bar = PrepareWidget(placed_);
    if (!bar)
        return nullptr;
    bar->Setup(leftBarFillPercentage, showRightBar, leftColor, rightColor);
    bar->Activate();
    return &bar->GetSceneObject();
}

// The type of the second argument decides the meaning: Setup(30.0f, 120.0f) measures 30 against a
// goal of 120 and fills 25 per cent, while Setup(30.0f, true) fills 30 per cent and shows the
// remainder.
platform::SceneObject* PPProgressBar::Setup(float leftBarValue, float rightBarValue) {
    return Setup(leftBarValue, rightBarValue, leftBarColor, rightBarColor);
}

platform::SceneObject* PPProgressBar::Setup(float leftBarValue, float rightBarValue, ColorPresets leftColor,
                                            ColorPresets rightColor) {
    return Setup(leftBarValue, rightBarValue, UIColorPresets::GetColor(leftColor),
                 UIColorPresets::GetColor(rightColor));
}

// The two-value forms show the remainder until the goal is reached.
platform::SceneObject* PPProgressBar::Setup(float leftBarValue, float rightBarValue, Color32 leftColor,
                                            Color32 rightColor) {
    return Setup(CalculateLeftBarFillIfDouble(leftBarValue, rightBarValue), true, leftColor, rightColor);
}

// fillAmount is a per cent from 0 to 100, not a fraction: 0.5 fills half a per cent. The weak
// reference also makes this a no-op once the placed bar is gone.
void PPProgressBar::AnimateLeftBar(float fillAmount, float animationTime, ColorPresets colorDuringAnimation,
                                   ColorPresets colorAtEnd, platform::Ease barEase) {
    auto* bar = placed_.Get();
    if (!bar)
        return;
    bar->AnimateTo(fillAmount, animationTime, UIColorPresets::GetColor(colorDuringAnimation),
                   UIColorPresets::GetColor(colorAtEnd), barEase);
}

} // namespace Quorvela
