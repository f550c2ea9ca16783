#pragma once
#include "platform/engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerItem;
class PlayerItemLargeIcon;
class PPMainButtonDivided;

// One discounted item offer: the stack's picture in the rarity its amount gives, the discount, and a
// buy button with the old price struck out; an expensive offer asks for a second tap.
class PlayerItemOffer : public platform::Component {
public:
    static constexpr char BUY_CALL[] = "club/buy-items";

    // Builds a card under parent.
    static PlayerItemOffer* Create(platform::SceneObject* parent, const std::string& name);
    // Whole numbers without a decimal tail, others with their significant places.
    static std::string PlainNumber(double value);

    platform::Text* label = nullptr;
    platform::Text* saleLabel = nullptr;
    PlayerItemLargeIcon* itemImage = nullptr;
    PPMainButtonDivided* button = nullptr;

    void Setup(std::shared_ptr<const PlayerItem> item, double discount, int itemID, int offerID,
               std::int64_t previousPrice, double currentPrice);
    void BuyOffer(int itemID, int offerID);
};

} // namespace Quorvela
