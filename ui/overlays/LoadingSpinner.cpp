#include "ui/overlays/LoadingSpinner.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/overlays/LoginState.h"

#include "session/TutorialManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

} // namespace

void LoadingSpinner::Awake() {
    // Here rather than at namespace scope because the field is private.
    [[maybe_unused]] static const bool kFieldsReset =
        platform::ResetBetweenTests([] { loadingSpinnerIsActive = false; });
    DisableLoadingSpinner();
}

void LoadingSpinner::OnEnable() {
    if (!buttonMainMenu)
        return;
    buttonMainMenu->OnButtonClick = platform::OwnedCallback<>(WeakThis(), [this] {
        if (isTopBarVisible && isTopBarVisible())
            CancelLoadingAndShowMainMenu();
    });
}

void LoadingSpinner::OnDestroy() {
    platform::Tweens::Cancel(fadeInID);
    platform::Tweens::Cancel(fadeOutID);
    if (loadingSpinnerIsActive) {
        loadingSpinnerIsActive = false;
        PageManager::UnblockSliding(this);
    }
}

void LoadingSpinner::Update() {
    if (!spinningBall)
        return;
    auto& transform = spinningBall->GetTransform();
    const float step = platform::Time::DeltaTime() * spinSpeed;
    auto euler = transform.LocalEulerAngles();
    euler.x += rotationAxis.x * step;
    euler.y += rotationAxis.y * step;
    euler.z += rotationAxis.z * step;
    transform.SetLocalEulerAngles(euler);
}

void LoadingSpinner::Show() {
    if (loadingSpinnerIsActive)
        return;
    loadingSpinnerIsActive = true;
    ToggleCanvas(true);
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    if (labelLoading)
        labelLoading->SetText("");
    platform::Tweens::Cancel(fadeInID);
    platform::Tweens::Cancel(fadeOutID);
    // The fade belongs to the spinner: its steps run only while the spinner lives.
    fadeInID = platform::Tweens::Value(0.f, 1.f, CANVAS_GROUP_FADE_SPEED,
                                       [this](float alpha) {
                                           if (canvasGroup)
                                               canvasGroup->SetAlpha(alpha);
                                       })
                   .SetEase(platform::Ease::OutQuad)
                   .SetIgnoreTimeScale()
                   .SetOwner(WeakThis())
                   .Id();
    timer_.Stop();
    timer_ = StartTask(ResetTimer());
    PageManager::BlockSliding(this);
}

platform::Task LoadingSpinner::ResetTimer() {
    co_await platform::RealSeconds(TIMER_MESSAGE_1);
    SetText("Game/load_txt1");
    co_await platform::RealSeconds(TIMER_MESSAGE_2 - TIMER_MESSAGE_1);
    SetText("Game/load_txt2");
    co_await platform::RealSeconds(TIMER_RETRY_ABORT - TIMER_MESSAGE_2);
    if (OnTimeOutShop && retryButton && abortButton && retryButton->PlacedPrefab() &&
        abortButton->PlacedPrefab())
        SetButtonsShown(true);
    co_await platform::RealSeconds(TIMER_MESSAGE_3 - TIMER_RETRY_ABORT);
    SetText("Game/load_txt3");
    co_await platform::RealSeconds(TIMER_MESSAGE_4 - TIMER_MESSAGE_3);
    SetText("Game/load_txt4");
    co_await platform::RealSeconds(RESET_TIMER - TIMER_MESSAGE_4);
    if (auto* overlay = FeedbackModal::Instance())
        overlay->ShowError(Tr("Game/Error/NoDataAvailable"), false);
    else
        platform::Log::Info("error popup: " + Tr("Game/Error/NoDataAvailable"));
    // The page switch hides the overlay while it still shows, which takes the shop's retry state with
    // it; stopping this task from inside only ends it at its next wait, and it waits no more.
    if (OnTimeOut) {
        auto onTimeOut = OnTimeOut;
        onTimeOut();
    } else if (auto* pages = PageManager::Instance()) {
        pages->ShowPage(PageState::MANAGER_HUB, true, 0);
    }
    DisableLoadingSpinner();
    PageManager::UnblockSliding(this);
}

void LoadingSpinner::SetText(const char* term) {
    if (labelLoading)
        labelLoading->SetText(Tr(term));
}

void LoadingSpinner::SetupButtons() {
    setupButtonsOnce = true;
    if (retryButton)
        retryButton->Setup(Tr("Game/Retry"),
                           platform::OwnedCallback<>(WeakThis(), [this] { RetryCalled(); }));
    if (abortButton)
        abortButton->Setup(Tr("Game/Abort"),
                           platform::OwnedCallback<>(WeakThis(), [this] { AbortCalled(); }));
}

void LoadingSpinner::SetButtonsShown(bool shown) {
    for (auto* placer : {retryButton, abortButton})
        if (auto* button = placer ? placer->PlacedPrefab() : nullptr)
            button->GetSceneObject().SetActive(shown);
}

void LoadingSpinner::Hide() {
    if (!setupButtonsOnce)
        SetupButtons();
    SetButtonsShown(false);
    if (!loadingSpinnerIsActive)
        return;
    OnTimeOutShop = nullptr;
    PageManager::UnblockSliding(this);
    // A screen's own block without a holder goes with the overlay: slides block swiping after their
    // reply and hide the overlay first. Blocks with a holder (a 3D card) stay.
    PageManager::UnblockSliding();
    timer_.Stop();
    platform::Tweens::Cancel(fadeInID);
    if (platform::Tweens::IsTweening(fadeOutID))
        return;
    const float from = canvasGroup ? canvasGroup->Alpha() : 1.f;
    // The fade belongs to the spinner: its steps and completion run only while the spinner lives.
    fadeOutID = platform::Tweens::Value(from, 0.f, CANVAS_GROUP_FADE_SPEED,
                                        [this](float alpha) {
                                            if (canvasGroup)
                                                canvasGroup->SetAlpha(alpha);
                                        })
                    .SetEase(platform::Ease::OutQuad)
                    .SetIgnoreTimeScale()
                    .SetOwner(WeakThis())
                    .OnComplete([this] { DisableLoadingSpinner(); })
                    .Id();
}

void LoadingSpinner::DisableLoadingSpinner() {
    loadingSpinnerIsActive = false;
    ToggleCanvas(false);
}

void LoadingSpinner::RetryCalled() {
    timer_.Stop();
    loadingSpinnerIsActive = false;
    Show();
    if (OnTimeOutShop) {
        auto retry = OnTimeOutShop;
        retry();
    } else {
        Hide();
    }
}

void LoadingSpinner::CancelLoadingAndShowMainMenu() {
    Hide();
    GameCardManager::Hide();
    if (auto* overlay = FeedbackModal::Instance())
        overlay->Hide();
    if (LoginState::IsConnected() && !TutorialManager::TutorialInProgress)
        if (auto* modals = ModalManager::Instance())
            modals->SetModalAndShow(ModalType::MAIN_MENU);
}

void LoadingSpinner::ToggleCanvas(bool toggle) {
    if (canvas)
        canvas->SetEnabled(toggle);
    if (loadingCamera)
        loadingCamera->SetEnabled(toggle);
}

} // namespace Quorvela
