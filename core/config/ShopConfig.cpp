/*
 * Loads the shop's pictures and the grey material's path from one table, and maps a card's
 * background type to one of the loaded backgrounds. A picture that cannot be found stays null, and
 * the getter passes that null on.
 */
#include "core/config/ShopConfig.h"

#include "core/config/TableReader.h"

namespace Quorvela {

ShopConfig ShopConfig::FromJson(const platform::Json& table) {
    ShopConfig c;
    const TableReader read(table, "shop table");
// The member's name doubles as the table key, so renaming a member changes the key that is read.
#define QUORVELA_PICTURE(field) c.field = read.Picture(#field);
    QUORVELA_PICTURE(blueBackground)
    QUORVELA_PICTURE(grayBackground)
    QUORVELA_PICTURE(orangeBackground)
    QUORVELA_PICTURE(bundleLockedBackground)
    QUORVELA_PICTURE(bundleReopensBackground)
    QUORVELA_PICTURE(flatWhiteBackground)
    QUORVELA_PICTURE(highlightGreen)
    QUORVELA_PICTURE(stickerBonus)
    QUORVELA_PICTURE(stickerDiscount)
    QUORVELA_PICTURE(timesValueUnderlay)
    QUORVELA_PICTURE(offerwallIcon)
    QUORVELA_PICTURE(videoIcon)
    QUORVELA_PICTURE(giftIcon)
    QUORVELA_PICTURE(strikeoutIcon)
#undef QUORVELA_PICTURE
    c.grayscaleMaterial = read.Text("grayscaleMaterial");
    return c;
}

const ShopConfig& ShopConfig::Instance() {
    return LoadedTable<ShopConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

platform::SpritePtr ShopConfig::GetBackgroudnColor(ShopBackgroundType type) const {
    switch (type) {
    case ShopBackgroundType::OFFER:
        return orangeBackground;
    case ShopBackgroundType::DISABLED:
        return grayBackground;
    case ShopBackgroundType::FLAT:
        return flatWhiteBackground;
    // Also catches numbers cast to the enumeration that match no member, so a card of unknown type
    // still gets a background.
    default:
        return blueBackground;
    }
}

} // namespace Quorvela
