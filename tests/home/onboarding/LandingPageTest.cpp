/*
 * Checks the welcome page: two staff messages in turn, the arrow at the main menu that follows
 * them, and the training reminder scheduled when the page is built. The first message moves on by
 * a press or after six seconds, the second by a press alone. The tests wait for the staff button
 * on the simulated clock, press it, and read the slide's step, the reported steps and the modal.
 * Reminders go to a fake scheduler held by the fixture.
 */
#include "tests/home/onboarding/OnboardingTestSupport.h"

#include "home/onboarding/LandingPage_Page.h"
#include "home/onboarding/LandingPage_Slide.h"

#include "client/services/LocalNotificationHelper.h"
#include "client/services/Vornic_PushNotifications.h"
#include "core/localization/LocalizeHelper.h"
#include "tests/ui/effects/ArrowAim.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Clock.h"
#include "platform/services/LocalNotificationScheduler.h"

namespace Quorvela::testing_overlays {
namespace {

class LandingPageTest : public OnboardingScene {
protected:
    void SetUp() override {
        OnboardingScene::SetUp();
        // The fake goes in before the notifications are initialised, so that the set-up already
        // works against it.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
        RegisterTutorialArrowTemplate();
        LandingPage_Page::RegisterTemplate();
        ServePage(PageState::WELCOME_LANDING_PAGE, LandingPage_Page::LOAD_PATH, true);
        StartTutorialAt(TutorialState::WELCOME_WELCOME_TO_THE_CLUB);
    }

    LandingPage_Slide* Open() {
        pages->ShowPage(PageState::WELCOME_LANDING_PAGE, true);
        world.Step(3);
        return ShownSlide<LandingPage_Slide>();
    }

    // The staff message once its text is revealed.
    std::string StaffText() {
        // The button showing is the sign that the text is complete. If it does not show within 5
        // s, whatever text is there is returned and the caller's comparison decides.
        WaitForStaffButton(5.0);
        return feedback->labelStaffText->GetText();
    }

    void PressStaffButton() { Click(feedback->buttonStaffConfirm); }

    // Seconds until the staff button shows, at most limit.
    double WaitForStaffButton(double limit) {
        // Time moves in tenths of a second. A result under the limit means that the button showed
        // in time; the extra frame at the end is not counted.
        double waited = 0;
        while (!feedback->buttonStaffConfirm->GetSceneObject().ActiveInHierarchy() && waited < limit) {
            world.Advance(0.1);
            waited += 0.1;
        }
        // A button switched on takes presses from the next frame.
        world.Step();
        return waited;
    }

    // Ownership is shared with the installed scheduler, which lets the tests read the list of what
    // was scheduled.
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

TEST_F(LandingPageTest, ThanksAdvancesAtOnceAndOkayPointsAtTheMainMenu) {
    auto* bar = TopBar::Create(pages->mainCanvas);
    // The bar has to be in place before the messages end, because the arrow aims at its main menu
    // button.
    pages->topBar = bar;
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetSlideName(), LocalizeHelper::Get("Clubs/Office"));
    EXPECT_TRUE(feedback->ModalIsVisible());
    // Pressed as soon as the button shows, before the time-out.
    EXPECT_LT(WaitForStaffButton(5.5), 5.5);
    EXPECT_EQ(feedback->labelStaffText->GetText(),
              LocalizeHelper::Get("Staff/Staff_modals/Welcome to the club"));
    PressStaffButton();
    EXPECT_EQ(slide->step, 2);
    EXPECT_EQ(StaffText(), LocalizeHelper::Get("Staff/Staff_modals/firstpage_txt2"));
    // The time-out was cancelled: the second message waits for its press.
    world.Advance(10.0);
    EXPECT_EQ(slide->step, 2);
    EXPECT_TRUE(feedback->ModalIsVisible());
    PressStaffButton();
    world.Advance(1.0);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"201010", "201020"}));
    EXPECT_TRUE(testing_effects::AimsAt(slide->effect.Get(), &bar->buttonMainMenu->GetSceneObject()));

    // Opening the menu is what the arrow asks for, so this event takes it away, and the slide's
    // handle to it then reads as null.
    TopBar::OnMainMenuOpen().Invoke();
    world.Step(2);
    EXPECT_EQ(slide->effect.Get(), nullptr);
}

TEST_F(LandingPageTest, SixSecondsAdvanceOnlyTheFirstMessage) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The two advances enclose the time-out: still step 1 after 5.9 s, step 2 after 6.1 s.
    world.Advance(5.9);
    EXPECT_EQ(slide->step, 1);
    world.Advance(0.2);
    EXPECT_EQ(slide->step, 2);
    EXPECT_EQ(StaffText(), LocalizeHelper::Get("Staff/Staff_modals/firstpage_txt2"));
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"201010"}));
    world.Advance(20.0);
    EXPECT_TRUE(feedback->ModalIsVisible());
    PressStaffButton();
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"201010", "201020"}));
}

TEST_F(LandingPageTest, EveryPageBuildSchedulesTheTrainingReminderFourHoursAhead) {
    const auto opened = platform::Clock::Current().UtcNow();
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(scheduler->scheduled.size(), 1u);
    const auto expected = LocalNotificationHelper::GetNotificationInfo(
        LocalNotificationHelper::NotificationType::TRAINING_READY);
    EXPECT_EQ(scheduler->scheduled[0].body, expected.Description);
    // The cast drops fractions of a second, and opening the page takes a few frames after the time
    // was noted. Hence the tolerance of one second around 14400, which is 4 * 3600.
    const auto ahead =
        std::chrono::duration_cast<std::chrono::seconds>(scheduler->scheduled[0].deliveryTime - opened);
    EXPECT_NEAR(static_cast<double>(ahead.count()), 14400.0, 1.0);
    // Going to another page first makes the second Open build the page anew, and that build adds a
    // second entry.
    pages->ShowPage(PageState::CLUB, false);
    world.Step(3);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(scheduler->scheduled.size(), 2u);
}

} // namespace
} // namespace Quorvela::testing_overlays
