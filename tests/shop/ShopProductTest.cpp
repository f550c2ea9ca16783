/*
 * Feeds JSON text to the shop product parser and checks which fields, list entries and section
 * names survive it. Each case parses a literal, asserts that a product came back, and then
 * compares its fields with the input. The section lookup is also called directly, because a
 * product's section comes from the same names. A product's display name is tested without JSON, by
 * setting its two source fields by hand.
 */
#include "shop/ShopProduct.h"
#include "shop/ShopSection.h"

#include "core/ParseError.h"

#include "tests/core/DebugSwitch.h"
#include "tests/core/PipelineTestSupport.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;
using Section = ShopSection::SectionType;

namespace {

struct ShopProductTest : core_test::PipelineTest {};

// Matching is exact, including case: "Credits" and the empty string match nothing and return the
// fallback given as second argument, here LAST. The key for PREBUNDLES is "pre_bndles", while
// "pre_bundles" gets the fallback.
TEST_F(ShopProductTest, SectionNamesMapExactly) {
    const struct {
        const char* name;
        Section type;
    } rows[] = {
        {"first", Section::FIRST},
        {"pre_credits", Section::PRECREDITS},
        {"credits", Section::CREDITS},
        {"pre_loyalty", Section::PRELOYALTY},
        {"loyalty", Section::LOYALTY},
        {"pre_bndles", Section::PREBUNDLES},
        {"bundles", Section::BUNDLES},
        {"pre_items", Section::PREITEMS},
        {"items", Section::ITEMS},
        {"pre_matchcards", Section::PREMATCHCARDS},
        {"matchcards", Section::MATCHCARDS},
        {"dna", Section::DNA},
        {"pre_special", Section::PRESPECIAL},
        {"special", Section::SPECIAL},
        {"last", Section::LAST},
        {"pre_bundles", Section::LAST},
        {"Credits", Section::LAST},
        {"", Section::LAST},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ShopSection::GetShopSectionType(row.name, Section::LAST), row.type) << row.name;
}

TEST_F(ShopProductTest, AProductIsReadInFullWithItsContentsAndRequiredProduct) {
    const auto product = ShopProduct::TRVLProductFromJToken(Json::parse(R"({
        "id": 7, "can_buy": true, "sku": "quorvela.credits.small", "sku_before": "quorvela.credits.medium",
        "base_price": 499, "size": 2, "name": "Pack", "name_key": "", "image": "pack.png",
        "value_times_sticker": "x2", "section": "pre_bndles", "discount": 20, "offer_expires_in": 3600,
        "rebuy_in": 60, "daily_payout": 50, "last_payout": 10, "days_left": 4,
        "bonus": {"bonus_percent": 25},
        "value": [{"type": "credits", "amount": 100, "amount_before": 80, "daily": 5, "days": 30}],
        "required_product": {"id": 3, "sku": "first"}})"));
    // Stops the test on null, since the lines below dereference the product.
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Id, 7);
    EXPECT_TRUE(product->CanBuy);
    EXPECT_EQ(product->SKUBefore, "quorvela.credits.medium");
    EXPECT_EQ(product->Setion, Section::PREBUNDLES);
    EXPECT_EQ(product->Discount, 20);
    EXPECT_EQ(product->OfferExpiresIn, 3600);
    EXPECT_EQ(product->DailyPayout, 50);
    EXPECT_TRUE(product->Bonus);
    // The percentage is kept as text, so the JSON number 25 reads back as "25".
    EXPECT_EQ(product->BonusCreditPercent, "25");
    ASSERT_TRUE(product->Value.has_value());
    ASSERT_EQ(product->Value->size(), 1u);
    EXPECT_EQ((*product->Value)[0].Type, "credits");
    // Checks three amounts at once: 100 at purchase plus 5 a day for 30 days is 100 + 150 = 250.
    EXPECT_EQ((*product->Value)[0].Amount + (*product->Value)[0].Daily * (*product->Value)[0].Days, 250);
    ASSERT_NE(product->requiredProduct, nullptr);
    EXPECT_EQ(product->requiredProduct->Id, 3);
    EXPECT_EQ(product->getName(), "Pack");
}

// A null "value" counts as missing, but an empty array counts as present and lets the rest be
// read. A bonus needs a non-null "bonus_percent": an empty bonus object or a null percentage
// leaves the flag false and the text empty. "Bundles" differs from "bundles" only in case and
// stays NONE.
TEST_F(ShopProductTest, WhatTheParserLeavesOut) {
    const struct {
        const char* json;
        int discount;
        bool hasValue;
        bool bonus;
        const char* percent;
        Section section;
    } rows[] = {
        // Without "value" nothing after it is read.
        {R"({"discount": 20})", 0, false, false, "", Section::NONE},
        {R"({"value": null, "discount": 20})", 0, false, false, "", Section::NONE},
        {R"({"value": [], "discount": 20, "bonus": {}})", 20, true, false, "", Section::NONE},
        {R"({"value": [], "bonus": {"bonus_percent": "12.5"}, "section": "Bundles"})", 0, true, true, "12.5",
         Section::NONE},
        {R"({"value": [], "bonus": {"bonus_percent": null}, "section": "bundles"})", 0, true, false, "",
         Section::BUNDLES},
    };
    for (const auto& row : rows) {
        const auto product = ShopProduct::TRVLProductFromJToken(Json::parse(row.json));
        ASSERT_NE(product, nullptr) << row.json;
        EXPECT_EQ(product->Discount, row.discount) << row.json;
        EXPECT_EQ(product->Value.has_value(), row.hasValue) << row.json;
        EXPECT_EQ(product->Bonus, row.bonus) << row.json;
        EXPECT_EQ(product->BonusCreditPercent, row.percent) << row.json;
        EXPECT_EQ(product->Setion, row.section) << row.json;
    }
    // A required product that cannot be read is left out; the product stays.
    const auto product = ShopProduct::TRVLProductFromJToken(
        Json::parse(R"({"id": 1, "value": [], "required_product": {"id": "three"}})"));
    // The id "three" is not a number, which costs only the nested product.
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->requiredProduct, nullptr);
}

// Of six entries two remain, in their input order: the number, the null, the text id and the
// product whose "value" holds a bare 3 are dropped without ending the list. An object in place of
// the array throws instead.
TEST_F(ShopProductTest, AListKeepsTheProductsThatCanBeRead) {
    core_test::SetDebug(true);
    world.ExpectLog("Construct TRVLProduct error ");
    const auto products = ShopProduct::TRVLProductListFromJToken(Json::parse(R"([
        5, null, {"id": 1, "sku": "a"}, {"id": "not a number"}, {"id": 2, "value": [3]}, {"id": 4, "sku": "b"}])"));
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->SKU, "a");
    EXPECT_EQ(products[1]->SKU, "b");
    EXPECT_TRUE(world.Logged("Construct TRVLProduct error "));
    core_test::SetDebug(false);
    EXPECT_THROW(ShopProduct::TRVLProductListFromJToken(Json::object()), ParseError);
}

// A term that resolves wins over Name, an unknown term falls back to Name, and with both fields
// empty the result is an empty string.
TEST_F(ShopProductTest, TheNameFallsBackFromItsTermToTheName) {
    ShopProduct product;
    EXPECT_EQ(product.getName(), "");
    product.Name = "Credits";
    product.NameKey = "Game/Shop/no such term";
    EXPECT_EQ(product.getName(), "Credits");
    // Name still holds "Credits" here, so "Sorry" can only come from the term.
    product.NameKey = "Game/Error/Sorry";
    EXPECT_EQ(product.getName(), "Sorry");
}

} // namespace
