#pragma once
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Quorvela {

// The shop's card backgrounds, stickers and icons, named by path in resources/config/shopConfig.json.
class ShopConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/shopConfig.json";

    enum class ShopBackgroundType : int { AVAILABLE = 0, OFFER = 1, DISABLED = 2, FLAT = 3 };

    platform::SpritePtr blueBackground, grayBackground, orangeBackground, bundleLockedBackground,
        bundleReopensBackground, flatWhiteBackground, highlightGreen, stickerBonus, stickerDiscount,
        timesValueUnderlay, offerwallIcon, videoIcon, giftIcon, strikeoutIcon;
    // The material that draws a picture in grey, by resource path.
    std::string grayscaleMaterial;

    static const ShopConfig& Instance();
    static ShopConfig FromJson(const platform::Json& table);

    // OFFER orange, DISABLED grey, FLAT flat white; AVAILABLE and anything else blue.
    platform::SpritePtr GetBackgroudnColor(ShopBackgroundType type) const;
};

} // namespace Quorvela
