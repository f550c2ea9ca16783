/*
 * Sells a robot from its card and trades items in the shop modals, then asks the game server what
 * it now holds. The tests take credits and stock from the server before and after, and compare the
 * difference with the prices and amounts the client worked with. Two tests let the server carry
 * out an order but lose its reply, and check that the order happened once and that the client took
 * over the server's state. The fixture's helpers send the questions, plan the lost replies and
 * lead the card through its dismantling.
 */
#include "CardIntegrationFixture.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "model/PlayerItem.h"
#include "research/modals/DismantleConfirm_Modal.h"
#include "session/TutorialManager.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "squad/items/PlayerItemBuy_Modal.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "tests/squad/items/ItemModalTestSupport.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/modals/ModalManager.h"

#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>

// The card's dismantle and the item shop over libcurl against the local game server: the robot leaves
// the squad for its value, bought items and sold ones change the club's stock and credits there.
namespace Quorvela::testing_card {
namespace {

constexpr std::int64_t kSoldRobot = 910002;

class PlayerCardSaleIntegrationTest : public CardIntegrationFixture<ItemModalScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
        PlayerItemBuy_Modal::RegisterTemplate();
        PlayerItemSell_Modal::RegisterTemplate();
        // Each modal type is entered in the configuration with its path, so that the manager can
        // open it by type.
        for (auto [type, path] : {std::pair{ModalType::DISMANTLE_CONFIRM, "DismantleConfirm_Modal"},
                                  std::pair{ModalType::PLAYER_ITEM_BUY, "PlayerItemBuy_Modal"},
                                  std::pair{ModalType::PLAYER_ITEM_SELL, "PlayerItemSell_Modal"}})
            modals->modalConfig.modals.push_back({type, path});
    }

    // What the server answers now.
    Json Ask(const std::string& endpoint, platform::HttpFields form) {
        // The callback fills this local by reference, so the wait has to come before the return.
        // If no reply arrives, the answer stays empty and the failed wait is reported.
        Json answer;
        APICallManager::Instance().Post(
            std::move(form), endpoint, {modals->WeakThis<ModalManager>(), [&](const Json& r) { answer = r; }},
            nullptr);
        EXPECT_TRUE(Settle());
        return answer;
    }
    // Asked of the server each time rather than read from the client's session, so that a wrong
    // balance in the client cannot confirm itself.
    std::int64_t ServerCredits() {
        return Ask("club/get-items", {{"all", "1"}})["user"]["credits"].get<std::int64_t>();
    }
    int ServerStock(int kind) {
        return Ask("club/get-item", {{"item_id", std::to_string(kind)}})["data"]["item"]["amount"].get<int>();
    }
    // The next call of the endpoint is carried out by the server and its reply lost on the way back.
    void LoseNextReply(const std::string& endpoint) {
        // The plan is tied to one endpoint, so the questions sent through other endpoints in the
        // meantime do not use it up.
        integration::PlanAnswer(server, {{"endpoint", endpoint}, {"lose", true}});
        // The failure handler's part: a failed call's failure callback runs.
        failures = APICallManager::OnApiError.Add(
            [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
                request->CallOnFail(request->error);
            });
    }
    void TearDown() override {
        // The event is static and outlives the fixture, so the handler is taken off before the
        // scene goes. The handle is still 0 in tests that lose no reply.
        APICallManager::OnApiError.Remove(failures);
        CardIntegrationFixture::TearDown();
    }

    // Opens the robot's card, turns it and confirms its dismantling; gives the robot's value.
    void Dismantle(std::int64_t& value) {
        GameCardManager::ShowPlayerCard(std::to_string(kSoldRobot), false, nullptr);
        ASSERT_TRUE(Settle());
        auto* card = Card();
        ASSERT_TRUE(card && card->playerData);
        // Taken from the card before the sale, since the card is closed by it.
        value = card->playerData->sellPrice;
        card->CardTurn(+1);
        // Gives the turn time to finish, so that the sell button on the first back side is shown
        // when it is looked for.
        world.Advance(1.2);
        auto* main = dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]);
        ASSERT_TRUE(main && Shown(main->sellButton));
        Click(main->sellButton->clickBehaviour);
        world.Advance(1);
        auto* confirm = dynamic_cast<DismantleConfirm_Modal*>(modals->CurrentModal());
        ASSERT_NE(confirm, nullptr);
        Click(confirm->dismantleButton->PlacedPrefab()->clickBehaviour);
        ASSERT_TRUE(Settle());
        world.Advance(2);
    }
    // Looks through the squad the server sends now, not the client's copy, which could have
    // dropped the robot without the server doing so.
    bool ServerSquadHolds(std::int64_t id) {
        // Held first: a loop over a member of a temporary reply would read it after it is gone.
        const auto reply = Ask("player/get-players", {});
        for (const auto& player : reply["data"]["players"])
            if (player["id"].get<std::int64_t>() == id)
                return true;
        return false;
    }

    platform::EventHandle failures = 0;
};

TEST_F(PlayerCardSaleIntegrationTest, ADismantleTakesTheRobotOffTheServersSquadAndPaysItsValue) {
    const std::int64_t before = ServerCredits();
    std::vector<std::shared_ptr<Player>> sold;
    auto follow =
        GameCardManager::OnPlayerSold().Subscribe([&](std::shared_ptr<Player> p) { sold.push_back(p); });
    std::int64_t value = 0;
    Dismantle(value);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]->id, kSoldRobot);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    // The server's squad no longer holds the robot, and the club has its value.
    EXPECT_FALSE(ServerSquadHolds(kSoldRobot));
    // With 1000 credits before and a value of 250, the server must hold exactly 1250; a sale paid
    // twice would give 1500.
    EXPECT_EQ(ServerCredits(), before + value);
}

TEST_F(PlayerCardSaleIntegrationTest, ADismantleWhoseReplyIsLostSellsOnceAndTheCardShowsTheSale) {
    const std::int64_t before = ServerCredits();
    std::vector<std::shared_ptr<Player>> sold;
    auto follow =
        GameCardManager::OnPlayerSold().Subscribe([&](std::shared_ptr<Player> p) { sold.push_back(p); });
    // Planned after the opening balance is read and before the dismantling, whose sale is then the
    // call that loses its reply.
    LoseNextReply("player/sell-player");
    std::int64_t value = 0;
    Dismantle(value);
    ASSERT_FALSE(HasFatalFailure());
    // Sold once, and the client learnt it from the server's squad rather than keeping the card open.
    const std::string log = server.LogText();
    // The inner search finds the first sale call and the outer one starts a character later, so
    // npos means there was no second. A log without any such call would give npos too; that the
    // sale took place is shown by the squad and credits below.
    EXPECT_EQ(log.find("/api/v1/player/sell-player", log.find("/api/v1/player/sell-player") + 1),
              std::string::npos)
        << log;
    EXPECT_FALSE(ServerSquadHolds(kSoldRobot));
    EXPECT_EQ(ServerCredits(), before + value);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]->id, kSoldRobot);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
}

TEST_F(PlayerCardSaleIntegrationTest, ItemsBoughtAndSoldInTheModalsChangeTheServersStock) {
    const std::int64_t start = ServerCredits();
    // The listing is a snapshot, with each kind one place above its index: entry 3 is kind 4 and
    // entry 4 is kind 5. Buying kind 4 leaves the entry of kind 5 valid for the sale further down.
    const Json listing = Ask("club/get-items", {{"all", "1"}})["data"];
    const int cost = listing["item_cost"].get<int>();
    // Kind 4 starts with none in stock: the buy completes the first step of 2.
    auto empty = PlayerItem::PlayerItemFromToken(listing["items"][3]);
    ASSERT_EQ(empty->Amount, 0);
    auto* buy = dynamic_cast<PlayerItemBuy_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_BUY));
    ASSERT_NE(buy, nullptr);
    bool bought = false;
    buy->OnItemBought = [&](const PlayerItem&) {
        bought = true;
        modals->Hide();
    };
    // The set-up runs as part of showing the modal, so the amount needed can be read only after
    // Show.
    modals->OnBeforeShow = [buy, empty, cost] { buy->Setup(*empty, cost); };
    modals->Show();
    world.Advance(1);
    const int missing = buy->amountNeededToUpgrade;
    ASSERT_GT(missing, 0);
    Click(buy->buttonBuySingle->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    world.Advance(2);
    EXPECT_TRUE(bought);
    EXPECT_EQ(ServerStock(4), missing);
    // Widened before the multiplication, so the product is formed in 64 bits. With 2 missing at a
    // cost of 100, the balance must fall by 200.
    EXPECT_EQ(ServerCredits(), start - static_cast<std::int64_t>(missing) * cost);
    world.Advance(1);

    // One of kind 5's stock sold back, then the rest.
    const int stock = ServerStock(5);
    ASSERT_GT(stock, 1);
    auto item = PlayerItem::PlayerItemFromToken(listing["items"][4]);
    // The sell value is set from the listing by hand, because the credit check at the end
    // multiplies by it.
    item->SellValue = listing["items"][4]["sell_value"].get<int>();
    auto* sell = dynamic_cast<PlayerItemSell_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_SELL));
    ASSERT_NE(sell, nullptr);
    sell->Setup(item);
    modals->Show();
    world.Advance(1);
    Click(sell->buttonSellSingle->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    // The modal was given this same item, so the sale must show in its amount here as well as in
    // the server's stock.
    EXPECT_EQ(item->Amount, stock - 1);
    EXPECT_EQ(ServerStock(5), stock - 1);
    const std::int64_t afterOne = ServerCredits();
    Click(sell->buttonSellAll->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    // The modal's question is answered only for a remainder above the threshold; one equal to it
    // is sold without the extra click.
    if (stock - 1 > PlayerItemSell_Modal::TRIGGER_CONFIRM_AMOUNT) {
        Click(sell->buttonConfirmYes->PlacedPrefab()->clickBehaviour);
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(ServerStock(5), 0);
    // Counted from the balance after the single sale. With a stock of 4 and a value of 30, the
    // remaining 3 must add 90.
    EXPECT_EQ(ServerCredits(), afterOne + static_cast<std::int64_t>(stock - 1) * item->SellValue);
}

TEST_F(PlayerCardSaleIntegrationTest, ItemOrdersWhoseReplyIsLostAreCarriedOutOnceAndTheModalsShowTheStock) {
    const std::int64_t start = ServerCredits();
    const Json listing = Ask("club/get-items", {{"all", "1"}})["data"];
    const int cost = listing["item_cost"].get<int>();
    auto empty = PlayerItem::PlayerItemFromToken(listing["items"][3]);
    ASSERT_EQ(empty->Amount, 0);
    auto* buy = dynamic_cast<PlayerItemBuy_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_BUY));
    ASSERT_NE(buy, nullptr);
    // Keeps the amount of every call, so that comparing with a list of one entry checks both that
    // the modal reported once and that it reported the right stock.
    std::vector<int> bought;
    buy->OnItemBought = [&](const PlayerItem& item) {
        bought.push_back(item.Amount);
        modals->Hide();
    };
    modals->OnBeforeShow = [buy, empty, cost] { buy->Setup(*empty, cost); };
    modals->Show();
    world.Advance(1);
    const int missing = buy->amountNeededToUpgrade;
    // Set just before the click, once the amount needed is known, so that the purchase is the
    // order whose reply is lost.
    LoseNextReply("club/buy-items");
    Click(buy->buttonBuySingle->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    world.Advance(2);
    // Bought once, and the modal hands on the stock the server holds.
    EXPECT_EQ(ServerStock(4), missing);
    EXPECT_EQ(ServerCredits(), start - static_cast<std::int64_t>(missing) * cost);
    EXPECT_EQ(bought, std::vector<int>{missing});
    // The second LoseNextReply below overwrites the handle. Were this handler left in place, it
    // could no longer be removed, and a failed call would run its failure callback twice.
    APICallManager::OnApiError.Remove(failures);
    world.Advance(1);

    const int stock = ServerStock(5);
    ASSERT_GT(stock, 1);
    auto item = PlayerItem::PlayerItemFromToken(listing["items"][4]);
    item->SellValue = listing["items"][4]["sell_value"].get<int>();
    auto* sell = dynamic_cast<PlayerItemSell_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_SELL));
    ASSERT_NE(sell, nullptr);
    sell->Setup(item);
    modals->Show();
    world.Advance(1);
    // A new starting balance, as the purchase has already changed the first one; it is read before
    // the reply to the sale is set to be lost.
    const std::int64_t beforeSale = ServerCredits();
    LoseNextReply("club/sell-item");
    Click(sell->buttonSellSingle->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ServerStock(5), stock - 1);
    // The single sale must be paid exactly once: with 800 credits before and a value of 30, the
    // server holds 830, where a repeated order would give 860.
    EXPECT_EQ(ServerCredits(), beforeSale + item->SellValue);
    EXPECT_EQ(item->Amount, stock - 1) << "the modal shows the stock the server holds";
}

} // namespace
} // namespace Quorvela::testing_card
