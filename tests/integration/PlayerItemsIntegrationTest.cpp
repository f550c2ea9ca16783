/*
 * Plays the player-items screen through its own buttons and checks the result twice, in the
 * widgets and in the server's log. SetUp registers the templates and modal entries before a test
 * shows the page. Settle then has to finish the traffic before the slide is read. Both tests fetch
 * the slide again with ShownSlide after buying, because the numbers they compare come from the
 * page as it stands after the purchase.
 */
#include "CardIntegrationFixture.h"
#include "HttpTestSupport.h"

#include "research/items/PlayerItemOffer.h"
#include "research/items/PlayersPlayerItemsOverview_ScrollerController.h"
#include "research/items/PlayersPlayerItems_Page.h"
#include "research/items/PlayersPlayerItems_Slide.h"
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "core/PlayerPrefsHelper.h"
#include "shop/rewards/Reward_Modal.h"
#include "squad/items/PlayerItemBuy_Modal.h"
#include "ui/items/PlayerItemButton.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"

#include <gtest/gtest.h>

// The player-items screen over libcurl against the local game server: the squad and the offers come
// from "club/get-items", and an offer is bought once into the reward modal.
namespace Quorvela::testing_research {
namespace {

class PlayerItemsIntegrationTest : public CardIntegrationFixture<ResearchScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the setup would go on with a half-built scene.
        if (HasFatalFailure())
            return;
        PlayersPlayerItems_Page::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        PlayerItemBuy_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::REWARD_CHESTS, "RewardChests_Modal"});
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM_BUY, "PlayerItemBuy_Modal"});
        ServePage(PageState::PLAYERS_PLAYER_ITEMS, PlayersPlayerItems_Page::LOAD_PATH, true);
        DrawPages(pages);
        // Marked before a test opens the page, so the screen starts as it does for a returning
        // user.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT);
    }
};

TEST_F(PlayerItemsIntegrationTest, TheSquadAndOffersLoadAndAnOfferIsBoughtOnce) {
    pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS, false);
    ASSERT_TRUE(Settle());
    auto* slide = ShownSlide<PlayersPlayerItems_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->overviewScroller->listData.size(), 20u) << server.LogText();
    ASSERT_EQ(slide->offers.size(), 2u);
    EXPECT_EQ(slide->offerID[0], 1);

    auto* placed = slide->offers[0]->button->PlacedPrefab();
    ASSERT_NE(placed, nullptr);
    // The test taps just once, so it depends on a button without a confirm step.
    ASSERT_FALSE(placed->useConfirm) << "1875 credits buy at one tap";
    Click(placed->clickBehaviour);
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("club/buy-items"), std::string::npos);
    EXPECT_NE(dynamic_cast<Reward_Modal*>(modals->CurrentModal()), nullptr);
    modals->Hide();
    ASSERT_TRUE(Settle());
    // The page reloaded behind the rewards: the bought offer is gone.
    slide = ShownSlide<PlayersPlayerItems_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->offers.size(), 1u);
    // The remaining offer moves up: slot 0 held offer 1 before the purchase and holds offer 2
    // after it.
    EXPECT_EQ(slide->offerID[0], 2);
}

TEST_F(PlayerItemsIntegrationTest, AnItemBoughtFromItsButtonShowsTheNewCountOnThePage) {
    pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS, false);
    ASSERT_TRUE(Settle());
    auto* slide = ShownSlide<PlayersPlayerItems_Slide>();
    ASSERT_NE(slide, nullptr);
    // The fourth kind starts with none in stock.
    ASSERT_GT(slide->itemButtons.size(), 3u);
    // Starting from zero lets the final count be compared with the bought amount directly, without
    // adding an earlier stock.
    ASSERT_EQ(slide->playerItems.at(3)->Amount, 0);
    Click(slide->itemButtons[3]->clickBehaviour);
    world.Advance(1);
    auto* buy = dynamic_cast<PlayerItemBuy_Modal*>(modals->CurrentModal());
    ASSERT_NE(buy, nullptr);
    // Copied before the tap, because the modal is expected to be gone by the time the amount is
    // compared.
    const int bought = buy->amountNeededToUpgrade;
    ASSERT_GT(bought, 0);
    Click(buy->buttonBuySingle->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    // The three seconds let the modal close, and the second Settle waits for whatever was
    // requested meanwhile.
    world.Advance(3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    slide = ShownSlide<PlayersPlayerItems_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->playerItems.at(3)->Amount, bought) << server.LogText();
    EXPECT_EQ(slide->itemButtons[3]->labelAmount->GetText(), "x " + std::to_string(bought));
}

} // namespace
} // namespace Quorvela::testing_research
