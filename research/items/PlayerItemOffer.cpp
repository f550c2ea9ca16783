/*
 * Builds and fills a card that sells a discounted stack of items, and carries out the purchase.
 * Create lays out the parts, then Setup writes one offer into them and binds the button to
 * BuyOffer with that offer's ids. A usable reply opens the reward modal, whose hiding reloads the
 * page; the card itself does not adjust its price or any stock.
 */
#include "research/items/PlayerItemOffer.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/PlayerItem.h"
#include "research/items/PlayerItemOffers.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>

namespace Quorvela {

using platform::Json;
using P = TemplateBlocks;

PlayerItemOffer* PlayerItemOffer::Create(platform::SceneObject* parent, const std::string& name) {
    auto* object = &P::Child(parent, name, {320, 340})->GetSceneObject();
    P::Picture(object, "background", {320, 340}, ShapeSprites::RoundedRect(320, 340, 30),
               {0.22f, 0.18f, 0.38f, 1});
    auto* card = object->AddComponent<PlayerItemOffer>();
    card->itemImage = PlayerItemStockTable::BuildLargeIcon(object, {0, 45});
    card->itemImage->GetSceneObject().GetTransform().SetLocalScale({0.55f, 0.55f, 1});
    // The card shows the stack plainly: no reward shine over the rarity colour.
    if (card->itemImage->imageEffectSprite)
        card->itemImage->imageEffectSprite->GetSceneObject().SetActive(false);
    // The badge and its text share the position {105, 140}, so the two have to be moved together.
    P::Picture(object, "salePicture", {120, 56}, ShapeSprites::RoundedRect(120, 56, 20),
               {0.9f, 0.2f, 0.35f, 1}, {105, 140});
    card->saleLabel = P::Caption(object, "saleLabel", {120, 50}, 30, {105, 140});
    card->label = P::Caption(object, "label", {300, 40}, 24, {0, -62});
    card->button = P::Child(object, "button", {300, 90}, {0, -122})
                       ->GetSceneObject()
                       .AddComponent<PPMainButtonDivided>();
    card->button->dividerFillPercentage = 45;
    return card;
}

std::string PlayerItemOffer::PlainNumber(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

void PlayerItemOffer::Setup(std::shared_ptr<const PlayerItem> item, double discount, int itemID, int offerID,
                            std::int64_t previousPrice, double currentPrice) {
    if (!item)
        return;
    // The rarity comes from the stack's amount, not from a rarity stored on the item: 20 pieces
    // give SUPER_RARE. The same value picks both the background colour and the name in the label.
    const auto rarity = PlayerItemOffers::GetItemRarity(item->Amount);
    if (itemImage) {
        itemImage->Setup(*item);
        for (auto* picture : {itemImage->imageIcon, itemImage->imageRarityBackground})
            if (picture)
                picture->SetRaycastTarget(false);
        // Set after the icon's own Setup, so the colour for the amount's rarity is the one that
        // stays.
        if (itemImage->imageRarityBackground)
            itemImage->imageRarityBackground->SetColor(RarityConfig::GetRaritySimpleColor(rarity));
    }
    if (saleLabel)
        saleLabel->SetText("-" + PlainNumber(discount) + "%");
    if (label)
        label->SetText(LocalizeHelper::GetRarityName(rarity) + " " +
                       LocalizeHelper::GetItemName(item->ItemType));
    if (!button)
        return;
    std::string buy = LocalizeHelper::Get("Game/Buy amount");
    // Only the first placeholder is replaced, and 8 is the length of "[amount]". A translation
    // without it is shown unchanged.
    if (auto at = buy.find("[amount]"); at != std::string::npos)
        buy.replace(at, 8, std::to_string(item->Amount));
    // The card owns its button, which owns this callback.
    button->Setup(buy, std::to_string(previousPrice), true, PlainNumber(currentPrice),
                  MainButtonColorPreset::WHITE_STANDARD, MainButtonColorPreset::PURPLE_CREDITS,
                  [this, itemID, offerID] { BuyOffer(itemID, offerID); });
    if (auto* placed = button->PlacedPrefab()) {
        // Held to the button's range: a price beyond it still asks twice.
        const auto whole = static_cast<std::int64_t>(currentPrice);
        // The cast has already cut the fraction, so 4999.5 is passed as 4999. A price of
        // 3,000,000,000 is passed as the largest 32-bit int.
        placed->UseConfirm(
            static_cast<int>(std::clamp<std::int64_t>(whole, 0, std::numeric_limits<int>::max())));
    }
}

// Sends both ids as text fields. The handlers capture nothing of the card and look up the managers
// when they run, so no raw pointer is held across the request.
void PlayerItemOffer::BuyOffer(int itemID, int offerID) {
    // After a lost reply the page loads again, as after a purchase, and shows what the club owns.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<PlayerItemOffer>(),
                         [] {
                             if (auto* pages = PageManager::Instance())
                                 pages->ReloadPage();
                         }})
        .Post(
            platform::HttpFields{{"item_id", std::to_string(itemID)}, {"offer_id", std::to_string(offerID)}},
            BUY_CALL,
            {WeakThis<PlayerItemOffer>(),
             [](const Json& reply) {
                 const Json* data = reply.is_object() && !JsonRead::Present(reply, "error")
                                        ? JsonRead::Present(reply, "data")
                                        : nullptr;
                 auto* modals = ModalManager::Instance();
                 // SetModal stands last in the test, so a reply with an error or without a data
                 // object does not change the selected modal.
                 if (!data || !data->is_object() || !modals || !modals->SetModal(ModalType::REWARD_CHESTS))
                     return;
                 // Copied out of the reply because the hook below needs it after this handler's
                 // reference is gone. A missing list becomes an empty array.
                 const Json rewards = data->value("rewards", Json::array());
                 // The rewards reopen the modal, which hides this first one: the page reloads behind them.
                 modals->OnShow = [rewards] { ModalHelper::PopRewardsModal(rewards); };
                 modals->OnHide = [] {
                     if (auto* pages = PageManager::Instance())
                         pages->ReloadPage();
                 };
                 modals->Show();
             }},
            nullptr);
}

} // namespace Quorvela
