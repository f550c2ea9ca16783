/*
 * Tests the stadium endpoints on the sample world: what the facilities report, how an upgrade is
 * paid and built, and which upgrades are refused. The fixture routes requests to one ClubStock and
 * one StadiumState, so credits spent directly on the stock are missing for the next upgrade too.
 * Construction time passes when a test raises now; a later request then shows the new level and
 * boosts.
 */
#include "devserver/StadiumState.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/TacticsEndpoints.h"
#include "tests/support/TestPaths.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

using devserver_tests::kSampleToken;

class StadiumStateTest : public ::testing::Test {
protected:
    // The stock is built from squads and the stadium from the stock, so the order matters. Login
    // gets a fixed clock while the stadium reads now, so moving now ages the construction and not
    // the login.
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        router.emplace(*world);
        stock.emplace(squads);
        stadium.emplace(*stock);
        RegisterLoginEndpoints(*router, login, [] { return 1800000000; });
        RegisterStadiumEndpoints(*router, login, *stock, *stadium, [this] { return now; });
    }
    // A refusal also answers with status 200 and carries its reason in the error field, so the
    // status check holds for both outcomes.
    Json Call(const std::string& endpoint, Fields fields = {}) {
        fields.emplace_back("token", kSampleToken);
        const Reply reply = router->Handle({"POST", endpoint, fields, std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    // Asks the server anew on each call, so the answer reflects the current value of now.
    Json Facility(const std::string& key) {
        return Call("club/get-stadium")["data"]["stadium"]["facilities"][key];
    }

    std::int64_t now = 1800000000;
    std::optional<World> world;
    std::optional<ApiRouter> router;
    // An empty object is enough: these tests need credits and facilities, not players.
    SquadLineUps squads{Json::object()};
    std::optional<ClubStock> stock;
    std::optional<StadiumState> stadium;
    LoginState login;
};

TEST_F(StadiumStateTest, TheSampleStadiumHasALockedAMaximalAndUpgradeableFacilities) {
    const auto reply = Call("club/get-stadium");
    const auto& stadiumJson = reply["data"]["stadium"];
    EXPECT_EQ(stadiumJson["level"], StadiumState::kStadiumLevel);
    EXPECT_EQ(stadiumJson["facilities"].size(), 10u);
    EXPECT_EQ(stadiumJson["boosts"]["match_revenue"], 4.5);
    // The comparison covers the whole object, so an additional key would fail it. A locked
    // facility still shows what its next level would bring, but quotes no upgrade_cost.
    EXPECT_EQ(stadiumJson["facilities"]["repaircenter"], (Json{{"level", 0},
                                                               {"min_level", 3},
                                                               {"can_upgrade", false},
                                                               {"next_level", {{"repair_discount", 2.0}}},
                                                               {"upgrade_finished", 0}}));
    EXPECT_EQ(stadiumJson["facilities"]["floodlight"]["upgrade_finished"], 0);
    // At its highest level a facility has nothing further to announce, so the key is absent rather
    // than null.
    EXPECT_FALSE(stadiumJson["facilities"]["floodlight"].contains("next_level"));
    EXPECT_EQ(stadiumJson["facilities"]["seats"]["upgrade_cost"], 1000);
    EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits);
}

TEST_F(StadiumStateTest, AnUpgradeIsPaidBuildsForItsTimeAndThenAddsItsLevelAndBoosts) {
    const auto reply = Call("club/upgrade-facility", {{"facility_name", "seats"}});
    // upgrade_finished counts the remaining seconds. Right after the order it is the full building
    // time, and one second before the end it is 1.
    EXPECT_EQ(reply["data"]["upgrade_finished"], StadiumState::kBuildSeconds);
    EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits - 1000);
    now += StadiumState::kBuildSeconds - 1;
    EXPECT_EQ(Facility("seats")["upgrade_finished"], 1);
    EXPECT_FALSE(Facility("seats")["can_upgrade"]);
    // One construction blocks the other facilities as well: food is refused while seats is being
    // built. The tutorial path works on the same state as the club path.
    EXPECT_EQ(Call("tutorial/upgrade-facility", {{"facility_name", "food"}})["error"], "already_building");
    // The level counts from the second the time reaches zero. Seats is then at 4, its next upgrade
    // costs 1200 instead of 1000, and match_revenue has gone from 4.5 to 6.0.
    now += 1;
    const auto after = Call("club/get-stadium")["data"]["stadium"];
    EXPECT_EQ(after["facilities"]["seats"]["level"], 4);
    EXPECT_EQ(after["facilities"]["seats"]["upgrade_cost"], 1200);
    EXPECT_EQ(after["boosts"]["match_revenue"], 6.0);
    EXPECT_EQ(Call("tutorial/upgrade-facility", {{"facility_name", "food"}})["error"], nullptr);
}

TEST_F(StadiumStateTest, RefusedUpgradesSpendNothing) {
    struct Case {
        Fields fields;
        std::string error;
    };
    // The second row sends no facility_name at all and is treated like an unknown name.
    const Case cases[] = {{{{"facility_name", "jacuzzi"}}, "unknown_facility"},
                          {{}, "unknown_facility"},
                          {{{"facility_name", "repaircenter"}}, "facility_locked"},
                          {{{"facility_name", "floodlight"}}, "max_level"}};
    for (const auto& c : cases) {
        const auto reply = Call("club/upgrade-facility", c.fields);
        EXPECT_EQ(reply["error"], c.error);
        EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits);
    }
    // The balance is ClubStock's: spent elsewhere, it is short here too.
    ASSERT_TRUE(stock->Spend(5001, ClubStock::kStartCredits - 500));
    // Seats costs 1000 and 500 are left, so the name, lock and level are fine and the price alone
    // stops it.
    const auto poor = Call("club/upgrade-facility", {{"facility_name", "seats"}});
    EXPECT_EQ(poor["error"], "not_enough_credits");
    EXPECT_EQ(poor["user"]["credits"], 500);
    // An idle facility that can be upgraded has no upgrade_finished key, unlike the locked and the
    // maximal one, which report 0. Its absence shows that no construction began.
    EXPECT_FALSE(Facility("seats").contains("upgrade_finished"));
}

} // namespace
