/*
 * Checks the run of login gifts, first through the endpoints and then on LoginGifts itself. The
 * hub shows the gift on offer with its countdown; a claim must name that gift, pays its rewards
 * into the club's stock and answers with the next offer. The tutorial's gifts are claimed at the
 * same endpoint but kept in their own state. Time is what the tests set or pass in, so both sides
 * of each waiting time can be tried to the second.
 */
#include "devserver/LoginGifts.h"
#include "devserver/LoginEndpoints.h"
#include "tests/support/TestPaths.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

using devserver_tests::kSampleToken;

constexpr std::int64_t kDay = LoginGifts::kDaySeconds;

// The sample world's server with the login gifts on a clock the test sets.
class LoginGiftsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        router.emplace(*world);
        // The login keeps a fixed time of its own; only the gifts follow the `now` that the tests
        // move.
        RegisterLoginEndpoints(*router, login, [] { return 1800000000; });
        gifts.SetFirstGift(FirstLoginGift(*router));
        RegisterLoginGiftEndpoints(*router, login, tutorial, gifts, stock, [this] { return now; });
    }
    // Adds the sample club's token to each call. A refused claim also has status 200 and is told
    // by data.success.
    Json Call(const std::string& endpoint, Fields fields = {}) {
        fields.emplace_back("token", kSampleToken);
        const Reply reply = router->Handle({"POST", endpoint, fields, std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    Json Hub() { return Call("club/get-manager-hub")["data"]; }
    Json Claim(const std::string& type) { return Call("tutorial/claim-gift", {{"type", type}}); }

    std::int64_t now = 1800000000;
    std::optional<World> world;
    std::optional<ApiRouter> router;
    LoginState login;
    TutorialGifts tutorial;
    LoginGifts gifts;
    // Declared before the stock, which is constructed from it.
    SquadLineUps squads{platform::Json::object()};
    ClubStock stock{squads};
};

TEST_F(LoginGiftsTest, TheSampleClubsGiftIsClaimableOnceADay) {
    const Json hub = Hub();
    EXPECT_EQ(hub["gifts"], (Json{{"type", "day2"}, {"countdown", 0}, {"days", 1}}));
    EXPECT_TRUE(hub.contains("next_match")) << "the rest of the hub is the world's";
    // A claim must name the gift on offer. Asking for a later one is refused and, as the next
    // claim shows, does not use up the current one.
    EXPECT_EQ(Claim("day3")["data"]["success"], false) << "not the club's gift";

    const Json claimed = Claim("day2");
    EXPECT_EQ(claimed["data"]["success"], true);
    EXPECT_EQ(claimed["data"]["rewards"].size(), 3u);
    // The three rewards need not all be credits, so the credits among them are added up and
    // compared with the new balance.
    std::int64_t paid = 0;
    for (const auto& reward : claimed["data"]["rewards"])
        if (reward["type"] == "credits")
            paid += reward["amount"].get<std::int64_t>();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(claimed["user"]["credits"], ClubStock::kStartCredits + paid) << "paid into the club's balance";
    EXPECT_EQ(claimed["data"]["gifts"], (Json{{"type", "day3"}, {"countdown", kDay}, {"days", 2}}));

    // One second before the day is over the countdown shows 1 and the claim is still refused. With
    // the next second it reaches 0 and the gift can be claimed.
    now += kDay - 1;
    EXPECT_EQ(Hub()["gifts"]["countdown"], 1);
    EXPECT_EQ(Claim("day3")["data"]["success"], false) << "not due yet";
    EXPECT_EQ(Claim("day2")["data"]["success"], false) << "claimed once";
    now += 1;
    EXPECT_EQ(Hub()["gifts"]["countdown"], 0);
    EXPECT_EQ(Claim("day3")["data"]["gifts"]["type"], "day4");
}

TEST_F(LoginGiftsTest, TheRunGoesOnToDayElevenAndStartsOver) {
    // A run of its own without SetFirstGift, so it begins where LoginGifts itself begins.
    LoginGifts run;
    std::int64_t t = 1000;
    for (const char* type : {"day1", "day2", "day3"}) {
        EXPECT_FALSE(run.ClaimGift(7, type, t).error) << type;
        t += kDay;
    }
    const auto day4 = run.ClaimGift(7, "day4", t);
    ASSERT_FALSE(day4.error);
    // After day4 the next gift is a week away, not a day. `days` starts at 0 and counts the days
    // gone by since the claim.
    EXPECT_EQ(day4.next, (Json{{"type", "day11"}, {"countdown", 7 * kDay}, {"days", 0}}));
    // Three days and five seconds count as 3: a day that has only begun is not counted.
    EXPECT_EQ(run.Offer(7, t + 3 * kDay + 5)["days"], 3);
    EXPECT_EQ(run.ClaimGift(7, "day11", t + 7 * kDay - 1).error, "gift_not_ready");
    EXPECT_EQ(run.Offer(7, t + 7 * kDay), (Json{{"type", "day11"}, {"countdown", 0}, {"days", 7}}));
    // Claimed at the very second it falls due, the last gift leads back to day1.
    EXPECT_EQ(run.ClaimGift(7, "day11", t + 7 * kDay).next["type"], "day1");
    EXPECT_EQ(run.Offer(8, t)["type"], "day1") << "each club has its own run";
    EXPECT_EQ(run.Offer(LoginGifts::kHomeClub, t), (Json{{"type", "day11"}, {"countdown", 0}, {"days", 7}}))
        << "the home club starts at the last gift";
    // These two clubs have claimed nothing, yet their runs start at different gifts.
    EXPECT_EQ(run.Offer(5014, t)["type"], "day1");
    EXPECT_EQ(run.Offer(5015, t)["type"], "day4");
}

TEST_F(LoginGiftsTest, OtherClaimsStayWithTheTutorialGiftsAndAClublessTokenGetsTheWorldsHub) {
    // The type decides who answers: this one goes to the tutorial gifts, which remember it for the
    // token.
    EXPECT_EQ(Claim(TutorialGifts::kFirstLoss)["data"]["success"], true);
    EXPECT_TRUE(tutorial.Claimed(kSampleToken));
    // Sent to the router directly, because Call would add the sample club's token.
    const Reply hub =
        router->Handle({"POST", "club/get-manager-hub", {{"token", "no-such-token"}}, std::nullopt});
    EXPECT_EQ(Json::parse(hub.body)["data"]["gifts"]["countdown"], 7265);
}

} // namespace
