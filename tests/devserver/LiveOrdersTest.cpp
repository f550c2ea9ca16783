#include "devserver/LiveOrders.h"
#include "devserver/MatchEndpoints.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class LiveOrdersTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        RegisterMatchEndpoints(*api, final, [] { return std::chrono::steady_clock::time_point{}; });
        RegisterLiveOrderEndpoints(*api, login, orders);
    }
    Json Order(const std::string& matchId, const std::string& command, const std::string& par1) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = "match/run-live-orders";
        request.fields = {{"match_id", matchId},
                          {"min", "30"},
                          {"orders[0][command]", command},
                          {"orders[0][par1]", par1},
                          {"token", "d0d0c1ab-0000-4000-8000-000000000001"}};
        const Reply reply = api->Handle(request);
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }

    FinalMatchState final;
    LoginState login;
    LiveOrders orders;
};

TEST_F(LiveOrdersTest, ACardOrderIsAcceptedAndTheNextMinuteCarriesItsUse) {
    EXPECT_EQ(Order("700007", "match_card", "6")["data"]["success"], true);
    const std::string online = R"({"online":{"home":true,"away":false}})";
    EXPECT_FALSE(LiveOrders::IsMinute(online));
    const std::string minute = R"({"half":"half1","min":21,"data":[{"club":5002,"parameters":[]}]})";
    ASSERT_TRUE(LiveOrders::IsMinute(minute));
    const Json carried = Json::parse(LiveOrders::WithCards(minute, orders.Take("700007")));
    ASSERT_EQ(carried["data"].size(), 2u);
    const Json& use = carried["data"][1];
    EXPECT_EQ(use["club"], 5001);
    EXPECT_EQ(use["content"][0]["texts"][0]["effect"], "boost");
    EXPECT_EQ(use["parameters"][0]["matchcard"], (Json{{"team", 5001},
                                                       {"min", LiveOrders::kCardMinutes},
                                                       {"id", 6},
                                                       {"anim", LiveOrders::kCardAnimationMs}}));
    // Taken once.
    EXPECT_TRUE(orders.Take("700007").empty());
    EXPECT_EQ(LiveOrders::WithCards(online, {{5001, 6}}), online);
}

TEST_F(LiveOrdersTest, TheFinishedMatchRefusesAndOtherOrdersChangeNothing) {
    EXPECT_EQ(Order("700002", "match_card", "6")["data"]["success"], false);
    EXPECT_EQ(Order("7000x2", "match_card", "6")["data"]["success"], false);
    EXPECT_EQ(Order("700007", "pos", "9001")["data"]["success"], true);
    EXPECT_EQ(Order("700007", "match_card", "16")["data"]["success"], true);
    EXPECT_EQ(Order("700007", "match_card", "two")["data"]["success"], true);
    EXPECT_TRUE(orders.Take("700007").empty());
    EXPECT_TRUE(orders.Take("700002").empty());
}

TEST_F(LiveOrdersTest, TheRunningMatchAnswersWithItsReportSoFar) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "match/get-match";
    request.fields = {{"match_id", "700007"}};
    const Json reply = Json::parse(api->Handle(request).body);
    EXPECT_EQ(reply["data"]["is_live"], true);
    const Json& half = reply["data"]["match"]["report"]["half1"];
    EXPECT_EQ(half.size(), 20u);
    EXPECT_TRUE(half.contains("20"));
    // The live start of 700001 keeps its clubs-only answer.
    request.fields = {{"match_id", "700001"}};
    const Json notStarted = Json::parse(api->Handle(request).body);
    EXPECT_TRUE(notStarted["data"].contains("home_team"));
    EXPECT_TRUE(notStarted["data"].contains("away_team"));
    EXPECT_FALSE(notStarted["data"].contains("match"));
}

} // namespace
