/*
 * Shows a player's DNA strands as rarity icons, one per indicator in list order, and hides the
 * indicators left over.
 */
#include "squad/transfer/DNARarityBand.h"

#include "core/RarityConfig.h"
#include "model/DNAInfo.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Quorvela {

void DNARarityBand::Setup(std::vector<std::shared_ptr<DNAInfo>>& dnaInfos, bool sortByRarity) {
    if (sortByRarity)
        std::stable_sort(dnaInfos.begin(), dnaInfos.end(), [](const auto& a, const auto& b) {
            // A null strand counts as rarity 0, which keeps the comparison valid for lists with
            // gaps.
            const int left = a ? static_cast<int>(a->Rarity) : 0;
            const int right = b ? static_cast<int>(b->Rarity) : 0;
            return left < right;
        });
    for (std::size_t i = 0; i < dnaRarityIndicators.size(); ++i) {
        auto* indicator = dnaRarityIndicators[i];
        if (!indicator)
            continue;
        // A null strand hides its own indicator, and later strands do not move up.
        const bool shown = i < dnaInfos.size() && dnaInfos[i];
        indicator->GetSceneObject().SetActive(shown);
        if (shown)
            indicator->SetSprite(RarityConfig::Instance().GetDNARarityIndicatorIcon(dnaInfos[i]->Rarity));
    }
}

} // namespace Quorvela
