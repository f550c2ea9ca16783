/*
 * Checks the chargers and the DNA merges directly on RechargerState and ResearchState, without a
 * router. The current time is an argument of the calls, so a test crosses hours by adding seconds
 * to kChargerNow and never waits. A result carries either data or an error code, and the tests
 * read the state again after a refusal to see that nothing changed. Both fixtures load the sample
 * world anew for each test.
 */
#include "devserver/RechargerState.h"
#include "devserver/ResearchState.h"

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// In the sample world this club has a robot in charger 2 and a merge that is waiting to be
// claimed.
constexpr std::int64_t kChargerClub = 5001;
constexpr std::int64_t kChargerNow = 1800000000;

// The chargers are built on the squads. Members are destroyed in reverse order, so squads stands
// first and outlives chargers.
class RechargerStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        ASSERT_TRUE(error.empty()) << error;
        chargers.emplace(*squads);
    }
    // Reads one charger as it stands at the given time, for example "charger_2" for 2. It returns
    // a copy, because the reply it is taken from is a temporary.
    Json Charger(int i, std::int64_t now = kChargerNow) {
        return chargers->Chargers(kChargerClub, now).data["chargers"]["charger_" + std::to_string(i)];
    }

    std::optional<SquadLineUps> squads;
    std::optional<RechargerState> chargers;
};

TEST_F(RechargerStateTest, AClubStartsEmptyWithAFinishedChargeAndLocked) {
    EXPECT_TRUE(Charger(1)["player"].is_null());
    EXPECT_EQ(Charger(2)["player"]["id"], 910018);
    EXPECT_EQ(Charger(2)["time_left"], 0) << "the sample squad's charging robot is charged";
    EXPECT_FALSE(Charger(3)["enabled"].get<bool>());
    EXPECT_EQ(Charger(3)["unlock"], "ll2");

    const auto claimed = chargers->Release(kChargerClub, std::string("910018"), kChargerNow + 60);
    ASSERT_FALSE(claimed.error);
    // The release comes 60 seconds after the charge was already complete, and the extra time adds
    // nothing.
    EXPECT_EQ(claimed.data["charge_added"], RechargerState::kChargeNormal) << "a full charge, not more";
    EXPECT_EQ(claimed.data["player"]["status"]["charge"], 151 + RechargerState::kChargeNormal);
}

// The sample is plain JSON until a SquadLineUps is made from it, so the key can be removed first.
// The charger then assumes that kDefaultChargingFor has already passed, and the rest of
// kChargeTime is left.
TEST_F(RechargerStateTest, ASquadWithoutItsChargingTimeChargesFromTwoHoursIn) {
    std::string error;
    auto sample = SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error);
    sample.erase("charging_for");
    SquadLineUps squad(sample);
    RechargerState state(squad);
    EXPECT_EQ(state.Chargers(kChargerClub, kChargerNow).data["chargers"]["charger_2"]["time_left"],
              RechargerState::kChargeTime - RechargerState::kDefaultChargingFor);
}

TEST_F(RechargerStateTest, ChargingRefusalsChangeNothing) {
    struct Case {
        const char* player;
        const char* charger;
        const char* error;
    };
    // Robot 910018 already sits in charger 2, so even the empty charger 1 refuses it. Robot 910001
    // is free, so its three rows fail because of the charger alone: unknown, locked or occupied.
    const Case cases[] = {{"1", "1", "unknown_player"},
                          {"910018", "1", "player_charging"},
                          {"910001", "9", "unknown_charger"},
                          {"910001", "3", "charger_locked"},
                          {"910001", "2", "charger_busy"}};
    for (const auto& c : cases) {
        const auto result =
            chargers->Charge(kChargerClub, std::string(c.player), std::string(c.charger), kChargerNow);
        EXPECT_EQ(result.error.value_or(""), c.error) << c.player << " " << c.charger;
    }
    EXPECT_TRUE(Charger(1)["player"].is_null());
}

TEST_F(RechargerStateTest, ARobotChargesIsReleasedWithItsChargeAndTheChargerReboots) {
    ASSERT_FALSE(chargers->Charge(kChargerClub, std::string("910019"), std::string("1"), kChargerNow).error);
    EXPECT_TRUE(Charger(1)["player"]["is_charging"].get<bool>());
    // Looking at a later time does not end the charge: the release below uses an earlier time and
    // still finds the robot charging.
    EXPECT_EQ(Charger(1, kChargerNow + RechargerState::kChargeTime)["time_left"], 0);
    const auto released =
        chargers->Release(kChargerClub, std::string("910019"), kChargerNow + RechargerState::kChargeTime / 2);
    ASSERT_FALSE(released.error);
    // Half the charging time gives half the charge. The robot's total is the same number, so it
    // started from zero.
    EXPECT_EQ(released.data["charge_added"], RechargerState::kChargeNormal / 2);
    EXPECT_EQ(released.data["player"]["status"]["charge"], RechargerState::kChargeNormal / 2);
    EXPECT_FALSE(released.data["player"]["is_charging"].get<bool>());
    const std::int64_t later = kChargerNow + RechargerState::kChargeTime / 2;
    // The reboot counts from the release, so at that very moment the full time is left and the
    // charger refuses the next robot.
    EXPECT_EQ(Charger(1, later)["cooldown_in"], RechargerState::kRebootSeconds);
    EXPECT_EQ(
        chargers->Charge(kChargerClub, std::string("910020"), std::string("1"), later).error.value_or(""),
        "charger_rebooting");
    EXPECT_EQ(chargers->Release(kChargerClub, std::string("910019"), later).error.value_or(""),
              "not_charging");
}

// The world is only needed to fill the research state, so it stays a local of SetUp. The ASSERT
// must come before the world is dereferenced.
class DnaLabStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        research = ResearchState::FromWorld(*world);
    }
    ResearchState research;
};

// A club of the sample world with no merge left running.
constexpr std::int64_t kLabClub = 5003;

TEST_F(DnaLabStateTest, TheSampleClubsMergeLeftRunningIsDoneAtItsFirstLookAndClaimedOnce) {
    const auto lab = research.DnaLab(kChargerClub, kChargerNow);
    ASSERT_EQ(lab.data["upgrades"].size(), 1u);
    EXPECT_EQ(lab.data["upgrades"][0]["ready_in"], 0);
    EXPECT_EQ(lab.data["upgrades"][0]["formatted_dnas"].size(), 6u);
    const int row = lab.data["upgrades"][0]["upgrade_row_id"];
    // A merge that is done but not yet claimed still blocks a new one.
    EXPECT_EQ(research.UpgradeDnas(kChargerClub, std::string("501,508,515,522,501,508"), kChargerNow)
                  .error.value_or(""),
              "merge_running");
    const auto before = research.CopiesOf(kChargerClub, 311).total;
    const auto claim = research.ClaimUpgradedDna(kChargerClub, std::to_string(row), kChargerNow + 1);
    ASSERT_FALSE(claim.error);
    EXPECT_EQ(claim.data["rewards"][0]["dnas"][0]["id"], 311) << "three rare strands make an epic one";
    // The total is compared with the count taken before the claim, so the test does not depend on
    // how many copies the sample club owns.
    EXPECT_EQ(research.CopiesOf(kChargerClub, 311).total, before + 1);
    EXPECT_TRUE(research.DnaLab(kChargerClub, kChargerNow + 2).data["upgrades"].empty()) << "claimed once";
    EXPECT_TRUE(research.DnaLab(kLabClub, kChargerNow).data["upgrades"].empty());
}

TEST_F(DnaLabStateTest, AFinishedMergeOfMixedOrUnknownStrandsIsNotSeeded) {
    // The lists are, in order, strands of mixed rarity, one with the unknown id 999, and one with
    // two strands instead of six. None of them may leave a merge in the lab.
    for (const auto& strands :
         {std::vector<std::int64_t>{504, 511, 518, 525, 101, 501},
          std::vector<std::int64_t>{504, 511, 518, 525, 101, 999}, std::vector<std::int64_t>{504, 511}}) {
        research.SeedFinishedMerge(kLabClub, strands);
        EXPECT_TRUE(research.DnaLab(kLabClub, kChargerNow).data["upgrades"].empty()) << strands.size();
    }
}

TEST_F(DnaLabStateTest, MergesTakeSixStrandsOfOneRarityThatIsNotMythical) {
    struct Case {
        const char* ids;
        const char* error;
    };
    // The first two rows fail on the form of the list: five ids, then one that is no number. The
    // others have six valid numbers and fail on what the strands are or how many the club has.
    const Case cases[] = {
        {"501,508,515,522,501", "invalid_ids"},       {"501,508,515,522,501,x", "invalid_ids"},
        {"501,508,515,522,501,999", "dna_not_found"}, {"515,515,501,501,508,508", "not_enough_dna"},
        {"501,508,515,522,501,205", "mixed_rarity"},  {"510,510,510,510,510,510", "mythical_not_mergeable"}};
    for (const auto& c : cases)
        EXPECT_EQ(research.UpgradeDnas(kLabClub, std::string(c.ids), kChargerNow).error.value_or(""), c.error)
            << c.ids;
    // Strand 501 is named in five of the six rows, so a refusal that had taken strands would show
    // here.
    EXPECT_EQ(research.CopiesOf(kLabClub, 501).available, 3) << "nothing taken by a refusal";
    EXPECT_TRUE(research.DnaLab(kLabClub, kChargerNow).data["upgrades"].empty());
}

// Follows one merge on the clock: 3600 seconds at the start, 3000 after 600, and claimable at
// exactly 3600.
TEST_F(DnaLabStateTest, AMergeRunsUntilReadyAndIsClaimedOnce) {
    const auto merge = research.UpgradeDnas(kLabClub, std::string("205,205,506,513,520,520"), kChargerNow);
    ASSERT_FALSE(merge.error) << *merge.error;
    const int row = merge.data["new_dna_upgrade"]["upgrade_row_id"];
    EXPECT_EQ(merge.data["new_dna_upgrade"]["ready_in"], 3600);
    // Both copies of 205 are taken when the merge starts, not when it is claimed.
    EXPECT_EQ(research.CopiesOf(kLabClub, 205).available, 0);
    const Json lab = research.DnaLab(kLabClub, kChargerNow + 600).data;
    ASSERT_EQ(lab["upgrades"].size(), 1u);
    EXPECT_EQ(lab["upgrades"][0]["ready_in"], 3000);
    EXPECT_EQ(lab["upgrades"][0]["formatted_dnas"].size(), 6u);
    EXPECT_EQ(research.UpgradeDnas(kLabClub, std::string("501,501,501,508,508,515"), kChargerNow)
                  .error.value_or(""),
              "merge_running");
    EXPECT_EQ(research.ClaimUpgradedDna(kLabClub, std::to_string(row), kChargerNow + 600).error.value_or(""),
              "upgrade_not_ready");
    const auto claim = research.ClaimUpgradedDna(kLabClub, std::to_string(row), kChargerNow + 3600);
    ASSERT_FALSE(claim.error);
    EXPECT_EQ(claim.data["rewards"][0]["type"], "dna");
    const Json strand = claim.data["rewards"][0]["dnas"][0];
    // The count in the reward already includes the new strand, so it equals what the state reports
    // after the claim.
    EXPECT_EQ(strand["available"], research.CopiesOf(kLabClub, strand["id"].get<std::int64_t>()).available);
    EXPECT_TRUE(research.DnaLab(kLabClub, kChargerNow + 3600).data["upgrades"].empty());
    // A claimed merge is removed, so its row id is unknown the second time.
    EXPECT_EQ(research.ClaimUpgradedDna(kLabClub, std::to_string(row), kChargerNow + 3600).error.value_or(""),
              "upgrade_not_found");
}

} // namespace
