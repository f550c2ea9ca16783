#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

namespace platform {
class FadeGroup;
class Text;
} // namespace platform

namespace Quorvela {

// The caption beside the mentality slider's handle: the name of the chosen mentality, placed level with
// the handle, shown while the slider is selected and for FADE_DELAY seconds after the last change, then
// faded out and hidden. Sits on the caption object. Main thread only.
class SliderTooltip : public platform::Component {
public:
    static constexpr float FADE_DELAY = 2.0f;
    static constexpr float FADE_OUT_SECONDS = 0.3f;
    static constexpr float HIDE_DELAY = 0.5f;

    // Layout.
    platform::Text* text_Stance = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    // The caption of the live tactics editor, whose slider stands elsewhere.
    bool liveTactics = false;

    platform::TweenId tweenIdTimer = 0;
    platform::TweenId tweenIdFade = 0;
    platform::TweenId tweenIdDisable = 0;

    // Shows the caption for a value 1 to 7 (other values keep the text and place) and restarts its timer.
    void SetTooltip(int sliderValue);

    struct Caption {
        const char* term;
        float x, yLive, yPage;
    };
    // The caption of each value 1 to 7.
    static const Caption& CaptionFor(int value);

protected:
    void OnDisable() override;

private:
    void CancelTweens();
};

} // namespace Quorvela
