/*
 * Runs the life of a single modal, from building its template to fading it out and clearing up.
 * SetModal removes what is there, builds the new modal under an inactive object, gives it its data
 * and moves it into the holder; Show then fades it in. A hide goes through HideLogic, which fades,
 * or HideInstantly, which cancels the fades; both end in ClearAndReset. The flags isAnimating,
 * showing_ and hideWhenShown_ decide whether a show or hide request is taken, put off or dropped.
 * Callbacks belong after SetModal, because it wipes earlier ones.
 */
#include "ui/modals/ModalManager.h"
#include "platform/engine/ComponentSlot.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/modals/Modal.h"
#include "ui/overlays/CameraManager.h"
#include "ui/overlays/LayerCamera.h"

#include "session/TutorialManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Quorvela {
namespace {

platform::ComponentSlot<ModalManager>& InstanceSlot() {
    // The lambda empties the slot and both back hooks together, so no hook is left over when the
    // slot is reset.
    return platform::Singleton<platform::ComponentSlot<ModalManager>>([](auto& slot) {
        slot.Reset();
        ModalManager::runModalBackOverride = nullptr;
        ModalManager::clearModalBackOverrides = nullptr;
    });
}

void ClearBackOverrides() {
    if (ModalManager::clearModalBackOverrides)
        ModalManager::clearModalBackOverrides();
}

// Runs a per-showing callback from a copy, so it may replace itself while it runs.
template <class F, class... A> void Run(const F& callback, A... args) {
    if (!callback)
        return;
    auto copy = callback;
    copy(args...);
}

} // namespace

ModalManager* ModalManager::Instance() {
    return InstanceSlot().Get();
}

void ModalManager::Awake() {
    // An instance that does not get the slot leaves before it touches the canvas or the close
    // button.
    if (!InstanceSlot().Claim(*this, platform::SlotTaken::RemoveObject))
        return;
    if (modalConfig.modals.empty())
        modalConfig = ModalConfig::Load();
    ToggleCanvas(false);
    if (closeButton)
        closeButton->OnButtonClick =
            platform::OwnedCallback<>(WeakThis<ModalManager>(), [this] { CloseButtonClicked(); });
}

void ModalManager::OnDestroy() {
    // An instance that lost the claim in Awake holds no slot, so the clean-up below is skipped for
    // it.
    if (!InstanceSlot().Release(*this))
        return;
    platform::Tweens::Cancel(tweenIdA);
    platform::Tweens::Cancel(tweenIdB);
    platform::Tweens::Cancel(tweenIdC);
    for (auto id : glowTweenIDs)
        platform::Tweens::Cancel(id);
    // Gives back the cameras switched off for a modal that is still showing; otherwise they would
    // stay off after the manager is gone.
    DeactivateCamerasBehind(false);
}

Modal* ModalManager::CurrentModal() const {
    return currentModal.Get();
}

Modal* ModalManager::SetModal(ModalType type, ModalDataPtr data) {
    // isAnimating is tested too, because the modal object may have died by itself while its fade
    // still runs.
    if (currentModal.Alive() || isAnimating)
        HideInstantly();
    // Looked up after the old modal is removed, so an unknown type still leaves no modal set.
    const ModalDefinition* definition = modalConfig.GetModalDefinition(type);
    if (!definition) {
        std::string name(EnumName(type));
        if (name.empty())
            name = std::to_string(static_cast<int>(type));
        platform::Log::Error("Modal definition doesnt exist. Current State>>" + name);
        return nullptr;
    }
    // Needed even when no modal was set: it drops leftover callbacks and lifts a hide block.
    ClearAndReset();
    if (!modalHolder) {
        platform::Log::Error("modal manager has no modal holder; modal " + definition->loadPath +
                             " not created");
        return nullptr;
    }
    // The copy is built where it cannot wake and only joins the holder once it has its data, so the
    // modal finds its data when it is enabled.
    auto* staging = platform::SceneObject::Create("ModalStaging");
    staging->SetActive(false);
    auto* object = modalConfig.LoadModalPrefab(*definition, staging);
    auto* modal = object ? object->GetComponent<Modal>() : nullptr;
    if (!modal) {
        if (object)
            platform::Log::Error("modal template " + definition->loadPath + " has no Modal behaviour");
        staging->Destroy();
        return nullptr;
    }
    modal->modalData = std::move(data);
    // Recorded before the move into the holder wakes the modal, so code run from that wake already
    // finds it as the current one.
    currentModal = modal->WeakThis<Modal>();
    object->SetParent(modalHolder);
    // Comes after the move, since the new modal was a child of this object until then.
    staging->Destroy();
    // Its own wake may already have replaced it.
    return currentModal.Get();
}

Modal* ModalManager::Open(ModalType type, ModalDataPtr data) {
    if (auto* manager = Instance())
        return manager->SetModalAndShow(type, std::move(data));
    platform::Log::Info("no modal manager: modal " + std::to_string(static_cast<int>(type)) + " not shown");
    return nullptr;
}

std::optional<ModalType> ModalManager::CurrentType() {
    auto* manager = Instance();
    auto* modal = manager ? manager->CurrentModal() : nullptr;
    return modal ? std::optional<ModalType>(modal->modalType) : std::nullopt;
}

Modal* ModalManager::SetModalAndShow(ModalType type, ModalDataPtr data) {
    auto* modal = SetModal(type, std::move(data));
    // When SetModal failed there is no current modal and Show does nothing. The caller gets the
    // modal back after Show has run, too late to set OnBeforeShow but in time for OnShow, which
    // waits for the fade to end.
    Show();
    return modal;
}

void ModalManager::Show() {
    auto* modal = currentModal.Get();
    // A Show during a fade, in or out, is dropped and not queued.
    if (isAnimating || !modal)
        return;
    isAnimating = true;
    showing_ = true;
    hideWhenShown_ = false;
    DeactivateCamerasBehind(true);
    modalIsVisible = true;
    // Made transparent before the canvas goes on, or the modal could flash at the alpha it had
    // before.
    if (modalCanvasGroup)
        modalCanvasGroup->SetAlpha(0);
    ToggleCanvas(true);
    StartGlowAnimation();
    modal->OpenModalSound();
    BeforeAnyShow.Invoke();
    Run(OnBeforeShow);
    // The fades belong to this manager (SetOwner): their callbacks run only while it lives.
    tweenIdA = platform::Tweens::Value(0.f, 1.f, FADE_TIME,
                                       [this](float alpha) {
                                           if (modalCanvasGroup)
                                               modalCanvasGroup->SetAlpha(alpha);
                                       })
                   .SetEase(platform::Ease::Linear)
                   .SetOwner(Owner())
                   .OnComplete([this] {
                       // OnShow runs while both flags are still set, so a Hide called from it is
                       // noted in hideWhenShown_ and carried out just below.
                       Run(OnShow);
                       isAnimating = false;
                       showing_ = false;
                       if (std::exchange(hideWhenShown_, false))
                           HideLogic();
                   })
                   .Id();
}

void ModalManager::Hide() {
    if (blockHide)
        return;
    HideLogic();
}

// Passes over the hide block, but a fade-in still puts the hide off until it ends.
void ModalManager::ForceHide() {
    HideLogic();
}

void ModalManager::HideNow(const Modal& modal) {
    // The comparison keeps a page that leaves late from removing a modal that has since taken its
    // place.
    if (currentModal.Get() == &modal)
        HideInstantly();
}

void ModalManager::CloseButtonClicked() {
    auto* modal = currentModal.Get();
    if (TutorialManager::TutorialInProgress && modal && modal->modalType == ModalType::MAIN_MENU)
        return;
    // Overrides come before the hide block, so one can still act while hiding is blocked. An
    // override that ran uses up the press.
    if (runModalBackOverride && runModalBackOverride())
        return;
    if (!blockHide)
        HideLogic();
}

void ModalManager::SetBlockHide(bool block) {
    blockHide = block;
    if (closeButton)
        closeButton->GetSceneObject().SetActive(!block);
}

void ModalManager::HideLogic() {
    auto* modal = currentModal.Get();
    if (!modal)
        return;
    // A tap that leaves the modal as it fades in (a menu entry tapped at once) still closes it.
    if (isAnimating) {
        if (showing_)
            hideWhenShown_ = true;
        // During a fade-out the request is dropped, as the modal is already on its way out.
        return;
    }
    isAnimating = true;
    DeactivateCamerasBehind(false);
    modal->CloseModalSound();
    Run(OnBeforeHide);
    // The fades belong to this manager (SetOwner): their callbacks run only while it lives.
    tweenIdB = platform::Tweens::Value(1.f, 0.f, FADE_TIME / 2,
                                       [this](float alpha) {
                                           if (modalCanvasGroup)
                                               modalCanvasGroup->SetAlpha(alpha);
                                       })
                   .SetEase(platform::Ease::OutQuad)
                   .SetOwner(Owner())
                   .Id();
    platform::Weak<Modal> hiding = currentModal;
    // The alpha fade above takes 0.1 seconds, while this one lasts the full 0.2 and feeds
    // OnHideFade. The modal is removed when this longer one ends.
    tweenIdC = platform::Tweens::Value(1.f, 0.f, FADE_TIME, [this](float value) { Run(OnHideFade, value); })
                   .SetEase(platform::Ease::OutQuad)
                   .SetOwner(Owner())
                   .OnComplete([this, hiding] {
                       // A different modal set by now must not be cleared by the old one's ending.
                       // If the hiding modal died meanwhile, both sides are null and the hide
                       // still finishes.
                       if (currentModal.Get() != hiding.Get())
                           return;
                       // The modal is gone before OnHide runs, so OnHide may set the next one.
                       auto onHide = std::move(OnHide);
                       ClearAndReset();
                       // Cleared before onHide, or a Show called from it would be refused.
                       isAnimating = false;
                       if (onHide)
                           onHide();
                   })
                   .Id();
    // Dropped as the fade begins, so a press during the fade finds none of the leaving modal's
    // overrides.
    ClearBackOverrides();
}

void ModalManager::HideInstantly() {
    showing_ = hideWhenShown_ = false;
    if (isAnimating) {
        platform::Tweens::Cancel(tweenIdA);
        platform::Tweens::Cancel(tweenIdB);
        platform::Tweens::Cancel(tweenIdC);
        // Cleared by hand, because the fades whose endings would do it have just been cancelled.
        isAnimating = false;
    }
    if (currentModal.Alive()) {
        DeactivateCamerasBehind(false);
        // The callbacks come in the order of a faded hide, with a single OnHideFade at 0 in place
        // of the fade. Unlike there, the old modal is still the current one while OnHide runs.
        Run(OnBeforeHide);
        if (modalCanvasGroup)
            modalCanvasGroup->SetAlpha(0);
        Run(OnHideFade, 0.f);
        Run(OnHide);
        ClearBackOverrides();
    }
    ClearAndReset();
}

void ModalManager::ClearAndReset() {
    OnBeforeShow = nullptr;
    OnShow = nullptr;
    OnBeforeHide = nullptr;
    OnHideFade = nullptr;
    OnHide = nullptr;
    currentModal.Reset();
    // A block lasts for one modal at most: the next one starts closable, with the close button
    // back.
    SetBlockHide(false);
    modalIsVisible = false;
    ToggleCanvas(false);
    ClearModalHolder();
    StopGlowAnimation();
}

void ModalManager::ClearModalHolder() {
    if (!modalHolder)
        return;
    modalHolder->DestroyChildren();
}

void ModalManager::ToggleCanvas(bool toggle) {
    if (modalCanvas)
        modalCanvas->SetEnabled(toggle);
    if (modalCamera)
        modalCamera->SetEnabled(toggle);
}

void ModalManager::DeactivateCamerasBehind(bool deactivate) {
    // Each switch-off is given back once, whichever way the modal goes.
    if (deactivate == camerasDeactivated)
        return;
    camerasDeactivated = deactivate;
    auto* cameras = CameraManager::Instance();
    if (!cameras)
        return;
    if (deactivate) {
        // Without a wired modal camera, the fixed depth decides which cameras count as behind.
        const int depth = modalCamera ? modalCamera->Depth() : CameraManager::ZONE_MODAL_DEPTH;
        cameras->DeactivateCamerasBelowDepth(depth);
    } else {
        cameras->ReactivatePreviousCameraState();
    }
}

void ModalManager::StartGlowAnimation() {
    struct Ring {
        platform::SceneObject* rect;
        float turn, startScale, amount, scale, time;
    };
    const Ring rings[] = {{glowRectA, 8, 0.97f, 15, 0.75f, 6},
                          {glowRectB, 32, 0.88f, -8, 0.6f, 3},
                          {glowRectC, 60, 0.72f, -15, 0.75f, 4}};
    for (const auto& ring : rings) {
        if (!ring.rect)
            continue;
        auto& transform = ring.rect->GetTransform();
        auto euler = transform.LocalEulerAngles();
        // Added to the present rotation: ring A goes from 0 to 8 degrees. StopGlowAnimation sets
        // the rings back to 0, so these turns do not add up over several showings.
        euler.z += ring.turn;
        transform.SetLocalEulerAngles(euler);
        transform.SetLocalScale({ring.startScale, ring.startScale, 1});
        AnimateGlow(ring.rect, ring.amount, ring.scale, ring.time);
    }
}

void ModalManager::AnimateGlow(platform::SceneObject* ring, float amount, float scale, float time) {
    // The turn adds the z part of the ring's present rotation as a quaternion, as the glow always did.
    const float zRadians = ring->GetTransform().LocalEulerAngles().z * std::numbers::pi_v<float> / 180.f;
    // The z part uses half the angle: at 8 degrees it is sin(4 degrees), about 0.07, so ring A's
    // turn of 15 becomes about 15.07.
    const float quaternionZ = std::sin(zRadians / 2);
    glowTweenIDs.push_back(platform::Tweens::RotateAroundZ(ring, amount + quaternionZ, time)
                               .SetEase(platform::Ease::InOutQuad)
                               .SetLoops(-1, platform::LoopType::PingPong)
                               .Id());
    // Each ring draws its own duration between 2 and 6 seconds, so the pulses do not run in step.
    glowTweenIDs.push_back(platform::Tweens::Scale(ring, {scale, scale, 1}, platform::Random::Range(2.f, 6.f))
                               .SetEase(platform::Ease::InOutQuad)
                               .SetLoops(-1, platform::LoopType::PingPong)
                               .Id());
}

void ModalManager::StopGlowAnimation() {
    // The glow tweens loop without end and have no owner set, so they are cancelled by their ids.
    // Forgetting the ids afterwards lets the next showing start with an empty list.
    for (auto id : glowTweenIDs)
        platform::Tweens::Cancel(id);
    glowTweenIDs.clear();
    for (auto* ring : {glowRectA, glowRectB, glowRectC})
        if (ring)
            ring->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

} // namespace Quorvela
