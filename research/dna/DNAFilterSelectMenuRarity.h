#pragma once
#include "research/dna/DNAFilterSelectMenu.h"

#include <functional>
#include <vector>

namespace platform {
class Image;
}

namespace Quorvela {

class CustomButton;

// The DNA filter's rarity menu: one button and one framed icon per rarity, in rarity order; an excluded
// rarity's button is grey.
class DNAFilterSelectMenuRarity : public DNAFilterSelectMenu {
public:
    std::vector<CustomButton*> rarityButtons;
    std::vector<platform::Image*> rarityImages;
    std::function<void(int)> OnReturn;
    std::vector<int> excludedRarities;

    void Setup();
    void Show();
    void ButtonClick(int rarity);
};

} // namespace Quorvela
