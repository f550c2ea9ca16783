/*
 * Converts between section kinds and the server's names through one table whose order must match
 * the enum.
 */
#include "shop/ShopSection.h"

#include <array>

namespace Quorvela {

namespace {
// In the order of the kinds, from FIRST.
constexpr std::array<std::string_view, 15> kNames = {
    "first",      "pre_credits", "credits",     "pre_loyalty", "loyalty",
    "pre_bndles", "bundles",     "pre_items",   "items",       "pre_matchcards",
    "matchcards", "dna",         "pre_special", "special",     "last"};
} // namespace

std::string ShopSection::SectionName(SectionType type) {
    // The table has no entry for NONE, so each name sits one slot below its kind: CREDITS is 3 and
    // reads kNames[2], "credits". Values outside 1 to 15 give "none".
    const auto index = static_cast<std::size_t>(type);
    return index >= 1 && index <= kNames.size() ? std::string(kNames[index - 1]) : std::string("none");
}

ShopSection::SectionType ShopSection::GetShopSectionType(std::string_view sectionName, SectionType def) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == sectionName)
            return static_cast<SectionType>(i + 1);
    return def;
}

} // namespace Quorvela
