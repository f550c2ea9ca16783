/*
 * Reads shop products from the server's JSON into ShopProduct objects. The list reader passes each
 * element to the single-product reader, which fills a fresh object inside a guard and turns a
 * failed read into null, so one bad product does not cost the caller the others. Content lines go
 * through ValueFromToken, and a required product is read by the same single-product reader, one
 * level deeper.
 */
#include "shop/ShopProduct.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/RecordParsing.h"

namespace Quorvela {

using platform::Json;

namespace {

// The throw is meant for the guard in TRVLProductFromJToken: one content line that is not an
// object rejects the whole product rather than shortening its contents.
ShopProduct::ProductValue ValueFromToken(const Json& token) {
    if (!token.is_object())
        throw ParseError("a product value is " + std::string(JsonRead::KindOf(token)) + ", not an object");
    ShopProduct::ProductValue value;
    JsonRead::Field(token, "type", value.Type);
    JsonRead::Field(token, "amount", value.Amount);
    JsonRead::Field(token, "amount_before", value.AmountBefore);
    JsonRead::Field(token, "rarity", value.Rarity);
    JsonRead::Field(token, "daily", value.Daily);
    JsonRead::Field(token, "days", value.Days);
    return value;
}

} // namespace

std::shared_ptr<ShopProduct> ShopProduct::TRVLProductFromJToken(const Json& token) {
    // Serialising the token costs time, so its text is built only when debug is on.
    if (Config::DEBUG())
        DebugLog::Log(token.dump());
    auto product = std::make_shared<ShopProduct>();
    ShopProduct& p = *product;
    // The lambda writes straight into the product, so a failure midway leaves it half filled. The
    // result kept in read is what stops such an object from being returned.
    const bool read = RecordParsing::Guarded("Construct TRVLProduct error ", ParseFailureLog::DeviceLog, [&] {
        if (!token.is_object())
            throw ParseError("a product is " + std::string(JsonRead::KindOf(token)) + ", not an object");
        JsonRead::Field(token, "id", p.Id);
        JsonRead::Field(token, "can_buy", p.CanBuy);
        JsonRead::Field(token, "sku", p.SKU);
        JsonRead::Field(token, "sku_before", p.SKUBefore);
        JsonRead::Field(token, "base_price", p.BasePrice);
        JsonRead::Field(token, "steam_price", p.SteamPrice);
        JsonRead::Field(token, "steam_price_text", p.SteamPriceText);
        JsonRead::Field(token, "steam_price_before_text", p.SteamPriceBeforeText);
        JsonRead::Field(token, "size", p.Size);
        JsonRead::Field(token, "name", p.Name);
        JsonRead::Field(token, "name_key", p.NameKey);
        JsonRead::Field(token, "sub_header", p.SubHeader);
        JsonRead::Field(token, "sub_header_key", p.SubHeaderKey);
        JsonRead::Field(token, "image", p.Image);
        JsonRead::Field(token, "value_times_sticker", p.ValueSticker);
        // The name is kept in a local because the product stores the kind; an unknown name gives
        // NONE, the same as a missing key.
        std::string section;
        if (JsonRead::Field(token, "section", section))
            p.Setion = ShopSection::GetShopSectionType(section, ShopSection::SectionType::NONE);
        // This leaves the lambda, not the function, so a product without contents still counts as
        // read and is returned with the fields set so far.
        if (!JsonRead::Has(token, "value"))
            return;
        // An empty array still sets Value, to an empty list, which callers can tell apart from a
        // reply without the key.
        std::vector<ProductValue> values;
        for (const auto& element : JsonRead::Array(*JsonRead::Member(token, "value"), "value"))
            values.push_back(ValueFromToken(element));
        // The nested call has its own guard, so an unreadable required product leaves this pointer
        // null and the outer product survives.
        if (JsonRead::Has(token, "required_product"))
            p.requiredProduct = TRVLProductFromJToken(*JsonRead::Member(token, "required_product"));
        if (JsonRead::Has(token, "bonus")) {
            const Json& bonus = *JsonRead::Member(token, "bonus");
            // Bonus is raised only together with its percentage; a bonus object without one leaves
            // both fields at their defaults.
            if (JsonRead::Has(bonus, "bonus_percent")) {
                p.BonusCreditPercent = JsonRead::As<std::string>(*JsonRead::Member(bonus, "bonus_percent"));
                p.Bonus = true;
            }
        }
        JsonRead::Field(token, "offer_expires_in", p.OfferExpiresIn);
        JsonRead::Field(token, "discount", p.Discount);
        JsonRead::Field(token, "rebuy_in", p.RebuyIn);
        int dailyPayout = 0;
        if (JsonRead::Field(token, "daily_payout", dailyPayout))
            p.DailyPayout = dailyPayout;
        JsonRead::Field(token, "last_payout", p.LastPayout);
        JsonRead::Field(token, "days_left", p.DaysLeft);
        p.Value = std::move(values);
    });
    return read ? product : nullptr;
}

std::vector<std::shared_ptr<ShopProduct>> ShopProduct::TRVLProductListFromJToken(const Json& token,
                                                                                 std::size_t most) {
    std::vector<std::shared_ptr<ShopProduct>> products;
    for (const auto& element : JsonRead::Array(token, "products")) {
        // The limit counts products kept, not elements seen. With most = 2, the array [null, A,
        // unreadable, B, C] gives A and B, and C is never parsed.
        if (products.size() >= most)
            break;
        if (element.is_null())
            continue;
        if (auto product = TRVLProductFromJToken(element))
            products.push_back(std::move(product));
    }
    return products;
}

// A key whose lookup comes back empty falls through to Name, just as a product without a key does.
std::string ShopProduct::getName() const {
    if (!NameKey.empty())
        if (std::string name = LocalizeHelper::Get(NameKey, std::string()); !name.empty())
            return name;
    return Name;
}

} // namespace Quorvela
