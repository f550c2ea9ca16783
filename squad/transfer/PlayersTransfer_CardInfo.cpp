/*
 * Fills one result slot in two stages: the card and the price at once, the DNA strip when
 * DNAManager delivers its list. Each widget is optional, so a layout without one still works.
 */
#include "squad/transfer/PlayersTransfer_CardInfo.h"

#include "squad/transfer/DNARarityBand.h"

#include "model/DNAManager.h"
#include "model/Player.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void PlayersTransfer_CardInfo::Setup(const std::shared_ptr<Player>& player) {
    if (!player || !player->TransferData)
        return;
    auto data = std::make_shared<PlayerCardAdditionalData>();
    // Set before the card's Setup, which receives this data.
    data->IsTransferMarketPlayer = true;
    if (playerCard)
        playerCard->Setup(player, data, true);
    if (labelPrice)
        labelPrice->SetText(
            UtilityFunctions::CashToString(static_cast<double>(player->TransferData->Price), false, true) +
            SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));
    // A player without DNA data still goes through the lookup, with an empty id list.
    const std::vector<int> ids = player->dnaDataList ? player->dnaDataList->dnaIDs : std::vector<int>{};
    // The lambda uses a bare this, so the weak handle beside it must stay: it ties the callback to
    // this component's lifetime.
    DNAManager::GetDNAList(ids, {WeakThis<PlayersTransfer_CardInfo>(),
                                 [this](const std::vector<std::shared_ptr<DNAInfo>>& infos) {
                                     auto sorted = infos;
                                     if (dnaRarityBand)
                                         dnaRarityBand->Setup(sorted, true);
                                 }});
}

} // namespace Quorvela
