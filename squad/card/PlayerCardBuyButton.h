#pragma once
#include "platform/engine/Weak.h"

#include <memory>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButtonDivided;
class Player;
class PlayerCard3DController;

// The buy button of an offered player on the 3D card's main and DNA sides, with the discount display of
// a scouted player whose price was lowered: the struck-out old price, the "-N%" sticker and the price
// label moved down. Made on the fly from a side's own widgets; any of them may be missing.
struct PlayerCardBuyButton {
    static constexpr float PRICE_Y = 6.8f;
    static constexpr float PRICE_Y_DISCOUNTED = -5.3f;

    CustomButtonDivided* button = nullptr;
    platform::Text* labelPreviousPrice = nullptr;
    platform::Image* strikeOut = nullptr;
    platform::SceneObject* stickerObj = nullptr;
    platform::Text* labelStickerDiscount = nullptr;

    // Whether a player's offer gets the discount display: a scouted player whose previous price is set
    // and differs from the price.
    static bool Discounted(const Player& player, bool scouted);

    // Sets the button up to buy the player through the card; returns whether the discount display is
    // chosen, which is built at once when buildNow holds (else when the side is enabled) and cleared
    // otherwise.
    bool Setup(PlayerCard3DController* controller, const std::shared_ptr<Player>& player, bool buildNow,
               platform::Weak<void> owner) const;
    // The strike line is sized to the old price's rendered text one frame later, while owner lives.
    void BuildDiscountDisplay(const Player& player, platform::Weak<void> owner) const;
    void PlacePriceLabel(float y) const;
};

} // namespace Quorvela
