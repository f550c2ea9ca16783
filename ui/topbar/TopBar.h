#pragma once
#include "ui/navigation/TopAppBar.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <cstdint>
#include <string>

namespace platform {
class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PageAssistantButton;

// The strip at the top of the pages that ask for it: back button, title of the current slide, credit
// balance, main-menu and shop buttons, the page assistant's button, dots for the current slide, two
// pulsing arrows that hint at swiping, and a banner in testing builds. It refreshes on every publication
// of page data and slides in and out for screens that need the whole screen. One for the run; the page
// manager holds it.
class TopBar : public platform::Component, public TopAppBar {
public:
    static constexpr float CURRENCY_ANIMATION_DELAY = 0.8f;
    static constexpr platform::Ease SWIPE_INDICATOR_ARROW_TWEEN_TYPE = platform::Ease::InQuad;
    static constexpr float SWIPE_INDICATOR_ARROW_TWEEN_TIME = 0.75f;
    // The bar's y when shown and when moved off screen, and the time of the move.
    static constexpr float SHOWN_Y = 0;
    static constexpr float HIDDEN_Y = 128;
    static constexpr float TOGGLE_TIME = 0.4f;
    // One slide's width on the dot bar.
    static constexpr float SLIDE_DOT_SPACING = 64;
    static constexpr float SLIDE_DOT_BAR_HEIGHT = 16;
    static constexpr float SWIPE_ARROW_X = 627;
    static constexpr float SWIPE_ARROW_PULSE_X = 632;

    // Read and written by other screens.
    static inline bool IsVisible = false;
    // While set, credit changes are neither animated nor recorded.
    static inline bool CreditsUpdatingHalted = false;
    // While set, the main-menu button does nothing; every visibility change clears it.
    static inline bool BlockMainMenuOpen = false;
    // While set, the shop button does nothing.
    static inline bool blockShopMenu = false;
    // Raised when the main-menu button opens the menu.
    static platform::Event<>& OnMainMenuOpen();

    // Builds the bar with its parts under parent (a canvas of its own on the bar's object).
    static TopBar* Create(platform::SceneObject* parent);
    // The run's bar as the page manager holds it; null before the scene has one.
    static TopBar* Current();
    // The run's bar's main-menu button, where a tutorial arrow leads on to the menu; null without one.
    static platform::SceneObject* MainMenuButton();
    // The way a tutorial arrow beside the main-menu button points at it (from below it, on its left).
    static constexpr float MAIN_MENU_ARROW_ROTATION = 135;

    // Scene wiring.
    platform::RectTransform* rect = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::Text* labelSlideName = nullptr;
    platform::Text* labelCurrency = nullptr;
    ButtonClickBehaviour* buttonBack = nullptr;
    ButtonClickBehaviour* buttonMainMenu = nullptr;
    ButtonClickBehaviour* buttonShop = nullptr;
    platform::Image* buttonBackImage = nullptr;
    platform::Image* cornerMenuGlow = nullptr;
    platform::Image* shopSaleFlashEffect = nullptr;
    platform::Image* testingTextBackground = nullptr;
    platform::Text* testingText = nullptr;
    PageAssistantButton* pageAssistantButton = nullptr;
    platform::RectTransform* slideIndicatorBG = nullptr;
    platform::Image* slideIndicatorActiveDot = nullptr;
    platform::SceneObject* swipeIndicatorHolder = nullptr;
    platform::RectTransform* swipeIndicatorArrowLeft = nullptr;
    platform::RectTransform* swipeIndicatorArrowRight = nullptr;

    void ToggleVisibility(bool show, bool animate) override;
    void UpdateCredits() override;
    void UpdateCreditsInstantly();
    void SetSlideName(const std::string& name);
    void SetBackButtonVisibility(bool visible);
    // No tutorial runs and there is somewhere to go back to: a page in the history or a back override.
    bool ShowBackButton() const;
    void RunBackButtonCheck() override;
    void CheckForSale();
    void CheckPageAssistantVisibility();
    void CheckTestingMode();
    void SetupSlideIndicator(int amountOfSlides, int currentSlideIndex);
    void SetupSwipeIndicatorArrows(int amountOfSlides, int currentSlideIndex);
    void ToggleSwipeIndicatorCanvas(bool toggle);
    void OpenShopModal();

    // What the three buttons do.
    void BackButtonClicked();
    void MainMenuButtonClicked();
    void ShopButtonClicked();

    bool CreditsCounterInitialized() const { return creditsCounterInitialized; }
    std::int64_t CurrentlyDisplayedCredits() const { return currentlyDisplayedCredits; }
    bool IsAnimatingSwipeArrows() const { return isAnimatingSwipeArrows; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Runs on every publication of page data.
    void Refresh();
    void MoveBar(float fromY, float toY, bool showAtEnd);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<TopBar>()); }

    bool creditsCounterInitialized = false;
    std::int64_t currentlyDisplayedCredits = 0;
    platform::TweenId swipeArrowTweenID1 = 0;
    platform::TweenId swipeArrowTweenID2 = 0;
    platform::TweenId moveTweenID = 0;
    platform::TweenId dotTweenID = 0;
    bool isAnimatingSwipeArrows = false;
    platform::ScopedSubscription pageDataHandle;
    platform::ScopedSubscription alertsHandle;
};

} // namespace Quorvela
