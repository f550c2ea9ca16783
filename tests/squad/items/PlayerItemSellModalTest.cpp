/*
 * Drives the sell modal against a fake server and checks what it posts, what it shows afterwards
 * and what it reports to its listener. A test usually routes a reply with Paid, opens the modal on
 * a stock item, presses a button and then compares Sales, stockTold and the labels. The reply must
 * be routed before the press, since the press sends the request. Stock, prices and buttons are
 * expected to change only after a successful reply.
 */
#include "tests/squad/items/ItemModalTestSupport.h"

#include "core/localization/LocalizeHelper.h"
#include "squad/items/PlayerItemRarityHighlighterItem.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectManager.h"
#include "ui/modals/ModalManager.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

constexpr char kSellItem[] = "/api/v1/club/sell-item";

class PlayerItemSellModalTest : public ItemModalScene {
protected:
    void SetUp() override {
        ItemModalScene::SetUp();
        PlayerItemSell_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM_SELL, "PlayerItemSell_Modal"});
        DataManager::Instance().Credits = 5000;
    }
    // The item is set before Show, and the sale handler is attached in OnBeforeShow, while the
    // modal is being shown. A missing modal is reported with EXPECT and a null return, because the
    // ASSERT macros work only in functions returning void.
    PlayerItemSell_Modal* OpenModal(std::shared_ptr<PlayerItem> item) {
        auto* modal = dynamic_cast<PlayerItemSell_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_SELL));
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        modal->Setup(item);
        modals->OnBeforeShow = [this, modal] {
            modal->OnItemSold = [this](std::shared_ptr<PlayerItem> sold) {
                // Records the stock left when the handler runs, not the number sold: one sale out
                // of 3 adds a 2.
                stockTold.push_back(sold->Amount);
            };
        };
        modals->Show();
        world.Advance(1);
        return modal;
    }
    static MainButtonDivided_Poolable* Placed(PPMainButtonDivided* placer) { return placer->PlacedPrefab(); }
    void Press(PPMainButtonDivided* placer) {
        Click(Placed(placer)->clickBehaviour);
        world.Advance(0.1);
    }
    // Lists the posted sales in order as item id and "all" flag. A "?" means the field was not
    // sent, which differs from a field sent empty: a single sale gives {"4", ""} and a full one
    // {"6", "1"}.
    std::vector<std::pair<std::string, std::string>> Sales() {
        std::vector<std::pair<std::string, std::string>> sales;
        for (const auto& posted : http->RequestsTo(kSellItem))
            sales.push_back({FakeHttpClient::Field(posted.request, "item_id").value_or("?"),
                             FakeHttpClient::Field(posted.request, "all").value_or("?")});
        return sales;
    }
    // A negative amount leaves the credits field out of an otherwise successful reply, while 0
    // would still be sent as a value.
    void Paid(std::int64_t credits) {
        Json reply{{"data", Json::object()}, {"error", nullptr}};
        if (credits >= 0)
            reply["data"]["credits"] = credits;
        http->Route(platform::HttpMethod::Post, kSellItem, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // Without a counter this returns an empty string, in which find("5") gives npos, so a check
    // for a leading 5 also fails when no effect was started.
    std::string CounterFrom() {
        auto* counter = effects->GetSceneObject().GetComponentInChildren<EffectCreditsCounter>(true);
        return counter && counter->labelCredits ? counter->labelCredits->GetText() : "";
    }

    std::vector<int> stockTold;
};

TEST_F(PlayerItemSellModalTest, TheMainViewShowsStockPricesAndAllRowsLit) {
    auto* modal = OpenModal(StockItem(4, 3, 3, 120));
    EXPECT_EQ(modal->labelOwned->GetText(), LocalizeHelper::Get("Players/Owned"));
    EXPECT_EQ(modal->labelOwnedAmount->GetText(), "3");
    EXPECT_EQ(Placed(modal->buttonSellSingle)->buttonLabelLeft->GetText(),
              LocalizeHelper::Get("Players/Transfer/Sell") + " 1x");
    // rfind with position 0 tests only the start of the text, so whatever follows the number on
    // the button is left open. Selling all 3 at 120 must begin with 360.
    EXPECT_EQ(Placed(modal->buttonSellSingle)->buttonLabelRight->GetText().rfind("120", 0), 0u);
    EXPECT_EQ(Placed(modal->buttonSellAll)->buttonLabelRight->GetText().rfind("360", 0), 0u);
    for (auto* row : modal->rarityItems)
        EXPECT_TRUE(row->splitter->ActiveSelf());
    EXPECT_FALSE(Shown(modal->holderConfirm));
}

TEST_F(PlayerItemSellModalTest, ASingleSaleLowersTheStockAndCountsTheCreditsUp) {
    Paid(120);
    auto* modal = OpenModal(StockItem(4, 3, 3, 120));
    Press(modal->buttonSellSingle);
    EXPECT_EQ(Sales(), (std::vector<std::pair<std::string, std::string>>{{"4", ""}}));
    EXPECT_EQ(stockTold, (std::vector<int>{2}));
    EXPECT_EQ(modal->labelOwnedAmount->GetText(), "2");
    // The remaining 2 items at 120 each make 240, so the button has been repriced after the sale.
    EXPECT_EQ(Placed(modal->buttonSellAll)->buttonLabelRight->GetText().rfind("240", 0), 0u);
    EXPECT_EQ(Playing("CreditsGet"), 1);
    EXPECT_TRUE(effects->GetSceneObject().GetComponentInChildren<EffectCreditsCounter>(true));
}

TEST_F(PlayerItemSellModalTest, SellAllAsksFirstAboveFourItems) {
    Paid(400);
    for (int stock : {4, 5}) {
        SCOPED_TRACE(stock);
        http->ClearRequests();
        stockTold.clear();
        auto* modal = OpenModal(StockItem(6, stock, 2, 100));
        Press(modal->buttonSellAll);
        // The limit itself does not ask: a stock of 4 is sold by the first press, while 5 must
        // post nothing until the confirmation is accepted. The checks below then hold for both.
        if (stock > PlayerItemSell_Modal::TRIGGER_CONFIRM_AMOUNT) {
            EXPECT_TRUE(Sales().empty());
            EXPECT_TRUE(Shown(modal->holderConfirm));
            EXPECT_FALSE(Shown(modal->holderMainView));
            Press(modal->buttonConfirmYes);
        }
        EXPECT_EQ(Sales(), (std::vector<std::pair<std::string, std::string>>{{"6", "1"}}));
        EXPECT_EQ(stockTold, (std::vector<int>{0}));
        EXPECT_EQ(modal->labelOwnedAmount->GetText(), "0");
        EXPECT_FALSE(Shown(modal->holderConfirm));
        EXPECT_TRUE(Shown(modal->holderMainView));
        // Nothing left to sell.
        for (auto* button : {modal->buttonSellSingle, modal->buttonSellAll}) {
            EXPECT_FALSE(Placed(button)->IsInteractable());
            EXPECT_EQ(Placed(button)->buttonLabelRight->GetText(), "");
        }
        // The modal is closed and given time to go, so the next round opens on its own item.
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(PlayerItemSellModalTest, TheConfirmationIsPricedFromTheStockAsItIsNow) {
    Paid(100);
    auto* modal = OpenModal(StockItem(6, 7, 2, 100));
    Press(modal->buttonSellSingle);
    Press(modal->buttonSellAll);
    ASSERT_TRUE(Shown(modal->holderConfirm));
    // One of the 7 items was sold before, so the confirmation covers 6 at 100 each. A price kept
    // from opening would read 700.
    EXPECT_EQ(Placed(modal->buttonConfirmYes)->buttonLabelRight->GetText().rfind("600", 0), 0u);
    Click(modal->buttonConfirmNo);
    world.Advance(0.1);
    EXPECT_FALSE(Shown(modal->holderConfirm));
    // The one request is the earlier single sale; declining the confirmation added none.
    EXPECT_EQ(Sales().size(), 1u);
}

TEST_F(PlayerItemSellModalTest, AStockOfNothingCannotBeSold) {
    auto* modal = OpenModal(StockItem(6, 0, 0, 100));
    EXPECT_EQ(modal->labelOwnedAmount->GetText(), "0");
    for (auto* button : {modal->buttonSellSingle, modal->buttonSellAll}) {
        EXPECT_FALSE(Placed(button)->IsInteractable());
        EXPECT_EQ(Placed(button)->buttonLabelRight->GetText(), "");
    }
}

TEST_F(PlayerItemSellModalTest, AReplyWithoutCreditsStillCompletesAndAFailureChangesNothing) {
    Paid(-1);
    auto* modal = OpenModal(StockItem(6, 3, 2, 100));
    Press(modal->buttonSellSingle);
    EXPECT_EQ(stockTold, (std::vector<int>{2}));
    world.Advance(2);
    // A credits effect of nothing: from the balance to the balance.
    EXPECT_EQ(CounterFrom().find("5"), 0u);

    world.ExpectLog("not_enough", platform::LogLevel::Warning);
    // The refusal comes with HTTP status 200 and is told only by the error field, so the modal has
    // to read the body to notice it.
    http->Route(platform::HttpMethod::Post, kSellItem,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"not_enough_items"})"));
    Press(modal->buttonSellSingle);
    // Still the single entry from the first sale: the refused one must not call the handler, lower
    // the stock or leave the button disabled.
    EXPECT_EQ(stockTold, (std::vector<int>{2}));
    EXPECT_EQ(modal->labelOwnedAmount->GetText(), "2");
    EXPECT_TRUE(Placed(modal->buttonSellSingle)->IsInteractable());
}

} // namespace
} // namespace Quorvela::testing_card
