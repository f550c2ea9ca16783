/*
 * Runs one slot of the lab, turning the shared lab data into a label, colour and rarity icon, and
 * writing a picked strand back into that data. Initialize binds the slot to its index and
 * subscribes UpdateButton to data changes, so it has to come before the other calls that read the
 * data. Taps are only forwarded through OnDNAButtonClicked; the picker opens when EntityBehaviour
 * is called.
 */
#include "research/lab/SelectDNAButton.h"

#include "research/dna/DNAPicker_Modal.h"
#include "research/lab/DNALabData.h"

#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAInfo.h"
#include "ui/buttons/CustomButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

// The lock outranks the fill state: a filled slot is grey while locked and turns white once
// unlocked. As isLocked starts out true, a new slot is grey here until LockBehavior(false).
MainButtonColorPreset SelectDNAButton::StartingColorPreset() const {
    if (isLocked)
        return MainButtonColorPreset::GREY_DISABLED;
    return IsDnaPositionFilled ? MainButtonColorPreset::WHITE_STANDARD
                               : MainButtonColorPreset::ORANGE_IMPORTANT;
}

void SelectDNAButton::Recolour(MainButtonColorPreset colour) {
    if (dnaButton)
        dnaButton->UpdateButtonColor(colour);
}

void SelectDNAButton::Initialize(int index, DNALabData* data) {
    dnaButtonIndex = index;
    _DNALabData = data;
    // A non-zero handle means already subscribed, so a repeated call doesn't add a second
    // listener.
    if (data && !updateHandle_)
        updateHandle_ = data->onCurrentDataUpdated.Add([this] { UpdateButton(); });
    if (dnaButton)
        dnaButton->Setup(LocalizeHelper::Get("Players/Add DNA"), MainButtonColorPreset::WHITE_STANDARD,
                         [this] { OnDNAButtonClicked.Invoke(); });
}

void SelectDNAButton::OnDisable() {
    if (_DNALabData && updateHandle_)
        _DNALabData->onCurrentDataUpdated.Remove(updateHandle_);
    // Zeroing the handle lets a later Initialize subscribe again; until then data changes no
    // longer reach this slot.
    updateHandle_ = 0;
}

void SelectDNAButton::UpdateButton() {
    if (!_DNALabData)
        return;
    const auto& slots = _DNALabData->CurrentButtonDnaInfos();
    // Set before ShowReplaceLabel, which takes the name from it. An index outside the slots counts
    // as empty.
    currentDNAInfo =
        dnaButtonIndex >= 0 && dnaButtonIndex < DNALabData::SLOT_COUNT ? slots[dnaButtonIndex] : nullptr;
    Recolour(StartingColorPreset());
    // Any data update also ends a pending "Replace" highlight.
    ShowReplaceLabel(false);
    if (skillButtonRarityIcon) {
        skillButtonRarityIcon->GetSceneObject().SetActive(currentDNAInfo != nullptr);
        // For an empty slot COMMON merely fills in, since the icon was just hidden.
        skillButtonRarityIcon->SetSprite(RarityConfig::Instance().GetIconFramed(
            currentDNAInfo ? currentDNAInfo->Rarity : RarityConfig::Rarity::COMMON));
    }
}

void SelectDNAButton::ShowReplaceLabel(bool shown) {
    if (!dnaButton || !dnaButton->buttonLabel)
        return;
    if (shown) {
        dnaButton->buttonLabel->SetText(LocalizeHelper::Get("Misc/Replace"));
        Recolour(MainButtonColorPreset::BLUE_ALTERNATIVE);
        return;
    }
    // Escaped so that markup characters in a name show as plain text.
    dnaButton->buttonLabel->SetText(currentDNAInfo ? platform::RichText::Escape(currentDNAInfo->GetName(
                                                         DNAInfo::PlayerNames::NameType::SHORT))
                                                   : LocalizeHelper::Get("Players/Add DNA"));
    Recolour(StartingColorPreset());
}

void SelectDNAButton::ShowDNAPickerModal() {
    auto* modals = ModalManager::Instance();
    auto* data = _DNALabData;
    auto* modal =
        modals && data ? dynamic_cast<DNAPicker_Modal*>(modals->SetModal(ModalType::DNA_PICKER)) : nullptr;
    if (!modal)
        return;
    if (modal->dnaFilter) {
        modal->dnaFilter->SetExcludedRarities({data->ExcludedRarity});
        if (data->IsRarityLocked)
            modal->dnaFilter->LockPlayerRarity(data->LockedRarity);
    }
    // The list and the return handler are set up in OnBeforeShow, which must be assigned before
    // Show.
    modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<DNAPicker_Modal>(), [this, modal, data] {
        modal->Setup(data->DNAList(), data->FilterOptions);
        modal->OnReturn = platform::OwnedCallback<std::shared_ptr<DNAInfo>>(
            WeakThis<SelectDNAButton>(), [this](std::shared_ptr<DNAInfo> picked) {
                if (!_DNALabData || !picked)
                    return;
                // Edits a copy and hands back the whole set, so the other slots keep their
                // strands.
                auto slots = _DNALabData->CurrentButtonDnaInfos();
                slots[dnaButtonIndex] = std::move(picked);
                _DNALabData->SetCurrentButtonDnaInfos(slots);
                WidgetSound::Play(&SoundConfig::buildChamberAddUpgrade);
            });
    });
    modals->Show();
}

void SelectDNAButton::SetInteractable(bool interactable) {
    if (dnaButton)
        dnaButton->SetIsInteractable(interactable);
}

void SelectDNAButton::LockBehavior(bool shouldLock) {
    // Stored first because StartingColorPreset reads it for the recolour below.
    isLocked = shouldLock;
    SetInteractable(!shouldLock);
    Recolour(StartingColorPreset());
}

} // namespace Quorvela
