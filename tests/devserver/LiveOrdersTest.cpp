/*
 * Posts live orders through the sample world's API and checks what LiveOrders then has waiting for
 * the next minute of the match. The order endpoint and the tests share one `orders` object: a
 * request fills it, Take empties it for a match id, and WithEvents writes what was taken into a
 * minute's JSON. That state lasts for a whole test, so the cases of a table can build on the ones
 * before them. One test uses the same fixture for the report a running match gives so far.
 */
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
        // The clock stands still at the epoch, so what the match endpoints read from it is the
        // same on each run.
        RegisterMatchEndpoints(*api, final, [] { return std::chrono::steady_clock::time_point{}; });
        RegisterLiveOrderEndpoints(*api, login, orders);
    }
    // Sends order 0 for the sample club's token. `more` adds par2 or par3 to that order, or whole
    // further orders numbered 1 and 2. A refused order still comes back with status 200; the
    // refusal shows in data.success.
    Json Order(const std::string& matchId, const std::string& command, const std::string& par1,
               const Fields& more = {}) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = "match/run-live-orders";
        request.fields = {{"match_id", matchId},
                          {"min", "30"},
                          {"orders[0][command]", command},
                          {"orders[0][par1]", par1},
                          {"token", "d0d0c1ab-0000-4000-8000-000000000001"}};
        // Appended, not merged: a field name already set above would be sent twice instead of
        // being replaced.
        request.fields.insert(request.fields.end(), more.begin(), more.end());
        const Reply reply = api->Handle(request);
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    // The parameters of the one event the next minute of 700007 carries.
    Json NextParameters() {
        // The minute already has one entry, the opponent's, so a carried order makes it two and
        // the added entry stands at index 1.
        const std::string minute = R"({"half":"half1","min":21,"data":[{"club":5002,"parameters":[]}]})";
        // Take empties the match's waiting orders, so each call of this helper uses up what the
        // orders before it left.
        const Json carried = Json::parse(LiveOrders::WithEvents(minute, orders.Take("700007")));
        EXPECT_EQ(carried["data"].size(), 2u);
        // The size is tested again because EXPECT does not stop the function. Without that test a
        // failure would go on to read index 1 of an array that may not have it.
        return carried["data"].size() == 2u ? carried["data"][1]["parameters"] : Json();
    }

    // `final` has a special meaning in C++ only in certain places of a declaration, so it can name
    // a member.
    FinalMatchState final;
    LoginState login;
    LiveOrders orders;
};

TEST_F(LiveOrdersTest, ACardOrderIsAcceptedAndTheNextMinuteCarriesItsUse) {
    EXPECT_EQ(Order("700007", "match_card", "6")["data"]["success"], true);
    // A message on who is online has no half, minute or data, so it must not count as a minute
    // that could carry events.
    const std::string online = R"({"online":{"home":true,"away":false}})";
    EXPECT_FALSE(LiveOrders::IsMinute(online));
    const std::string minute = R"({"half":"half1","min":21,"data":[{"club":5002,"parameters":[]}]})";
    ASSERT_TRUE(LiveOrders::IsMinute(minute));
    // Kept in a variable because Take gives the events once, while they are needed twice: for the
    // minute and for the online message at the end.
    const auto waiting = orders.Take("700007");
    const Json carried = Json::parse(LiveOrders::WithEvents(minute, waiting));
    ASSERT_EQ(carried["data"].size(), 2u);
    const Json& use = carried["data"][1];
    EXPECT_EQ(use["club"], 5001);
    EXPECT_EQ(use["content"][0]["texts"][0]["effect"], "boost");
    EXPECT_EQ(use["parameters"], Json::array({Json{{"matchcard",
                                                    {{"team", 5001},
                                                     {"min", LiveOrders::kCardMinutes},
                                                     {"id", 6},
                                                     {"anim", LiveOrders::kCardAnimationMs}}}}}));
    // Taken once.
    EXPECT_TRUE(orders.Take("700007").empty());
    // Events are waiting, yet a message that is not a minute comes back character for character.
    EXPECT_EQ(LiveOrders::WithEvents(online, waiting), online);
}

TEST_F(LiveOrdersTest, AnOwnConditionCardCarriesTheConditionsItChanged) {
    struct Case {
        const char* card;
        Json conditions;
    };
    // Card 2 acts on the opponent 5002, card 11 on the own club 5001, card 13 on two single
    // players. Card 6 changes no condition, so its use stands alone in the parameters.
    const Case cases[] = {
        {"2", Json::array({Json{{"condition", {{"team", 5002}, {"amount", LiveOrders::kHellFireAmount}}}}})},
        {"11",
         Json::array({Json{{"condition", {{"team", 5001}, {"amount", LiveOrders::kGammaTornadoAmount}}}}})},
        // The opponent's first two outfield players, not its goalkeeper.
        {"13",
         Json::array({Json{{"condition", {{"player", 9102}, {"amount", LiveOrders::kIonCannonAmount}}}},
                      Json{{"condition", {{"player", 9103}, {"amount", LiveOrders::kIonCannonAmount}}}}})},
        {"6", Json::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        Order("700007", "match_card", c.card);
        Json parameters = NextParameters();
        ASSERT_FALSE(parameters.empty());
        EXPECT_TRUE(parameters[0].contains("matchcard"));
        // The first parameter is the use of the card itself. With it gone, the rest must be
        // exactly the expected conditions, or an empty array for card 6.
        parameters.erase(0);
        EXPECT_EQ(parameters, c.conditions);
    }
}

TEST_F(LiveOrdersTest, SubstitutionsPositionsAndTacticsAreCarriedOutAtTheNextMinute) {
    struct Case {
        const char* name;
        std::string command, par1;
        Fields more;
        Json parameters; // null: nothing carried out
    };
    // The cases depend on their order. First 9012 comes on for 9010 and takes his place at fcl.
    // The swap then gives 9012 the dl of 9002 and sends 9002 to fcl. Later 9010 cannot go off a
    // second time. A slot asked for as OMCL is carried out as omcl.
    const Case cases[] = {
        {"substitution",
         "sub",
         "9010",
         {{"orders[0][par2]", "9012"}},
         Json::array({Json{{"sub", {{"player_in", 9012}, {"player_out", 9010}, {"injury", 0}}}}})},
        // The substitute now stands where the player he replaced stood.
        {"swap after it",
         "pos",
         "9012",
         {{"orders[0][par2]", "9002"}},
         Json::array({Json{{"player_change", {{"player", 9012}, {"position", "dl"}}}},
                      Json{{"player_change", {{"player", 9002}, {"position", "fcl"}}}}})},
        {"to an empty slot",
         "pos",
         "9009",
         {{"orders[0][par3]", "OMCL"}},
         Json::array({Json{{"player_change", {{"player", 9009}, {"position", "omcl"}}}}})},
        {"style, focus and mentality",
         "att",
         "3",
         {{"orders[1][command]", "foc"},
          {"orders[1][par1]", "2"},
          {"orders[2][command]", "men"},
          {"orders[2][par1]", "6"}},
         Json::array({Json{{"attacking_change", {{"team", 5001}, {"attacking", 3}}}},
                      Json{{"focus_change", {{"team", 5001}, {"side", 2}}}},
                      Json{{"mentality_change", {{"team", 5001}, {"mentality", 6}}}}})},
        {"the player gone off again", "sub", "9010", {{"orders[0][par2]", "9013"}}, Json()},
        {"an opponent's player", "sub", "9110", {{"orders[0][par2]", "9112"}}, Json()},
        {"a starter coming on", "sub", "9011", {{"orders[0][par2]", "9003"}}, Json()},
        {"a style out of range", "att", "7", {}, Json()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Success means that the match took the request, not that the order had an effect: the
        // last four cases answer true as well.
        EXPECT_EQ(Order("700007", c.command, c.par1, c.more)["data"]["success"], true);
        // Null stands for no event at all, which differs from an event with empty parameters.
        // NextParameters would fail here, since it expects the minute to gain an entry.
        if (c.parameters.is_null()) {
            EXPECT_TRUE(orders.Take("700007").empty());
            continue;
        }
        EXPECT_EQ(NextParameters(), c.parameters);
    }
}

// The finished match 700002 and an id that is not a number answer success false. The running
// 700007 accepts orders it cannot use and drops them.
TEST_F(LiveOrdersTest, TheFinishedMatchRefusesAndBrokenOrdersChangeNothing) {
    EXPECT_EQ(Order("700002", "match_card", "6")["data"]["success"], false);
    EXPECT_EQ(Order("7000x2", "match_card", "6")["data"]["success"], false);
    // A position order needs a second player in par2 or a slot in par3; this one has neither.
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
    // Twenty minutes have been played, so the next is 21, the minute the other tests hand to
    // WithEvents.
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
