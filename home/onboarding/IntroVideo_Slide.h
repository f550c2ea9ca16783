#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class RawImage;
class SceneObject;
class Text;
class VideoPlayer;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPMainButton;
class SubtitlePlayer;

// The first screen of the new-user road (INTRO_VIDEO): a short "sound on" hint, then the intro film with
// subtitles, a progress bar and a skip button shown on tap. Every ending leads to the interview.
class IntroVideo_Slide : public Slide {
public:
    static constexpr float SKIP_BUTTON_ANIMATION_TIME = 0.2f;
    static constexpr float SKIP_BUTTON_STAY_DURATION = 3.0f;
    static constexpr float SKIP_SHOWN_X = 460;
    static constexpr float SKIP_PARKED_X = 795;
    // The shown button keeps this far from the screen's right edge.
    static constexpr float SKIP_EDGE_MARGIN = 20;

    // Where the shown Skip button stands: SKIP_SHOWN_X, or nearer the middle where the screen is too
    // narrow for the whole button there.
    float SkipShownX() const;

    // Layout.
    std::unique_ptr<platform::VideoPlayer> videoPlayer;
    platform::RawImage* rawImage = nullptr;
    platform::Image* playProgressBar = nullptr;
    platform::Image* playProgressBarBackground = nullptr;
    SubtitlePlayer* subtitlePlayer = nullptr;
    PPMainButton* skipVideo = nullptr;
    platform::Text* labelSoundOn = nullptr;
    platform::FadeGroup* canvasGroupSoundOn = nullptr;
    platform::SceneObject* holderSoundOn = nullptr;
    ButtonClickBehaviour* screenButton = nullptr;

    platform::TweenId progressBarTweenID = 0;
    platform::TweenId skipButtonTweenID = 0;
    bool skipButtonVisible = false;

    IntroVideo_Slide();
    ~IntroVideo_Slide() override;

    void ShowSkip();
    void SkipPlayback();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowSoundOn();
    void StartVideoPlayback();
    void PlayVideo();
    void AnimateProgressBar();
    void HideSkip();
    void OnPlaybackDone();
    void ErrorReceived(const std::string& message);
    void LeavePage();
    void CancelTweens();
    platform::TweenHandle Own(platform::TweenHandle handle);

    platform::ScopedSubscription prepared_, ended_, failed_;
    // One ending only: a skip and the film's end in the same frame must not switch pages twice.
    bool left_ = false;
};

} // namespace Quorvela
