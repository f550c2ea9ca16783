/*
 * Copies new slot contents, flags them on the buttons and announces the change; two listeners
 * attached while enabled then turn the slots into the filter's exclusion counts and its rarity
 * lock.
 */
#include "research/lab/DNALabData.h"

#include "research/lab/SelectDNAButton.h"

#include "model/DNAInfo.h"

namespace Quorvela {

DNAFilter::Options DNALabData::FreshFilter() {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    options->rarityMax = static_cast<int>(RarityConfig::Rarity::LEGENDARY);
    options->playerType = DNAFilter::PlayerType::UNDECIDED;
    return options;
}

void DNALabData::SetCurrentButtonDnaInfos(const Slots& slots) {
    currentButtonDnaInfos = slots;
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (_selectDnaButtons[i])
            _selectDnaButtons[i]->IsDnaPositionFilled = slots[i] != nullptr;
    onCurrentDataUpdated.Invoke();
}

// Counts the buttons' flags, not the stored strands, so a strand whose slot has no button is left
// out.
int DNALabData::CurrentlyFilledDnaPositions() const {
    int filled = 0;
    for (auto* button : _selectDnaButtons)
        if (button && button->IsDnaPositionFilled)
            ++filled;
    return filled;
}

void DNALabData::OnEnable() {
    excludedHandle_ = onCurrentDataUpdated.Add([this] { UpdateExcludedPlayersInfo(); });
    lockHandle_ = onCurrentDataUpdated.Add([this] { UpdateDnaFilterLock(); });
}

void DNALabData::OnDisable() {
    onCurrentDataUpdated.Remove(excludedHandle_);
    onCurrentDataUpdated.Remove(lockHandle_);
    excludedHandle_ = lockHandle_ = 0;
}

void DNALabData::UpdateExcludedPlayersInfo() {
    if (!FilterOptions)
        FilterOptions = FreshFilter();
    // Repeats are counted by ID: slots holding 7, 7 and 9 give 7 twice and 9 once.
    std::map<std::int64_t, int> used;
    for (const auto& slot : currentButtonDnaInfos)
        if (slot)
            ++used[slot->ID];
    FilterOptions->excludedDNAs = std::move(used);
}

void DNALabData::UpdateDnaFilterLock() {
    for (const auto& slot : currentButtonDnaInfos)
        if (slot) {
            // The first filled slot decides: minimum and maximum both take its rarity, which
            // leaves one value to pick from.
            IsRarityLocked = true;
            LockedRarity = slot->Rarity;
            if (FilterOptions)
                FilterOptions->rarityMin = FilterOptions->rarityMax = static_cast<int>(slot->Rarity);
            return;
        }
    // LockedRarity keeps its last value here, so it means something only while the flag is set.
    IsRarityLocked = false;
}

} // namespace Quorvela
