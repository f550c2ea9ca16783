/*
 * Plays a purchase across the market, the 3D card and the squad page, and checks the buy request
 * that was sent and the robot that leads the squad afterwards. All replies are set up front, so
 * they have to agree with each other: robot 7002 appears in the search, the single-player lookup,
 * the buy reply and the squad. The test advances the world after each step, since the next one
 * needs the page or card that the step opens.
 */
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "squad/PlayersSquad_Page.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/card/PlayerCard3DController.h"
#include "squad/transfer/PlayerResultClassicView.h"
#include "squad/transfer/PlayersTransferMarket_Page.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "squad/transfer/PlayersTransfer_CardInfo.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/PlayerCard2D_Poolable.h"

#include <gtest/gtest.h>

// The road of one purchase: the market's search, a result card, the 3D card's buy through
// "transfer/buy", and the squad page with the bought robot first.
namespace Quorvela::testing_card {
namespace {

constexpr char kMarketGet[] = "/api/v1/transfer/get";
constexpr char kMarketSearch[] = "/api/v1/transfer/search";
constexpr char kSquadPlayers[] = "/api/v1/player/get-players";
constexpr char kMarketEngage[] = "/api/v1/delta-dna/request-engagement";

// Builds on the card scene, which brings the 3D card and its buy endpoints, and adds the two pages
// at either end of the purchase.
class TransferPurchaseTest : public PlayerCardScene {
protected:
    void SetUp() override {
        PlayerCardScene::SetUp();
        CardTemplates::RegisterAll();
        PlayersTransferMarket_Page::RegisterTemplate();
        PlayersSquad_Page::RegisterTemplate();
        // Both pages need an entry, because the purchase itself leads from the market to the
        // squad.
        ServePage(PageState::PLAYERS_TRANSFER_MARKET, PlayersTransferMarket_Page::LOAD_PATH, true);
        ServePage(PageState::PLAYERS_SQUAD, PlayersSquad_Page::LOAD_PATH, true);
        auto route = [this](const char* path, const Json& reply) {
            http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
        };
        route(kMarketEngage, {{"data", Json::object()}});
        route(kMarketGet, {{"data", {{"weakest_link", RobotRecord({{"id", 100}})}}}, {"error", nullptr}});
        Json listings = Json::array();
        // The last listing, with i at 2, has id 7002, transfer 882 and price 700. It is the
        // cheapest, so sorting by price moves it from last to first.
        for (int i = 0; i < 3; ++i)
            listings.push_back(
                RobotRecord({{"id", 7000 + i},
                             {"club_id", 77},
                             {"names", {{"full_name", "Listed " + std::to_string(i)}}},
                             {"transfer", {{"transfer_id", 880 + i}, {"price", 900 - 100 * i}}}}));
        route(kMarketSearch, {{"data", {{"transfers", listings}}}, {"error", nullptr}});
        Json squad = Json::array();
        for (int i = 0; i < 5; ++i)
            squad.push_back(RobotRecord({{"id", 100 + i}}));
        // The server's squad holds the bought robot, last.
        squad.push_back(RobotRecord({{"id", 7002}}));
        route(kSquadPlayers, {{"data", {{"players", squad}, {"max_players", 12}}}, {"error", nullptr}});
        route(kBuyListing,
              {{"data", {{"player", RobotRecord({{"id", 7002}, {"is_new", true}})}}}, {"error", nullptr}});
        // The lookup still shows club 77 and an open transfer, which makes the card treat the
        // robot as one for sale and not as an own player.
        AnswerGetPlayer({{"data",
                          {{"player", RobotRecord({{"id", 7002},
                                                   {"club_id", 77},
                                                   {"transfer", {{"transfer_id", 882}, {"price", 700}}}})}}},
                         {"error", nullptr}});
    }
};

TEST_F(TransferPurchaseTest, ABoughtListingOpensTheSquadWithItFirst) {
    pages->ShowPage(PageState::PLAYERS_TRANSFER_MARKET, PageOptions::GetInstance(), false);
    world.Advance(2);
    auto* market = ShownSlide<PlayersTransferMarket_Slide>();
    ASSERT_NE(market, nullptr);
    Click(market->btnSearch);
    world.Advance(3);
    // The cheapest listing is the first card; tapping it opens the 3D card as a market player.
    auto* first = market->classicView->_playerCards[0]->playerCard->PlacedPrefab();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerID(), 7002);
    Click(first->buttonClickBehaviour);
    world.Advance(2);
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->playerData);
    // The buy is called on the card itself with the data it has loaded, which is why that data is
    // asserted first.
    card->BuyPlayer(card->playerData);
    world.Advance(3);

    const auto buys = http->RequestsTo(kBuyListing);
    ASSERT_EQ(buys.size(), 1u);
    // Transfer 882 belongs to robot 7002. The request names the listing, not the robot's id.
    EXPECT_EQ(FakeHttpClient::Field(buys[0].request, "transfer_id"), "882");
    // The card knows two ways to buy, and a listed robot must not go through the one for free
    // agents.
    EXPECT_EQ(http->RequestsTo(kBuyFreeAgent).size(), 0u);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::PLAYERS_SQUAD);
    auto* squad = ShownSlide<PlayersSquad_Slide>();
    ASSERT_NE(squad, nullptr);
    ASSERT_FALSE(squad->listWithBots.empty());
    EXPECT_EQ(squad->listWithBots.front()->id, 7002) << "the bought robot first";
}

} // namespace
} // namespace Quorvela::testing_card
