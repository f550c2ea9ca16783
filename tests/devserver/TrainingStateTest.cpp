/*
 * Drives the training endpoints through a router over the sample world and checks the JSON replies
 * as a client would read them. Each test sends form fields to ApiRouter::Handle, which reaches the
 * stock, the squads and the training state that the fixture built. The tests also read or change
 * those objects directly, so a reply can be compared with the stored state. The training clock
 * moves only when a test adds to now.
 */
#include "devserver/TrainingState.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/TacticsEndpoints.h"
#include "tests/support/TestPaths.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

using devserver_tests::kSampleToken;

class TrainingStateTest : public ::testing::Test {
protected:
    // The parts are built in the order they need each other: the router from the world, the stock
    // from the squads, the training from both. The line-ups report a failure through error alone,
    // so it must still be empty after the second load.
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        squads.emplace(SquadLineUps::LoadSample(std::string(testing_support::DevServerWorldDir()), error));
        ASSERT_TRUE(error.empty()) << error;
        router.emplace(*world);
        stock.emplace(*squads);
        training.emplace(*stock, *squads);
        RegisterLoginEndpoints(*router, login, [] { return 1800000000; });
        // The callback reads now at the time of each request, so a test can move the clock after
        // the endpoints are registered.
        RegisterTrainingEndpoints(*router, login, *stock, *training, [this] { return now; });
    }
    // A refused request also answers 200 and carries its reason in the body's error field, so
    // callers must check that field themselves.
    Json Call(const std::string& endpoint, Fields fields = {}) {
        fields.emplace_back("token", kSampleToken);
        const Reply reply = router->Handle({"POST", endpoint, fields, std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    std::int64_t Credits() { return Call("training/get-training")["user"]["credits"].get<std::int64_t>(); }

    std::int64_t now = 1800000000;
    std::optional<World> world;
    std::optional<ApiRouter> router;
    std::optional<SquadLineUps> squads;
    std::optional<ClubStock> stock;
    std::optional<TrainingState> training;
    LoginState login;
};

TEST_F(TrainingStateTest, ADueTrainingRunsOnceTrainsTheSquadAndWaitsForTheNext) {
    EXPECT_EQ(Call("training/get-training")["data"],
              (Json{{"can_train", true}, {"seconds", 0}, {"skip_cost", TrainingState::kSkipCost}}));
    const auto empty = Call("training/get-training-report")["data"];
    // Before the first run the report still answers, with an empty list of players.
    EXPECT_TRUE(empty["players_after"].empty());

    const auto run = Call("training/run-training", {{"minigame", "110"}});
    ASSERT_TRUE(run["error"].is_null()) << run.dump();
    const auto& before = run["data"]["players_before"];
    const auto& after = run["data"]["players_after"];
    ASSERT_EQ(before.size(), after.size());
    ASSERT_GT(before.size(), 10u);
    // Pairing the lists by index only makes sense while both keep the same order, which the id
    // check confirms for each robot.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]["id"], after[i]["id"]);
        EXPECT_GT(after[i]["ai"].get<double>(), before[i]["ai"].get<double>());
    }
    EXPECT_EQ(Call("training/get-training")["data"]["seconds"], TrainingState::kWaitSeconds);
    EXPECT_FALSE(Call("training/get-training")["data"]["can_train"].get<bool>());
    // 110 was accepted a moment ago, so this refusal comes from the wait and not from the result.
    EXPECT_EQ(Call("training/run-training", {{"minigame", "110"}})["error"], "training_not_ready");

    // The report is the last run, with the gains of each robot's line; the squad keeps the training.
    const auto report = Call("training/get-training-report")["data"];
    EXPECT_EQ(report["players_after"], after);
    // The gains are keyed by the robot's id as text, since JSON object keys are strings.
    const std::string keeper = std::to_string(before[0]["id"].get<std::int64_t>());
    ASSERT_TRUE(before[0]["is_gk"].get<bool>());
    EXPECT_EQ(report["gains"][keeper]["skill_sum_increases"]["g"],
              after[0]["skill_sum"]["g"].get<int>() - before[0]["skill_sum"]["g"].get<int>());
    EXPECT_EQ((*squads).Squad(5001)["players"][0]["ai"], after[0]["ai"]);

    // The limit is inclusive: exactly kWaitSeconds after the run the next training is due.
    now += TrainingState::kWaitSeconds;
    EXPECT_TRUE(Call("training/get-training")["data"]["can_train"].get<bool>());
}

TEST_F(TrainingStateTest, ResultsOutsideTheGameAreRefusedAndASkipPaysTheBestResult) {
    // 120 is accepted below and 121 refused here, so the upper bound is inclusive. The text must
    // also be a whole number, as 110.5 is refused.
    for (const char* result : {"99", "121", "abc", "", "110.5"})
        EXPECT_EQ(Call("training/run-training", {{"minigame", result}})["error"], "invalid_minigame")
            << result;
    const auto credits = Credits();
    const auto skipped = Call("training/run-training", {{"minigame", "120"}, {"skip", "1"}});
    ASSERT_TRUE(skipped["error"].is_null());
    EXPECT_EQ(skipped["user"]["credits"], credits - TrainingState::kSkipCost);

    // Makes the next training due, so that only the missing credits can cause the refusal below.
    now += TrainingState::kWaitSeconds;
    // Leaves exactly 10 credits whatever the balance was: from 500 it would spend 490. The refusal
    // relies on kSkipCost being above 10.
    stock->Spend(5001, stock->Credits(5001) - 10);
    const auto refused = Call("training/run-training", {{"minigame", "120"}, {"skip", "1"}});
    EXPECT_EQ(refused["error"], "not_enough_credits");
    EXPECT_EQ(refused["user"]["credits"], 10) << "nothing charged";
    EXPECT_TRUE(Call("training/get-training")["data"]["can_train"].get<bool>()) << "still due";
}

} // namespace
