/*
 * Fills a scouting card from the player's offer: the card itself, its price or bought stamp, its
 * DNA band and, for a discounted offer, the sale display. The DNA band and the sale display are
 * finished later, by a callback and a delayed call, both bound to the card through weak handles.
 */
#include "squad/scouting/PlayersScouting_CardInfo.h"

#include "squad/transfer/DNARarityBand.h"

#include "core/localization/LocalizeHelper.h"
#include "model/DNAManager.h"
#include "model/Player.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

std::string Cash(std::int64_t amount) {
    return UtilityFunctions::CashToString(static_cast<double>(amount), false) +
           SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL);
}

} // namespace

void PlayersScouting_CardInfo::Setup(const std::shared_ptr<Player>& player) {
    if (!player || !player->ScoutingData)
        return;
    const auto& offer = *player->ScoutingData;
    auto data = std::make_shared<PlayerCardAdditionalData>();
    // A bought player is no longer drawn as a scouted one; the stamp and price tag below follow
    // the same flag.
    data->IsScoutedPlayer = !offer.IsBought;
    if (playerCard)
        playerCard->Setup(player, data, true);
    if (labelPrice)
        labelPrice->SetText(Cash(offer.Price));
    if (boughtStamp)
        boughtStamp->SetActive(offer.IsBought);
    if (priceTagObject)
        priceTagObject->SetActive(!offer.IsBought);
    if (offer.IsBought && labelBought)
        labelBought->SetText(LocalizeHelper::Get("Players/Stamps/Bought") + "!");
    // A player without DNA data yields an empty list, and the request is still made with it.
    const std::vector<int> ids = player->dnaDataList ? player->dnaDataList->dnaIDs : std::vector<int>{};
    DNAManager::GetDNAList(ids, {WeakThis<PlayersScouting_CardInfo>(),
                                 [this](const std::vector<std::shared_ptr<DNAInfo>>& infos) {
                                     // The callback's list is const and shared, so the band gets
                                     // its own copy.
                                     auto sorted = infos;
                                     if (dnaRarityBand)
                                         dnaRarityBand->Setup(sorted, true);
                                 }});
    // The rest applies only to a sale and replaces the plain price label. A discount of 20 gives
    // the sticker "-20%".
    if (offer.discount == 0)
        return;
    if (labelPrice)
        labelPrice->GetSceneObject().SetActive(false);
    if (stickerLabel)
        stickerLabel->SetText("-" + std::to_string(offer.discount) + "%");
    if (labelPreviousPrice)
        labelPreviousPrice->SetText(Cash(offer.priceBefore));
    if (labelNewPrice)
        labelNewPrice->SetText(Cash(offer.Price));
    // The old price's text is measured once it has been laid out.
    platform::Tweens::DelayedCall(
        0.05f,
        [this] {
            if (!graphicsSaleStrikeOut || !labelPreviousPrice)
                return;
            auto* bar = platform::RectTransform::Of(graphicsSaleStrikeOut);
            // The bar is made 10 units wider than the old price and keeps its height. The offer
            // holder appears only after this, so the bar is not seen at a stale width.
            if (bar)
                bar->SetSizeDelta({labelPreviousPrice->RenderedWidth() + 10, bar->SizeDelta().y});
            if (offerHolder)
                offerHolder->SetActive(true);
        },
        WeakThis<PlayersScouting_CardInfo>());
}

} // namespace Quorvela
