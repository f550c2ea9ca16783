/*
 * Runs the loading overlay on simulated time and checks what the user sees at each stage: no text
 * at first, then messages that change with the waiting time, retry and abort buttons for the shop,
 * and an error after a minute. Showing the overlay blocks sliding between pages and hiding it
 * lifts that block at once, whereas the overlay itself stays active until its fade has ended.
 * Tests therefore wait 0.3 seconds after Hide before they expect it to be gone. The callbacks
 * OnTimeOut and OnTimeOutShop decide how a long wait ends.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/overlays/LoginState.h"

#include "platform/engine/Time.h"

namespace Quorvela::testing_overlays {
namespace {

class LoadingSpinnerTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        pages->ShowPage(PageState::INBOX);
        world.Step();
        // The first Hide sets the retry and abort buttons up, as the page switch always does.
        spinner->Hide();
    }
    std::string Message() const { return spinner->labelLoading->GetText(); }
    // The button may not have been placed yet, which counts as not shown. ActiveInHierarchy also
    // covers a button whose parent is hidden.
    static bool Shown(PPMainButton* placer) {
        auto* placed = placer->PlacedPrefab();
        return placed && placed->GetSceneObject().ActiveInHierarchy();
    }
    bool RetryShown() const { return Shown(spinner->retryButton); }
    bool AbortShown() const { return Shown(spinner->abortButton); }
};

TEST_F(LoadingSpinnerTest, LongerLoadingShowsItsTextsOnRealTime) {
    // The game's time stands still; the overlay's texts follow real time all the same.
    platform::Time::SetTimeScale(0);
    PageManager::ShowLoadingOverlay();
    EXPECT_TRUE(LoadingSpinner::IsActive());
    EXPECT_TRUE(loadingCanvas->Enabled());
    EXPECT_TRUE(loadingCamera->Enabled());
    EXPECT_TRUE(swipe->blockSlideMovement);
    struct Step {
        double at;
        const char* text;
    };
    // Samples lie 0.1 seconds on either side of each change, which puts the changes at about 3, 7,
    // 15 and 30 seconds.
    const Step steps[] = {{2.9, ""},
                          {3.1, "Loading..."},
                          {6.9, "Loading..."},
                          {7.1, "Still loading, just a moment..."},
                          {14.9, "Still loading, just a moment..."},
                          {15.1, "This is taking longer than usual..."},
                          {29.9, "This is taking longer than usual..."},
                          {30.1, "Still waiting for the server. Please check your connection."}};
    double now = 0;
    for (const auto& step : steps) {
        // The table holds absolute times but Advance takes a duration: from 2.9 to 3.1 it moves
        // 0.2 seconds.
        world.Advance(step.at - now);
        now = step.at;
        EXPECT_EQ(Message(), step.text) << "at " << step.at;
    }
    EXPECT_FLOAT_EQ(spinner->canvasGroup->Alpha(), 1);
    // The time scale is shared by the whole program and would stay at 0 for later tests. The
    // checks above are EXPECT and not ASSERT, so this line is reached even when one fails.
    platform::Time::SetTimeScale(1);
}

TEST_F(LoadingSpinnerTest, QuickAnswerShowsNoMessageAndFreesSwiping) {
    spinner->Show();
    // Two seconds stay below the three after which the first text appears.
    world.Advance(2);
    spinner->Hide();
    EXPECT_FALSE(swipe->blockSlideMovement);
    EXPECT_TRUE(LoadingSpinner::IsActive());
    world.Advance(0.3);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_FALSE(loadingCanvas->Enabled());
    // Together with the time before, this goes well past three seconds, so an empty text shows
    // that hiding stopped the timer.
    world.Advance(5);
    EXPECT_EQ(Message(), "");
}

TEST_F(LoadingSpinnerTest, HidingLeavesAnotherHoldersBlockOfSlidingInPlace) {
    // The address serves as the holder's identity; the value is not used.
    const int card = 0; // another holder, as a 3D card is
    // Both orders are tried, because the spinner must neither take over a block that was there
    // before it nor lift one that was added while it was shown.
    for (bool cardFirst : {true, false}) {
        SCOPED_TRACE(cardFirst ? "the card blocks first" : "the spinner blocks first");
        if (cardFirst)
            PageManager::BlockSliding(&card);
        spinner->Show();
        if (!cardFirst)
            PageManager::BlockSliding(&card);
        spinner->Hide();
        EXPECT_TRUE(swipe->blockSlideMovement);
        PageManager::UnblockSliding(&card);
        EXPECT_FALSE(swipe->blockSlideMovement);
        world.Advance(1);
    }
    // A block without a holder (a screen's own) goes with the overlay.
    PageManager::BlockSliding();
    spinner->Show();
    spinner->Hide();
    EXPECT_FALSE(swipe->blockSlideMovement);
}

TEST_F(LoadingSpinnerTest, RetryAndAbortOnlyForTheShop) {
    spinner->Show();
    // Later than the moment at which the shop's buttons appear below, but no shop callback is set,
    // so there is nothing to retry.
    world.Advance(12);
    EXPECT_FALSE(RetryShown());
    spinner->Hide();
    world.Advance(0.3);

    int retries = 0;
    spinner->Show();
    // Set after Show, so the overlay has to look at the callback when the time for the buttons
    // comes, between 9.9 and 12 seconds, and not when it is opened.
    spinner->OnTimeOutShop = [&] { ++retries; };
    world.Advance(9.9);
    EXPECT_FALSE(RetryShown());
    world.Advance(2.1);
    EXPECT_EQ(Message(), "Still loading, just a moment...");
    EXPECT_TRUE(RetryShown());
    EXPECT_TRUE(AbortShown());
    EXPECT_EQ(spinner->retryButton->PlacedPrefab()->buttonLabel->GetText(), "Retry");
    EXPECT_EQ(spinner->abortButton->PlacedPrefab()->buttonLabel->GetText(), "Abort");

    // Retry calls the shop's callback and starts the wait anew under the same overlay: the text is
    // empty again and "Loading..." returns after another 3.1 seconds.
    Click(spinner->retryButton);
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(LoadingSpinner::IsActive());
    EXPECT_EQ(Message(), "");
    world.Advance(3.1);
    EXPECT_EQ(Message(), "Loading...");

    // Abort closes the overlay and drops the callback, so a later overlay cannot repeat the shop's
    // request.
    Click(spinner->abortButton);
    EXPECT_FALSE(RetryShown());
    EXPECT_FALSE(spinner->OnTimeOutShop);
    world.Advance(0.3);
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(LoadingSpinnerTest, SecondShowKeepsOneOverlayAndOneTimer) {
    spinner->Show();
    world.Advance(2);
    // The timer keeps running from the first Show: 2 + 1.1 = 3.1 seconds gives the first text,
    // whereas a restarted timer would stand at 1.1 and show none. Shows are not counted either, as
    // a single Hide ends the overlay.
    spinner->Show();
    world.Advance(1.1);
    EXPECT_EQ(Message(), "Loading...");
    spinner->Hide();
    world.Advance(0.3);
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(LoadingSpinnerTest, NoAnswerForAMinuteShowsTheErrorAndGoesHome) {
    spinner->Show();
    world.Advance(59.9);
    EXPECT_FALSE(feedback->ModalIsVisible());
    // Reaches 60.1 seconds, just past the time-out of one minute. The overlay is already inactive
    // then, without the usual 0.3 seconds of waiting.
    world.Advance(0.2);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelErrorText->GetText(), "No data could be loaded. Please try again later.");
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_FALSE(loadingCanvas->Enabled());
    EXPECT_FALSE(swipe->blockSlideMovement);
    // The error itself leads nowhere.
    world.Advance(0.3);
    Click(feedback->buttonErrorConfirm);
    world.Advance(0.3);
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
}

TEST_F(LoadingSpinnerTest, TheWayHomeAfterAShopTimeOutLeavesNoShopStateBehind) {
    int retries = 0;
    spinner->Show();
    spinner->OnTimeOutShop = [&] { ++retries; };
    world.Advance(12);
    ASSERT_TRUE(RetryShown());
    // 12 + 48.1 = 60.1 seconds, so the time-out strikes while the retry and abort buttons are on
    // the screen.
    world.Advance(48.1);
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_FALSE(RetryShown());
    EXPECT_FALSE(AbortShown());
    EXPECT_FALSE(spinner->OnTimeOutShop);

    // The next overlay belongs to another call: no retry, and the shop's request is not made again.
    world.Advance(0.5);
    spinner->Show();
    EXPECT_FALSE(RetryShown());
    world.Advance(12);
    EXPECT_FALSE(RetryShown());
    EXPECT_EQ(retries, 0);
}

TEST_F(LoadingSpinnerTest, ScreensOwnTimeOutReplacesTheWayHome) {
    int timeOuts = 0;
    // A callback set before Show survives it. It replaces the switch to the manager hub, but the
    // error is still shown.
    spinner->OnTimeOut = [&] { ++timeOuts; };
    spinner->Show();
    world.Advance(60.1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(ShownPage(), PageState::INBOX);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(LoadingSpinnerTest, PageSwitchEndsTheOverlay) {
    PageManager::ShowLoadingOverlay();
    world.Advance(1);
    // The page switch hides the overlay by itself; nothing here calls Hide.
    pages->ShowPage(PageState::CLUB);
    EXPECT_FALSE(swipe->blockSlideMovement);
    world.Advance(0.3);
    EXPECT_FALSE(LoadingSpinner::IsActive());
}

TEST_F(LoadingSpinnerTest, MainMenuButtonNeedsTheTopBarAndALoggedInUser) {
    // Connected from the start, so the first click fails because of the hidden top bar alone.
    LoginState::isConnected = [] { return true; };
    spinner->Show();
    topBarVisible = false;
    Click(spinner->buttonMainMenu);
    EXPECT_TRUE(LoadingSpinner::IsActive());
    EXPECT_TRUE(swipe->blockSlideMovement);

    topBarVisible = true;
    // An error is opened as well, so that one click on the menu button has to close both it and
    // the overlay before the main menu appears.
    feedback->ShowError("Oops", true);
    world.Advance(0.2);
    Click(spinner->buttonMainMenu);
    world.Advance(0.3);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_FALSE(feedback->ModalIsVisible());
    ASSERT_NE(modals->CurrentModal(), nullptr);
    EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::MAIN_MENU);

    modals->ForceHide();
    world.Advance(0.3);
    // A running tutorial also keeps the menu closed. The earlier menu was hidden first, since
    // otherwise it would still be the current modal.
    TutorialManager::TutorialInProgress = true;
    spinner->Show();
    Click(spinner->buttonMainMenu);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
}

TEST_F(LoadingSpinnerTest, BallTurnsEveryFrame) {
    // Show is not called in this test, so the ball turns whether or not the overlay is up, at
    // about 5 degrees in the first second.
    world.Advance(1);
    EXPECT_NEAR(spinner->spinningBall->GetTransform().LocalEulerAngles().z, 5, 0.5);
}

} // namespace
} // namespace Quorvela::testing_overlays
