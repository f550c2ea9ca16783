#pragma once
#include "model/DNAInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

// The developer test page's way to the DNA modals until the research screens that open them exist: the
// picker over the club's strands, and the card modal of the first strand the club owns a copy of.
class DnaDevActions {
public:
    static constexpr char INVENTORY_CALL[] = "player/get-dna-inventory";

    static void Install();
    static void OpenPicker();
    static void OpenCard();

private:
    // Loads the club's strands, then hands them to open while the modal layer lives.
    static void WithStrands(std::function<void(const std::vector<std::shared_ptr<DNAInfo>>&)> open);
};

} // namespace Quorvela
