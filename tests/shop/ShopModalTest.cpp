/*
 * Drives the shop modal against a fake game server, a fake store and a fake attribution service,
 * then reads back the pages, tabs and cards it built. The base fixture installs the fakes and logs
 * in an old user whose first gift is settled; its Open routes a reply, shows the modal and runs
 * the world until the pages stand. Tests then tap cards or tabs, advance the world, and check
 * widgets, sent requests or reported events. A derived fixture undoes the old-user state to reach
 * the gift tutorial. Managers and player flags are singletons, so tests that open the shop
 * repeatedly hide it between rounds.
 */
#include "shop/ShopProduct.h"
#include "shop/cards/OfferShopProductCard.h"
#include "shop/cards/ShopProductPrefab.h"
#include "shop/modal/ShopTab.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/modal/Shop_ModalProduct.h"
#include "shop/modal/SnapScroll.h"
#include "shop/sections/ShopSectionPage.h"
#include "shop/store/ShopManager.h"

#include "client/services/OffersManager.h"
#include "client/services/Vornic_Analytics.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "tests/shop/ShopTestSupport.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/scene3d/Material.h"
#include "platform/services/FakeAttributionService.h"
#include "platform/services/FakeStoreService.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Quorvela;
using platform::FakeStoreService;
using platform::Json;
using Type = ShopSection::SectionType;
using Event = PlayerPrefsEvent;

namespace shop_modal_test {

// The only skus in the fake store's catalogue. Tests use any other id, such as quorvela.unknown,
// for a product that must not get a card.
constexpr char kSmall[] = "quorvela.credits.small";
constexpr char kLarge[] = "quorvela.credits.large";

// Builds a buyable credits product whose amount follows its id: id 3 is worth 300 credits. Callers
// change single fields through extra.
Json Product(int id, const std::string& sku, Json extra = Json::object()) {
    Json product{{"id", id},
                 {"can_buy", true},
                 {"sku", sku},
                 {"name", "P" + std::to_string(id)},
                 {"value", Json::array({{{"type", "credits"}, {"amount", 100 * id}}})}};
    // Merges by top-level key: a field in extra replaces the default of the same name, so
    // {"can_buy": false} closes the product and leaves the rest alone.
    product.update(extra);
    return product;
}

Json SectionOf(const std::string& name, Json products) {
    return {{"section", name}, {"products", std::move(products)}};
}

// The state is set up in the constructor rather than in SetUp, so a derived fixture's constructor
// runs afterwards and can change it before the test body opens the shop.
struct ShopModalTest : core_test::ScreensTest {
    std::shared_ptr<FakeStoreService> store = std::make_shared<FakeStoreService>();
    std::shared_ptr<platform::FakeAttributionService> attribution =
        std::make_shared<platform::FakeAttributionService>();
    int opened = 0;
    int closed = 0;
    // The subscriptions capture this and are declared after the counters. Members are destroyed in
    // reverse order, so the subscriptions end before the counters they write to.
    platform::ScopedSubscription openedHook = Shop_Modal::OnShopOpened().Subscribe([this] { ++opened; });
    platform::ScopedSubscription closedHook = Shop_Modal::OnShopClosed().Subscribe([this] { ++closed; });

    ShopModalTest() {
        WidgetTemplates::RegisterAll();
        OverlayEffectTemplates::Register();
        shop_test::UseShopModal(*screens);
        platform::AttributionService::Install(attribution);
        store->catalogue = {FakeStoreService::Product(kSmall, "0.99"),
                            FakeStoreService::Product(kLarge, "19.99")};
        platform::StoreService::Install(store);
        // Comes after the store is stocked and installed, and names exactly the skus of its
        // catalogue.
        ShopManager::Instance().InitializeShop({kSmall, kLarge});
        // The session must exist before OldUser writes its creation date.
        LogIn();
        OldUser();
        GiftHandled();
    }
    // Thirty days counts as an old account here, which skips the gift tutorial; the tutorial
    // fixture uses an age of one day instead.
    void OldUser() {
        Session().SetCreatedDate(DateAndTimeHelper::CurrentDateTimeInSeconds() -
                                 30 * DateAndTimeHelper::DAY_IN_SECONDS);
    }
    // Both flags are needed for an ordinary opening. While the first is incomplete, the shop
    // starts on the special page whatever section the opener names.
    static void GiftHandled() {
        PlayerPrefsHelper::MarkAsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        PlayerPrefsHelper::MarkAsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
    }
    // Here data is the whole data object of the reply, with sections, tabs and selected_section,
    // and not just the list of sections. Type::NONE stands for an opener that names no section.
    // The reply is routed before the modal is shown, because opening sends the request.
    Shop_Modal* Open(const Json& data, Type section = Type::NONE) {
        AnswerPost(Shop_Modal::GET_SHOP_CALL, 200, Json{{"data", data}, {"error", nullptr}}.dump());
        auto modalData = std::make_shared<ModalData>();
        modalData->shopSection = static_cast<int>(section);
        ModalManager::Instance()->SetModalAndShow(ModalType::SHOP, modalData);
        Settle();
        // Gives the shop time after the reply to build its pages; the tests read them straight
        // after this call.
        world.Advance(1);
        return dynamic_cast<Shop_Modal*>(ModalManager::Instance()->CurrentModal());
    }
    static std::vector<Type> Kinds(const Shop_Modal& shop) {
        std::vector<Type> kinds;
        for (auto* page : shop._shopSectionsList)
            kinds.push_back(page->sectionType);
        return kinds;
    }
    // The keys are page indices, not positions in the tab bar. With pages credits and bundles but
    // a tab for bundles only, the result is {1}.
    static std::vector<int> TabIndices(const Shop_Modal& shop) {
        std::vector<int> indices;
        for (const auto& [index, tab] : shop.tabTable)
            indices.push_back(index);
        return indices;
    }
    // The test's localisation table with these terms.
    static void UseTerms(std::initializer_list<std::pair<const char*, const char*>> terms) {
        // Starts from the common test table, so terms that are not overridden keep their usual
        // text.
        auto table = core_test::TestTranslations();
        for (const auto& [term, text] : terms)
            table[term] = text;
        const auto resources = platform::Resources::Folder();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next line makes the table be read again.
        std::ofstream(resources / "i18n" / "English.json") << table.dump();
        platform::Resources::SetFolder(resources); // forgets the table read before
    }
    // Clicks the card's own button component, as a player's touch would. The assertion only leaves
    // this helper, so after a null card the calling test still goes on.
    static void Tap(ShopProductPrefab* card) {
        ASSERT_NE(card, nullptr);
        card->GetSceneObject().GetComponent<platform::Button>()->Click();
    }
    static std::vector<std::string> Names(const std::vector<ShopProductPrefab*>& cards) {
        std::vector<std::string> names;
        for (auto* card : cards)
            names.push_back(card->GetSceneObject().Name());
        return names;
    }
};

TEST_F(ShopModalTest, OpeningAsksForTheShopOnceAndRaisesBothEventsOnce) {
    auto* shop = Open({{"sections", Json::array({SectionOf("credits", Json::array({Product(1, kSmall)}))})}});
    ASSERT_NE(shop, nullptr);
    // Asserted, because the next line indexes the first request.
    ASSERT_EQ(Sent(Shop_Modal::GET_SHOP_CALL).size(), 1u);
    EXPECT_EQ(FieldOf(Sent(Shop_Modal::GET_SHOP_CALL)[0], "platform"), "googleplay");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);
    ModalManager::Instance()->Hide();
    world.Advance(1);
    // Hiding must raise only the closing event; the opening count stays at one.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ShopModalTest, PagesTabsAndTheStartPageFollowTheReply) {
    const Json credits = SectionOf("credits", Json::array({Product(1, kSmall)}));
    const Json bundles = SectionOf("bundles", Json::array({Product(2, kLarge)}));
    const Json preItems = SectionOf("pre_items", Json::array({Product(3, kSmall)}));
    // A section none of whose products the store knows is left out; the rest close ranks.
    const Json unknown = SectionOf("items", Json::array({Product(4, "quorvela.unknown")}));
    // Each row pairs a reply and an opener with the pages, tab keys and start page expected. An
    // opener's section decides the start if it has a tab; without a tab the shop opens page 0.
    // selected_section counts only when there is no opener. In the last row the unknown items
    // section goes away, so bundles moves from index 1 to 0 and its tab key moves with it.
    const struct {
        const char* name;
        Json data;
        Type opener;
        std::vector<Type> pages;
        std::vector<int> tabs;
        int current;
    } rows[] = {
        {"pre-sections are not rendered",
         {{"sections", {credits, bundles, preItems}}, {"tabs", {"credits", "bundles"}}},
         Type::NONE,
         {Type::CREDITS, Type::BUNDLES},
         {0, 1},
         0},
        {"a kind without a tab is reached by swiping",
         {{"sections", {credits, bundles}}, {"tabs", {"bundles"}}},
         Type::BUNDLES,
         {Type::CREDITS, Type::BUNDLES},
         {1},
         1},
        {"an opener's section without a tab opens page 0",
         {{"sections", {credits, bundles}}, {"tabs", {"bundles"}}},
         Type::CREDITS,
         {Type::CREDITS, Type::BUNDLES},
         {1},
         0},
        {"the opener wins over selected_section",
         {{"sections", {credits, bundles}},
          {"tabs", {"credits", "bundles"}},
          {"selected_section", "bundles"}},
         Type::CREDITS,
         {Type::CREDITS, Type::BUNDLES},
         {0, 1},
         0},
        {"selected_section without an opener",
         {{"sections", {credits, bundles}},
          {"tabs", {"credits", "bundles"}},
          {"selected_section", "bundles"}},
         Type::NONE,
         {Type::CREDITS, Type::BUNDLES},
         {0, 1},
         1},
        {"an empty section is removed",
         {{"sections", {unknown, bundles}}, {"tabs", {"items", "bundles"}}},
         Type::NONE,
         {Type::BUNDLES},
         {0},
         0},
    };
    for (const auto& row : rows) {
        auto* shop = Open(row.data, row.opener);
        ASSERT_NE(shop, nullptr) << row.name;
        EXPECT_EQ(Kinds(*shop), row.pages) << row.name;
        EXPECT_EQ(TabIndices(*shop), row.tabs) << row.name;
        EXPECT_EQ(shop->snapScroll->currentSectionIndex, row.current) << row.name;
        // The pages must be fully faded in by now; a shop left transparent would pass the other
        // checks.
        EXPECT_FLOAT_EQ(shop->sectionHolder->Alpha(), 1) << row.name;
        // Each row needs a fresh opening, so the shop is hidden and the world advanced before the
        // next reply is routed.
        ModalManager::Instance()->Hide();
        world.Advance(1);
    }
}

// Each tab's press opens its own section's page, whichever page is shown.
TEST_F(ShopModalTest, ATabsPressOpensItsOwnPage) {
    const Json credits = SectionOf("credits", Json::array({Product(1, kSmall)}));
    const Json bundles = SectionOf("bundles", Json::array({Product(2, kLarge)}));
    const Json loyalty = SectionOf("loyalty", Json::array({Product(3, kSmall)}));
    auto* shop =
        Open({{"sections", {credits, bundles, loyalty}}, {"tabs", {"credits", "bundles", "loyalty"}}});
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->tabTable.size(), 3u);
    // From page 0 these presses jump over a page, jump back, and then take two single steps
    // forward, so neither neighbours nor the starting page are favoured.
    for (int index : {2, 0, 1, 2}) {
        auto* tab = shop->tabTable.at(index);
        // The click goes to the behaviour object inside the tab's button, which is where the
        // engine's button component sits.
        tab->button->clickBehaviour->GetSceneObject().GetComponent<platform::Button>()->Click();
        world.Advance(1);
        EXPECT_EQ(shop->snapScroll->currentSectionIndex, index) << static_cast<int>(tab->type);
        // The index alone could agree by chance; comparing kinds shows that the tab and the page
        // at that index belong together.
        EXPECT_EQ(shop->_shopSectionsList.at(index)->sectionType, tab->type);
    }
}

TEST_F(ShopModalTest, TheFirstOpeningOnADeviceStartsOnTheSpecialPage) {
    // Only this flag is cleared. The redirect flag stays complete from the fixture, so this one
    // alone is enough to cause the redirect.
    PlayerPrefsHelper::MarkAsIncomplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
    const Json data{{"sections",
                     {SectionOf("credits", Json::array({Product(1, kSmall)})),
                      {{"section", "special"}, {"crosspromo", Json::object()}}}},
                    {"tabs", {"credits", "special"}}};
    auto* shop = Open(data, Type::CREDITS);
    ASSERT_NE(shop, nullptr);
    // The opener asked for credits, which is page 0. Landing on page 1 shows that the first visit
    // overrides the opener.
    EXPECT_EQ(shop->snapScroll->currentSectionIndex, 1);
    // An old account skips the tutorial; the first full set-up ends the first-visit state either way.
    EXPECT_FALSE(shop->biWeeklyArrowShown);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT));
}

TEST_F(ShopModalTest, APageThatPlacesNothingRemovesItselfNotAnotherOfItsKind) {
    // The special object with products yields two special pages; the products page places nothing.
    Json special{{"section", "special"},
                 {"products", Json::array({Product(1, "quorvela.unknown")})},
                 {"crosspromo", {{"claimed", 10}}}};
    // Products that are no list place nothing either, at once.
    const Json broken{{"section", "credits"}, {"products", {{"sku", kSmall}}}};
    world.ExpectLog("products are no list");
    auto* shop = Open({{"sections", {special, broken}}, {"tabs", {"special"}}});
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(Kinds(*shop), std::vector<Type>{Type::SPECIAL});
    // Checks the card as well as the kind: of the two special pages, the one left must be the one
    // holding the cross-promotion.
    EXPECT_EQ(Names(shop->_shopSectionsList[0]->cards), std::vector<std::string>{"SpecialShopProductPrefab"});
    // Zero means that no page is still awaited. Pages that removed themselves must be counted off
    // too, or the shop would go on waiting for them.
    EXPECT_EQ(shop->_sectionsRenderedCount, 0);
}

TEST_F(ShopModalTest, AReplyOfManySectionsBuildsABoundedShopAndAsksForVideosOnce) {
    // The reply is far larger than a shop should become: 200 sections, a hundred products in each
    // credits section, and 300 unknown offers in each special one.
    Json products = Json::array();
    for (int id = 1; id <= 100; ++id)
        products.push_back(Product(id, kSmall));
    Json special{{"section", "special"}, {"videos", {{"available", true}}}};
    for (int i = 0; i < 300; ++i)
        special["unknown" + std::to_string(i)] = Json::object();
    Json sections = Json::array();
    for (int i = 0; i < 100; ++i) {
        sections.push_back(special);
        sections.push_back(SectionOf("credits", products));
    }
    world.ExpectLog("pages left out");
    auto* shop = Open({{"sections", sections}});
    ASSERT_NE(shop, nullptr);
    world.Advance(5);
    EXPECT_EQ(shop->_shopSectionsList.size(), Shop_Modal::MOST_PAGES);
    EXPECT_EQ(shop->_sectionsRenderedCount, 0) << "every page has rendered";
    // Page 1 is the first credits section, because the sections alternate and start with a special
    // one. Its hundred products are cut to the limit.
    EXPECT_EQ(shop->_shopSectionsList.at(1)->cards.size(), Shop_Modal::MOST_PRODUCTS);
    // Many special sections offer a video, yet the engagement service is asked once for the whole
    // shop and not once per card.
    EXPECT_EQ(Sent("delta-dna/request-engagement").size(), 1u);
}

TEST_F(ShopModalTest, CreditCardsFillTheTopRowByPositionAndTheRestBelow) {
    Json products = Json::array();
    // The unknown product gets no card but still uses up its place. Counting places, the first
    // three products belong to the top row and leave two cards there; products 4 and 5 go below.
    products.push_back(Product(1, "quorvela.unknown"));
    for (int id = 2; id <= 5; ++id)
        products.push_back(Product(id, kSmall));
    auto* shop = Open({{"sections", {SectionOf("credits", products)}}});
    ASSERT_NE(shop, nullptr);
    auto* page = shop->_shopSectionsList.at(0);
    EXPECT_EQ(page->topRow->Children().size(), 2u);
    EXPECT_EQ(page->bottomRow->Children().size(), 2u);
    EXPECT_EQ(page->cards.size(), 4u);
    // Index 2 is product 4, the first card of the bottom row.
    EXPECT_EQ(page->cards[2]->GetSceneObject().GetComponent<platform::LayoutElement>()->PreferredHeight(),
              260);
}

// Only the two-row kinds give their cards the width 375; a bundle keeps its card's own.
TEST_F(ShopModalTest, OnlyTwoRowCardsAreGivenTheirWidth) {
    const Json credits = SectionOf("credits", Json::array({Product(1, kSmall)}));
    const Json bundles = SectionOf("bundles", Json::array({Product(2, kLarge)}));
    auto* shop = Open({{"sections", {credits, bundles}}, {"tabs", {"credits", "bundles"}}});
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->_shopSectionsList.size(), 2u);
    // Reads the width the layout is asked to give the card, which is what the page sets, rather
    // than the size the card ends up with.
    auto width = [](ShopProductPrefab* card) {
        return card->GetSceneObject().GetComponent<platform::LayoutElement>()->PreferredWidth();
    };
    auto* bundle = shop->_shopSectionsList.at(1)->cards.at(0);
    EXPECT_EQ(width(shop->_shopSectionsList.at(0)->cards.at(0)), 375);
    EXPECT_EQ(width(bundle), platform::RectTransform::Of(&bundle->GetSceneObject())->SizeDelta().x);
    // Without this check the line above would prove nothing if the bundle's own width happened to
    // be 375.
    EXPECT_NE(width(bundle), 375);
}

TEST_F(ShopModalTest, SpecialOffersTakeTheirRowsWithTheCrossPromotionLast) {
    // The expected order of video, chest, promotion is not the order of the reply, so the page
    // must rank the offers itself. The unknown key adds no card.
    const Json special{{"section", "special"},
                       {"crosspromo", {{"claimed", 620}}},
                       {"videos", {{"available", true}}},
                       {"chest2", {{"available", true}, {"rarity", 5}, {"cost", 900}}},
                       {"unknown", Json::object()}};
    auto* shop = Open({{"sections", {special}}});
    ASSERT_NE(shop, nullptr);
    auto* page = shop->_shopSectionsList.at(0);
    ASSERT_EQ(page->cards.size(), 3u);
    // The cast is unchecked; it relies on a special page holding only special cards.
    auto* video = static_cast<SpecialShopProductPrefab*>(page->cards[0]);
    auto* chest = static_cast<SpecialShopProductPrefab*>(page->cards[1]);
    auto* promo = static_cast<SpecialShopProductPrefab*>(page->cards[2]);
    EXPECT_EQ(video->specialType, SpecialShopProductPrefab::SpecialProductType::VIDEO);
    EXPECT_EQ(video->GetSceneObject().Parent(), page->topRow);
    EXPECT_EQ(chest->specialType, SpecialShopProductPrefab::SpecialProductType::CHEST2);
    EXPECT_EQ(promo->specialType, SpecialShopProductPrefab::SpecialProductType::CROSSPROMO);
    EXPECT_EQ(promo->GetSceneObject().Parent(), page->bottomRow);
    // 620 claimed of the default 500: the bar's maximum grows to the claimed amount.
    EXPECT_FLOAT_EQ(promo->progressPromoSlider->MaxValue(), 620);
    EXPECT_FLOAT_EQ(promo->progressPromoSlider->Value(), 620);
}

// A chest's rarity may come as a number's text; a closed chest's picture is greyed, not darkened.
TEST_F(ShopModalTest, AChestReadsItsRarityFromTextAndAClosedOneIsGreyed) {
    const Json special{{"section", "special"},
                       {"chest1", {{"available", false}, {"rarity", "5"}, {"cost", 900}}},
                       {"chest2", {{"available", true}, {"rarity", 3}, {"cost", 500}}}};
    auto* shop = Open({{"sections", {special}}});
    ASSERT_NE(shop, nullptr);
    auto* page = shop->_shopSectionsList.at(0);
    ASSERT_EQ(page->cards.size(), 2u);
    auto* closed = static_cast<SpecialShopProductPrefab*>(page->cards[0]);
    auto* open = static_cast<SpecialShopProductPrefab*>(page->cards[1]);
    // The reply gave the text "5"; the card must hold the number.
    EXPECT_EQ(closed->_rarity, 5);
    EXPECT_NE(closed->topText->GetText().find(LocalizeHelper::GetRarityName(5)), std::string::npos);
    // True only if the picture has a material holder that is enabled and carries the Grayscale
    // shader. A missing holder and a disabled one both count as not greyed, so the open chest may
    // have either.
    auto greyed = [](SpecialShopProductPrefab* card) {
        auto* holder = card->centerImage->GetSceneObject().GetComponent<platform::GraphicMaterial>();
        return holder && holder->Enabled() && holder->material &&
               holder->material->ShaderName() == "Grayscale";
    };
    EXPECT_TRUE(greyed(closed));
    // A white tint leaves the picture's colours as they are, so the grey comes from the material
    // alone.
    EXPECT_EQ(closed->centerImage->GetColor(), (platform::Color{1, 1, 1, 1})) << "not darkened";
    EXPECT_FALSE(greyed(open));
}

TEST_F(ShopModalTest, ABuyIsRecordedOnceAndEachCompletionIsCounted) {
    // Holding the outcome keeps the purchase pending, so the second tap arrives while the first is
    // still open.
    store->purchaseOutcome = FakeStoreService::Outcome::Hold;
    auto* shop = Open({{"sections", {SectionOf("credits", Json::array({Product(1, kSmall)}))}}});
    ASSERT_NE(shop, nullptr);
    auto* card = shop->_shopSectionsList.at(0)->cards.at(0);
    Tap(card);
    world.Advance(1);
    // A second tap while the store holds the purchase is ignored.
    Tap(card);
    world.Advance(1);
    EXPECT_EQ(store->purchasesStarted, std::vector<std::string>{kSmall});
    // The pairs are compared as a vector, so their order counts as well as their values. Price and
    // currency come from the fake store's product and not from the shop reply.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"af_quantity", "1"}, {"af_currency", "EUR"}, {"af_revenue", "0.99"}, {"af_content_id", kSmall}};
    EXPECT_EQ(shop->purchaseEvent, expected);
    for (int purchase = 0; purchase < 2; ++purchase) {
        // Puts the recorded purchase back before each round, so both completions have the same
        // details to report.
        shop->purchaseEvent = expected;
        ShopManager::Instance().onPurchaseComplete("none");
    }
    // The first completion reports two events, the first purchase and its revenue; the second
    // reports revenue only. That makes three in all.
    EXPECT_EQ(attribution->EventNames(),
              (std::vector<std::string>{"1st_purchase", "total_revenue", "total_revenue"}));
    EXPECT_EQ(attribution->events.at(0).second.at("af_content_id"), kSmall);
    // After the shop closed, a completion reports nothing.
    ModalManager::Instance()->Hide();
    world.Advance(1);
    ShopManager::Instance().onPurchaseComplete("none");
    EXPECT_EQ(attribution->events.size(), 3u);
}

TEST_F(ShopModalTest, CardsWriteTheirAmountsWholeInTheirOwnWords) {
    UseTerms({{"Game/Shop/playeritems", "[amount] player items"},
              {"Game/Shop/matchcards", "[amount] match cards"}});
    // The two large amounts guard against a detour through float, which has 24 bits of precision:
    // 20,000,001 would become 20,000,000 and 98,999,999 would become 99,000,000. Match cards use
    // the worded term alone, but the short form 6x beside 4x when there is an earlier amount to
    // compare.
    const struct {
        const char* section;
        Json value;
        Json extra;
        const char* main;
        const char* secondary;
    } cases[] = {
        {"items", {{"type", "item"}, {"amount", 3}}, Json::object(), "3 player items", nullptr},
        {"matchcards", {{"type", "matchcard"}, {"amount", 6}}, Json::object(), "6 match cards", nullptr},
        {"matchcards",
         {{"type", "matchcard"}, {"amount", 6}, {"amount_before", 4}},
         {{"bonus", {{"bonus_percent", "50"}}}},
         "6x",
         "4x"},
        {"credits",
         {{"type", "credits"}, {"amount", 20000001}},
         Json::object(),
         "20,000,001<sprite=1>",
         nullptr},
        {"credits",
         {{"type", "credits"}, {"amount", 98999999}},
         Json::object(),
         "98,999,999<sprite=1>",
         nullptr},
    };
    Json sections = Json::array();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Json product = Product(static_cast<int>(i + 1), kSmall, cases[i].extra);
        // Replaces the default credits value from Product with the case's own.
        product["value"] = Json::array({cases[i].value});
        // Each case gets a section of its own, so page i with its card 0 always belongs to case i,
        // even where two cases share a kind.
        sections.push_back(SectionOf(cases[i].section, Json::array({product})));
    }
    auto* shop = Open({{"sections", sections}});
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->_shopSectionsList.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* card = shop->_shopSectionsList[i]->cards.at(0);
        EXPECT_EQ(card->topMainText->GetText(), cases[i].main) << i;
        // The secondary text must be hidden when there is no earlier amount, not merely left
        // empty.
        EXPECT_EQ(card->topSecondaryText->GetSceneObject().ActiveInHierarchy(), cases[i].secondary != nullptr)
            << i;
        if (cases[i].secondary) {
            EXPECT_EQ(card->topSecondaryText->GetText(), cases[i].secondary) << i;
        }
    }
}

TEST_F(ShopModalTest, ABonusOutranksADiscountOnCreditCardsAndADiscountABonusOnBundles) {
    // One set of fields gives both products a discount and a bonus, so any difference between the
    // two cards comes from their kind.
    const Json both{{"discount", 20}, {"sku_before", kLarge}, {"bonus", {{"bonus_percent", "10"}}}};
    auto* shop = Open({{"sections",
                        {SectionOf("credits", Json::array({Product(1, kSmall, both)})),
                         SectionOf("bundles", Json::array({Product(2, kSmall, both)}))}}});
    ASSERT_NE(shop, nullptr);
    auto* credits = shop->_shopSectionsList.at(0)->cards.at(0);
    auto* bundle = shop->_shopSectionsList.at(1)->cards.at(0);
    // The ranking does not hide a sticker: both are on for both cards. It shows in the texts and
    // the background checked below.
    for (auto* card : {credits, bundle}) {
        EXPECT_TRUE(card->dicountSticker->GetSceneObject().ActiveSelf());
        EXPECT_TRUE(card->bonusSticker->GetSceneObject().ActiveSelf());
    }
    EXPECT_EQ(credits->percentText->GetText(), "+10%");
    EXPECT_EQ(credits->productBackground->GetSprite(),
              ShopConfig::Instance().GetBackgroudnColor(ShopConfig::ShopBackgroundType::OFFER));
    EXPECT_EQ(bundle->savePercent->GetText(), "-20%");
}

TEST_F(ShopModalTest, BundleAndLoyaltyCardsTellWhenTheyReopenAndLastPaid) {
    const struct {
        // The day count fits whole days plus one: 86399 / 86400 is 0 and gives 1, while 86400 /
        // 86400 is 1 and gives 2. A product about to reopen thus never shows zero days.
        int rebuyIn;
        const char* days;
    } bundles[] = {{1, "1"}, {86399, "1"}, {86400, "2"}};
    const struct {
        // The values sit on either side of each switch. 899 seconds is 14 whole minutes; from 900
        // the text changes to hours, where 900 / 3600 gives 0. 86399 seconds is 23 hours, and a
        // full day shows the claim term instead of a time.
        int seconds;
        std::string text;
    } payouts[] = {{899, "paid 14 min ago"},
                   {900, "paid 0 h ago"},
                   {86399, "paid 23 h ago"},
                   {86400, "Game/Shop/reboot_toclaim"}};
    UseTerms(
        {{"Game/Shop/last_paid_m", "paid [mins] min ago"}, {"Game/Shop/last_paid_h", "paid [hours] h ago"}});
    // All products in a list share one id. The cards are told apart by their order, which follows
    // the reply.
    Json bundleProducts = Json::array();
    for (const auto& row : bundles)
        bundleProducts.push_back(Product(1, kSmall, {{"can_buy", false}, {"rebuy_in", row.rebuyIn}}));
    Json loyaltyProducts = Json::array();
    for (const auto& row : payouts)
        loyaltyProducts.push_back(
            Product(2, kSmall, {{"can_buy", false}, {"days_left", 3}, {"last_payout", row.seconds}}));
    auto* shop =
        Open({{"sections", {SectionOf("bundles", bundleProducts), SectionOf("loyalty", loyaltyProducts)}}});
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(Kinds(*shop), (std::vector<Type>{Type::BUNDLES, Type::LOYALTY}));
    for (std::size_t i = 0; i < std::size(bundles); ++i) {
        // The calculation is checked directly, next to the card that uses it.
        EXPECT_EQ(ShopProductPrefab::ReopenDays(bundles[i].rebuyIn), std::stoi(bundles[i].days));
        auto* card = shop->_shopSectionsList[0]->cards.at(i);
        EXPECT_TRUE(card->reopenText->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(card->button->isInteractable);
    }
    for (std::size_t i = 0; i < std::size(payouts); ++i) {
        auto* card = shop->_shopSectionsList[1]->cards.at(i);
        EXPECT_EQ(card->realPrice->GetText(), payouts[i].text) << payouts[i].seconds;
        // The running card counts the days its payouts still come.
        ASSERT_TRUE(card->daysLeft->GetSceneObject().ActiveSelf());
        // The expected text is built from the same term the card looks up, so the check holds
        // whatever wording the test table has.
        EXPECT_EQ(card->daysLeft->GetText(),
                  Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/days left"), "[days]", "3"));
    }
}

// Its constructor runs after the base one and reverses the old-user state: the account is one day
// old and both gift flags are open again.
struct GiftTutorialTest : ShopModalTest {
    GiftTutorialTest() {
        Session().SetCreatedDate(DateAndTimeHelper::CurrentDateTimeInSeconds() -
                                 DateAndTimeHelper::DAY_IN_SECONDS);
        PlayerPrefsHelper::MarkAsIncomplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        PlayerPrefsHelper::MarkAsIncomplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
    }
    // The opener names credits although the special page comes first, so a start on page 0 can
    // only come from the tutorial. Card 0 is the free credits gift and card 1 is the chest.
    Shop_Modal* OpenWithGift() {
        const Json special{{"section", "special"},
                           {"credits1", {{"available", true}}},
                           {"chest1", {{"available", true}, {"rarity", 5}, {"cost", 900}}}};
        return Open({{"sections", {special, SectionOf("credits", Json::array({Product(1, kSmall)}))}},
                     {"tabs", {"special", "credits"}}},
                    Type::CREDITS);
    }
    // Looks only at page 0, the special page of OpenWithGift; an index past its cards throws and
    // fails the test.
    SpecialShopProductPrefab* Card(Shop_Modal* shop, std::size_t i) {
        return static_cast<SpecialShopProductPrefab*>(shop->_shopSectionsList.at(0)->cards.at(i));
    }
};

TEST_F(GiftTutorialTest, ANewUsersFirstShopPointsAtTheGiftAndCannotBeClosed) {
    auto* shop = OpenWithGift();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->biWeeklyArrowShown);
    EXPECT_TRUE(ModalManager::Instance()->BlockHide());
    EXPECT_EQ(shop->snapScroll->currentSectionIndex, 0);
    // The first flag is set as soon as the shop opens, while the redirect flag stays open during
    // the tutorial. For an old account both are set at once.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED));
    EXPECT_TRUE(PlayerPrefsHelper::IsNotComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT));
    // The chests take no touches while the first gift is pending.
    EXPECT_FALSE(shop->_shopSectionsList[0]->bottomRowCanvasGroup->Interactable());
    // The credits tab is locked too, so the player cannot leave the page that holds the gift.
    EXPECT_FALSE(shop->tabTable.at(1)->button->IsInteractable());
    EXPECT_NE(Card(shop, 0)->effect.Get(), nullptr);
    // The help button is still shown; it only takes no taps.
    auto* help = shop->helpButton->PlacedPrefab();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(help->IsInteractable());
}

TEST_F(GiftTutorialTest, AClaimThatBringsNoRewardModalEndsTheTutorial) {
    const struct {
        const char* name;
        platform::FakeHttpClient::Reply reply;
        const char* log;
    } rows[] = {
        {"refused",
         platform::FakeHttpClient::Reply::With(200, R"({"data": null, "error": "already_claimed"})"),
         nullptr},
        {"without rewards", platform::FakeHttpClient::Reply::With(200, R"({"data": {}, "error": null})"),
         nullptr},
    };
    for (const auto& row : rows) {
        // Opening the shop marks this flag complete, so without the reset the second row would get
        // no tutorial.
        PlayerPrefsHelper::MarkAsIncomplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
        auto* shop = OpenWithGift();
        ASSERT_NE(shop, nullptr) << row.name;
        ASSERT_TRUE(shop->biWeeklyArrowShown) << row.name;
        if (row.log)
            world.ExpectLog(row.log);
        // The claim's reply is routed once the shop is open and before the tap that sends the
        // claim.
        Answer(platform::HttpMethod::Post, SpecialShopProductPrefab::CLAIM_CALL, row.reply);
        Tap(Card(shop, 0));
        Settle(400);
        world.Advance(2);
        EXPECT_FALSE(shop->biWeeklyArrowShown) << row.name;
        // If the block outlived a failed claim, the player would be left in a shop that cannot be
        // closed. The Hide below relies on it being lifted.
        EXPECT_FALSE(ModalManager::Instance()->BlockHide()) << row.name;
        ModalManager::Instance()->Hide();
        world.Advance(1);
    }
}

TEST_F(ShopModalTest, ClaimsShowTheirRewardsAndReturnToTheShop) {
    // Credits are claimed straight from the card and bring no chest; the chest offer expects three
    // chests of rarity 5. The rarity of a row without chests is not compared.
    const struct {
        const char* key;
        std::size_t card;
        int chests;
        RarityConfig::Rarity rarity;
    } rows[] = {{"credits1", 0, 0, RarityConfig::Rarity::COMMON},
                {"chest1", 1, 3, static_cast<RarityConfig::Rarity>(5)}};
    for (const auto& row : rows) {
        // The recorded rewards outlive a round, so they are cleared to let the size check below
        // count this row alone.
        screens->Rewards().clear();
        const Json special{
            {"section", "special"},
            {"credits1", {{"available", true}}},
            {"chest1", {{"available", true}, {"rarity", 5}, {"cost", 900}, {"cost_before", 1200}}}};
        auto* shop = Open({{"sections", {special}}});
        ASSERT_NE(shop, nullptr) << row.key;
        AnswerPost(SpecialShopProductPrefab::CLAIM_CALL, 200,
                   R"({"data": {"rewards": [{"type": "credits", "amount": 250}]}, "error": null})");
        auto* card =
            static_cast<SpecialShopProductPrefab*>(shop->_shopSectionsList.at(0)->cards.at(row.card));
        Tap(card);
        world.Advance(1);
        if (row.chests > 0) {
            // The chest asks first; its buy button claims.
            ASSERT_TRUE(shop->confirmView->GetSceneObject().ActiveSelf()) << row.key;
            // The button's prefab must have been placed before it is dereferenced for the click.
            ASSERT_NE(shop->acceptButton->PlacedPrefab(), nullptr);
            shop->acceptButton->PlacedPrefab()
                ->GetSceneObject()
                .GetComponentInChildren<platform::Button>()
                ->Click();
        }
        Settle();
        world.Advance(2);
        const auto sent = Sent(SpecialShopProductPrefab::CLAIM_CALL);
        ASSERT_FALSE(sent.empty()) << row.key;
        // Requests of earlier rows are still in the list, so the last one is the claim of this
        // row.
        EXPECT_EQ(FieldOf(sent.back(), "type"), row.key);
        ASSERT_EQ(screens->Rewards().size(), 1u) << row.key;
        EXPECT_EQ(screens->Rewards()[0].chestAmount, row.chests) << row.key;
        if (row.chests > 0) {
            EXPECT_EQ(screens->Rewards()[0].rarity, row.rarity);
        }
        ModalManager::Instance()->Hide();
        world.Advance(1);
    }
}

TEST_F(ShopModalTest, AWatchedVideoIsClaimedOnceHoweverOftenItWasTapped) {
    auto& offers = OffersManager::Instance();
    auto* shop = Open({{"sections", {{{"section", "special"}, {"videos", {{"available", true}}}}}}});
    ASSERT_NE(shop, nullptr);
    auto* card = static_cast<SpecialShopProductPrefab*>(shop->_shopSectionsList.at(0)->cards.at(0));
    for (int tap = 0; tap < 2; ++tap) {
        // Makes the video offerable and the button tappable again before each round; otherwise the
        // greyed button would swallow the second tap and the claim's own guard would go untested.
        offers.SetVideoOfferable(true);
        card->button->isInteractable = true;
        card->button->OnButtonClick();
    }
    // Tapping greys the card at once: the engagement service must offer a video again first.
    EXPECT_FALSE(card->button->isInteractable);
    AnswerPost("delta-dna/claim-engagement", 200, R"({"data": {}, "error": null})");
    // Stands in for the end of a watched video. Both taps came before it, so a handler added per
    // tap would send two claims here.
    offers.OnVideoRewarded.Invoke("shop", 1);
    Settle();
    EXPECT_EQ(Sent("delta-dna/claim-engagement").size(), 1u);
    world.ExpectLog("Claim Video Reward:shop - 1", platform::LogLevel::Info);
}

TEST_F(ShopModalTest, AnEndedOfferClosesTheShop) {
    Json bundles = SectionOf("bundles", Json::array({Product(1, kSmall)}));
    // Open already advances the world by at least 1. After 85 more the offer is still running, and
    // another 10 takes it past 90.
    bundles["offer_expires_in"] = 90;
    auto* shop = Open({{"sections", {bundles}}});
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->_shopSectionsList.at(0)->offerAvaialbe->ActiveSelf());
    world.Advance(85);
    EXPECT_EQ(screens->CurrentModal(), static_cast<int>(ModalType::SHOP));
    world.Advance(10);
    EXPECT_EQ(screens->CurrentModal(), std::nullopt);
    // The shop closed itself here, without a call to Hide, and the closing event must still be
    // raised exactly once.
    EXPECT_EQ(closed, 1);
}

// Members no shop screen places today: filled and faded as their kind says.
TEST_F(ShopModalTest, APreCreditsCardWritesItsPriceUnshownAndAProductWidgetFadesWhenDisabled) {
    // These widgets belong to no modal, so the test makes its own parent and destroys it at the
    // end.
    auto* holder = platform::SceneObject::Create("Holder");
    auto* card = ShopProductPrefab::Create(Type::PRECREDITS, holder);
    ASSERT_NE(dynamic_cast<PreCreditsProductPrefab*>(card), nullptr);
    card->Fill(ShopProduct::TRVLProductFromJToken(Product(1, kSmall)), nullptr);
    // The price is written even though its text stays switched off, so the content and the
    // visibility are checked separately.
    EXPECT_EQ(card->bottomRealPrice->GetText(), "€0.99");
    EXPECT_FALSE(card->bottomRealPrice->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(card->topProductName->GetSceneObject().ActiveSelf()) << "filled as a first-purchase card";

    auto* widget = holder->AddComponent<Shop_ModalProduct>();
    widget->group = holder->AddComponent<platform::FadeGroup>();
    widget->Disable();
    // Runs slightly longer than the fade, so the alpha has reached its final value when it is
    // compared.
    world.Advance(Shop_ModalProduct::FADE_SECONDS + 0.1f);
    EXPECT_TRUE(widget->IsDisabled());
    EXPECT_FLOAT_EQ(widget->group->Alpha(), Shop_ModalProduct::DISABLED_ALPHA);
    // The way back is checked as well: the widget must return to full alpha and not stop at the
    // disabled value.
    widget->Enable();
    world.Advance(Shop_ModalProduct::FADE_SECONDS + 0.1f);
    EXPECT_FALSE(widget->IsDisabled());
    EXPECT_FLOAT_EQ(widget->group->Alpha(), 1.0f);
    holder->Destroy();
}

} // namespace shop_modal_test
