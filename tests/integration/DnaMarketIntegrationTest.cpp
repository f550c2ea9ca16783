/*
 * Draws strands from the market, through the page and by direct requests, and checks the outcome
 * against what the server holds. The fixture serves the page and registers the reward modal; Ask
 * sends a request and returns its reply, and ServerCopies adds up the inventory from such a reply.
 * A test takes copies and credits before the draw and compares them afterwards, so it does not
 * depend on the sample club's starting stock. The last test has the server drop a reply to see how
 * the client recovers.
 */
#include "CardIntegrationFixture.h"
#include "ClientProcess.h"
#include "HttpTestSupport.h"

#include "research/market/ResearchDNAMarket_Page.h"
#include "research/market/ResearchDNAMarket_Slide.h"
#include "tests/research/ResearchTestSupport.h"

#include "client/AppManager.h"
#include "core/APICallManager.h"
#include "core/PlayerPrefsHelper.h"
#include "research/dna/DnaDevActions.h"
#include "session/DataManager.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"

#include <gtest/gtest.h>

// The DNA market over libcurl against the local game server: the market opens at its offered tier, and a
// draw of that tier spends its price and leaves the drawn strands owned on the server.
namespace Quorvela::testing_research {
namespace {

class DnaMarketIntegrationTest : public CardIntegrationFixture<ResearchScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        ResearchDNAMarket_Page::RegisterTemplate();
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
        // Without an entry for this type in the modal configuration, the type has no prefab name
        // to go by; the first test expects this modal after its draw.
        modals->modalConfig.modals.push_back({ModalType::REWARD_CHESTS, "RewardChests_Modal"});
        ServePage(PageState::RESEARCH_DNA_MARKET, ResearchDNAMarket_Page::LOAD_PATH, true);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::DNA_PULL_FIRST_REAL_PULL);
    }
    Json Ask(const std::string& endpoint) {
        // Stays a null value when no reply arrives. The callback holds a reference to it, so
        // Settle must come before the return.
        Json answer;
        APICallManager::Instance().Post(
            endpoint, {modals->WeakThis<ModalManager>(), [&](const Json& r) { answer = r; }}, nullptr);
        EXPECT_TRUE(Settle());
        return answer;
    }
    // Copies the club holds on the server, all strands together.
    int ServerCopies() {
        // Sums copies, not kinds: two strands with totals 2 and 3 give 5.
        int total = 0;
        const Json inventory = Ask(DnaDevActions::INVENTORY_CALL);
        EXPECT_TRUE(inventory["data"]["dna"].is_array()) << inventory.dump();
        for (const auto& entry : inventory["data"]["dna"])
            total += entry["total"].get<int>();
        return total;
    }
};

TEST_F(DnaMarketIntegrationTest, TheOfferedTierIsDrawnAndItsStrandsAreOwnedOnTheServer) {
    const int copiesBefore = ServerCopies();
    const auto creditsBefore = Ask(DnaDevActions::INVENTORY_CALL)["user"]["credits"].get<std::int64_t>();
    pages->ShowPage(PageState::RESEARCH_DNA_MARKET, false);
    ASSERT_TRUE(Settle());
    auto* slide = ShownSlide<ResearchDNAMarket_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->tierPackInfoList.size(), 5u) << server.LogText();
    ASSERT_EQ(slide->currentTier, 2) << "the market opens at its offered tier";
    ASSERT_NE(slide->currentOfferId, 0);
    // Index 2 is the tier just checked as the current one, so this is the pack the buy button
    // draws.
    const auto& pack = slide->tierPackInfoList[2];

    auto* buy = slide->buttonBuy->PlacedPrefab();
    ASSERT_NE(buy, nullptr);
    Click(buy->clickBehaviour);
    ASSERT_TRUE(Settle());
    const std::string log = server.LogText();
    ASSERT_NE(log.find("player/draw-dna"), std::string::npos) << log;
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::REWARD_CHESTS) << "the drawn strands are shown";

    // Each pack brings five strands, so a packsAmount of 3 would add 15 copies.
    EXPECT_EQ(ServerCopies(), copiesBefore + pack.packsAmount * 5) << "the drawn strands are the club's";
    EXPECT_EQ(Ask(DnaDevActions::INVENTORY_CALL)["user"]["credits"].get<std::int64_t>(),
              creditsBefore - pack.price);
    // Showing the drawn strands asks for a template at this path that is not registered here, so
    // the message belongs to a normal run.
    world.ExpectLog("no template at \"Canister/Canister\"");
}

TEST_F(DnaMarketIntegrationTest, TheServerAnswersTheDrawFormAndRefusesAStaleOffer) {
    // Posts the form directly, without the page, so the tests can send types and offers that the
    // page would not.
    auto draw = [this](platform::HttpFields form) {
        Json answer;
        APICallManager::Instance().Post(
            std::move(form), "player/draw-dna",
            {modals->WeakThis<ModalManager>(), [&](const Json& r) { answer = r; }}, nullptr);
        EXPECT_TRUE(Settle());
        return answer;
    };
    // No offer_id is sent here, and the draw is still accepted; it brings 15 strands.
    const Json drawn = draw({{"type", "3"}, {"goodwill", "1"}});
    ASSERT_TRUE(drawn["data"].is_object()) << drawn.dump();
    EXPECT_EQ(drawn["data"]["dnas"].size(), 15u);
    EXPECT_GT(drawn["data"]["goodwill_added"].get<int>(), 0);
    EXPECT_TRUE(drawn["user"]["credits"].is_number());
    // A refusal comes as a reply with an "error" field and reaches the same callback as a success.
    // The two cases differ: an offer that is not there, and a type the server does not know.
    EXPECT_EQ(draw({{"type", "5"}, {"goodwill", "1"}, {"offer_id", "1"}})["error"], "offer_not_found");
    EXPECT_EQ(draw({{"type", "9"}, {"goodwill", "1"}})["error"], "invalid_type");
}

// A draw whose reply is lost is drawn once, and the market loads again, with the credits the server
// holds.
TEST_F(DnaMarketIntegrationTest, ADrawWhoseReplyIsLostIsDrawnOnceAndTheMarketLoadsAgain) {
    AppManager::Instance(); // reports failures and hands them back to their callers
    const int copiesBefore = ServerCopies();
    pages->ShowPage(PageState::RESEARCH_DNA_MARKET, false);
    ASSERT_TRUE(Settle());
    auto* slide = ShownSlide<ResearchDNAMarket_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->tierPackInfoList.size(), 5u) << server.LogText();
    // Copied as a number, because the market loads again after the lost reply and may fill the
    // list anew.
    const int packs = slide->tierPackInfoList[2].packsAmount;
    const std::int64_t creditsBefore = DataManager::Instance().Credits;
    // Planned after the page has loaded and before the click, so it meets the draw that the click
    // sends.
    integration::PlanAnswer(server, {{"endpoint", "player/draw-dna"}, {"lose", true}});
    Click(slide->buttonBuy->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(Settle());
    const std::string log = server.LogText();
    // The draw must not be sent again when its reply is missing: the server has carried it out,
    // and a repeat could charge the club twice.
    EXPECT_EQ(integration::Occurrences(log, "/api/v1/player/draw-dna"), 1u) << log;
    // The last entries are compared, since opening the page already logged a get-dna-draw before
    // the draw. The final one must come after it.
    EXPECT_LT(log.rfind("player/draw-dna"), log.rfind("player/get-dna-draw")) << log;
    // Read before Ask, whose reply also carries the credits; the figure must come from the
    // market's own reload.
    const std::int64_t shown = DataManager::Instance().Credits;
    const std::int64_t held = Ask(DnaDevActions::INVENTORY_CALL)["user"]["credits"].get<std::int64_t>();
    EXPECT_LT(held, creditsBefore) << "the server took the price";
    EXPECT_EQ(shown, held);
    // The strands arrived once although the client never saw the reply: packs times five, and not
    // double that.
    EXPECT_EQ(ServerCopies(), copiesBefore + packs * 5);
}

} // namespace
} // namespace Quorvela::testing_research
