#pragma once
#include "shop/ShopSection.h"

#include "platform/engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// One product of the shop as the game server describes it ("shop/get-shop"): the store SKU it sells, its
// card's texts and picture, its contents, and whether and when it can be bought. Plain data; every key
// is optional, and a missing key or JSON null leaves the default.
class ShopProduct {
public:
    // One content line of a product.
    struct ProductValue {
        std::string Type; // "credits", "item", "matchcard", "dna", "dna_pack", ...
        std::int64_t Amount = 0;
        std::int64_t AmountBefore = 0;
        std::int64_t Rarity = 0;
        std::int64_t Daily = 0;
        std::int64_t Days = 0;
    };

    int Id = 0;
    bool CanBuy = false;
    std::string SKU;
    std::string SKUBefore;
    std::int64_t BasePrice = 0;
    std::int64_t SteamPrice = 0;
    std::string SteamPriceText;
    std::string SteamPriceBeforeText;
    int Size = 0;
    std::string Name;
    std::string NameKey;
    std::string SubHeader;
    std::string SubHeaderKey;
    std::string Image;
    std::string ValueSticker;
    ShopSection::SectionType Setion = ShopSection::SectionType::NONE;
    // Absent when the reply has no "value"; then none of the fields below it are read either.
    std::optional<std::vector<ProductValue>> Value;
    std::shared_ptr<ShopProduct> requiredProduct;
    bool Bonus = false;
    std::string BonusCreditPercent;
    std::int64_t OfferExpiresIn = 0;
    int Discount = 0;
    int RebuyIn = 0;
    std::int64_t DailyPayout = 0;
    int LastPayout = 0;
    int DaysLeft = 0;

    // The product, or null when its object could not be read (reported in debug builds).
    static std::shared_ptr<ShopProduct> TRVLProductFromJToken(const platform::Json& token);
    // The products of an array in its order, leaving out every element that gives none, at most `most`
    // of them. Throws ParseError when the token is no array.
    static std::vector<std::shared_ptr<ShopProduct>>
    TRVLProductListFromJToken(const platform::Json& token,
                              std::size_t most = std::numeric_limits<std::size_t>::max());

    // The translation of NameKey, else Name.
    std::string getName() const;
};

} // namespace Quorvela
