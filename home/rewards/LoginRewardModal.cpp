#include "home/rewards/LoginRewardModal.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

ButtonClickBehaviour* LoginRewardModal::AddCloseControl(platform::SceneObject* modal,
                                                        platform::Vec2 position) {
    auto* close = TemplateBlocks::Child(modal, "closeModalBtn", {110, 110}, position);
    TemplateBlocks::Picture(&close->GetSceneObject(), "icon", {90, 90}, TemplateBlocks::Disc(90),
                            {0.2f, 0.2f, 0.2f, 1});
    return TemplateBlocks::Input(&close->GetSceneObject());
}

platform::TweenHandle LoginRewardModal::Record(platform::TweenHandle tween) {
    tween.SetOwner(platform::Weak<void>(WeakThis<LoginRewardModal>()));
    tweenIDs.push_back(tween.Id());
    return tween;
}

void LoginRewardModal::OnDisable() {
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(false);
    for (auto id : tweenIDs)
        platform::Tweens::Cancel(id);
    tweenIDs.clear();
}

void LoginRewardModal::ReleaseAndHide() {
    if (auto* modals = ModalManager::Instance()) {
        modals->SetBlockHide(false);
        modals->Hide();
    }
}

} // namespace Quorvela
