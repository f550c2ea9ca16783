/*
 * Gives the item shop a made-up stock, opens the developer test page and presses its two buttons
 * to see which modal each one brings up. SetUp answers the item request, installs the actions and
 * pages and keeps the shown slide, whose actionButtons the tests then click. The stock makes the
 * first kind and the first kind in stock different items, so the two choices can be told apart.
 */
#include "tests/squad/items/ItemModalTestSupport.h"

#include "squad/items/PlayerItemBuy_Modal.h"
#include "squad/items/PlayerItemDevActions.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/devpages/DevPages.h"
#include "ui/devpages/Test_Slide.h"
#include "ui/modals/ModalManager.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

// The developer test page's buttons into the item shop.
class PlayerItemDevActionsTest : public ItemModalScene {
protected:
    void SetUp() override {
        ItemModalScene::SetUp();
        PlayerItemBuy_Modal::RegisterTemplate();
        PlayerItemSell_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM_BUY, "PlayerItemBuy_Modal"});
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM_SELL, "PlayerItemSell_Modal"});
        Json items = Json::array();
        for (int kind = 1; kind <= 10; ++kind) {
            // Kind 1 gets a stock of 0 and each other kind its own number, so kind 2 is the first
            // one with something to sell.
            Json record = StockRecord(kind, kind == 1 ? 0 : kind, 1);
            record["sell_value"] = 100;
            items.push_back(record);
        }
        Answer("/api/v1/club/get-items",
               {{"data", {{"items", items}, {"item_cost", 250}}}, {"error", nullptr}});
        PlayerItemDevActions::Install();
        ASSERT_TRUE(DevPages::Install(*pages, true));
        pages->ShowPage(PageState::DEVELOPER_TEST_PAGE);
        world.Advance(1);
        slide = ShownSlide<Test_Slide>();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests index buttons 0
        // and 1 without checking first.
        ASSERT_NE(slide, nullptr);
        ASSERT_EQ(slide->actionButtons.size(), 2u);
    }
    Test_Slide* slide = nullptr;
};

TEST_F(PlayerItemDevActionsTest, TheTestPageOpensTheBuyModalOnTheFirstKind) {
    Click(slide->actionButtons[0]);
    world.Advance(1);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::PLAYER_ITEM_BUY);
    auto* modal = dynamic_cast<PlayerItemBuy_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->itemCost, 250);
    EXPECT_EQ(modal->progressText->GetText(), "0 / 2");
}

TEST_F(PlayerItemDevActionsTest, TheTestPageOpensTheSellModalOnTheFirstKindInStock) {
    Click(slide->actionButtons[1]);
    world.Advance(1);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::PLAYER_ITEM_SELL);
    auto* modal = dynamic_cast<PlayerItemSell_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->Item());
    // Kind 1 is passed over because its stock is 0.
    EXPECT_EQ(static_cast<int>(modal->Item()->ItemType), 2);
    EXPECT_EQ(modal->Item()->SellValue, 100);
}

} // namespace
} // namespace Quorvela::testing_card
