#pragma once
#include "ui/navigation/LoadingOverlay.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"

#include <functional>

namespace platform {
class Canvas;
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class LayerCamera;
class PPMainButton;

// The full-screen loading overlay shown around server calls. It tells the user at fixed times that
// loading takes longer, offers retry and abort for the shop's data, and gives up after 60 seconds with an
// error and a way home. Its times run on real time, whatever the game's time scale.
class LoadingSpinner : public platform::Component, public LoadingOverlay {
public:
    static constexpr float TIMER_MESSAGE_1 = 3;
    static constexpr float TIMER_MESSAGE_2 = 7;
    static constexpr float TIMER_RETRY_ABORT = 10;
    static constexpr float TIMER_MESSAGE_3 = 15;
    static constexpr float TIMER_MESSAGE_4 = 30;
    static constexpr float RESET_TIMER = 60;
    static constexpr float CANVAS_GROUP_FADE_SPEED = 0.25f;

    // True from Show until the overlay has fully gone, fade-out included.
    static bool IsActive() { return loadingSpinnerIsActive; }

    // Scene wiring.
    platform::Canvas* canvas = nullptr;
    LayerCamera* loadingCamera = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    platform::SceneObject* spinningBall = nullptr;
    ButtonClickBehaviour* buttonMainMenu = nullptr;
    platform::Text* labelLoading = nullptr;
    // Placers of the two main buttons, placed by the first Hide.
    PPMainButton* retryButton = nullptr;
    PPMainButton* abortButton = nullptr;
    // Whether the top bar shows; the main-menu button does nothing while it does not.
    std::function<bool()> isTopBarVisible;

    float spinSpeed = 5;
    platform::Vec3 rotationAxis{0, 0, 1};

    // Run at the time-out instead of going home; a screen sets it while it shows and clears it after.
    std::function<void()> OnTimeOut;
    // The shop's re-request of its data; while set, retry and abort are offered.
    std::function<void()> OnTimeOutShop;

    void Show() override;
    void Hide() override;
    bool LoadingSpinnerIsActive() const override { return loadingSpinnerIsActive; }
    void ToggleShow(bool show) {
        if (show)
            Show();
        else
            Hide();
    }
    // Ends the overlay at once.
    void DisableLoadingSpinner();

    void RetryCalled();
    void AbortCalled() { Hide(); }
    void CancelLoadingAndShowMainMenu();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    platform::Task ResetTimer();
    void SetupButtons();
    void SetText(const char* term);
    void ToggleCanvas(bool toggle);
    void SetButtonsShown(bool shown);

    static inline bool loadingSpinnerIsActive = false;
    bool setupButtonsOnce = false;
    platform::TweenId fadeInID = 0;
    platform::TweenId fadeOutID = 0;
    platform::TaskHandle timer_;
};

} // namespace Quorvela
