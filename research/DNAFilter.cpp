#include "research/DNAFilter.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"

namespace Quorvela {

void DNAFilter::Setup(Options options) {
    StartFilter = options;
    CurrentFilter = options ? std::move(options) : std::make_shared<FilterOptions>();
    // The panel owns its buttons, which own these callbacks.
    if (buttonReset)
        buttonReset->Setup(LocalizeHelper::Get("Misc/Buttons/Reset"), [this] { ButtonClickReset(); });
    if (buttonOkay)
        buttonOkay->Setup(LocalizeHelper::Get("Misc/Buttons/Okay"), [this] { ButtonClickOkay(); });
}

void DNAFilter::BroadcastFilterUpdate() {
    if (OnFilterUpdated)
        OnFilterUpdated(CurrentFilter);
}

void DNAFilter::ButtonClickOkay() {
    if (OnReturn)
        OnReturn(CurrentFilter);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void DNAFilter::ButtonClickReset() {
    CurrentFilter = StartFilter ? StartFilter : std::make_shared<FilterOptions>();
    auto& filter = *CurrentFilter;
    filter.playerType = PlayerType::UNDECIDED;
    filter.rarityMin = FILTER_DEFAULT_RARITY_MIN;
    filter.rarityMax = FILTER_DEFAULT_RARITY_MAX;
    filter.owned = FILTER_DEFAULT_OWNED;
    filter.mentality = MentalityFilterType::ANY;
    filter.skillA = filter.skillB = filter.skillC = SkillFilterType::ANY;
    BroadcastFilterUpdate();
}

} // namespace Quorvela
