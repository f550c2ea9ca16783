/*
 * Shows a staff message, an error or the page assistant on a canvas of its own. The method for
 * each stores the page to open afterwards, prepares its panel and calls Show, which fades the
 * canvas in. The buttons and Hide go through Close, which fades it out and ends in Closed; there
 * the redirect page is opened, the panels are hidden and OnHide runs. The fade id, the closing
 * flag and the show counter are shared by these steps, so that a message arriving during a close
 * is not taken for the old one.
 */
#include "ui/overlays/FeedbackModal.h"
#include "platform/engine/ComponentSlot.h"

#include "ui/buttons/CustomButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/TextRevealer.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/overlays/LoginState.h"
#include "ui/overlays/PageAssistantPanel.h"
#include "ui/sound/SoundManager.h"

#include "core/DebugLog.h"
#include "core/PlayerPrefsHelper.h"
#include "session/TutorialManager.h"
#include "session/config/StaffConfig.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

platform::ComponentSlot<FeedbackModal>& InstanceSlot() {
    return platform::Singleton<platform::ComponentSlot<FeedbackModal>>([](auto& slot) { slot.Reset(); });
}

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

void SetActive(platform::SceneObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetButtonShown(CustomButton* button, bool shown) {
    if (button)
        button->GetSceneObject().SetActive(shown);
}

} // namespace

FeedbackModal* FeedbackModal::Instance() {
    return InstanceSlot().Get();
}

void FeedbackModal::Awake() {
    if (!InstanceSlot().Claim(*this, platform::SlotTaken::RemoveObject))
        return;
    if (buttonStaffConfirm)
        buttonStaffConfirm->Setup("",
                                  platform::OwnedCallback<>(WeakThis(), [this] { StaffButtonClicked(); }));
    if (buttonErrorConfirm)
        buttonErrorConfirm->Setup("",
                                  platform::OwnedCallback<>(WeakThis(), [this] { ErrorButtonClicked(); }));
    // Panels and canvas start hidden whatever the scene has set, because Show turns on the canvas
    // but no panel; each message activates its own.
    ToggleAllHolder(false);
    ToggleCanvas(false);
}

void FeedbackModal::OnDestroy() {
    if (!InstanceSlot().Release(*this))
        return;
    platform::Tweens::Cancel(fadeTweenId);
}

void FeedbackModal::ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staff,
                              bool useFallbackSystem) {
    ShowStaff(buttonText, messageText, staff, PageState::EMPTY, nullptr, useFallbackSystem);
}

void FeedbackModal::ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staff,
                              PageState redirectPage, bool useFallbackSystem) {
    ShowStaff(buttonText, messageText, staff, redirectPage, nullptr, useFallbackSystem);
}

void FeedbackModal::ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staff,
                              PageState redirectPage, PageOptionsPtr opts, bool useFallbackSystem) {
    // The target is only stored here and is read in Closed, after the fade-out. A new message
    // overwrites it, so the last one shown decides where closing leads.
    redirectPageState = redirectPage;
    redirectOpts = std::move(opts);
    // This also sets staffButtonAllowed again, which an earlier message may have cleared. A caller
    // that wants no button must therefore call ToggleStaffButton(false) after this method, not
    // before it.
    ToggleStaffButton(true);
    SetActive(staffModalObject, true);
    SetButtonLabel(buttonText);
    if (staff != StaffType::NONE) {
        if (staffImage) {
            staffImage->GetSceneObject().SetActive(true);
            staffImage->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(staff, useFallbackSystem));
        }
        UpdateStaffTitleLabel(StaffConfig::GetStaffTitle(staff, useFallbackSystem));
    } else if (staffImage) {
        staffImage->GetSceneObject().SetActive(false);
    }
    AnimateStaffInAndShow(messageText);
}

void FeedbackModal::AnimateStaffInAndShow(const std::string& text) {
    DebugLog::Log(text);
    ShowStaffButtonAfterReveal(false);
    platform::SceneObject* portrait = staffImage ? &staffImage->GetSceneObject() : nullptr;
    // Old slides are cancelled before the start positions are set; one still running from the last
    // message would pull the object away from them.
    if (staffTextHolder) {
        platform::Tweens::CancelAll(staffTextHolder);
        auto p = staffTextHolder->GetTransform().LocalPosition();
        staffTextHolder->GetTransform().SetLocalPosition({1200, p.y, p.z});
    }
    if (portrait) {
        platform::Tweens::CancelAll(portrait);
        auto p = portrait->GetTransform().LocalPosition();
        portrait->GetTransform().SetLocalPosition({p.x, -700, p.z});
    }
    Show();
    SetTextLabel(text);
    // The portrait moves from 0.2 to 0.4 and the text holder from 0.25 to 0.45, so the text
    // arrives just behind it.
    if (portrait)
        platform::Tweens::MoveLocalY(portrait, -69, 0.2f).SetDelay(0.2f).SetEase(platform::Ease::OutCubic);
    if (staffTextHolder)
        platform::Tweens::MoveLocalX(staffTextHolder, 0, 0.2f)
            .SetDelay(0.25f)
            .SetEase(platform::Ease::OutCubic);
}

void FeedbackModal::SetTextLabel(const std::string& text) {
    // Without a label there is no reveal whose end could bring the button back, so it is shown at
    // once. The same goes for a missing revealer below.
    if (!labelStaffText) {
        ShowStaffButtonAfterReveal(true);
        return;
    }
    labelStaffText->SetText(text);
    if (DebugLog::DEBUG()) {
        const auto c = labelStaffText->GetColor();
        DebugLog::Log("text color", c.r, c.g, c.b, c.a);
    }
    ShowStaffButtonAfterReveal(false);
    if (!staffTextRevealer) {
        ShowStaffButtonAfterReveal(true);
        return;
    }
    // A reveal still running from the previous message would swallow this one.
    staffTextRevealer->Stop();
    staffTextRevealer->Setup(labelStaffText, TEXT_REVEAL_DELAY, platform::OwnedCallback<>(WeakThis(), [this] {
                                 ShowStaffButtonAfterReveal(true);
                             }));
}

void FeedbackModal::Show() {
    // A message shown during a fade-out takes the canvas over: the old fade is cancelled, and with
    // closing cleared, Close works again for the new message.
    ++showCount;
    closing = false;
    platform::Tweens::Cancel(fadeTweenId);
    modalIsVisible = true;
    ToggleCanvas(true);
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalModalOpen.Play();
    // The fade belongs to the modal: its steps and completion run only while the modal lives.
    fadeTweenId = platform::Tweens::Value(0.f, 1.f, FADE_TIME,
                                          [this](float alpha) {
                                              if (canvasGroup)
                                                  canvasGroup->SetAlpha(alpha);
                                          })
                      .SetEase(platform::Ease::InQuad)
                      .SetOwner(WeakThis())
                      .OnComplete([this] {
                          if (OnShow) {
                              // A copy is run, so the callback may clear or replace OnShow without
                              // destroying the function being executed.
                              auto onShow = OnShow;
                              onShow();
                          }
                      })
                      .Id();
}

void FeedbackModal::ShowError(const std::string& errorMessage, bool redirectToHome) {
    ShowError(errorMessage, redirectToHome ? PageState::MANAGER_HUB : PageState::EMPTY);
}

void FeedbackModal::ShowError(const std::string& errorMessage, PageState redirectPage) {
    redirectPageState = redirectPage;
    // Options left by an earlier staff message are dropped, so Closed falls back to
    // PageOptions::GetInstance() for the error's page.
    redirectOpts = nullptr;
    ToggleErrorButton(true);
    SetActive(errorModalObject, true);
    if (buttonErrorConfirm)
        buttonErrorConfirm->UpdateLabel(Tr("Misc/Buttons/Okay"));
    if (labelErrorText)
        labelErrorText->SetText(errorMessage);
    Show();
}

void FeedbackModal::ShowPageAssistant(std::shared_ptr<const PageAssistantContent> content) {
    if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::PAGE_ASSISTANT_FIRST_TIME_SHOWN)) {
        OpenPageAssistant(std::move(content));
        return;
    }
    // Marked before the introduction is shown, so a second call goes straight to the assistant
    // even while the introduction is still open.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::PAGE_ASSISTANT_FIRST_TIME_SHOWN);
    ShowStaff(Tr("Help/I am ready to learn"), Tr("Help/Advice_explainintro"), StaffType::CLUB_PRESIDENT,
              true);
    // Closed runs this last, after hiding the panels; any earlier and the assistant's panel would
    // be switched off again. The captured copy of content keeps it alive until then.
    OnHide = platform::OwnedCallback<>(WeakThis<FeedbackModal>(), [this, content] {
        OnHide = nullptr;
        OpenPageAssistant(content);
    });
}

void FeedbackModal::OpenPageAssistant(std::shared_ptr<const PageAssistantContent> content) {
    // Closing the assistant must not follow a redirect left by an earlier message.
    redirectPageState = PageState::EMPTY;
    redirectOpts = nullptr;
    if (pageAssistant) {
        pageAssistant->Setup(std::move(content));
        pageAssistant->GetSceneObject().SetActive(true);
    }
    Show();
}

void FeedbackModal::Hide() {
    Close();
}

void FeedbackModal::StaffButtonClicked() {
    Close();
}

void FeedbackModal::ErrorButtonClicked() {
    Close();
    // Outside a tutorial, or without a connection, the button only closes the message. Both are
    // checked at the click and not again when the delay ends.
    if (!TutorialManager::TutorialInProgress || !LoginState::IsConnected())
        return;
    platform::Tweens::DelayedCall(
        TUTORIAL_FALLBACK_DELAY,
        [] {
            if (auto* effects = EffectManager::Instance())
                effects->HideAll();
            if (auto* modals = ModalManager::Instance())
                modals->ForceHide();
            GameCardManager::Hide();
            TutorialManager::GoToPageStateFallback();
        },
        WeakThis());
}

void FeedbackModal::Close() {
    // A second tap during the fade-out is ignored, so the fade does not start over.
    if (!modalIsVisible || closing)
        return;
    closing = true;
    platform::Tweens::Cancel(fadeTweenId);
    // The fade starts from the current alpha: closed when the fade-in has reached 0.4, it runs
    // from 0.4 to 0 instead of jumping to full first.
    const float from = canvasGroup ? canvasGroup->Alpha() : 1.f;
    // The fade belongs to the modal: its steps and completion run only while the modal lives.
    fadeTweenId = platform::Tweens::Value(from, 0.f, FADE_TIME,
                                          [this](float alpha) {
                                              if (canvasGroup)
                                                  canvasGroup->SetAlpha(alpha);
                                          })
                      .SetEase(platform::Ease::OutQuad)
                      .SetOwner(WeakThis())
                      .OnComplete([this] { Closed(); })
                      .Id();
}

void FeedbackModal::Closed() {
    closing = false;
    modalIsVisible = false;
    // The canvas goes off before the redirect, because ShowPage may show a message that turns it
    // on again.
    ToggleCanvas(false);
    if (staffTextRevealer)
        staffTextRevealer->Stop();
    // What the rest needs is moved to locals and the fields are cleared before ShowPage, which may
    // store a redirect of its own. If showCount is 3 here and the new page shows a message, it
    // becomes 4 and the panels are left alone.
    const int shown = showCount;
    const PageState redirect = redirectPageState;
    PageOptionsPtr opts = std::move(redirectOpts);
    redirectPageState = PageState::EMPTY;
    redirectOpts = nullptr;
    // The callbacks belong to the message that closes, even when the new page shows one of its own.
    auto onHide = std::move(OnHide);
    OnHide = nullptr;
    OnShow = nullptr;
    if (redirect != PageState::EMPTY) {
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(redirect, opts ? opts : PageOptions::GetInstance(), true, 0);
    }
    // A message the new page has shown keeps its panel.
    if (showCount == shown)
        ToggleAllHolder(false);
    // Runs last, so a message opened by the callback does not have its panel hidden by the step
    // above.
    if (onHide)
        onHide();
}

void FeedbackModal::ToggleStaffButton(bool toggle) {
    // The caller's choice is stored apart from the button's visible state, since each reveal hides
    // the button and may show it again.
    staffButtonAllowed = toggle;
    SetButtonShown(buttonStaffConfirm, toggle);
}

void FeedbackModal::ShowStaffButtonAfterReveal(bool shown) {
    // A caller that hid the button (a message that must not be dismissed) keeps it hidden.
    SetButtonShown(buttonStaffConfirm, shown && staffButtonAllowed);
}

void FeedbackModal::ToggleErrorButton(bool toggle) {
    SetButtonShown(buttonErrorConfirm, toggle);
}

void FeedbackModal::SetButtonLabel(const std::string& text) {
    if (buttonStaffConfirm)
        buttonStaffConfirm->UpdateLabel(text);
}

void FeedbackModal::UpdateStaffTitleLabel(const std::string& text) {
    if (labelStaffTitle)
        labelStaffTitle->SetText(text);
}

// Changes the message of a modal that is already open: the text is revealed afresh, but there is
// no new fade, slide or sound.
void FeedbackModal::UpdateButtonAndText(const std::string& buttonText, const std::string& text) {
    SetButtonLabel(buttonText);
    SetTextLabel(text);
}

void FeedbackModal::ToggleAllHolder(bool toggle) {
    SetActive(staffModalObject, toggle);
    SetActive(errorModalObject, toggle);
    if (pageAssistant)
        pageAssistant->GetSceneObject().SetActive(toggle);
}

// Canvas and camera are switched together, so the feedback camera does not draw while no message
// is up.
void FeedbackModal::ToggleCanvas(bool toggle) {
    if (feedbackCanvas)
        feedbackCanvas->SetEnabled(toggle);
    if (feedbackCamera)
        feedbackCamera->SetEnabled(toggle);
}

} // namespace Quorvela
