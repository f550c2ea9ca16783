#pragma once
#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace platform {
class Image;
}

namespace Quorvela {

class DNAInfo;

// A strip of DNA rarity indicators: one per strand of a player, as far as the strip reaches.
class DNARarityBand : public platform::Component {
public:
    std::vector<platform::Image*> dnaRarityIndicators;

    // With sortByRarity the list itself is ordered by rarity, lowest first (stable).
    void Setup(std::vector<std::shared_ptr<DNAInfo>>& dnaInfos, bool sortByRarity);
};

} // namespace Quorvela
