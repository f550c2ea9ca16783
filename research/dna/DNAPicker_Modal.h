#pragma once
#include "research/DNAFilter.h"
#include "ui/modals/Modal.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

class DNAInfo;
class DNAScroller;

// Picks one DNA for a strand slot (DNA_PICKER): a card browser over the host's list and a filter panel
// that re-filters it on every change. The player type the host asked for stays locked. A tapped card
// goes back to the host (the browser's copy, with the copies in use taken off) and closes the picker;
// the panel's options record is the host's, edited in place.
class DNAPicker_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/DnaPicker_Modal";

    static void RegisterTemplate();

    DNAScroller* dnaScroller = nullptr;
    DNAFilter* dnaFilter = nullptr;
    // One subscriber each, assigned by the host.
    std::function<void(std::shared_ptr<DNAInfo>)> OnReturn;
    std::function<void(const DNAFilter::Options&)> OnFilterUpdate;

    // Rarity exclusions and a rarity lock go on dnaFilter before this.
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& list, DNAFilter::Options options);
};

} // namespace Quorvela
