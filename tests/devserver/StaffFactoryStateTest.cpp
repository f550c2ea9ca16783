/*
 * Tests staff hiring, boosters and the item factory through their endpoints, and checks the
 * resulting levels, boosters and credits directly on the state objects. The fixture shares one
 * ClubStock and one StaffFactoryState between the router and the tests, so both views must agree.
 * Waiting times for the next hire and the next production pass when a test raises now. Several
 * tests build on their own earlier steps, such as a factory that must exist before it can be
 * upgraded.
 */
#include "devserver/StaffFactoryState.h"
#include "devserver/LoginEndpoints.h"
#include "tests/support/TestPaths.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

using devserver_tests::kSampleToken;

class StaffFactoryStateTest : public ::testing::Test {
protected:
    // The club id is taken from a reply, so this request has to come after the endpoints are
    // registered. The tests use the id to query stock and state directly.
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        router.emplace(*world);
        stock.emplace(squads);
        state.emplace(*stock);
        RegisterLoginEndpoints(*router, login, [] { return 1800000000; });
        RegisterStaffFactoryEndpoints(*router, login, *stock, squads, *state, [this] { return now; });
        club = Call("club/get-staff")["data"]["id"].get<std::int64_t>();
    }
    Json Call(const std::string& endpoint, Fields fields = {}) {
        fields.emplace_back("token", kSampleToken);
        const Reply reply = router->Handle({"POST", endpoint, fields, std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    // Leaves the club this many credits.
    void LeaveCredits(std::int64_t credits) {
        // This local now is the credit balance and hides the clock member of the same name.
        const auto now = stock->Credits(club);
        // The balance is moved by the difference: from 5000 to 999 it spends 4001, from 10 to 999
        // it pays 989. An equal balance pays 0.
        if (now > credits)
            stock->Spend(club, now - credits);
        else
            stock->Pay(club, credits - now);
    }

    std::int64_t now = 1800000000;
    std::int64_t club = 0;
    std::optional<World> world;
    std::optional<ApiRouter> router;
    SquadLineUps squads{Json::object()};
    std::optional<ClubStock> stock;
    std::optional<StaffFactoryState> state;
    LoginState login;
};

TEST_F(StaffFactoryStateTest, TheStaffReplyListsEightMembersAndOffersTheMissingTwo) {
    const auto data = Call("club/get-staff")["data"];
    // All eight are listed whether hired or not, and the entry at index 7 has type 8. Types 4 and
    // 8 are the ones still to be hired.
    ASSERT_EQ(data["staff"].size(), 8u);
    EXPECT_EQ(data["staff"][7]["personnel_type"], 8);
    EXPECT_EQ(data["staff"][0]["levels_diff"].size(), 8u);
    EXPECT_EQ(data["manager_level"]["available_boosters"], StaffFactoryState::kStartBoosters);
    EXPECT_EQ(data["unlock"]["available"], (Json{4, 8}));
    // Zero means no wait is running, so the first hire can be made at once.
    EXPECT_EQ(data["unlock"]["to_next_staff"], 0);
}

TEST_F(StaffFactoryStateTest, BoostersRaiseHiredMembersAndRefusalsChangeNothing) {
    // The accepted row comes first and lifts member 2 to level 2. Type 4 exists but is not hired,
    // 9 is no member and x is not a number.
    const struct {
        const char* type;
        const char* error; // nullptr: accepted
    } cases[] = {{"2", nullptr}, {"4", "not_hired"}, {"9", "unknown_staff"}, {"x", "unknown_staff"}};
    for (const auto& c : cases) {
        // Read anew for each row, because the accepted one uses up a booster.
        const int before = state->Boosters(club);
        const auto reply = Call("club/add-booster", {{"type", c.type}});
        if (c.error) {
            EXPECT_EQ(reply["error"], c.error) << c.type;
            EXPECT_EQ(state->Boosters(club), before) << c.type;
        } else {
            EXPECT_EQ(reply["data"]["success"], true);
            EXPECT_EQ(state->StaffLevel(club, 2), 2);
            EXPECT_EQ(state->Boosters(club), before - 1);
        }
    }
}

TEST_F(StaffFactoryStateTest, EachPurchaseIsRefusedWhenCreditsAreShortAndPaidOtherwise) {
    // Gives the reset something to undo: member 1 is raised and one booster is gone before the
    // first row runs.
    Call("club/add-booster", {{"type", "1"}});
    // The order of the rows matters, since the upgrade needs the factory that the row before it
    // builds.
    const struct {
        const char* endpoint;
        Fields fields;
        std::int64_t price;
        std::function<int()> level; // what the purchase raises (or lowers)
    } cases[] = {
        {"club/reset-boosters",
         {},
         StaffFactoryState::kResetCost,
         [this] { return state->StaffLevel(club, 1); }},
        {"club/create-item-factory",
         {},
         StaffFactoryState::kBuildCost,
         [this] { return state->FactoryLevel(club); }},
        {"club/upgrade-item-factory",
         {},
         StaffFactoryState::UpgradeCost(1),
         [this] { return state->FactoryLevel(club); }},
    };
    for (const auto& c : cases) {
        // One credit short must be refused without a change. Paying 1000 then gives price + 999,
        // so 999 remain after the purchase, whatever the price is.
        LeaveCredits(c.price - 1);
        const int before = c.level();
        const auto refused = Call(c.endpoint, c.fields);
        EXPECT_EQ(refused["error"], "not_enough_credits") << c.endpoint;
        EXPECT_EQ(refused["user"]["credits"], c.price - 1);
        EXPECT_EQ(c.level(), before) << c.endpoint;
        stock->Pay(club, 1000);
        const auto paid = Call(c.endpoint, c.fields);
        EXPECT_TRUE(paid["error"].is_null()) << c.endpoint;
        EXPECT_EQ(paid["user"]["credits"], 999) << c.endpoint;
        // Tests for a difference and not a rise, because the reset lowers its level while the
        // other two raise theirs.
        EXPECT_NE(c.level(), before) << c.endpoint;
    }
    // The reset has handed back the booster placed at the start. The factory is at 2: one level
    // from building, one from the upgrade.
    EXPECT_EQ(state->Boosters(club), StaffFactoryState::kStartBoosters);
    EXPECT_EQ(state->FactoryLevel(club), 2);
}

TEST_F(StaffFactoryStateTest, AHireUnlocksTheNextAfterItsWait) {
    // Member 5 is already hired, so he is not on offer. This differs from not_unlocked below,
    // where member 4 is on offer but the wait is still running.
    EXPECT_EQ(Call("club/hire-staff", {{"type", "5"}})["error"], "not_offered");
    // The tutorial path makes a real hire and starts the wait; the additional tut_version field
    // does no harm.
    EXPECT_EQ(Call("tutorial/hire-staff", {{"type", "8"}, {"tut_version", "2"}})["data"]["to_next_staff"],
              StaffFactoryState::kUnlockSeconds);
    EXPECT_EQ(Call("club/hire-staff", {{"type", "4"}})["error"], "not_unlocked");
    now += StaffFactoryState::kUnlockSeconds;
    const auto last = Call("club/hire-staff", {{"type", "4"}});
    // With the last member hired there is no next one to wait for, so data is empty and has no
    // to_next_staff.
    EXPECT_EQ(last["data"], Json::object());
    EXPECT_EQ(state->Hired(club).size(), 8u);
    EXPECT_EQ(Call("club/get-staff")["data"]["unlock"]["available"], Json::array());
}

TEST_F(StaffFactoryStateTest, TheFactoryProducesOnceThenWaitsOrIsSpedUp) {
    // Before it is built, the factory reports its price and nothing else.
    EXPECT_EQ(Call("club/get-item-factory")["data"], (Json{{"factory_cost", StaffFactoryState::kBuildCost}}));
    EXPECT_EQ(Call("club/create-items", {{"speed", "false"}})["error"], "not_built");
    Call("club/create-item-factory");
    // The first production delivers its reward at once; the waiting time comes afterwards and
    // holds back the next one.
    const auto first = Call("club/create-items", {{"speed", "false"}});
    ASSERT_EQ(first["data"]["rewards"].size(), 1u);
    EXPECT_EQ(first["data"]["rewards"][0]["type"], "item");
    // Items are numbered from 1: the first production is a named item.
    EXPECT_EQ(first["data"]["rewards"][0]["item"]["item_id"], 1);
    const auto producing = Call("club/get-item-factory")["data"];
    EXPECT_EQ(producing["next_item"], StaffFactoryState::kProductionSeconds);
    EXPECT_EQ(producing["speed_cost"], StaffFactoryState::kSpeedCost);
    EXPECT_EQ(producing["output"]["current_plus1"]["items"][1]["type"], "matchcard");
    EXPECT_EQ(Call("club/create-items", {{"speed", "false"}})["error"], "already_producing");
    // One credit short is refused. Paying that one credit gives exactly the price, which is
    // accepted and leaves 0.
    LeaveCredits(StaffFactoryState::kSpeedCost - 1);
    EXPECT_EQ(Call("club/create-items", {{"speed", "true"}})["error"], "not_enough_credits");
    stock->Pay(club, 1);
    EXPECT_EQ(Call("club/create-items", {{"speed", "true"}})["data"]["success"], true);
    EXPECT_EQ(stock->Credits(club), 0);
    // A full production time later no wait is left, so next_item is gone. The balance is 0 here,
    // yet the answer is nothing_to_speed_up, so the missing wait is noticed before the price.
    now += StaffFactoryState::kProductionSeconds;
    EXPECT_FALSE(Call("club/get-item-factory")["data"].contains("next_item"));
    EXPECT_EQ(Call("club/create-items", {{"speed", "true"}})["error"], "nothing_to_speed_up");
}

} // namespace
