/*
 * Plays the DNA market through its endpoints as one logged-in club: free and paid draws, refusals,
 * the goodwill chest and the tutorial pack. The helpers post requests, and the tests compare the
 * replies with the credits in stock, the rarities in research and the copies in the inventory.
 * Those state objects live in the fixture and are shared by the registered endpoints, so a draw in
 * one request shows in the next. Time moves only when a test changes now.
 */
#include "devserver/DnaMarketState.h"
#include "devserver/LoginEndpoints.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

constexpr std::int64_t kMarketClub = 5001;

class DnaMarketStateTest : public devserver_tests::SampleWorldTest {
protected:
    // The base SetUp runs first because world and api come from the base class and are used right
    // after it. The market's clock reads now through this on each call, while the login clock
    // stays fixed.
    void SetUp() override {
        SampleWorldTest::SetUp();
        research = ResearchState::FromWorld(*world);
        RegisterLoginEndpoints(*api, login, [] { return 1800000000; });
        RegisterResearchEndpoints(*api, login, research, stock);
        RegisterDnaMarketEndpoints(*api, login, market, research, stock, [this] { return now; });
    }
    Json Post(const std::string& endpoint, const Fields& fields = {}) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = fields;
        request.fields.push_back({"token", devserver_tests::kSampleToken});
        return Json::parse(api->Handle(request).body);
    }
    Json Draw(const std::string& type, std::optional<std::string> offer = std::nullopt) {
        Fields fields{{"type", type}, {"goodwill", "1"}};
        // Without an offer the field is left out altogether, which asks for the plain draw of that
        // type.
        if (offer)
            fields.push_back({"offer_id", *offer});
        return Post("player/draw-dna", fields);
    }
    Json Packs() { return Post("player/get-dna-draw", {{"goodwill", "1"}})["data"]; }
    int Copies() {
        int total = 0;
        // Held: a loop over a member of a temporary would outlive it.
        const Json inventory = Post("player/get-dna-inventory");
        // Adds up the total of each entry instead of counting entries, so a further copy of a DNA
        // already held counts as well.
        for (const auto& entry : inventory["data"]["dna"])
            total += entry["total"].get<int>();
        return total;
    }

    std::int64_t now = 1800000000;
    // Has to stay above stock, which is built from it: members are initialised in the order of
    // their declaration.
    SquadLineUps squads{Json::object()};
    ClubStock stock{squads};
    LoginState login;
    ResearchState research;
    DnaMarketState market;
};

TEST_F(DnaMarketStateTest, TheFreePullIsFreeOnceAndComesBackAfterItsTime) {
    Json packs = Packs()["packs"];
    ASSERT_EQ(packs.size(), 5u);
    // Packs are indexed from 0 but draw types run from 1 to 5, so packs[0] is the one that type 1
    // draws.
    EXPECT_EQ(packs[0]["price"], 0);
    EXPECT_EQ(packs[0]["free_in"], 0);
    EXPECT_EQ(packs[2]["offer_id"], 1) << "a boosted tier";
    EXPECT_EQ(packs[3]["discount"], 30) << "a discounted tier";
    const int before = Copies();
    const Json free = Draw("1");
    ASSERT_TRUE(free["error"].is_null()) << free.dump();
    EXPECT_EQ(free["user"]["credits"], ClubStock::kStartCredits);
    EXPECT_EQ(free["data"]["dnas"].size(), 5u);
    EXPECT_EQ(Copies(), before + 5);

    now += 100;
    packs = Packs()["packs"];
    EXPECT_EQ(packs[0]["price"], DnaMarketState::kTierZeroPrice);
    // The wait counts from the free pull, 100 ago on the test's clock, so kFreeEvery - 100 is
    // left. A draw in the meantime is allowed but paid for.
    EXPECT_EQ(packs[0]["free_in"], DnaMarketState::kFreeEvery - 100);
    EXPECT_EQ(Draw("1")["user"]["credits"], ClubStock::kStartCredits - DnaMarketState::kTierZeroPrice);
    now += DnaMarketState::kFreeEvery;
    // The clock now stands kFreeEvery + 100 after the free pull and kFreeEvery after the paid one.
    EXPECT_EQ(Packs()["packs"][0]["price"], 0);
}

TEST_F(DnaMarketStateTest, APaidDrawSpendsItsPriceAndARefusedOneChangesNothing) {
    const int before = Copies();
    const Json drawn = Draw("4", "2");
    ASSERT_TRUE(drawn["error"].is_null()) << drawn.dump();
    EXPECT_EQ(drawn["user"]["credits"], ClubStock::kStartCredits - 2800);
    EXPECT_EQ(drawn["data"]["dnas"].size(), 30u);
    ASSERT_EQ(drawn["data"]["bonus"].size(), 1u);
    EXPECT_EQ(research.RarityOf(drawn["data"]["bonus"][0]["id"].get<std::int64_t>()), 4);
    EXPECT_EQ(drawn["data"]["goodwill_added"], 35);
    // The 30 drawn and the one bonus make 31 new copies.
    EXPECT_EQ(Copies(), before + 31);

    struct Refusal {
        std::string type;
        std::optional<std::string> offer;
        const char* error;
    };
    // Leaves exactly 1000 credits whatever the balance was, so that the last refusal below fails
    // on the price alone.
    ASSERT_TRUE(stock.Spend(kMarketClub, stock.Credits(kMarketClub) - 1000));
    // An offer holds only for its own type: offer 1 belongs to type 3 and offer 2 to type 4, so 5
    // with 1 and 3 with 2 are not found. Type 3 with offer 1 gets past that check and stops at the
    // credits.
    for (const auto& r : {Refusal{"0", {}, "invalid_type"}, Refusal{"6", {}, "invalid_type"},
                          Refusal{"x", {}, "invalid_type"}, Refusal{"5", "1", "offer_not_found"},
                          Refusal{"3", "2", "offer_not_found"}, Refusal{"3", "1", "not_enough_credits"}}) {
        const Json reply = Draw(r.type, r.offer);
        EXPECT_EQ(reply["error"], r.error) << r.type;
        EXPECT_TRUE(reply["data"].is_null());
    }
    EXPECT_EQ(stock.Credits(kMarketClub), 1000);
    EXPECT_EQ(Copies(), before + 31);
    // The 35 points come from the one paid draw; six refusals have added none.
    EXPECT_EQ(Packs()["goodwill"]["points"], DnaMarketState::kGoodwillStart + 35);
}

TEST_F(DnaMarketStateTest, AFullGoodwillBarBlocksDrawingUntilItsChestIsClaimed) {
    EXPECT_EQ(Post("player/claim-dna-goodwill")["error"], "goodwill_not_claimable");
    // A single draw of type 5 takes the bar from kGoodwillStart to its maximum, which is the
    // shortest way to a claimable chest.
    ASSERT_TRUE(Draw("5")["error"].is_null());
    const Json goodwill = Packs()["goodwill"];
    EXPECT_EQ(goodwill["points"], DnaMarketState::kGoodwillMax);
    EXPECT_EQ(goodwill["claimable"], true);
    // The same draw goes through after the claim, so it is the unclaimed chest that holds it back
    // here.
    EXPECT_EQ(Draw("2")["error"], "goodwill_claim_first");
    const Json claimed = Post("player/claim-dna-goodwill");
    ASSERT_TRUE(claimed["error"].is_null()) << claimed.dump();
    const Json& token = claimed["data"]["rewards"][0];
    EXPECT_EQ(token["type"], "dna");
    ASSERT_EQ(token["dnas"].size(), 1u);
    EXPECT_EQ(research.RarityOf(token["dnas"][0]["id"].get<std::int64_t>()), DnaMarketState::kChestRarity);
    // Claiming empties the bar to 0, and that lifts the block on drawing.
    EXPECT_EQ(Packs()["goodwill"]["points"], 0);
    EXPECT_TRUE(Draw("2")["error"].is_null());
}

TEST_F(DnaMarketStateTest, TheTutorialPackComesOnceAtItsVersion) {
    // A request without the version is turned down but does not use up the pack, which the next
    // request still gets.
    EXPECT_EQ(Post("tutorial/draw-dna")["error"], "tut_mismatch");
    const Json pack = Post("tutorial/draw-dna", {{"tut_version", "2"}});
    ASSERT_TRUE(pack["error"].is_null()) << pack.dump();
    EXPECT_EQ(pack["data"]["dnas"].size(), DnaMarketState::kTutorialPack.size());
    EXPECT_EQ(pack["data"]["dnas"][0]["new"], true);
    EXPECT_EQ(Post("tutorial/draw-dna", {{"tut_version", "2"}})["error"], "tutorial_pack_drawn");
}

} // namespace
