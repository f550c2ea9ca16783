/*
 * Runs the panel in which tutorial tasks are started one after another and a gift is claimed at
 * the end. PrepareTutorialFlow is the entry: it resets the parts, reads the current task from the
 * tutorial state, lets TaskState set the look of the rows and hands over to AnimateElements. From
 * there tween callbacks carry the flow: the rows grow, then the start button and the arrow appear.
 * Taps lead to StartTask or ClaimInvestorGift, and the reply to the claim opens the reward modal.
 * The steps share currentTask, startClickable_, ignoreArrow and the weak reference to the arrow.
 */
#include "home/hub/InvestorTutorialView.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/RewardModal.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/TextRevealer.h"
#include "ui/modals/ModalManager.h"
#include "ui/topbar/TopBar.h"

#include "core/JsonRead.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Tweens;

constexpr RarityConfig::Rarity INVESTOR_REWARD = RarityConfig::Rarity::SUPER_RARE;

// Each task's name, and what the investor says while it is the current one.
constexpr const char* kTaskNames[] = {"Clubs/Hub/investor task stadium", "Clubs/Hub/investor task staff",
                                      "Clubs/Hub/investor task sponsor"};
// Indexed by task number minus one, like kTaskNames, so both arrays must keep the order stadium,
// staff, sponsor. There is no line for task 4, which AnimateElements handles before it reads this
// array.
constexpr const char* kTaskSpeech[] = {"Clubs/Hub/investor says stadium", "Clubs/Hub/investor says staff",
                                       "Clubs/Hub/investor says sponsor"};

void SetLabel(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void ScaleTo(platform::SceneObject* object, float scale) {
    object->GetTransform().SetLocalScale({scale, scale, scale});
}

} // namespace

// Tasks count from 1 here, while the part arrays count from 0. The default case serves task 4,
// where the arrow belongs to the claim button.
InvestorTutorialView::ArrowPlace InvestorTutorialView::ArrowFor(int task) {
    switch (task) {
    case 1:
        return {{-263.2f, -138}, -45};
    case 2:
        return {{-22, -78}, -90};
    case 3:
        return {{275, -81}, -90};
    default:
        return {{-140, -200}, -90};
    }
}

// The first incomplete step wins, so the order of the checks is the order of the tasks. If the
// stadium step is done and the staff step is not, the result is 2, whatever the sponsor step says.
int InvestorTutorialView::CurrentTaskFromState() {
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED))
        return 1;
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_STAFF_HIRED))
        return 2;
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_SIGN_DEAL))
        return 3;
    return 4;
}

// These are the "quest received" steps, not the ones CurrentTaskFromState tests. Pressing start
// therefore does not by itself move the view on to the next task.
TutorialState InvestorTutorialView::StartStepOf(int task) {
    switch (task) {
    case 1:
        return TutorialState::INVESTOR_STADIUM_QUEST_RECEIVED;
    case 2:
        return TutorialState::INVESTOR_STAFF_QUEST_RECEIVED;
    default:
        return TutorialState::INVESTOR_SPONSOR_QUEST_RECEIVED;
    }
}

// The order matters: the rows and the chest are shrunk to nothing before anything grows them, and
// TaskState must run before AnimateElements, because RowsAppear finds the finished rows by their
// active check icons.
void InvestorTutorialView::PrepareTutorialFlow() {
    TopBar::BlockMainMenuOpen = true;
    investorNameLabel->SetText(LocalizeHelper::Get("Clubs/Hub/investor name") + "<br><size=20>" +
                               LocalizeHelper::Get("Clubs/Hub/investor"));
    for (auto* row : taskObjs)
        ScaleTo(row, 0);
    ScaleTo(taskChestImage, 0);
    // Puts the picture back at its low starting point, from which AnimateElements slides it up to
    // y -97. Without this a second run would have no slide.
    investorImage->GetSceneObject().GetTransform().SetLocalPosition({-458, -623, 0});
    // This view owns its buttons, which own the callbacks.
    for (int i = 0; i < TASKS; ++i)
        taskStartBtn[i]->Setup(LocalizeHelper::Get("Game/Start"), [this, i] { StartTask(i + 1); });
    taskClaimBtn->Setup("<size=50>" + LocalizeHelper::Get("Misc/Buttons/Claim") + "!</size>",
                        MainButtonColorPreset::ORANGE_IMPORTANT, [this] { ClaimInvestorGift(); });
    // Hidden for tasks 1 to 3; AnimateElements switches it on when the state says 4.
    taskClaimBtn->GetSceneObject().SetActive(false);
    currentTask = CurrentTaskFromState();
    progressBarTutorial->Setup(0, ColorPresets::GREEN);
    TaskState(currentTask);
    AnimateElements();
}

// Sorts the rows into done, current and later by comparing the zero-based row with activeTask - 1.
// With activeTask 2, row 0 is done, row 1 is current and row 2 is later. With 4, no row is current
// and all three are done.
void InvestorTutorialView::TaskState(int activeTask) {
    for (int i = 0; i < TASKS; ++i) {
        auto* button = taskStartBtn[i]->PlacedPrefab();
        SetLabel(taskNameLabel[i], LocalizeHelper::Get(kTaskNames[i]));
        SetLabel(taskStateLabel[i],
                 LocalizeHelper::Get(i < activeTask - 1 || activeTask == 4 ? "Clubs/Hub/investor task done"
                                     : i == activeTask - 1                 ? "Clubs/Hub/investor task now"
                                                           : "Clubs/Hub/investor task later"));
        if (i == activeTask - 1) {
            taskDefaultViewHolder[i]->SetActive(true);
            taskCompletedIcon[i]->GetSceneObject().SetActive(false);
            // Shrunk here so that ShowStartButton can grow it once the rows have appeared.
            ScaleTo(&taskStartBtn[i]->GetSceneObject(), 0);
            // The placed button may be null, in which case its colour and interactable state are
            // left alone.
            if (button) {
                button->SetIsInteractable(true);
                button->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
            }
        } else if (i < activeTask - 1 || activeTask == 4) {
            taskCompletedIcon[i]->GetSceneObject().SetActive(true);
            taskDefaultViewHolder[i]->SetActive(false);
        } else {
            taskCompletedIcon[i]->GetSceneObject().SetActive(false);
            taskDefaultViewHolder[i]->SetActive(true);
            if (button) {
                button->SetIsInteractable(false);
                button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
            }
        }
    }
}

// Tasks 1 to 3 get the speech, the progress bar and the row animation; task 4 goes straight to the
// claim button, the chest and the rows. The weak owner passed to the tweens ties them to this
// view, since their callbacks use raw pointers to its parts.
void InvestorTutorialView::AnimateElements() {
    auto owner = platform::Weak<void>(WeakThis<InvestorTutorialView>());
    Tweens::MoveLocalY(&investorImage->GetSceneObject(), -97, 0.2f).SetOwner(owner);
    // Clears what an earlier run left, so a start button does not react before its own grow tween
    // has ended.
    startClickable_.fill(false);
    if (currentTask == 4) {
        taskMainDescription->GetSceneObject().SetActive(false);
        descriptionBackground->SetActive(false);
        taskClaimBtn->GetSceneObject().SetActive(true);
        Tweens::Scale(taskChestImage, 1, 0.3f).SetEase(platform::Ease::OutBack).SetOwner(owner);
        progressbarHolder->SetActive(false);
        RowsAppear();
        return;
    }
    const int task = currentTask;
    SetLabel(taskMainDescription, LocalizeHelper::Get(kTaskSpeech[task - 1]));
    taskMainDescriptionTextRevealer->Setup(taskMainDescription, [this, task, owner] {
        progressbarHolder->SetActive(true);
        // The bar shows finished tasks at 33 each: 0 for task 1, 33 for task 2 and 66 for task 3.
        progressBarTutorial->Setup((task - 1) * 33.0f, ColorPresets::GREEN);
        Tweens::Scale(taskChestImage, 1, 0.3f)
            .SetEase(platform::Ease::OutBack)
            .SetOwner(owner)
            .OnComplete([this] { chestLightEffect->SetActive(true); });
        auto* hide = &hideElement[task - 1]->GetSceneObject();
        Tweens::MoveLocalX(hide, 200, 0.3f).SetDelay(1.5f).SetEase(platform::Ease::OutQuad).SetOwner(owner);
        auto* group = hideElement[task - 1];
        // The fade begins 0.1 seconds after the slide and ends at 1.75 seconds, just before the
        // slide ends at 1.8, so the element is invisible by the time it stops.
        Tweens::Value(1.0f, 0.0f, 0.15f, [group](float a) { group->SetAlpha(a); })
            .SetDelay(1.6f)
            .SetOwner(owner);
        for (auto* indicator : activityIndicator)
            indicator->SetActive(false);
    });
    Tweens::DelayedCall(
        1, [this] { RowsAppear(); }, owner);
}

// Rows start 0.15 seconds apart and take 0.25 seconds each, so the last one is full size after
// 0.55 seconds.
void InvestorTutorialView::RowsAppear() {
    auto owner = platform::Weak<void>(WeakThis<InvestorTutorialView>());
    for (int i = 0; i < TASKS; ++i) {
        Tweens::Scale(taskObjs[i], 1, 0.25f)
            .SetDelay(i * 0.15f)
            .SetEase(platform::Ease::OutExpo)
            .SetOwner(owner);
        if (!taskCompletedIcon[i]->GetSceneObject().ActiveSelf())
            continue;
        // Only the task finished just before the current one gets the animated check; earlier ones
        // are filled at once. For currentTask 3 that is row 1, for 4 it is row 2, and for 1 the
        // index is -1 and matches nothing.
        if (i == currentTask - 2)
            AnimateCheckmark(i);
        else
            taskCompletedIcon[i]->SetFillAmount(1);
    }
    // The delay outlasts the row tweens, so the button and the arrow arrive on rows that stand
    // still.
    Tweens::DelayedCall(
        1.5f,
        [this] {
            ShowStartButton();
            ShowArrow();
        },
        owner);
}

// Does nothing for task 4, which has no start button and would index past the arrays.
void InvestorTutorialView::ShowStartButton() {
    if (currentTask > TASKS)
        return;
    const int i = currentTask - 1;
    auto* button = &taskStartBtn[i]->GetSceneObject();
    button->SetActive(true);
    // The button accepts a tap only from the end of this tween; until then StartTask returns
    // early.
    Tweens::Scale(button, 1, 0.15f)
        .SetOwner(platform::Weak<void>(WeakThis<InvestorTutorialView>()))
        .OnComplete([this, i] { startClickable_[i] = true; });
}

// Without an effect manager or an arrow the view simply goes on without a pointer; nothing else
// depends on it.
void InvestorTutorialView::ShowArrow() {
    if (ignoreArrow)
        return;
    auto* effects = EffectManager::Instance();
    if (!effects)
        return;
    auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW);
    if (!arrow)
        return;
    // Beside the control the task asks for, wherever the layout puts it, turned as the task's arrow is.
    const auto place = ArrowFor(currentTask);
    auto* control = currentTask <= TASKS ? &taskStartBtn[currentTask - 1]->GetSceneObject()
                                         : &taskClaimBtn->GetSceneObject();
    arrow->PointAt(*control, place.zRotation);
    // Held weakly because the arrow comes from EffectManager and is not this view's to keep alive.
    // Later uses must test it for null.
    effect = arrow->WeakThis<OverlayEffect>();
}

// Chains three stages: the check fills from 0 to 1, then the burst scales while fading in, then it
// fades out. The burst ends at alpha 0, as it began, so it can be played again.
void InvestorTutorialView::AnimateCheckmark(int taskNumber) {
    auto owner = platform::Weak<void>(WeakThis<InvestorTutorialView>());
    auto* icon = taskCompletedIcon[taskNumber];
    auto* burst = taskCompleteEffect[taskNumber];
    icon->SetFillAmount(0);
    Tweens::Value(0.0f, 1.0f, 0.5f, [icon](float fill) { icon->SetFillAmount(fill); })
        .SetDelay(0.1f)
        .SetEase(platform::Ease::InCubic)
        .SetOwner(owner)
        .OnComplete([burst, owner] {
            Tweens::Scale(&burst->GetSceneObject(), 0.38f, 0.4f)
                .SetEase(platform::Ease::Punch)
                .SetOwner(owner);
            Tweens::Value(0.0f, 1.0f, 0.2f, [burst](float a) { burst->SetAlpha(a); })
                .SetOwner(owner)
                .OnComplete([burst, owner] {
                    Tweens::Value(1.0f, 0.0f, 0.2f, [burst](float a) { burst->SetAlpha(a); }).SetOwner(owner);
                });
        });
}

// The range test comes first, so a task outside 1 to 3 is refused without touching the array.
bool InvestorTutorialView::StartClickable(int task) const {
    return task >= 1 && task <= TASKS && startClickable_[task - 1];
}

// Hides the button before anything else, which also stops a second tap, then records the step and
// shows the activity indicator in its place.
void InvestorTutorialView::StartTask(int task) {
    if (!StartClickable(task))
        return;
    taskStartBtn[task - 1]->GetSceneObject().SetActive(false);
    TutorialManager::MarkComplete(StartStepOf(task));
    activityIndicator[task - 1]->SetActive(true);
    ShowArrowOnStartMenu();
}

// The main menu has been blocked since PrepareTutorialFlow and is released here even if there is
// no arrow to move. An arrow still on screen is turned to the menu button instead of being
// replaced.
void InvestorTutorialView::ShowArrowOnStartMenu() {
    TopBar::BlockMainMenuOpen = false;
    if (auto* arrow = dynamic_cast<EffectTutorialArrow*>(effect.Get()))
        if (auto* button = TopBar::MainMenuButton())
            arrow->PointAt(*button, TopBar::MAIN_MENU_ARROW_ROTATION);
}

void InvestorTutorialView::ClaimInvestorGift() {
    // Set before the arrow is removed. For task 4 the claim button is active at once but the arrow
    // is due 1.5 seconds after the rows start, so an early tap would otherwise be followed by a
    // late arrow.
    ignoreArrow = true;
    DisableTutorialArrow();
    APICallManager::Instance().Post({{"tut_version", std::to_string(TutorialManager::TUTORIAL_VERSION)}},
                                    CLAIM_INVESTOR_GIFT_CALL,
                                    {WeakThis<InvestorTutorialView>(),
                                     [this](const platform::Json& reply) { OnInvestorClaimSuccess(reply); }},
                                    nullptr);
}

// The menu block, the tutorial step and the alert are dealt with before the reply's contents are
// read. A reply without "data"."success" therefore skips the reward modal but still completes the
// step.
void InvestorTutorialView::OnInvestorClaimSuccess(const platform::Json& reply) {
    TopBar::BlockMainMenuOpen = false;
    DisableTutorialArrow();
    if (auto* button = taskClaimBtn->PlacedPrefab())
        button->SetIsInteractable(false);
    TutorialManager::MarkComplete(TutorialState::INVESTOR_SPONSOR_GIFT_CLAIMED);
    Alerts::ForcedAlertAdd(Alerts::AlertType::NEXT_MATCH);
    const platform::Json* data = JsonRead::Member(reply, "data");
    if (!data || !data->is_object() || !JsonRead::Has(*data, "success"))
        return;
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* reward = dynamic_cast<RewardModal*>(modals->SetModal(ModalType::REWARD_CHESTS));
    if (!reward) {
        platform::Log::Error("the investor's chests are not shown: no reward modal is available");
        return;
    }
    // Copied because the callback below may run after this function has returned, when the
    // reference to reply can no longer be relied on.
    const platform::Json contents = reply;
    // OnShow has to be set before Show is called, and it is bound to the modal, so it does not use
    // a modal that is gone.
    modals->OnShow = platform::OwnedCallback<>(reward->WeakThis(), [reward, contents] {
        reward->SpawnGift(3, INVESTOR_REWARD, contents, platform::Json());
        reward->PrepareStaffModalPopAfterInvestorFlow(true);
    });
    modals->Show();
}

// Can be called repeatedly: the reference is cleared at the end, so a second call finds no arrow
// and does nothing.
void InvestorTutorialView::DisableTutorialArrow() {
    if (auto* arrow = effect.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    effect = {};
}

// The arrow is shown through EffectManager and not as a part of this view, so it has to be taken
// down explicitly when the view goes.
void InvestorTutorialView::OnDisable() {
    DisableTutorialArrow();
}

} // namespace Quorvela
