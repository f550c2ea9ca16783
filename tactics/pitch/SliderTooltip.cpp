/*
 * Shows the caption for a slider value and then takes it away through a chain of three tweens.
 * Each SetTooltip call restarts the chain, so repeated changes keep the caption up; when the timer
 * ends it starts both the fade and the delayed hide. The tween ids are the shared state:
 * CancelTweens uses them to stop whichever stage is pending, on a restart and on disable.
 */
#include "tactics/pitch/SliderTooltip.h"

#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "ui/displays/FadeTween.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>

namespace Quorvela {

namespace {
constexpr std::array<SliderTooltip::Caption, 7> kCaptions = {{
    {"Matches/Mentality/Catenaccio", -295, -35, -85},
    {"Matches/Mentality/Defensive", -283.4f, 21, -31},
    {"Matches/Mentality/SlightlyDefensive", -273.2f, 71, 21},
    {"Matches/Mentality/Normal", -261, 122, 72},
    {"Matches/Mentality/SlightlyAttacking", -249.1f, 173, 123},
    {"Matches/Mentality/Attacking", -241.2f, 227, 177},
    {"Matches/Mentality/AllOutAttack", -229.2f, 280, 231},
}};
} // namespace

// Out-of-range values are clamped: 0 gives entry 0, 4 gives entry 3 and 9 gives entry 6.
// SetTooltip tests the range first, so a clamped entry never replaces its text.
const SliderTooltip::Caption& SliderTooltip::CaptionFor(int value) {
    return kCaptions[static_cast<std::size_t>(value < 1 ? 0 : value > 7 ? 6 : value - 1)];
}

void SliderTooltip::CancelTweens() {
    for (platform::TweenId* id : {&tweenIdTimer, &tweenIdFade, &tweenIdDisable}) {
        if (*id)
            platform::Tweens::Cancel(*id);
        *id = 0;
    }
}

void SliderTooltip::SetTooltip(int sliderValue) {
    LeanTweenHelper::FadeInContent(canvasGroup);
    CancelTweens();
    if (sliderValue >= 1 && sliderValue <= 7) {
        const Caption& caption = CaptionFor(sliderValue);
        platform::RectTransform::Of(&GetSceneObject())
            ->SetAnchoredPosition({caption.x, liveTactics ? caption.yLive : caption.yPage});
        if (text_Stance)
            text_Stance->SetText(LocalizeHelper::Get(caption.term));
    }
    // An inactive object still gets its text and place above, but no new timer.
    if (!GetSceneObject().ActiveInHierarchy())
        return;
    auto self = WeakThis<SliderTooltip>();
    tweenIdTimer = platform::Tweens::Value(0, 1, FADE_DELAY, [](float) {})
                       .SetOwner(self)
                       .OnComplete([this, self] {
                           tweenIdTimer = 0;
                           tweenIdFade = FadeTween::To(canvasGroup, 0, FADE_OUT_SECONDS)
                                             .SetEase(platform::Ease::InQuad)
                                             .SetOwner(self)
                                             .Id();
                           // Runs beside the fade: that takes 0.3 s, this fires at 0.5 s, about
                           // 2.5 s after the last change.
                           tweenIdDisable = platform::Tweens::DelayedCall(
                                                HIDE_DELAY,
                                                [this] {
                                                    // Cleared before SetActive(false), whose OnDisable
                                                    // calls CancelTweens, so the running call does not
                                                    // cancel itself.
                                                    tweenIdDisable = 0;
                                                    GetSceneObject().SetActive(false);
                                                    platform::EventSystem::ClearSelection();
                                                },
                                                self)
                                                .Id();
                       })
                       .Id();
}

void SliderTooltip::OnDisable() {
    CancelTweens();
    platform::EventSystem::ClearSelection();
}

} // namespace Quorvela
