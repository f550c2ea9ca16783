/*
 * Leads a new club through two president's messages in the shared FeedbackModal, then points an
 * arrow at the main menu. Start opens the first message, and NextStep moves on by button or, for
 * the first message only, by time-out. The modal and the arrow are separate objects that may go
 * before the slide or outlast it, so links to them are weak or checked for null.
 */
#include "home/onboarding/LandingPage_Slide.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"

namespace Quorvela {

std::string LandingPage_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Office");
}

void LandingPage_Slide::OnEnable() {
    Slide::OnEnable();
    // Opening the menu is what the arrow asks for, so it then goes away.
    menuOpen_ = TopBar::OnMainMenuOpen().Subscribe([this] { HideArrow(); });
}

void LandingPage_Slide::OnDisable() {
    menuOpen_.Reset();
    Slide::OnDisable();
}

void LandingPage_Slide::Start() {
    if (auto* feedback = FeedbackModal::Instance()) {
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Thanks"),
                            LocalizeHelper::Get("Staff/Staff_modals/Welcome to the club"),
                            StaffType::CLUB_PRESIDENT, true);
        // The handler reads step at the moment of the click, so the same one serves both messages:
        // it passes 1 first and 2 afterwards. It holds the slide weakly because the modal's button
        // can outlive it.
        if (feedback->buttonStaffConfirm)
            feedback->buttonStaffConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Thanks"),
                                                [self = WeakThis<LandingPage_Slide>()] {
                                                    if (auto* slide = self.Get())
                                                        slide->NextStep(slide->step);
                                                });
    }
    LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::TRAINING_READY,
                                      TRAINING_READY_DELAY);
    // If the player does nothing for 6 seconds, this does what the first click would.
    timeout_ = platform::Tweens::DelayedCall(
        FIRST_MESSAGE_TIMEOUT, [this] { NextStep(step); },
        platform::Weak<void>(WeakThis<LandingPage_Slide>()));
}

void LandingPage_Slide::NextStep(int currentStep) {
    auto* feedback = FeedbackModal::Instance();
    if (currentStep == 1) {
        // After an early click the timer is still running; left alone, it would fire with step at
        // 2 and close the second message unread.
        timeout_.Cancel();
        TutorialManager::MarkComplete(TutorialState::WELCOME_WELCOME_TO_THE_CLUB);
        if (feedback)
            feedback->UpdateButtonAndText(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                          LocalizeHelper::Get("Staff/Staff_modals/firstpage_txt2"));
        step = 2;
    } else if (currentStep == 2) {
        // The step stays at 2, so another click through the old handler would run this branch
        // again, marking the state and showing the arrow twice. The new handler only hides the
        // modal.
        if (feedback && feedback->buttonStaffConfirm)
            feedback->buttonStaffConfirm->Setup(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                                [owner = feedback->WeakThis<FeedbackModal>()] {
                                                    if (auto* modal = owner.Get())
                                                        modal->Hide();
                                                });
        TutorialManager::MarkComplete(TutorialState::WELCOME_DNA_MESSAGE);
        if (feedback)
            feedback->Hide();
        // At the main-menu button, where the tutorial goes on.
        auto* bar = TopBar::Current();
        EffectTutorialArrow::ShowAt(
            effect, bar && bar->buttonMainMenu ? &bar->buttonMainMenu->GetSceneObject() : nullptr,
            ARROW_ROTATION);
    }
}

void LandingPage_Slide::HideArrow() {
    // Empty when the menu is opened before the arrow was shown, or when the arrow has already
    // gone.
    if (auto* arrow = effect.Get())
        arrow->Hide();
}

} // namespace Quorvela
