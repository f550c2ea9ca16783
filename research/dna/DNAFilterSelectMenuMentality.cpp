/*
 * Gives the mentality buttons their labels and ties each to one filter value. Setup has to run
 * before the menu is of use; a click then passes its value to OnReturn and closes the menu.
 */
#include "research/dna/DNAFilterSelectMenuMentality.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"

namespace Quorvela {

// The menu owns its buttons, which own these callbacks.
void DNAFilterSelectMenuMentality::Setup() {
    using M = DNAFilter::MentalityFilterType;
    const std::pair<CustomButton*, std::pair<const char*, M>> choices[] = {
        {buttonBrutal, {"Players/Is brutal", M::BRUTAL}},
        {buttonNeutral, {"Players/Is neutral", M::NEUTRAL}},
        {buttonProtective, {"Players/Is protective", M::PROTECTIVE}},
    };
    for (const auto& [button, choice] : choices)
        if (button)
            button->Setup(LocalizeHelper::Get(choice.first), [this, m = choice.second] { ButtonClick(m); });
    // The label colour belongs to the placed prefab, which is asked for only once Setup has
    // succeeded.
    if (buttonAny && buttonAny->Setup(LocalizeHelper::Get("Clubs/Any"), [this] { ButtonClick(M::ANY); }))
        if (auto* placed = buttonAny->PlacedPrefab())
            placed->UpdateLabelColor(ColorPresets::LIGHT_GREY);
}

void DNAFilterSelectMenuMentality::Show() {
    ShowGroup();
}

void DNAFilterSelectMenuMentality::ButtonClick(DNAFilter::MentalityFilterType mentality) {
    // The choice is reported while the menu is still open; with no subscriber the menu just
    // closes.
    if (OnReturn)
        OnReturn(mentality);
    Close();
}

} // namespace Quorvela
