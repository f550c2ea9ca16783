#pragma once
#include "ui/modals/ModalConfig.h"
#include "ui/modals/ModalData.h"
#include "ui/modals/ModalType.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class Canvas;
class FadeGroup;
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class LayerCamera;
class Modal;

// Hosts one modal at a time above the current page: builds it from the registry by type, hands it its
// data, fades it in and out with a turning glow behind it and runs the per-showing callbacks. Setting a
// new modal removes the old one at once. The first instance registers itself, a later one destroys itself.
class ModalManager : public platform::Component {
public:
    static constexpr float FADE_TIME = 0.2f;

    static ModalManager* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }

    // The back handling's MODAL overrides, which it installs: the first runs the newest override and
    // answers whether there was one; the second drops them all.
    static inline std::function<bool()> runModalBackOverride;
    static inline std::function<void()> clearModalBackOverrides;

    // Scene wiring.
    platform::SceneObject* modalHolder = nullptr;
    // The shared close button.
    ButtonClickBehaviour* closeButton = nullptr;
    platform::Canvas* modalCanvas = nullptr;
    LayerCamera* modalCamera = nullptr;
    platform::FadeGroup* modalCanvasGroup = nullptr;
    platform::SceneObject* glowRectA = nullptr;
    platform::SceneObject* glowRectB = nullptr;
    platform::SceneObject* glowRectC = nullptr;
    platform::Image* glowImageA = nullptr;
    platform::Image* glowImageB = nullptr;
    platform::Image* glowImageC = nullptr;
    // Read from the built-in table when the manager wakes and none was set.
    ModalConfig modalConfig;

    // Per-showing callbacks: set them after SetModal; they are cleared whenever the modal goes.
    std::function<void()> OnBeforeShow;
    // Raised as any modal starts to show, before OnBeforeShow: for listeners that stay across modals
    // (the live match's card cameras give up their depths), which SetModal leaves alone.
    platform::Event<> BeforeAnyShow;
    std::function<void()> OnShow;
    std::function<void()> OnBeforeHide;
    std::function<void(float)> OnHideFade;
    std::function<void()> OnHide;

    // Removes any modal at once and builds the new one, not yet shown; null when the type has no
    // definition or template.
    Modal* SetModal(ModalType type, ModalDataPtr data = nullptr);
    Modal* SetModalAndShow(ModalType type, ModalDataPtr data = nullptr);
    // SetModalAndShow on the run's modal manager; before there is one the request is logged and dropped.
    static Modal* Open(ModalType type, ModalDataPtr data);
    // The type of the modal set now, if any.
    static std::optional<ModalType> CurrentType();
    void Show();
    // Refused while hiding is blocked.
    void Hide();
    void ForceHide();
    // Takes the modal away at once, hide block or not, when it is the one set now: for a modal whose
    // page is going away.
    void HideNow(const Modal& modal);

    bool BlockHide() const { return blockHide; }
    void SetBlockHide(bool block);
    bool ModalIsVisible() const { return modalIsVisible; }
    Modal* CurrentModal() const;
    bool IsAnimating() const { return isAnimating; }
    const std::vector<platform::TweenId>& GlowTweenIDs() const { return glowTweenIDs; }

    // What the shared close button does.
    void CloseButtonClicked();

    bool CheckIfModalExists(ModalType type) const { return modalConfig.CheckIfModalExists(type); }
    const ModalDefinition* GetModalDefinition(ModalType type) const {
        return modalConfig.GetModalDefinition(type);
    }
    const PreloadedModalDefinition* GetPreloadedModalDefinition(ModalType type) const {
        return modalConfig.GetPreloadedModalDefinition(type);
    }
    bool CheckIfModalIsPreloaded(ModalType type) const { return modalConfig.CheckIfModalIsPreloaded(type); }
    platform::SceneObject* LoadModalPrefab(const ModalDefinition& definition,
                                           platform::SceneObject* parent) const {
        return modalConfig.LoadModalPrefab(definition, parent);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HideLogic();
    void HideInstantly();
    void ClearAndReset();
    void ClearModalHolder();
    void ToggleCanvas(bool toggle);
    void DeactivateCamerasBehind(bool deactivate);
    void StartGlowAnimation();
    void StopGlowAnimation();
    void AnimateGlow(platform::SceneObject* ring, float amount, float scale, float time);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<ModalManager>()); }

    platform::Weak<Modal> currentModal;
    bool modalIsVisible = false;
    bool blockHide = false;
    bool isAnimating = false;
    // While the modal fades in; a hide asked for then is carried out when the fade ends.
    bool showing_ = false;
    bool hideWhenShown_ = false;
    bool camerasDeactivated = false;
    platform::TweenId tweenIdA = 0;
    platform::TweenId tweenIdB = 0;
    platform::TweenId tweenIdC = 0;
    std::vector<platform::TweenId> glowTweenIDs;
};

} // namespace Quorvela
