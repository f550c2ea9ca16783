/*
 * Loads the rarity table into named fields and answers lookups by rarity number. FromJson fills
 * the fields, Instance shares one loaded table, and the getters for pictures and materials hand
 * their seven fields to Pick, which chooses by number. Colours and the rich-text prefix don't
 * touch the table: they come from constants here, and the hex form is computed from the same
 * colour the colour getter returns.
 */
#include "core/RarityConfig.h"

#include "core/config/TableReader.h"
#include "core/localization/LocalizeHelper.h"

#include "platform/engine/Log.h"

#include <cmath>
#include <cstdio>

namespace Quorvela {

RarityConfig RarityConfig::FromJson(const platform::Json& table) {
    RarityConfig c;
    const TableReader read(table, "rarity table");
// The field name doubles as the table key through #field, so renaming a member also changes the
// key looked up in the JSON file. Spelling and case must match, as in indicator_superRare.
#define QUORVELA_TEXT(field) c.field = read.Text(#field);
#define QUORVELA_PICTURE(field) c.field = read.Picture(#field);
    QUORVELA_TEXT(fontMaterialCommon)
    QUORVELA_TEXT(fontMaterialUncommon)
    QUORVELA_TEXT(fontMaterialRare)
    QUORVELA_TEXT(fontMaterialSuperRare)
    QUORVELA_TEXT(fontMaterialEpic)
    QUORVELA_TEXT(fontMaterialLegendary)
    QUORVELA_TEXT(fontMaterialMythical)
    QUORVELA_PICTURE(iconFramedCommon)
    QUORVELA_PICTURE(iconFramedUncommon)
    QUORVELA_PICTURE(iconFramedRare)
    QUORVELA_PICTURE(iconFramedSuperRare)
    QUORVELA_PICTURE(iconFramedEpic)
    QUORVELA_PICTURE(iconFramedLegendary)
    QUORVELA_PICTURE(iconFramedMythical)
    QUORVELA_PICTURE(iconNotFramedCommon)
    QUORVELA_PICTURE(iconNotFramedUncommon)
    QUORVELA_PICTURE(iconNotFramedRare)
    QUORVELA_PICTURE(iconNotFramedSuperRare)
    QUORVELA_PICTURE(iconNotFramedEpic)
    QUORVELA_PICTURE(iconNotFramedLegendary)
    QUORVELA_PICTURE(iconNotFramedMythical)
    QUORVELA_PICTURE(chestEmpty)
    QUORVELA_PICTURE(chestCommon)
    QUORVELA_PICTURE(chestUncommon)
    QUORVELA_PICTURE(chestRare)
    QUORVELA_PICTURE(chestSuperRare)
    QUORVELA_PICTURE(chestEpic)
    QUORVELA_PICTURE(chestLegendary)
    QUORVELA_PICTURE(chestMythical)
    QUORVELA_PICTURE(indicator_common)
    QUORVELA_PICTURE(indicator_uncommon)
    QUORVELA_PICTURE(indicator_rare)
    QUORVELA_PICTURE(indicator_superRare)
    QUORVELA_PICTURE(indicator_epic)
    QUORVELA_PICTURE(indicator_legendary)
    QUORVELA_PICTURE(indicator_mythical)
#undef QUORVELA_TEXT
#undef QUORVELA_PICTURE
    return c;
}

const RarityConfig& RarityConfig::Instance() {
    // Hands over a function that loads the file, not a loaded table, so reading is left to
    // LoadedTable.
    return LoadedTable<RarityConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

platform::SpritePtr RarityConfig::GetIcon(int rarity) const {
    // Pick goes by position, and the seven arguments share one type: two swapped by mistake would
    // still compile and show the wrong picture.
    return Pick(rarity, iconNotFramedCommon, iconNotFramedUncommon, iconNotFramedRare, iconNotFramedSuperRare,
                iconNotFramedEpic, iconNotFramedLegendary, iconNotFramedMythical);
}

platform::SpritePtr RarityConfig::GetIconFramed(int rarity) const {
    return Pick(rarity, iconFramedCommon, iconFramedUncommon, iconFramedRare, iconFramedSuperRare,
                iconFramedEpic, iconFramedLegendary, iconFramedMythical);
}

platform::SpritePtr RarityConfig::GetChest(int rarity, bool empty) const {
    // Tested before the rarity, so an empty chest looks the same for every rarity, valid or not.
    if (empty)
        return chestEmpty;
    return Pick(rarity, chestCommon, chestUncommon, chestRare, chestSuperRare, chestEpic, chestLegendary,
                chestMythical);
}

// Returns a reference to a field of this object, passed through Pick uncopied, so it must not
// outlive the config.
const std::string& RarityConfig::GetFontMaterial(int rarity) const {
    return Pick(rarity, fontMaterialCommon, fontMaterialUncommon, fontMaterialRare, fontMaterialSuperRare,
                fontMaterialEpic, fontMaterialLegendary, fontMaterialMythical);
}

platform::SpritePtr RarityConfig::GetDNARarityIndicatorIcon(int rarity) const {
    // The bounds mirror the cases in Pick; a new rarity needs both changed. Logging doesn't end
    // the call: 0 or 8 still goes on to Pick.
    if (rarity < 1 || rarity > 7)
        platform::Log::Error("Wrong rarity passed for retrieving the indicator icon");
    return Pick(rarity, indicator_common, indicator_uncommon, indicator_rare, indicator_superRare,
                indicator_epic, indicator_legendary, indicator_mythical);
}

std::string RarityConfig::GetTranslatedName(int tier) {
    return LocalizeHelper::GetRarityName(tier);
}

platform::Color RarityConfig::GetRaritySimpleColor(Rarity rarity) {
    switch (rarity) {
    case Rarity::UNCOMMON:
        return {0.25f, 0.70f, 0.00f, 1};
    case Rarity::RARE:
        return {0.62f, 0.35f, 0.08f, 1};
    case Rarity::SUPER_RARE:
        return {0.71f, 0.70f, 0.80f, 1};
    case Rarity::EPIC:
        return {0.99f, 0.79f, 0.31f, 1};
    case Rarity::LEGENDARY:
        return {0.75f, 0.15f, 0.17f, 1};
    case Rarity::MYTHICAL:
        return {0.57f, 0.15f, 0.56f, 1};
    // Takes COMMON and also any number cast to Rarity that names no member, such as 0 or 9.
    default:
        return {0.56f, 0.50f, 0.45f, 1};
    }
}

std::string RarityConfig::GetRaritySimpleColorHex(Rarity rarity) {
    // Derived from the float colour, so a change there carries over to the hex text. UNCOMMON
    // shows the steps: 0.25 gives 63.75, rounded to 64 (40); 0.70 gives B2; 0 gives 00; the result
    // is 40B200.
    const platform::Color c = GetRaritySimpleColor(rarity);
    // Multiplied in double: 0.70f is just below 0.7, so its channel is 178 (B2), not 179.
    auto channel = [](float value) {
        return static_cast<unsigned>(std::lround(static_cast<double>(value) * 255.0));
    };
    // Six digits and the terminating zero need seven characters. The colours above stay within 0
    // to 1, so no channel exceeds 255 and each takes exactly two digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return hex;
}

std::string RarityConfig::GetRarityMaterialForTMP(Rarity rarity) {
    static const char* const words[] = {"Common", "Uncommon",  "Rare",    "SuperRare",
                                        "Epic",   "Legendary", "Mythical"};
    const int number = static_cast<int>(rarity);
    // Rarities start at 1 and the array at 0, so 4 reads words[3], SuperRare. The range test comes
    // first because a cast number may lie outside the array.
    const std::string word = number >= 1 && number <= 7 ? words[number - 1] : "";
    const std::string color = rarity == Rarity::SUPER_RARE ? "<color=#BBBBBB>" : "<color=white>";
    return color + "<font=\"Futura SDF\" material=\"RarityMaterials/" + word + "\">";
}

} // namespace Quorvela
