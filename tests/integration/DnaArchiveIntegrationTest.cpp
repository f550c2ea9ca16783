/*
 * Plays through the strand archive and the inventory as a user would and checks the results on the
 * server. The fixture builds on the shared card fixture, serves the two pages and marks their
 * first visits as done; OpenPage then shows one and hands back its slide. Balances come from a
 * separate request to the server rather than from the client's own figures, and reloads are
 * counted in the server's log. Both are read before and after an action, so the tests compare
 * differences and not fixed totals.
 */
#include "CardIntegrationFixture.h"
#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "research/archive/PlayersDiscoveries_Page.h"
#include "research/archive/PlayersDiscoveries_Slide.h"
#include "research/archive/PlayersInventory_Page.h"
#include "research/archive/PlayersInventory_Slide.h"
#include "tests/research/ResearchTestSupport.h"

#include "core/APICallManager.h"
#include "core/PlayerPrefsHelper.h"
#include "research/dna/DNAScroller.h"
#include "shop/rewards/CanisterTemplate.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"

#include <gtest/gtest.h>

// The DNA archive and inventory over libcurl against the local game server: a collection prize is
// claimed into the club's credits and a strand is scrapped from the inventory, which then reloads.
namespace Quorvela::testing_research {
namespace {

class DnaArchiveIntegrationTest : public CardIntegrationFixture<ResearchScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        // A fatal failure in the base SetUp returns only from there; the pages below need what it
        // sets up.
        if (HasFatalFailure())
            return;
        PlayersDiscoveries_Page::RegisterTemplate();
        PlayersInventory_Page::RegisterTemplate();
        CanisterTemplate::Register();
        ServePage(PageState::PLAYERS_DISCOVERIES, PlayersDiscoveries_Page::LOAD_PATH, true);
        ServePage(PageState::PLAYERS_INVENTORY, PlayersInventory_Page::LOAD_PATH, true);
        // Done before a page opens, so that neither counts as a first visit with its introduction
        // still due.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_DISCOVERY_FIRST_VISIT);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_INVENTORY_FIRST_VISIT);
    }
    template <class S> S* OpenPage(PageState state) {
        pages->ShowPage(state, false);
        // EXPECT, because ASSERT cannot be used in a function that returns a value; the caller
        // checks the slide for null.
        EXPECT_TRUE(Settle());
        return ShownSlide<S>();
    }
    // The club's balance on the server, from the user block of a collections reply.
    std::int64_t ServerCredits() {
        // Stays -1 when no reply arrives. The callback writes to this local by reference, so the
        // request has to be settled before the function returns.
        std::int64_t credits = -1;
        APICallManager::Instance().Post(
            PlayersDiscoveries_Slide::GET_COLLECTIONS_CALL,
            {modals->WeakThis<ModalManager>(),
             [&](const platform::Json& r) { credits = r["user"]["credits"].get<std::int64_t>(); }},
            nullptr);
        EXPECT_TRUE(Settle());
        return credits;
    }
    std::size_t Count(const std::string& endpoint) const {
        return integration::Occurrences(server.LogText(), endpoint);
    }
};

TEST_F(DnaArchiveIntegrationTest, APrizeIsClaimedIntoTheClubsCredits) {
    auto* slide = OpenPage<PlayersDiscoveries_Slide>(PageState::PLAYERS_DISCOVERIES);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->collectionGroupInfos.size(), 3u) << server.LogText();
    EXPECT_EQ(slide->collectionGroupInfos[0].dnaInfos.size(), 9u);
    // Read before the claim, as the base for the difference of 500 checked below.
    const auto before = ServerCredits();
    Click(slide->collectionButtons[0].customButton);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(slide->collectionGroupInfos[0].rewardStatus3, PlayersDiscoveries_Slide::RewardStatus::READY);
    // Group 0, prize 0: the checks below show that this is the prize rewardStatus3 stands for.
    slide->ButtonClaimRewardClick(0, 0);
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("player/claim-collection-reward"), std::string::npos);
    EXPECT_EQ(ServerCredits(), before + 500);
    EXPECT_EQ(slide->collectionGroupInfos[0].rewardStatus3,
              PlayersDiscoveries_Slide::RewardStatus::ALREADY_CLAIMED);
    // The group's second prize is still to be had, so one claim takes just one prize.
    EXPECT_EQ(slide->collectionGroupInfos[0].rewardStatus6, PlayersDiscoveries_Slide::RewardStatus::READY);
}

TEST_F(DnaArchiveIntegrationTest, AScrappedStrandReloadsTheInventory) {
    auto* slide = OpenPage<PlayersInventory_Slide>(PageState::PLAYERS_INVENTORY);
    ASSERT_NE(slide, nullptr);
    ASSERT_FALSE(slide->dnaScroller->dnaToShow.empty()) << server.LogText();
    // Opening the page has already loaded the inventory, so the count starts from here and not
    // from zero.
    const auto loads = Count("player/get-dna-inventory");
    slide->dnaScroller->OnDNACardClick(slide->dnaScroller->dnaToShow[0]);
    ASSERT_TRUE(Settle());
    auto* card = dynamic_cast<DNACardInfo_Modal*>(modals->CurrentModal());
    ASSERT_NE(card, nullptr);
    world.Advance(1);
    Click(card->buttonSell->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("player/sell-dna"), std::string::npos);
    modals->Hide();
    ASSERT_TRUE(Settle());
    // Counted after the card is closed: the sale and the closing together may cause one reload,
    // neither none nor two.
    EXPECT_EQ(Count("player/get-dna-inventory"), loads + 1) << server.LogText();
}

} // namespace
} // namespace Quorvela::testing_research
