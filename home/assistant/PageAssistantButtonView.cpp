/*
 * Shows a staff portrait button that opens the current page's advice, with a dot for read or
 * unread and a speech bubble that offers help. Setup supplies the content and decides whether the
 * button is visible at all; Clicked passes that same content to the feedback overlay. The bubble
 * is separate from this: ActivateAdviceMessage raises it, and a click or a page change takes it
 * down, but only the click is remembered in the player prefs.
 */
#include "home/assistant/PageAssistantButtonView.h"

#include "home/assistant/PageAssistantContent.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

PageAssistantButtonView* PageAssistantButtonView::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "PageAssistantButton", {104, 104});
    auto* object = &root->GetSceneObject();
    // Between the slide title and the credit balance.
    root->SetAnchoredPosition({100, 0});
    auto* view = object->AddComponent<PageAssistantButtonView>();
    view->buttonPageAssistant = TemplateBlocks::Input(object);
    view->imagePageAssistant = TemplateBlocks::Picture(object, "imagePageAssistant", {96, 96}, nullptr);
    view->imagePageAssistant->SetPreserveAspect(true);
    // Both dots are the same circle in different tints, kept as sprites so that Setup and Clicked
    // only swap one for the other.
    view->pageAssistantIconUnread =
        TemplateBlocks::Tinted(ShapeSprites::Circle(32, true), {0.95f, 0.3f, 0.2f, 1});
    view->pageAssistantIconRead =
        TemplateBlocks::Tinted(ShapeSprites::Circle(32, true), {0.4f, 0.8f, 0.45f, 1});
    view->imagePageAssistantIndicator =
        TemplateBlocks::Picture(object, "imagePageAssistantIndicator", {32, 32},
                                view->pageAssistantIconUnread, {1, 1, 1, 1}, {36, 36});
    auto* bubble =
        TemplateBlocks::Picture(object, "needAdviceObject", {300, 80}, ShapeSprites::RoundedRect(300, 80, 30),
                                {1, 1, 1, 0.95f}, {0, -110});
    view->needAdviceObject = &bubble->GetSceneObject();
    view->labelNeedAdvice = TemplateBlocks::Caption(view->needAdviceObject, "labelNeedAdvice", {280, 70}, 24);
    view->labelNeedAdvice->SetColor({0.1f, 0.12f, 0.2f, 1});
    view->needAdviceObject->SetActive(false);
    // Activated once the fields are filled, because OnEnable binds the click only if
    // buttonPageAssistant is set.
    object->SetActive(true);
    return view;
}

// The subscription lasts from here until OnDisable, so a page change reaches the bubble only while
// the view is enabled.
void PageAssistantButtonView::OnEnable() {
    auto& changes = PageManager::OnPageChange();
    pageChange_ = platform::ScopedSubscription(changes, changes.Add([this] { DeactivateAdviceMessage(); }));
    if (buttonPageAssistant)
        // The button is part of this view, which owns the callback.
        buttonPageAssistant->OnButtonClick = [this] { Clicked(); };
}

void PageAssistantButtonView::OnDisable() {
    pageChange_.Reset();
}

// Null content means the page has no advice: the whole button is hidden, and the stored null also
// makes Clicked do nothing. The next call with content shows it again.
void PageAssistantButtonView::Setup(std::shared_ptr<const PageAssistantContent> content, bool shownBefore) {
    content_ = std::move(content);
    if (!content_) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    if (imagePageAssistantIndicator)
        imagePageAssistantIndicator->SetSprite(shownBefore ? pageAssistantIconRead : pageAssistantIconUnread);
    if (imagePageAssistant)
        imagePageAssistant->SetSprite(StaffConfig::Instance().GetStaffSpriteSmall(content_->staffType, true));
}

void PageAssistantButtonView::Clicked() {
    if (!content_)
        return;
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowPageAssistant(content_);
    // Switched at once, without waiting for the next Setup to report the advice as shown.
    if (imagePageAssistantIndicator)
        imagePageAssistantIndicator->SetSprite(pageAssistantIconRead);
    // Only a click made while the bubble is up counts as advice taken. Both events are marked
    // together, since the view does not keep which of them raised the bubble.
    if (needAdviceObject && needAdviceObject->ActiveSelf()) {
        needAdviceObject->SetActive(false);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED);
    }
    // Runs last, after the overlay has been asked to open and the indicator updated, and also when
    // no overlay exists.
    if (OnClick)
        OnClick();
}

void PageAssistantButtonView::ActivateAdviceMessage() {
    if (!needAdviceObject)
        return;
    needAdviceObject->SetActive(true);
    if (labelNeedAdvice)
        labelNeedAdvice->SetText(LocalizeHelper::Get("Help/Need advice"));
}

// Takes the bubble down without marking the events, so leaving the page does not count as having
// taken the advice.
void PageAssistantButtonView::DeactivateAdviceMessage() {
    if (needAdviceObject && needAdviceObject->ActiveSelf())
        needAdviceObject->SetActive(false);
}

} // namespace Quorvela
