/*
 * Fills the rarity buttons with icon, name and callback, and reports the chosen rarity through
 * OnReturn before closing.
 */
#include "research/dna/DNAFilterSelectMenuRarity.h"

#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"

#include "platform/ui/Image.h"

#include <algorithm>

namespace Quorvela {

// The menu owns its buttons, which own these callbacks.
void DNAFilterSelectMenuRarity::Setup() {
    for (std::size_t i = 0; i < rarityButtons.size(); ++i) {
        // Rarities count from 1: the button at index 0 stands for rarity 1.
        const int rarity = static_cast<int>(i) + 1;
        // The icon is set before the button is checked, and a shorter image list is allowed.
        if (i < rarityImages.size() && rarityImages[i])
            rarityImages[i]->SetSprite(RarityConfig::Instance().GetIconFramed(rarity));
        auto* button = rarityButtons[i];
        if (!button)
            continue;
        button->Setup(LocalizeHelper::GetRarityName(rarity), [this, rarity] { ButtonClick(rarity); });
        // Exclusions are read here and not in Show, so excludedRarities has to be filled before
        // Setup.
        button->SetIsInteractable(std::ranges::count(excludedRarities, rarity) == 0);
    }
}

void DNAFilterSelectMenuRarity::Show() {
    ShowGroup();
}

void DNAFilterSelectMenuRarity::ButtonClick(int rarity) {
    if (OnReturn)
        OnReturn(rarity);
    Close();
}

} // namespace Quorvela
