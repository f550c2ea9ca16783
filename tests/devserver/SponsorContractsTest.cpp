/*
 * Drives the sponsor endpoints through the API router on the sample world, with a clock that the
 * tests move by hand. The fixture builds squads, stock, directory and contracts in that order and
 * registers the tactics, club and sponsor endpoints on the same objects, so a signing shows up in
 * the club page and the credit balance. A test asks for the current offer, signs one of its deals
 * by form fields, then advances the time to watch the contract count down or run out.
 */
#include "devserver/SponsorContracts.h"
#include "devserver/ClubEndpoints.h"
#include "devserver/TacticsEndpoints.h"

#include "SampleWorldTest.h"

#include <optional>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class SponsorContractsTest : public devserver_tests::SampleWorldTest {
protected:
    // The base SetUp comes first because api, used below, is not built here. The sponsor clock is
    // a lambda over the member now, so changing now in a test takes effect on the next request.
    void SetUp() override {
        SampleWorldTest::SetUp();
        std::string error;
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        stock.emplace(*squads);
        directory = LoadClubDirectory(testing_support::DevServerWorldDir(), error);
        // A failed ASSERT leaves SetUp before sponsors is filled, and gtest then skips the test
        // body.
        ASSERT_TRUE(error.empty()) << error;
        sponsors.emplace(directory, *stock);
        RegisterTacticsEndpoints(*api, login, *squads, &directory);
        RegisterClubEndpoints(*api, login, *squads, friends, friendlies, directory);
        RegisterSponsorEndpoints(*api, login, *sponsors, *stock, [this] { return now; });
    }
    Json Post(const std::string& endpoint, Fields fields = {}) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = std::move(fields);
        request.fields.emplace_back("token", devserver_tests::kSampleToken);
        return Json::parse(api->Handle(request).body);
    }
    Json Offer() { return Post("club/get-sponsors", {{"club_id", "5001"}})["data"]["sponsors"]; }
    // The sponsor id is read from a live offer, so each call also posts club/get-sponsors.
    // minigame_result is the whole percentage, not the raise: "112" pays 112 percent of the deal.
    Fields Signing(const std::string& result, const std::string& skip = "0", const std::string& type = "0") {
        return {{"sponsor_id", std::to_string(Offer()["sponsor_id"].get<int>())},
                {"sponsor_type", type},
                {"minigame_result", result},
                {"skip", skip}};
    }

    std::int64_t now = 1800000000;
    LoginState login;
    std::optional<SquadLineUps> squads;
    std::optional<ClubStock> stock;
    std::optional<SponsorContracts> sponsors;
    Json directory;
    FriendsState friends;
    FriendlyMatches friendlies;
};

TEST_F(SponsorContractsTest, AnExpiredClubIsOfferedThreeDealsShortestFirst) {
    const Json offer = Offer();
    EXPECT_TRUE(offer["sponsor_expiry"].is_null());
    // The deals run 3, 7 and 14 days, and sponsor_type is the index into this list. Index 1 is the
    // seven-day deal at 12000 a day, 84000 in total.
    ASSERT_EQ(offer["deal_info"].size(), 3u);
    EXPECT_EQ(offer["deal_info"][0]["days"], 3);
    EXPECT_EQ(offer["deal_info"][0]["bonus_percent"], 50);
    EXPECT_EQ(offer["deal_info"][2]["days"], 14);
    EXPECT_EQ(offer["deal_info"][1]["total_credits"], 7 * 12000);
}

TEST_F(SponsorContractsTest, ASigningRaisesTheDealExactlyAndRunsInTheClubRecord) {
    const Json reply = Post("club/sign-sponsor", Signing("112", "0", "1"));
    ASSERT_TRUE(reply["error"].is_null()) << reply.dump();
    // 84000 * 112 / 100 is 94080, with no remainder. The balance below stays at its start value,
    // so signing by itself pays nothing out.
    EXPECT_EQ(reply["data"]["sponsor_income"]["total_credits"], 84000 * 112 / 100);
    EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits);
    now += 3600;
    const Json running = Offer();
    // The expiry is the time left in seconds, not a moment: 604800 - 3600 = 601200 after one hour.
    EXPECT_EQ(running["sponsor_expiry"], 7 * 86400 - 3600);
    EXPECT_EQ(running["sponsor_income"]["credits_per_day"], 12000 * 112 / 100);
    // One state: the club page counts the same contract down.
    const Json club = Post("club/get-club", {{"club_id", "5001"}})["data"]["club"];
    EXPECT_GT(club["sponsor_expiry"].get<std::int64_t>(), 0);
    // The stored end time stays out of the reply; the client gets the remaining seconds alone.
    EXPECT_FALSE(club.contains("sponsor_expires_at"));
    EXPECT_EQ(Post("club/sign-sponsor", Signing("112"))["error"], "sponsor_running");
    // One hour has already passed, so seven more days land an hour behind the end of the contract.
    now += 7 * 86400;
    EXPECT_TRUE(Offer()["sponsor_expiry"].is_null()) << "run out: offered again";
    // Here the second argument is the raise, not the whole percentage. The exact value is
    // 135802467.9, so the result is rounded down.
    EXPECT_EQ(SponsorContracts::WithBonus(123456789, 10), 135802467);
}

TEST_F(SponsorContractsTest, ValuesOutOfRangeAreRefusedAndChangeNothing) {
    // Each row breaks one field of an otherwise valid signing: 99 and 141 lie just outside the
    // accepted results, and sponsor types end at 2. The last row leaves skip out and still gets as
    // far as the sponsor check.
    const struct {
        Fields fields;
        const char* error;
    } cases[] = {
        {Signing("99"), "bad_minigame_result"},
        {Signing("141"), "bad_minigame_result"},
        {Signing("abc"), "bad_minigame_result"},
        {Signing("110", "2"), "bad_skip"},
        {Signing("110", "0", "3"), "bad_sponsor_type"},
        {Signing("110", "0", "-1"), "bad_sponsor_type"},
        {{{"sponsor_id", "99"}, {"sponsor_type", "0"}, {"minigame_result", "110"}}, "unknown_sponsor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(Post("club/sign-sponsor", c.fields)["error"], c.error);
        // No contract may start on a refusal; otherwise later rows would answer sponsor_running
        // instead of their own error.
        EXPECT_TRUE(Offer()["sponsor_expiry"].is_null());
    }
}

TEST_F(SponsorContractsTest, TheSkipIsChargedByTheServerAtTheFixedResult) {
    // The client claims 140 but asks for the skip, so the server puts its own fixed result in
    // place of the claim and takes the price.
    const Json reply = Post("tutorial/sign-sponsor", Signing("140", "1"));
    ASSERT_TRUE(reply["error"].is_null()) << reply.dump();
    EXPECT_EQ(reply["data"]["minigame_result"], SponsorContracts::kSkipResult);
    EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits - SponsorContracts::kSkipPrice);

    // Type 0 was signed, which runs three days; fourteen days is past the end of even the longest
    // deal, so a new signing is possible.
    now += 14 * 86400;
    // Spending all but 10 credits leaves less than the skip price. The refusal must neither touch
    // those 10 nor start the contract.
    ASSERT_TRUE(stock->Spend(5001, stock->Credits(5001) - 10));
    const Json refused = Post("club/sign-sponsor", Signing("110", "1"));
    EXPECT_EQ(refused["error"], "not_enough_credits");
    EXPECT_EQ(refused["user"]["credits"], 10);
    EXPECT_TRUE(Offer()["sponsor_expiry"].is_null());
}

} // namespace
