#pragma once
#include "research/lab/IHighlighter.h"
#include "research/lab/ILockedBehavior.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <memory>

namespace platform {
class Image;
}

namespace Quorvela {

class CustomButton;
class DNAInfo;
class DNALabData;

// One slot of the DNA lab: empty ("Players/Add DNA", orange), filled (the strand's short name and its
// rarity icon, white) or locked (grey, not tappable). A tap goes to the slot group, which highlights a
// filled slot for replacement or opens the picker.
class SelectDNAButton : public platform::Component, public IHighlighter, public ILockedBehavior {
public:
    CustomButton* dnaButton = nullptr;
    platform::Image* skillButtonRarityIcon = nullptr;
    platform::Event<> OnDNAButtonClicked;
    int dnaButtonIndex = 0;
    std::shared_ptr<DNAInfo> currentDNAInfo;
    DNALabData* _DNALabData = nullptr;
    bool IsDnaPositionFilled = false;
    bool isLocked = true;

    MainButtonColorPreset StartingColorPreset() const;

    void Initialize(int index, DNALabData* data);
    void UpdateButton();
    void ShowReplaceLabel(bool shown);
    void ShowDNAPickerModal();
    void SetInteractable(bool interactable);

    platform::Event<>& InteractAction() override { return OnDNAButtonClicked; }
    bool CanBeHighlighted() override { return IsDnaPositionFilled; }
    void Highlight() override { ShowReplaceLabel(true); }
    void UnHighlight() override { ShowReplaceLabel(false); }
    void EntityBehaviour() override { ShowDNAPickerModal(); }
    bool LockStateCheck() override { return !IsDnaPositionFilled; }
    void LockBehavior(bool shouldLock) override;

protected:
    void OnDisable() override;

private:
    void Recolour(MainButtonColorPreset colour);
    platform::EventHandle updateHandle_ = 0;
};

} // namespace Quorvela
