/*
 * Labels each button with its threshold from CHOICES, such as 5+, and reports that number through
 * OnReturn before the menu closes.
 */
#include "research/dna/DNAFilterSelectMenuOwned.h"

#include "ui/buttons/PPMainButton.h"

#include <string>

namespace Quorvela {

// The menu owns its buttons, which own these callbacks.
void DNAFilterSelectMenuOwned::Setup() {
    // Button and threshold share an index; a missing button is skipped.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->Setup(std::to_string(CHOICES[i]) + "+",
                              [this, owned = CHOICES[i]] { ButtonClick(owned); });
}

void DNAFilterSelectMenuOwned::Show() {
    ShowGroup();
}

void DNAFilterSelectMenuOwned::ButtonClick(int owned) {
    if (OnReturn)
        OnReturn(owned);
    Close();
}

} // namespace Quorvela
