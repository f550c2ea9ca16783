/*
 * Connects a slide to the page manager's data event. Enabling subscribes it, and each publication
 * runs OnShow only when the slide is the current one. The subscription lasts until the slide is
 * destroyed or UnsubscribePageUpdate is called.
 */
#include "ui/navigation/Slide.h"

#include "platform/engine/OwnedCallback.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void Slide::OnEnable() {
    // A slide enabled again keeps its running subscription; one enabled before there is a manager
    // gets none until its next enable.
    if (PageManager::IsInstantiated() && !subscription_.Active()) {
        // Bound to this slide, so a slide destroyed without unsubscribing is never called.
        subscription_ = PageManager::OnPageDataUpdated().Subscribe(
            platform::OwnedCallback<>(WeakThis<Slide>(), [this] { CheckOnShow(); }));
    }
    if (auto* group = GetSceneObject().GetComponent<platform::FadeGroup>())
        canvasGroup_ = group;
}

void Slide::OnDestroy() {
    UnsubscribePageUpdate();
}

std::string Slide::GetSlideName() {
    return GetSceneObject().Name();
}

void Slide::CheckOnShow() {
    if (IsCurrentSlide())
        OnShow();
}

bool Slide::IsCurrentSlide() const {
    if (!PageManager::IsInstantiated())
        return false;
    // The match is by place in the parent, so the slides' sibling order must follow the slide
    // index.
    return GetSceneObject().SiblingIndex() == PageManager::Instance()->CurrentPageInfo().SlideIndex;
}

void Slide::UnsubscribePageUpdate() {
    subscription_.Reset();
}

// Only the alpha changes: a hidden slide stays subscribed.
void Slide::ShowSlide() {
    if (canvasGroup_)
        canvasGroup_->SetAlpha(1);
}

void Slide::HideSlide() {
    if (canvasGroup_)
        canvasGroup_->SetAlpha(0);
}

void Slide::ShowLoadingOverlay() {
    PageManager::ShowLoadingOverlay();
}
void Slide::HideLoadingOverlay() {
    PageManager::HideLoadingOverlay();
}

} // namespace Quorvela
