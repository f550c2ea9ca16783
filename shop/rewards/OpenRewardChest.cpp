/*
 * Drives one chest's glow through its material and keeps the chest's separate tap area in step
 * with it. Start fades the glow in, a tap hands the chest to the modal and dips the glow,
 * LateUpdate moves the tap area after the chest and OnDestroy removes it.
 */
#include "shop/rewards/OpenRewardChest.h"

#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void OpenRewardChest::Start() {
    // A new chest glows up from half.
    SetProgress(0.5f);
    platform::Tweens::Value(0.5f, 1.0f, 1.0f, [this](float value) { SetProgress(value); })
        .SetDelay(0.6f)
        .SetOwner(Owner());
}

void OpenRewardChest::EnableCollider(bool on) {
    if (auto* area = collider.Get())
        area->GetSceneObject().SetActive(on);
}

bool OpenRewardChest::ColliderEnabled() const {
    auto* area = collider.Get();
    return area && area->GetSceneObject().ActiveSelf();
}

void OpenRewardChest::OnTapped() {
    // A tap counts only while the area is active, so a chest not yet released by the modal ignores
    // it.
    if (!ColliderEnabled())
        return;
    if (auto* modal = rewardModal.Get())
        modal->OpenGift(*this);
    platform::Tweens::Value(1.0f, 0.5f, 0.2f, [this](float value) { SetProgress(value); })
        .SetDelay(0.1f)
        .SetOwner(Owner())
        .OnComplete([this] {
            platform::Tweens::Value(0.5f, 1.0f, 0.5f, [this](float value) {
                SetProgress(value);
            }).SetOwner(Owner());
        });
}

void OpenRewardChest::LateUpdate() {
    // The chest camera draws one holder unit as one canvas unit, so the tap area keeps to the chest.
    auto* area = collider.Get();
    if (!area)
        return;
    const auto at = GetSceneObject().GetTransform().LocalPosition();
    if (auto* rect = area->GetSceneObject().GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition({at.x, at.y});
}

void OpenRewardChest::OnDestroy() {
    // The area lives in the modal's canvas, not below the chest, so it would stay behind if only
    // the chest were destroyed.
    if (auto* area = collider.Get())
        area->GetSceneObject().Destroy();
    collider = {};
}

void OpenRewardChest::SetProgress(float value) {
    if (!mat)
        return;
    mat->SetFloat("_Progress", value);
    auto color = mat->GetMainColor();
    // Alpha follows the progress value, so 0.5 also means half opacity.
    color.a = value;
    mat->SetMainColor(color);
}

} // namespace Quorvela
