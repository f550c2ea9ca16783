/*
 * Runs the intro as a chain of callbacks: the sound hint fades in and out, the player prepares,
 * and its Prepared event starts the film, the progress bar and the tap area. Film end, skip and
 * playback error all meet in LeavePage, guarded by left_ so that one of them wins. Tweens go
 * through Own, which ties them to the slide because their callbacks use it directly.
 */
#include "home/onboarding/IntroVideo_Slide.h"

#include "core/DebugLog.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/effects/SubtitlePlayer.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/audio/VideoPlayer.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using platform::Ease;
using platform::Tweens;

// Constructor and destructor are defined here because the header only forward-declares
// VideoPlayer, and unique_ptr needs the full type to delete it.
IntroVideo_Slide::IntroVideo_Slide() : videoPlayer(std::make_unique<platform::VideoPlayer>()) {}
IntroVideo_Slide::~IntroVideo_Slide() = default;

platform::TweenHandle IntroVideo_Slide::Own(platform::TweenHandle handle) {
    return handle.SetOwner(platform::Weak<void>(WeakThis<IntroVideo_Slide>()));
}

void IntroVideo_Slide::OnEnable() {
    Slide::OnEnable();
    // The film runs from its own enable, not from page data.
    UnsubscribePageUpdate();
    // Subscribed before ShowSoundOn, whose last step calls Prepare, so the Prepared event cannot
    // be missed.
    prepared_ = videoPlayer->Prepared.Subscribe([this] { PlayVideo(); });
    ended_ = videoPlayer->LoopPointReached.Subscribe([this] { OnPlaybackDone(); });
    failed_ =
        videoPlayer->ErrorReceived.Subscribe([this](const std::string& message) { ErrorReceived(message); });
    if (canvasGroupSoundOn)
        canvasGroupSoundOn->SetAlpha(0);
    if (holderSoundOn)
        holderSoundOn->SetActive(true);
    if (playProgressBar)
        playProgressBar->GetSceneObject().SetActive(false);
    // Fully transparent until PlayVideo, so the picture does not show behind the hint.
    if (rawImage)
        rawImage->SetColor({0, 0, 0, 0});
    ShowSoundOn();
}

void IntroVideo_Slide::OnDisable() {
    prepared_.Reset();
    ended_.Reset();
    failed_.Reset();
    CancelTweens();
    Slide::OnDisable();
}

// Subtitles follow the player's own clock, not a separate timer, so they keep in step if the film
// starts late or stalls.
void IntroVideo_Slide::Update() {
    if (subtitlePlayer && videoPlayer->IsPlaying())
        subtitlePlayer->Playback(static_cast<float>(videoPlayer->Time()));
}

void IntroVideo_Slide::ShowSoundOn() {
    if (labelSoundOn)
        labelSoundOn->SetText(LocalizeHelper::Get("Game/Sound on"));
    auto done = [this] {
        StartVideoPlayback();
        if (holderSoundOn)
            holderSoundOn->SetActive(false);
    };
    // Without a fade group the wait matches the faded hint: 0.25 + 0.5 + 2.0 + 0.5 = 3.25 seconds.
    if (!canvasGroupSoundOn) {
        Own(Tweens::DelayedCall(3.25f, done));
        return;
    }
    Own(FadeTween::To(canvasGroupSoundOn, 1, 0.5f)
            .SetDelay(0.25f)
            .SetEase(Ease::InQuad)
            .OnComplete([this, done] {
                Own(FadeTween::To(canvasGroupSoundOn, 0, 0.5f)
                        .SetDelay(2.0f)
                        .SetEase(Ease::OutQuad)
                        .OnComplete(done));
            }));
}

void IntroVideo_Slide::StartVideoPlayback() {
    if (skipVideo)
        skipVideo->Setup(LocalizeHelper::Get("Misc/Skip"), [this] { SkipPlayback(); });
    // The film's sound follows the music volume.
    if (SoundManager::IsInstantiated())
        videoPlayer->SetTargetAudioSource(0, SoundManager::Instance()->musicSource);
    // Only asks for the film; playback starts in PlayVideo once the player reports Prepared.
    videoPlayer->Prepare();
}

// Taps get their action only here, so the skip button cannot be called up during the hint. By now
// StartVideoPlayback has given that button its label and action.
void IntroVideo_Slide::PlayVideo() {
    if (screenButton)
        screenButton->OnButtonClick = [this] { ShowSkip(); };
    if (rawImage)
        rawImage->SetColor({1, 1, 1, 1});
    AnimateProgressBar();
    TutorialManager::MarkComplete(TutorialState::INTRO_VIDEO_START);
    videoPlayer->Play();
}

void IntroVideo_Slide::AnimateProgressBar() {
    if (!playProgressBar || !playProgressBarBackground)
        return;
    playProgressBar->GetSceneObject().SetActive(true);
    auto* bar = playProgressBar->GetRectTransform();
    // The track's width is read once, at the start. The bar then grows linearly to it over the
    // film's length in seconds.
    const float width = std::max(0.0f, playProgressBarBackground->GetRectTransform()->Width());
    progressBarTweenID =
        Own(Tweens::Value(0, width, static_cast<float>(videoPlayer->Length()), [bar](float value) {
            bar->SetSizeDelta({value, bar->SizeDelta().y});
        })).Id();
}

float IntroVideo_Slide::SkipShownX() const {
    if (!skipVideo)
        return SKIP_SHOWN_X;
    const auto* button = platform::RectTransform::Of(&skipVideo->GetSceneObject());
    const auto* slide = platform::RectTransform::Of(&GetSceneObject());
    if (!button || !slide)
        return SKIP_SHOWN_X;
    // Positions count from the slide's middle, so half the button and the margin come off half the
    // width. With a 260 wide button, a 1080 wide slide gives 540 - 130 - 20 = 390, while from 1220
    // upwards the result stays at 460.
    const float room = slide->Width() / 2 - button->Width() / 2 - SKIP_EDGE_MARGIN;
    return std::min(SKIP_SHOWN_X, room);
}

void IntroVideo_Slide::ShowSkip() {
    if (skipButtonVisible || !skipVideo)
        return;
    skipButtonVisible = true;
    Own(Tweens::MoveLocalX(&skipVideo->GetSceneObject(), SkipShownX(), SKIP_BUTTON_ANIMATION_TIME)
            .SetEase(Ease::OutExpo));
    // The 3 seconds count from the tap and include the 0.2 second slide-in. The id is kept so that
    // CancelTweens can drop a pending hide.
    skipButtonTweenID = Own(Tweens::DelayedCall(SKIP_BUTTON_STAY_DURATION, [this] { HideSkip(); })).Id();
}

void IntroVideo_Slide::HideSkip() {
    if (!skipVideo)
        return;
    // The flag clears only when the button is parked again, so a tap during the slide-out is
    // ignored and cannot start an opposing move.
    Own(Tweens::MoveLocalX(&skipVideo->GetSceneObject(), SKIP_PARKED_X, SKIP_BUTTON_ANIMATION_TIME)
            .SetEase(Ease::InQuad)
            .OnComplete([this] { skipButtonVisible = false; }));
}

void IntroVideo_Slide::OnPlaybackDone() {
    if (left_)
        return;
    TutorialManager::MarkComplete(TutorialState::INTRO_VIDEO_WATCHED_TILL_END);
    LeavePage();
}

// The time is read before LeavePage stops the player. A skip at 12.9 seconds is recorded as "12".
void IntroVideo_Slide::SkipPlayback() {
    if (left_)
        return;
    // Whole seconds played, truncated.
    const auto played = static_cast<long long>(videoPlayer->Time());
    TutorialManager::MarkComplete(TutorialState::INTRO_VIDEO_SKIPPED, std::to_string(played));
    LeavePage();
}

// The error is logged even after the slide has been left, but leads on to the next page only if
// nothing else has. No tutorial step is marked.
void IntroVideo_Slide::ErrorReceived(const std::string& message) {
    DebugLog::LogError("Intro video playback error: " + message);
    if (left_)
        return;
    LeavePage();
}

void IntroVideo_Slide::CancelTweens() {
    Tweens::Cancel(skipButtonTweenID);
    Tweens::Cancel(progressBarTweenID);
}

void IntroVideo_Slide::LeavePage() {
    // Set before Stop and ShowPage, so an event raised by either finds the slide already left.
    left_ = true;
    CancelTweens();
    videoPlayer->Stop();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::TEAM_SELECT_INTERVIEW, false);
}

} // namespace Quorvela
