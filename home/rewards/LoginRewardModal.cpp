/*
 * Holds what the login reward modals share: null-tolerant layout helpers, recorded animations, the
 * claim request and the canister view. A subclass calls PostClaim, which guards against repeated
 * presses and passes the reply to the subclass's OnClaimed. Record collects tween ids while the
 * modal shows, and OnDisable cancels them, lifts the hide block and releases the canister picture.
 */
#include "home/rewards/LoginRewardModal.h"

#include "core/APICallManager.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/visuals/CanisterStudio.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

// The button sits on the 110-unit frame, which is larger than the 90-unit disc drawn in it.
ButtonClickBehaviour* LoginRewardModal::AddCloseControl(platform::SceneObject* modal,
                                                        platform::Vec2 position) {
    auto* close = TemplateBlocks::Child(modal, "closeModalBtn", {110, 110}, position);
    auto* disc = TemplateBlocks::Picture(&close->GetSceneObject(), "icon", {90, 90}, TemplateBlocks::Disc(90),
                                         {0.2f, 0.2f, 0.2f, 1});
    IconTable::Show(TemplateBlocks::Picture(&disc->GetSceneObject(), "cross", {60, 60}, nullptr), "close");
    return TemplateBlocks::Input(&close->GetSceneObject());
}

void LoginRewardModal::SetScale(platform::SceneObject* object, platform::Vec3 scale) {
    if (object)
        object->GetTransform().SetLocalScale(scale);
}

void LoginRewardModal::SetScale(platform::SceneObject* object, float scale) {
    SetScale(object, {scale, scale, scale});
}

// Turns a missing component into a null object, which SetScale then ignores, so callers need no
// check of their own.
platform::SceneObject* LoginRewardModal::ObjectOf(platform::Component* component) {
    return component ? &component->GetSceneObject() : nullptr;
}

// Ids of finished tweens stay in the list until it is cleared as a whole.
platform::TweenHandle LoginRewardModal::Record(platform::TweenHandle tween) {
    tween.SetOwner(platform::Weak<void>(WeakThis<LoginRewardModal>()));
    tweenIDs.push_back(tween.Id());
    return tween;
}

void LoginRewardModal::PostClaim(const std::string& type) {
    if (claimUnderWay_)
        return;
    // Set before posting, so a second press finds it already true.
    claimUnderWay_ = true;
    APICallManager::Instance().Post(
        {{"type", type}}, LoginGiftReply::CLAIM_GIFT_CALL,
        {WeakThis<LoginRewardModal>(),
         [this](const platform::Json& reply) {
             // A granted claim closes the modal; a refused one may be pressed again.
             claimUnderWay_ = LoginGiftReply::Read(reply).granted;
             OnClaimed(reply);
         }},
        {WeakThis<LoginRewardModal>(), [this](const std::string&) { claimUnderWay_ = false; }});
}

// On success the modal stays open, and the caller decides what replaces it.
std::optional<LoginGiftReply> LoginRewardModal::GrantedOrClose(const platform::Json& reply) {
    auto claim = LoginGiftReply::Read(reply);
    if (!claim.granted) {
        ReleaseAndHide();
        return std::nullopt;
    }
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(false);
    DataManager::Instance().SetLoginRewardShowValue(true);
    return claim;
}

// Resets the claim flag too, so a modal shown again can send a claim.
void LoginRewardModal::OnDisable() {
    claimUnderWay_ = false;
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(false);
    for (auto id : tweenIDs)
        platform::Tweens::Cancel(id);
    tweenIDs.clear();
    CanisterStudio::Release(canisterCam, canisterImage, canisterRenderTexture);
}

void LoginRewardModal::AddCanisterView(LoginRewardModal* modal, platform::SceneObject* parent,
                                       platform::Vec2 size, platform::Vec2 position) {
    // Far from the hub's own studio, which shows its canister while the modal is open over it.
    const auto view =
        CanisterStudio::BuildView(parent, size, position, &modal->GetSceneObject(), {6000, -24000, 0});
    modal->canisterImage = view.image;
    modal->canisterCam = view.camera;
    modal->canisterHolder = view.holder;
}

// Fills canisterRenderTexture, which OnDisable later hands to Release.
void LoginRewardModal::ShowCanister(int tier) {
    CanisterStudio::ShowOne({canisterImage, canisterCam, canisterHolder}, tier, canisterRenderTexture,
                            "LoginRewardCanister");
}

// Works both ways: a gift that is not claimable brings the control back.
void LoginRewardModal::HideCloseWhileClaimable(bool claimable) {
    if (closeModalBtn)
        closeModalBtn->GetSceneObject().SetActive(!claimable);
}

// The block is lifted first, because it is what keeps the host from closing modals.
void LoginRewardModal::ReleaseAndHide() {
    if (auto* modals = ModalManager::Instance()) {
        modals->SetBlockHide(false);
        modals->Hide();
    }
}

} // namespace Quorvela
