/*
 * Drives the card modal and the strand picker through their buttons, then compares what they show
 * with an inventory fetched from the server. The fixture's helpers do the fetching: they post
 * through APICallManager and wait for the reply before handing it back. Each test opens its modal,
 * settles and advances the clock before it takes hold of the current modal.
 */
#include "CardIntegrationFixture.h"
#include "core/APICallManager.h"
#include "research/dna/DNAFilterSelectMenuOwned.h"
#include "research/dna/DnaDevActions.h"
#include "shop/rewards/CanisterTemplate.h"
#include "tests/research/ResearchTestSupport.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/modals/ModalManager.h"
#include "ui/scroll/CustomSwipe.h"

#include <gtest/gtest.h>

// The DNA card modal over libcurl against the local game server: scrapping takes the copies off the
// club's DNA there and pays their value into its credits.
namespace Quorvela::testing_research {
namespace {

class DnaScrapIntegrationTest : public CardIntegrationFixture<ResearchScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        CanisterTemplate::Register();
    }
    Json Ask(const std::string& endpoint) {
        Json answer;
        APICallManager::Instance().Post(
            endpoint, {modals->WeakThis<ModalManager>(), [&](const Json& r) { answer = r; }}, nullptr);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can't be used in a function
        // that returns a value. The wait has to come before the return, as the callback writes
        // into the local answer by reference.
        EXPECT_TRUE(Settle());
        return answer;
    }
    int ServerCopies(std::int64_t dna) {
        const Json inventory = Ask(DnaDevActions::INVENTORY_CALL);
        for (const auto& entry : inventory["data"]["dna"])
            if (entry["id"] == dna)
                return entry["available"].get<int>();
        // A strand missing from the inventory counts as no copies, the same as one listed with
        // none available.
        return 0;
    }
};

TEST_F(DnaScrapIntegrationTest, ScrappingFromTheCardModalTakesTheCopiesOffTheServer) {
    const std::int64_t creditsBefore =
        Ask(DnaDevActions::INVENTORY_CALL)["user"]["credits"].get<std::int64_t>();
    DnaDevActions::OpenCard();
    ASSERT_TRUE(Settle());
    world.Advance(1);
    auto* modal = dynamic_cast<DNACardInfo_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(modal->Record()->ID, 101);
    ASSERT_EQ(modal->Record()->Available, 23);
    const std::int64_t value = modal->Record()->SellValue;
    Click(modal->buttonSellMultiple->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    // 23 copies less the ten sold leave 13, checked first in the modal's record and then in the
    // server's inventory.
    EXPECT_EQ(modal->Record()->Available, 13);
    EXPECT_EQ(ServerCopies(101), 13) << "ten copies gone on the server";
    EXPECT_EQ(Ask(DnaDevActions::INVENTORY_CALL)["user"]["credits"], creditsBefore + 10 * value);
}

TEST_F(DnaScrapIntegrationTest, ThePickerListsTheClubsStrandsFiltersAndPagesThem) {
    DnaDevActions::OpenPicker();
    ASSERT_TRUE(Settle());
    world.Advance(1);
    auto* picker = dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    auto* scroller = picker->dnaScroller;
    const Json inventory = Ask(DnaDevActions::INVENTORY_CALL);
    std::size_t available = 0;
    for (const auto& entry : inventory["data"]["dna"])
        available += entry["available"].get<int>() > 0 ? 1 : 0;
    EXPECT_EQ(scroller->dnaListTotal.size(), inventory["data"]["dna"].size());
    EXPECT_EQ(scroller->dnaToShow.size(), available) << "strands with a copy left";
    // The second page starts at index 9, so the swipe needs at least ten strands to get there.
    ASSERT_GT(available, 9u);
    scroller->customSwipe->OnSwipeRight.Invoke();
    world.Advance(1);
    EXPECT_EQ(scroller->currentGroupStartIndex, 9);

    Click(picker->dnaFilter->buttonOwned);
    world.Advance(0.5);
    Click(picker->dnaFilter->menuOwned->buttons[3]);
    world.Advance(0.5);
    // The filter was applied from the second page, so an index of 0 shows that it also went back
    // to the first.
    EXPECT_EQ(scroller->currentGroupStartIndex, 0);
    EXPECT_EQ(IdsOf(scroller->dnaToShow), (std::vector<std::int64_t>{518, 101})) << "ten copies or more";
}

} // namespace
} // namespace Quorvela::testing_research
