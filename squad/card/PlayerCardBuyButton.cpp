/*
 * Turns the widgets of one card side into a working buy button and chooses between the plain price
 * and the discount display. Setup wires the tap to the controller, then either clears the discount
 * widgets or, when told to build now, passes the owner on to BuildDiscountDisplay. Both paths end
 * in PlacePriceLabel, so the price label gets its height for the chosen state.
 */
#include "squad/card/PlayerCardBuyButton.h"

#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "squad/card/PlayerCard3DController.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

bool PlayerCardBuyButton::Discounted(const Player& player, bool scouted) {
    // A previous price of 0 means none is known: 500 before and 400 now gives the discount
    // display, 0 before and 400 now does not.
    return scouted && player.ScoutingData && player.ScoutingData->priceBefore != 0 &&
           player.ScoutingData->priceBefore != player.ScoutingData->Price;
}

bool PlayerCardBuyButton::Setup(PlayerCard3DController* controller, const std::shared_ptr<Player>& player,
                                bool buildNow, platform::Weak<void> owner) const {
    // False here means nothing was set up, and the caller can't tell it from a plain offer without
    // a discount.
    if (!button || !player || !player->ScoutingData)
        return false;
    button->Setup(LocalizeHelper::Get("Game/Shop/Buy"),
                  UtilityFunctions::CashToString(static_cast<double>(player->ScoutingData->Price), false) +
                      SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                  MainButtonColorPreset::ORANGE_IMPORTANT, MainButtonColorPreset::PURPLE_CREDITS,
                  [controller, player] {
                      if (controller)
                          controller->BuyPlayer(player);
                  });
    const auto& extra = controller ? controller->CurrentAdditionalData() : nullptr;
    // Without a controller or its additional data the player counts as not scouted, so the plain
    // display is used.
    const bool discounted = Discounted(*player, extra && extra->IsScoutedPlayer);
    if (!discounted) {
        if (labelPreviousPrice)
            labelPreviousPrice->GetSceneObject().SetActive(false);
        if (strikeOut)
            strikeOut->GetSceneObject().SetActive(false);
        if (stickerObj)
            stickerObj->SetActive(false);
        PlacePriceLabel(PRICE_Y);
    } else if (buildNow) {
        // When buildNow is false the widgets stay as they are, and the caller has to run
        // BuildDiscountDisplay once the side is enabled.
        BuildDiscountDisplay(*player, std::move(owner));
    }
    return discounted;
}

void PlayerCardBuyButton::BuildDiscountDisplay(const Player& player, platform::Weak<void> owner) const {
    if (!player.ScoutingData)
        return;
    const auto& offer = *player.ScoutingData;
    if (labelPreviousPrice) {
        labelPreviousPrice->SetText(std::to_string(offer.priceBefore) +
                                    SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));
        labelPreviousPrice->GetSceneObject().SetActive(true);
    }
    if (stickerObj)
        stickerObj->SetActive(true);
    if (labelStickerDiscount)
        labelStickerDiscount->SetText("-" + std::to_string(offer.discount) + "%");
    PlacePriceLabel(PRICE_Y_DISCOUNTED);
    // The strike line follows the previous price once that text has been laid out; both belong to the
    // owner's tree.
    auto* strike = strikeOut;
    // The delayed call captures the two widget pointers and not this, because the struct may be
    // gone by the next frame.
    auto* price = labelPreviousPrice;
    platform::Tweens::DelayedCall(
        0,
        [strike, price] {
            if (!strike || !price)
                return;
            // The line is 10 units wider than the text, so a rendered width of 64 gives 74; its
            // height is kept.
            if (auto* rect = strike->GetRectTransform())
                rect->SetSizeDelta({price->RenderedWidth() + 10, rect->SizeDelta().y});
            strike->GetSceneObject().SetActive(true);
        },
        std::move(owner));
}

void PlayerCardBuyButton::PlacePriceLabel(float y) const {
    if (!button || !button->buttonLabelRight)
        return;
    auto& transform = button->buttonLabelRight->GetSceneObject().GetTransform();
    auto p = transform.LocalPosition();
    transform.SetLocalPosition({p.x, y, p.z});
}

} // namespace Quorvela
