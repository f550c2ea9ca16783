#pragma once
#include "research/dna/DNAFilterSelectMenu.h"

#include <array>
#include <functional>

namespace Quorvela {

class PPMainButton;

// The DNA filter's owned-copies menu: at least 1, 2, 5 or 10 copies.
class DNAFilterSelectMenuOwned : public DNAFilterSelectMenu {
public:
    static constexpr std::array<int, 4> CHOICES{1, 2, 5, 10};

    // A..D.
    std::array<PPMainButton*, 4> buttons{};
    std::function<void(int)> OnReturn;

    void Setup();
    void Show();
    void ButtonClick(int owned);
};

} // namespace Quorvela
