/*
 * Checks the bar above the pages: its sliding in and out, slide dots and arrows, back button,
 * shop, main menu, credits counter, testing banner and page assistant button. The fixture puts
 * fakes in place of the store and the assistant and hangs the bar on the page manager, so a page
 * change made by a test reaches the bar by itself. Several switches, such as the menu blocks and
 * the credits halt, are static and belong to the process rather than to one bar.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/AppStartState.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/topbar/TopBar.h"
#include "ui/topbar/TopBarServices.h"

#include "core/Alerts.h"
#include "core/Config.h"
#include "core/tween/LeanTweenHelper.h"
#include "session/DataManager.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Quorvela {
// The advice of the page assistant is opaque to the framework; a test needs only an object of it.
class PageAssistantContent {};
} // namespace Quorvela

namespace Quorvela::testing_overlays {
namespace {

using Intercept = PageBackActionInterception;

// A store whose readiness is set by hand. It keeps the callback instead of calling it, so the test
// decides when the product list arrives, and it counts the requests to show whether a load was
// asked for.
class FakeShop : public TopBarShopAccess {
public:
    bool initialized = false;
    int requests = 0;
    std::function<void()> onInitialize;
    bool IsInitialized() const override { return initialized; }
    void SetOnInitialize(std::function<void()> action) override { onInitialize = std::move(action); }
    void LoadShopProducts() override { ++requests; }
};

// Hands out one fixed content object, so equal pointers prove that the advice came from here. It
// answers "shown before" with true just for the page last passed to GetContent, so a true flag on
// the button means that both questions named the same page.
class FakeAssistant : public TopBarPageAssistant {
public:
    std::shared_ptr<const PageAssistantContent> content = std::make_shared<PageAssistantContent>();
    PageState askedPage = PageState::EMPTY;
    std::shared_ptr<const PageAssistantContent> GetContent(PageState page, SlideState) const override {
        // The interface makes this method const, so noting the page needs the cast. That is well
        // defined here because the fixture creates the object as non-const.
        const_cast<FakeAssistant*>(this)->askedPage = page;
        return content;
    }
    bool PageAssistantShownBefore(PageState page, SlideState) const override { return page == askedPage; }
};

// Keeps the arguments of the latest Setup call and the number of calls, so a test can read what
// the bar passed on.
class RecordingAssistantButton : public PageAssistantButton {
public:
    int setups = 0;
    std::shared_ptr<const PageAssistantContent> content;
    bool shownBefore = false;
    void Setup(std::shared_ptr<const PageAssistantContent> c, bool before) override {
        ++setups;
        content = std::move(c);
        shownBefore = before;
    }
};

// Registers a page template made in code, with slides named Slide0, Slide1 and so on. The lambda
// captures by value because it runs later, when the page is created and the caller's arguments are
// gone.
void RegisterSlides(const std::string& name, PageState state, int slides) {
    platform::Resources::Register("Pages/" + name, [=](SceneObject* parent) {
        auto* page = SceneObject::Create(name, parent);
        page->AddComponent<platform::RectTransform>();
        page->AddComponent<platform::FadeGroup>();
        auto* container = SceneObject::Create("Slides", page);
        container->AddComponent<platform::RectTransform>();
        for (int i = 0; i < slides; ++i) {
            auto* slide = SceneObject::Create("Slide" + std::to_string(i), container);
            slide->AddComponent<platform::RectTransform>();
            slide->AddComponent<platform::FadeGroup>();
            slide->AddComponent<Slide>();
        }
        // Added after the slides, so they are already in place when the page component joins the
        // object.
        page->AddComponent<GamePage>()->pageState = state;
        return page;
    });
}

// The client's layers with the top bar under the page manager, a store and page assistant of the test's
// own, and the money texts of the framework.
class TopBarTest : public OverlayScene {
protected:
    // The order counts. Debug is switched off first, so the banner starts from a known state; the
    // fakes are installed before the bar is created; and the first page is shown only once the bar
    // hangs on the page manager, because the tests rely on the bar reacting to that switch.
    void SetUp() override {
        OverlayScene::SetUp();
        ConfigOverrides overrides;
        overrides.debug = false;
        Config::LoadSettings(overrides);
        // The counting label formats its money through this function. It is the same CashToString
        // that Money() uses, so the tests can compare the texts directly.
        LeanTweenHelper::InstallCashFormatter([](double cash, bool abbr, bool eight) {
            return UtilityFunctions::CashToString(cash, abbr, eight);
        });
        shop = std::make_shared<FakeShop>();
        TopBarShopAccess::Install(shop);
        assistant = std::make_shared<FakeAssistant>();
        TopBarPageAssistant::Install(assistant);
        // INBOX gets three slides.
        RegisterSlides("Page2", PageState::INBOX, 3);
        bar = TopBar::Create(root);
        // Attached before the first page is shown, so that the Setup call for that page is
        // recorded too.
        assistantButton = platform::SceneObject::Create("pageAssistantButton", &bar->GetSceneObject())
                              ->AddComponent<RecordingAssistantButton>();
        bar->pageAssistantButton = assistantButton;
        pages->topBar = bar;
        pages->ShowPage(PageState::CLUB);
        world.Step(2);
    }
    void TearDown() override {
        // This flag is static and would outlive the fixture, so the value set by the banner test
        // is taken back here.
        TutorialManager::IsInTestingMode = false;
        OverlayScene::TearDown();
    }

    // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden even
    // when its own flag is on.
    static bool Shown(platform::Component* part) { return part->GetSceneObject().ActiveInHierarchy(); }
    float BarY() const { return bar->rect->AnchoredPosition().y; }
    // The balance is stored before the bar is told, since UpdateCredits takes no amount of its
    // own.
    void SetCredits(std::int64_t credits) {
        DataManager::Instance().Credits = credits;
        pages->topBar->UpdateCredits();
    }
    // A float is exact for the small amounts used with it. The test of the large balance compares
    // with literal text instead.
    std::string Money(float value) const { return UtilityFunctions::CashToString(value, true, true); }

    TopBar* bar = nullptr;
    RecordingAssistantButton* assistantButton = nullptr;
    std::shared_ptr<FakeShop> shop;
    std::shared_ptr<FakeAssistant> assistant;
};

// The page shown in SetUp brings the bar in without a tween: two frames later it is already in its
// final place.
TEST_F(TopBarTest, ThePageSwitchShowsTheBarAtOnce) {
    EXPECT_TRUE(TopBar::IsVisible);
    EXPECT_TRUE(bar->canvas->Enabled());
    EXPECT_FLOAT_EQ(BarY(), TopBar::SHOWN_Y);
}

TEST_F(TopBarTest, AnimatedHideThenShowBringsTheBarBack) {
    bar->ToggleVisibility(false, true);
    // Halfway through, the canvas must still be on, or the bar would vanish instead of sliding
    // away. It is off by 0.45 s, when the bar has reached HIDDEN_Y.
    world.Advance(0.2);
    EXPECT_TRUE(bar->canvas->Enabled());
    EXPECT_GT(BarY(), 0);
    EXPECT_LT(BarY(), TopBar::HIDDEN_Y);
    world.Advance(0.25);
    EXPECT_FALSE(TopBar::IsVisible);
    EXPECT_FALSE(bar->canvas->Enabled());
    EXPECT_FLOAT_EQ(BarY(), TopBar::HIDDEN_Y);

    // On the way back the canvas comes on at once so that the slide can be seen, while IsVisible
    // is still false at the start and true by the end.
    bar->ToggleVisibility(true, true);
    EXPECT_TRUE(bar->canvas->Enabled());
    EXPECT_FALSE(TopBar::IsVisible);
    world.Advance(0.45);
    EXPECT_TRUE(TopBar::IsVisible);
    EXPECT_FLOAT_EQ(BarY(), TopBar::SHOWN_Y);
}

TEST_F(TopBarTest, AnimatedToggleToTheSameStateDoesNothing) {
    bar->ToggleVisibility(true, true);
    world.Advance(0.1);
    EXPECT_FLOAT_EQ(BarY(), TopBar::SHOWN_Y);
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(BarY(), TopBar::SHOWN_Y);

    // Hiding without animation switches the canvas off but leaves the bar at SHOWN_Y. The animated
    // hide after it finds the bar hidden already and starts no tween, which would have carried it
    // to HIDDEN_Y.
    bar->ToggleVisibility(false, false);
    bar->ToggleVisibility(false, true);
    world.Advance(0.5);
    EXPECT_FALSE(TopBar::IsVisible);
    EXPECT_FALSE(bar->canvas->Enabled());
    EXPECT_FLOAT_EQ(BarY(), TopBar::SHOWN_Y);
}

TEST_F(TopBarTest, DotsAndArrowsFollowTheSlides) {
    // One slide: neither dots nor arrows.
    EXPECT_FALSE(Shown(bar->slideIndicatorBG));
    EXPECT_FALSE(bar->swipeIndicatorHolder->ActiveSelf());
    EXPECT_FALSE(bar->IsAnimatingSwipeArrows());

    // INBOX opens on the first of its three slides, so there is nothing to the left and just the
    // right arrow shows. On the last slide, below, it is the other way round.
    pages->ShowPage(PageState::INBOX);
    world.Step(2);
    EXPECT_TRUE(Shown(bar->slideIndicatorBG));
    EXPECT_TRUE(bar->swipeIndicatorHolder->ActiveSelf());
    EXPECT_FALSE(Shown(bar->swipeIndicatorArrowLeft));
    EXPECT_TRUE(Shown(bar->swipeIndicatorArrowRight));

    pages->GoToSlide(2, false);
    auto* dot = bar->slideIndicatorActiveDot;
    EXPECT_EQ(bar->slideIndicatorBG->SizeDelta(), (platform::Vec2{192, 16}));
    EXPECT_EQ(dot->GetSceneObject().GetComponent<platform::RectTransform>()->AnchoredPosition(),
              (platform::Vec2{120, 0}));
    // The dot takes its new place at once and then fades in: its alpha is 0 in the frame of the
    // change and 1 after 0.45 s.
    EXPECT_FLOAT_EQ(dot->Alpha(), 0);
    world.Advance(0.45);
    EXPECT_FLOAT_EQ(dot->Alpha(), 1);
    EXPECT_TRUE(Shown(bar->swipeIndicatorArrowLeft));
    EXPECT_FALSE(Shown(bar->swipeIndicatorArrowRight));
    // The label shows the name of the slide object, which RegisterSlides built from the index.
    EXPECT_EQ(bar->labelSlideName->GetText(), "Slide2");

    pages->ShowPage(PageState::CLUB);
    world.Step(2);
    EXPECT_FALSE(Shown(bar->slideIndicatorBG));
    EXPECT_FALSE(bar->swipeIndicatorHolder->ActiveSelf());
    EXPECT_FALSE(bar->IsAnimatingSwipeArrows());
}

TEST_F(TopBarTest, SwipeArrowsPulseOutwardsBackAndForth) {
    pages->ShowPage(PageState::INBOX);
    world.Step(2);
    // Reads the local position, which the pulse moves. The left arrow has to mirror the right one
    // around x = 0.
    auto x = [](platform::RectTransform* arrow) {
        return arrow->GetSceneObject().GetTransform().LocalPosition().x;
    };
    ASSERT_TRUE(bar->IsAnimatingSwipeArrows());
    float outermost = 0;
    // Starts far above the arrow's range, so the first value of the second pass replaces it.
    float innermostAfterTurn = 1000;
    // Counts a pass at 30 frames a second. The loop runs two passes: out from 627 towards 632,
    // then back.
    const int framesPerPass = static_cast<int>(TopBar::SWIPE_INDICATOR_ARROW_TWEEN_TIME * 30);
    for (int frame = 0; frame < 2 * framesPerPass; ++frame) {
        world.Step();
        const float right = x(bar->swipeIndicatorArrowRight);
        EXPECT_GE(right, 627 - 0.01f);
        EXPECT_LE(right, 632 + 0.01f);
        EXPECT_FLOAT_EQ(x(bar->swipeIndicatorArrowLeft), -right);
        if (frame < framesPerPass)
            outermost = std::max(outermost, right);
        else
            innermostAfterTurn = std::min(innermostAfterTurn, right);
    }
    // The range checks in the loop would also pass for an arrow that stands still. These two
    // limits make sure that it came close to both ends.
    EXPECT_GT(outermost, 631);
    EXPECT_LT(innermostAfterTurn, 628);
    // A second publication does not restart the pulse.
    const float before = x(bar->swipeIndicatorArrowRight);
    // No frame passes between the two readings, so the arrow must not have moved.
    pages->GoToSlide(1, false);
    EXPECT_TRUE(bar->IsAnimatingSwipeArrows());
    EXPECT_FLOAT_EQ(x(bar->swipeIndicatorArrowRight), before);
}

TEST_F(TopBarTest, BackArrowShowsWithHistoryOrAnOverride) {
    EXPECT_FALSE(Shown(bar->buttonBackImage));
    // An interception alone brings the arrow up, although there is no page to return to yet. The
    // click uses it up, so the arrow goes again and the page stays.
    Intercept::AddAction([] {}, Intercept::InterceptType::PAGE);
    EXPECT_TRUE(Shown(bar->buttonBackImage));
    bar->buttonBack->OnButtonClick();
    EXPECT_FALSE(Shown(bar->buttonBackImage));

    // Now the page history brings the arrow up. Going back to CLUB empties the history, and the
    // arrow disappears with it.
    pages->ShowPage(PageState::INBOX);
    world.Step(2);
    EXPECT_TRUE(Shown(bar->buttonBackImage));
    bar->buttonBack->OnButtonClick();
    world.Step(2);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::CLUB);
    EXPECT_FALSE(Shown(bar->buttonBackImage));
}

// SetUp has shown a single page, so there is neither history nor an interception. The button then
// does not even raise the question about quitting.
TEST_F(TopBarTest, WithoutAnywhereToGoTheBackButtonDoesNothing) {
    int quits = 0;
    pages->showQuitConfirmation = [&] { ++quits; };
    bar->buttonBack->OnButtonClick();
    EXPECT_EQ(quits, 0);
}

TEST_F(TopBarTest, InTheTutorialNoBackArrowNoShopNoSaleFlash) {
    // A second page gives the back arrow a reason to show, and the alert gives the flash one. What
    // is missing afterwards is therefore due to the tutorial.
    pages->ShowPage(PageState::INBOX);
    world.Step(2);
    Alerts::ForcedAlertAdd(Alerts::AlertType::SHOP);
    Alerts::UpdateAlerts(nullptr);
    ASSERT_TRUE(Alerts::AlertIsActive(Alerts::AlertType::SHOP));
    EXPECT_TRUE(Shown(bar->shopSaleFlashEffect));

    // Setting the static flag notifies nobody, so both checks are called by hand.
    TutorialManager::TutorialInProgress = true;
    bar->RunBackButtonCheck();
    bar->CheckForSale();
    EXPECT_FALSE(Shown(bar->buttonBackImage));
    EXPECT_FALSE(Shown(bar->shopSaleFlashEffect));
    // With the store ready, nothing but the tutorial can keep the shop closed.
    shop->initialized = true;
    bar->buttonShop->OnButtonClick();
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    bar->buttonBack->OnButtonClick();
    world.Step(2);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::INBOX);
}

TEST_F(TopBarTest, SaleFlashFollowsTheAlerts) {
    bar->CheckForSale();
    EXPECT_FALSE(Shown(bar->shopSaleFlashEffect));
    Alerts::ForcedAlertAdd(Alerts::AlertType::SHOP);
    // The forced alert takes effect with this update, and the bar follows it without another
    // CheckForSale call.
    Alerts::UpdateAlerts(nullptr);
    ASSERT_TRUE(Alerts::AlertIsActive(Alerts::AlertType::SHOP));
    EXPECT_TRUE(Shown(bar->shopSaleFlashEffect));
    Alerts::ForcedAlertRemove(Alerts::AlertType::SHOP);
    Alerts::UpdateAlerts(nullptr);
    EXPECT_FALSE(Shown(bar->shopSaleFlashEffect));
}

TEST_F(TopBarTest, MainMenuOpensUnlessBlockedAndAToggleClearsTheBlock) {
    int opened = 0;
    TopBar::OnMainMenuOpen().Add([&] { ++opened; });
    TopBar::BlockMainMenuOpen = true;
    // A blocked click must neither open the modal nor raise the event that listeners wait for.
    bar->buttonMainMenu->OnButtonClick();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(modals->CurrentModal(), nullptr);

    // The bar is already visible, so this call changes nothing to be seen, yet it lifts the block.
    bar->ToggleVisibility(true, false);
    EXPECT_FALSE(TopBar::BlockMainMenuOpen);
    bar->buttonMainMenu->OnButtonClick();
    EXPECT_EQ(opened, 1);
    ASSERT_NE(modals->CurrentModal(), nullptr);
    EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::MAIN_MENU);
    EXPECT_EQ(modals->CurrentModal()->modalData, nullptr);
}

TEST_F(TopBarTest, ShopOpensAtOnceWhenTheStoreIsReady) {
    // The store is ready, so the first click fails because of the block alone. The second opens
    // the shop at once and asks for no product list, which is why the request count stays 0.
    shop->initialized = true;
    TopBar::blockShopMenu = true;
    bar->buttonShop->OnButtonClick();
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    TopBar::blockShopMenu = false;
    bar->buttonShop->OnButtonClick();
    ASSERT_NE(modals->CurrentModal(), nullptr);
    EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::SHOP);
    EXPECT_NE(modals->CurrentModal()->modalData, nullptr);
    EXPECT_EQ(shop->requests, 0);
}

// With the store not ready, a click shows the spinner, sends one request and leaves a callback
// with the store. Calling it plays the arrival of the list: the spinner goes and the shop opens,
// though the fake still reports that it is not initialized.
TEST_F(TopBarTest, ShopWaitsBehindTheLoadingOverlayForTheProductList) {
    bar->buttonShop->OnButtonClick();
    EXPECT_TRUE(LoadingSpinner::IsActive());
    EXPECT_EQ(shop->requests, 1);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    ASSERT_TRUE(shop->onInitialize);
    shop->onInitialize();
    world.Advance(0.5);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    ASSERT_NE(modals->CurrentModal(), nullptr);
    EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::SHOP);
}

TEST_F(TopBarTest, CreditsCountUpAfterTheDelayAndHaltingKeepsTheOldValue) {
    // The first balance appears at once, as there is no older value to count from. Later ones wait
    // and then count: 1250 still reads as 1000 after 0.7 s and is reached by 1.4 s.
    SetCredits(1000);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(1000));
    EXPECT_TRUE(bar->CreditsCounterInitialized());

    SetCredits(1250);
    world.Advance(0.7);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(1000));
    world.Advance(0.7);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(1250));

    // While halted, the bar ignores the 2000 and keeps 1250 as its displayed value. After the
    // halt, the label waits at 1250 before it reaches 1500.
    TopBar::CreditsUpdatingHalted = true;
    SetCredits(2000);
    world.Advance(2);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(1250));
    EXPECT_EQ(bar->CurrentlyDisplayedCredits(), 1250);

    TopBar::CreditsUpdatingHalted = false;
    SetCredits(1500);
    world.Advance(0.75);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(1250));
    world.Advance(1);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(1500));
}

// A balance past a float's 24 bits keeps its last digits, shown at once and at the end of a count.
TEST_F(TopBarTest, ALargeBalanceShowsEveryDigit) {
    // Above 16,777,216 a float moves in steps of 2, so it could hold 20,000,000 or 20,000,002 but
    // not this odd number.
    SetCredits(20000001);
    EXPECT_EQ(bar->labelCurrency->GetText(), "20,000,001");
    SetCredits(20000003);
    world.Advance(2);
    EXPECT_EQ(bar->labelCurrency->GetText(), "20,000,003");
}

TEST_F(TopBarTest, ANewCreditValueReplacesACountStillWaiting) {
    SetCredits(1000);
    SetCredits(1250);
    // At 0.3 s the count to 1250 is still in its delay. It has to be dropped, or it could write
    // 1250 over the newer 900.
    world.Advance(0.3);
    SetCredits(900);
    world.Advance(2);
    EXPECT_EQ(bar->labelCurrency->GetText(), Money(900));
}

TEST_F(TopBarTest, TestingBannerNamesTheSwitchesThatAreOn) {
    // The tutorial's own testing switch is not the build's testing mode.
    TutorialManager::IsInTestingMode = true;
    bar->CheckTestingMode();
    EXPECT_FALSE(Shown(bar->testingTextBackground));
    // The build's mode is asked through a replaceable function, so the test can switch it on and
    // off while running.
    AppStartState::isInTestingMode = [] { return true; };
    bar->CheckTestingMode();
    EXPECT_TRUE(Shown(bar->testingTextBackground));
    EXPECT_EQ(bar->testingText->GetText(), " TESTING MODE ENABLED    ");

    ConfigOverrides overrides;
    overrides.debug = true;
    Config::LoadSettings(overrides);
    bar->CheckTestingMode();
    // The parts are simply joined: four spaces end the first and one begins the second, which
    // makes the five in the middle.
    EXPECT_EQ(bar->testingText->GetText(), " TESTING MODE ENABLED     CONFIG.DEBUG TRUE");
    AppStartState::isInTestingMode = [] { return false; };
    bar->CheckTestingMode();
    EXPECT_EQ(bar->testingText->GetText(), " CONFIG.DEBUG TRUE");
}

// The page shown in SetUp has already set the button up. At least one call is asked for, as the
// exact number is not part of the rule.
TEST_F(TopBarTest, PageAssistantButtonGetsTheAdviceOfThePage) {
    EXPECT_GE(assistantButton->setups, 1);
    EXPECT_EQ(assistant->askedPage, PageState::CLUB);
    EXPECT_EQ(assistantButton->content, assistant->content);
    EXPECT_TRUE(assistantButton->shownBefore);
}

} // namespace
} // namespace Quorvela::testing_overlays
