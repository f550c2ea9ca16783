#include "tests/research/ResearchTestSupport.h"

#include "research/items/PlayersPlayerItems_Page.h"
#include "research/items/PlayersPlayerItems_Slide.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research {
namespace {

using platform::Json;

constexpr char kItems[] = "/api/v1/club/get-items";

Json Item(int kind, int amount) {
    return {{"item_id", kind}, {"rarity", 1}, {"amount", amount}, {"can_upgrade", false}};
}

Json Items(bool withOffers) {
    Json data{
        {"item_cost", 100}, {"upgrade_costs", {{"1", 2}}}, {"items", Json::array({Item(1, 3), Item(2, 0)})}};
    if (withOffers) {
        Json first = Item(2, 10);
        first.update({{"expires_in", 30}, {"discount", 25}, {"offer_id", 7}});
        // The server's rarity is not the card's: 5 items make an uncommon stack.
        Json second = Item(5, 5);
        second.update({{"rarity", 6}, {"expires_in", 90}, {"discount", 40}, {"offer_id", 8}});
        data["offers"] = Json::array({first, second});
    }
    return {{"data", data}, {"error", nullptr}};
}

class PlayersPlayerItemsTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        PlayersPlayerItems_Page::RegisterTemplate();
        ServePage(PageState::PLAYERS_PLAYER_ITEMS, PlayersPlayerItems_Page::LOAD_PATH, true);
    }
    PlayersPlayerItems_Slide* Open(bool withOffers) {
        Answer(kItems, Items(withOffers));
        pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS, false);
        world.Advance(1);
        return ShownSlide<PlayersPlayerItems_Slide>();
    }
    std::size_t Calls() const { return http->RequestsTo(kItems).size(); }
};

TEST_F(PlayersPlayerItemsTest, OfferCardsShowTheirRarityAndPrices) {
    auto* slide = Open(true);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->offerHolder->ActiveSelf());
    EXPECT_EQ(slide->offerID[0], 7);
    EXPECT_EQ(slide->GetUpgradeCost(1), 2);
    EXPECT_EQ(slide->offerSaleLabels[0]->GetText(), "-25%");
    const auto price = slide->offerPriceLabels[0]->GetText();
    EXPECT_NE(price.find("1000"), std::string::npos) << price;
    EXPECT_NE(price.find("750"), std::string::npos) << price;
    EXPECT_EQ(slide->offerLabels[1]->GetText().rfind("Uncommon", 0), 0u) << slide->offerLabels[1]->GetText();
    EXPECT_FALSE(slide->offerButtons[2]->GetSceneObject().Parent()->ActiveSelf()) << "two offers, two cards";
}

TEST_F(PlayersPlayerItemsTest, WithoutOffersTheHolderIsHidden) {
    auto* slide = Open(false);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->offerHolder->ActiveSelf());
    EXPECT_TRUE(slide->itemButtons[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->itemButtons[2]->GetSceneObject().ActiveSelf());
}

TEST_F(PlayersPlayerItemsTest, TheCountdownsEndReloadsTheOffers) {
    ASSERT_NE(Open(true), nullptr);
    const auto calls = Calls();
    world.Advance(20);
    EXPECT_EQ(Calls(), calls);
    world.Advance(15);
    EXPECT_EQ(Calls(), calls + 1);
}

} // namespace
} // namespace Quorvela::testing_research
