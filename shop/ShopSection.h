#pragma once
#include <string>
#include <string_view>

namespace Quorvela {

// The shop's section kinds, by the game server's section names.
class ShopSection {
public:
    enum class SectionType {
        NONE = 0,
        FIRST = 1,
        PRECREDITS = 2,
        CREDITS = 3,
        PRELOYALTY = 4,
        LOYALTY = 5,
        PREBUNDLES = 6,
        BUNDLES = 7,
        PREITEMS = 8,
        ITEMS = 9,
        PREMATCHCARDS = 10,
        MATCHCARDS = 11,
        DNA = 12,
        PRESPECIAL = 13,
        SPECIAL = 14,
        LAST = 15
    };

    // The kind of a server section name ("first" ... "last"; the bundles' pre-section is spelled
    // "pre_bndles"), compared exactly; def for any other text.
    static SectionType GetShopSectionType(std::string_view sectionName, SectionType def);
    // The server's name of a kind; "none" for NONE.
    static std::string SectionName(SectionType type);
};

} // namespace Quorvela
