#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <string>

namespace Quorvela {

// The rarity scale shared by players, DNA, items and match cards. The server sends a rarity as its
// number; there is no member 0.
//
// The table (resources/config/rarityConfig.json) names one picture per rarity for each group below, and
// the text material of each rarity; the colours, the rich-text prefix and the names are fixed in code.
// Lookups take the rarity as the enumeration or as its number: 2 to 7 give their own entry, 1 and every
// other value the common one.
class RarityConfig {
public:
    enum class Rarity : int {
        COMMON = 1,
        UNCOMMON = 2,
        RARE = 3,
        SUPER_RARE = 4,
        EPIC = 5,
        LEGENDARY = 6,
        MYTHICAL = 7,
    };
    static constexpr Rarity MIN_RARITY = Rarity::COMMON;
    static constexpr Rarity MAX_RARITY = Rarity::MYTHICAL;
    static constexpr char DEFAULT_FILE[] = "config/rarityConfig.json";

    // Text materials, by resource path ("RarityMaterials/Common").
    std::string fontMaterialCommon, fontMaterialUncommon, fontMaterialRare, fontMaterialSuperRare,
        fontMaterialEpic, fontMaterialLegendary, fontMaterialMythical;
    platform::SpritePtr iconFramedCommon, iconFramedUncommon, iconFramedRare, iconFramedSuperRare,
        iconFramedEpic, iconFramedLegendary, iconFramedMythical;
    platform::SpritePtr iconNotFramedCommon, iconNotFramedUncommon, iconNotFramedRare, iconNotFramedSuperRare,
        iconNotFramedEpic, iconNotFramedLegendary, iconNotFramedMythical;
    platform::SpritePtr chestEmpty, chestCommon, chestUncommon, chestRare, chestSuperRare, chestEpic,
        chestLegendary, chestMythical;
    platform::SpritePtr indicator_common, indicator_uncommon, indicator_rare, indicator_superRare,
        indicator_epic, indicator_legendary, indicator_mythical;

    // The entry of a rarity among seven, common first; the common one for any value that is no rarity.
    template <class T>
    static const T& Pick(int rarity, const T& common, const T& uncommon, const T& rare, const T& superRare,
                         const T& epic, const T& legendary, const T& mythical) {
        switch (rarity) {
        case 2:
            return uncommon;
        case 3:
            return rare;
        case 4:
            return superRare;
        case 5:
            return epic;
        case 6:
            return legendary;
        case 7:
            return mythical;
        default:
            return common;
        }
    }

    // The table of this build, read once; missing entries stay empty (each reported).
    static const RarityConfig& Instance();
    static RarityConfig FromJson(const platform::Json& table);

    platform::SpritePtr GetIcon(int rarity) const;
    platform::SpritePtr GetIcon(Rarity rarity) const { return GetIcon(static_cast<int>(rarity)); }
    platform::SpritePtr GetIconFramed(int rarity) const;
    platform::SpritePtr GetIconFramed(Rarity rarity) const { return GetIconFramed(static_cast<int>(rarity)); }
    // The empty chest whenever empty is asked for.
    platform::SpritePtr GetChest(int rarity, bool empty) const;
    platform::SpritePtr GetChest(Rarity rarity, bool empty) const {
        return GetChest(static_cast<int>(rarity), empty);
    }
    const std::string& GetFontMaterial(int rarity) const;
    const std::string& GetFontMaterial(Rarity rarity) const {
        return GetFontMaterial(static_cast<int>(rarity));
    }
    // A value that is no rarity is logged as an error before the common mark is given.
    platform::SpritePtr GetDNARarityIndicatorIcon(int rarity) const;
    platform::SpritePtr GetDNARarityIndicatorIcon(Rarity rarity) const {
        return GetDNARarityIndicatorIcon(static_cast<int>(rarity));
    }
    static std::string GetTranslatedName(int tier);

    static platform::Color GetRaritySimpleColor(Rarity rarity);
    static platform::Color GetRaritySimpleColor(int rarity) {
        return GetRaritySimpleColor(static_cast<Rarity>(rarity));
    }
    // Six upper-case hexadecimal digits, red first, without "#".
    static std::string GetRaritySimpleColorHex(Rarity rarity);
    static std::string GetRaritySimpleColorHex(int rarity) {
        return GetRaritySimpleColorHex(static_cast<Rarity>(rarity));
    }
    // A colour tag and a font tag, left open for the caller's text.
    static std::string GetRarityMaterialForTMP(Rarity rarity);
    static std::string GetRarityMaterialForTMP(int rarity) {
        return GetRarityMaterialForTMP(static_cast<Rarity>(rarity));
    }
};

} // namespace Quorvela
