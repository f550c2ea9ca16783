/*
 * Drives the DNA inventory, DNA sale and collection endpoints through the router and checks the
 * JSON replies along with the club's credits. The fixture loads the sample world, builds the
 * research state from it and registers login, research and collection endpoints over the same
 * research and stock objects, so a sale made through one endpoint shows in the next inventory
 * reply. The expected numbers come from the sample world: 23 copies of DNA 101, one of 311, and
 * three collections.
 */
#include "devserver/ResearchState.h"
#include "devserver/LoginEndpoints.h"

#include "SampleWorldTest.h"

#include <map>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class ResearchStateTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        research = ResearchState::FromWorld(*world);
        RegisterLoginEndpoints(*api, login, [] { return 1800000000; });
        RegisterResearchEndpoints(*api, login, research, stock);
        RegisterDnaCollectionEndpoints(*api, login, research, stock);
    }
    // Hides the base fixture's method of the same name. The token goes in as the last field even
    // when it is empty, so a call with "" sends an empty token field and not a request without
    // one.
    Json Post(const std::string& endpoint, const Fields& fields,
              const std::string& token = devserver_tests::kSampleToken) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = fields;
        request.fields.push_back({"token", token});
        return Json::parse(api->Handle(request).body);
    }
    Json Sell(const std::string& id, const std::string& amount) {
        return Post("player/sell-dna", {{"franchise_id", id}, {"amount", amount}});
    }
    // Maps DNA id to the copies that can be sold, read afresh through the endpoint on each call. A
    // DNA with no copies left has no entry, so at() throws for it and count() is the way to test
    // for it.
    std::map<std::int64_t, int> Available() {
        std::map<std::int64_t, int> available;
        const Json reply = Post("player/get-dna-inventory", {});
        for (const auto& entry : reply["data"]["dna"])
            available[entry["id"].get<std::int64_t>()] = entry["available"].get<int>();
        return available;
    }

    SquadLineUps squads{Json::object()};
    // Built from squads, so it must stay declared after it: members are initialised in the order
    // of declaration.
    ClubStock stock{squads};
    LoginState login;
    ResearchState research;
};

TEST_F(ResearchStateTest, TheInventoryListsTheClubsCopiesInTheOwnedDNAForm) {
    const Json reply = Post("player/get-dna-inventory", {});
    ASSERT_TRUE(reply["data"]["dna"].is_array());
    const Json& first = reply["data"]["dna"][0];
    for (const char* key : {"id", "checksum", "sell_value", "available", "total", "owned", "new"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(first["id"], 101);
    EXPECT_EQ(first["checksum"], "a1f3") << "the world's checksum, so the client needs no fetch";
    EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits);
    const auto available = Available();
    EXPECT_EQ(available.at(101), 23);
    EXPECT_EQ(available.at(311), 1);
}

TEST_F(ResearchStateTest, ScrappingTakesTheCopiesAndPaysIntoTheClubsBalance) {
    const std::int64_t value = research.SellValue(101);
    ASSERT_GT(value, 0);
    // Two sales of 10 bring the 23 copies to 13 and then 3. The third sale of 10 is refused and
    // must leave those 3 alone, since the sale of 3 that follows has to succeed and bring the
    // total paid to 23 times the value.
    for (int left : {13, 3}) {
        const Json sold = Sell("101", "10");
        EXPECT_EQ(sold["error"], nullptr);
        EXPECT_EQ(sold["data"]["value"], 10 * value);
        EXPECT_EQ(Available().at(101), left);
    }
    EXPECT_EQ(Sell("101", "10")["error"], "not_enough_dna");
    EXPECT_EQ(Sell("101", "3")["user"]["credits"], ClubStock::kStartCredits + 23 * value);
    EXPECT_EQ(Available().count(101), 0u) << "no copies left, no entry";
}

TEST_F(ResearchStateTest, ABadScrapChangesNothing) {
    struct Case {
        std::string id, amount, error;
    };
    // Text that is no number counts as an unknown DNA, while a bad amount has its own error. The
    // 11 is refused although 23 copies are there, so the limit applies to one request and not to
    // the stock; 10 passes in the test above. DNA 311 has one copy, so 2 is a valid amount that
    // the stock can't cover.
    for (const auto& c : {Case{"999", "1", "dna_not_found"}, Case{"abc", "1", "dna_not_found"},
                          Case{"101", "0", "invalid_amount"}, Case{"101", "11", "invalid_amount"},
                          Case{"101", "2x", "invalid_amount"}, Case{"311", "2", "not_enough_dna"}}) {
        SCOPED_TRACE(c.id + " " + c.amount);
        const Json reply = Sell(c.id, c.amount);
        EXPECT_EQ(reply["error"], c.error);
        EXPECT_EQ(reply["data"], nullptr);
        // The balance is answered on a refusal too, while "data" is null.
        EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits);
    }
    EXPECT_EQ(Available().at(101), 23);
    EXPECT_EQ(Available().at(311), 1);
    EXPECT_EQ(Post("player/sell-dna", {{"franchise_id", "101"}, {"amount", "1"}}, "")["error"], "no_club");
}

TEST_F(ResearchStateTest, CollectionPrizesAreClaimedInTurnAndARestartOpensThemAgain) {
    Json reply = Post("player/get-dna-collections", {});
    ASSERT_EQ(reply["data"]["collections"].size(), 3u);
    EXPECT_EQ(reply["data"]["collections"][1]["owned_count"], 5) << "four of its DNA were never held";
    EXPECT_EQ(reply["data"]["collections"][0]["franchises"].size(), 9u);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(reply["data"]["rewards"], (Json{{"1", 3}, {"2", 3}, {"3", 3}}));
    EXPECT_EQ(reply["data"]["restart_enabled"], false);
    struct Step {
        const char* collection;
        Json rewards;
        std::int64_t paid;
    };
    // Each row is one claim, the rewards map expected after it and the credits it pays. Collection
    // 1 goes from 3 to 6 to 9 and then loses its key, as it has no prize left. Collection 2 loses
    // its key after one claim, with 5 of its 9 DNA owned. The order matters, because every row
    // starts from the state the row before left.
    const Step steps[] = {{"1", {{"1", 6}, {"2", 3}, {"3", 3}}, 500},
                          {"1", {{"1", 9}, {"2", 3}, {"3", 3}}, 1500},
                          {"1", {{"2", 3}, {"3", 3}}, 5000},
                          {"2", {{"3", 3}}, 1000}};
    std::int64_t credits = ClubStock::kStartCredits;
    for (const auto& step : steps) {
        reply = Post("player/claim-collection-reward", {{"collection_id", step.collection}});
        credits += step.paid;
        EXPECT_EQ(reply["data"]["rewards"], step.rewards) << step.collection;
        EXPECT_EQ(reply["user"]["credits"], credits);
    }
    // Collection 1 has been claimed to its end, 0 and 4 lie outside the three collections, and "x"
    // is no number.
    for (const char* refused : {"1", "0", "4", "x"})
        EXPECT_TRUE(Post("player/claim-collection-reward", {{"collection_id", refused}})["data"].is_null())
            << refused;
    EXPECT_EQ(Post("player/claim-collection-reward", {{"collection_id", "2"}})["error"], "nothing_to_claim");
    EXPECT_EQ(Post("player/get-dna-collections", {})["data"]["restart_enabled"], true);
    Post("player/restart-dna-collection", {});
    EXPECT_EQ(Post("player/get-dna-collections", {})["data"]["rewards"],
              (Json{{"1", 3}, {"2", 3}, {"3", 3}}));
}

} // namespace
