/*
 * Declares the mentality menu, whose Setup gives the buttons their labels and callbacks and so
 * comes before the first Show.
 */
#pragma once
#include "research/DNAFilter.h"
#include "research/dna/DNAFilterSelectMenu.h"

#include <functional>

namespace Quorvela {

class CustomButton;
class PPMainButton;

// The DNA filter's mentality menu: brutal, neutral, protective or any.
class DNAFilterSelectMenuMentality : public DNAFilterSelectMenu {
public:
    CustomButton* buttonBrutal = nullptr;
    CustomButton* buttonNeutral = nullptr;
    CustomButton* buttonProtective = nullptr;
    // Reports ANY, which sets no condition on personality when the list is filtered.
    PPMainButton* buttonAny = nullptr;
    // Called with the choice just before the menu closes; may be empty.
    std::function<void(DNAFilter::MentalityFilterType)> OnReturn;

    void Setup();
    void Show();
    void ButtonClick(DNAFilter::MentalityFilterType mentality);
};

} // namespace Quorvela
