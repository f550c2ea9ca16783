/*
 * Reads a club's record book with RecordFromToken and checks the pointer held for each kind of
 * record. A kind that is absent from the JSON stays null instead of becoming a zeroed entry. The
 * kinds are read in a fixed order, and a bad one ends the reading without an exception, so the
 * result shows how far the parser got. The tests cover a full fixture, an empty object, partly
 * filled entries and a failure in the middle.
 */
#include "model/Record.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(RecordTest, ReadsTheClubRecords) {
    auto record = Record::RecordFromToken(model_test::Fixture("club_records.json"));
    EXPECT_FALSE(record->first_season);
    ASSERT_NE(record->seasonGoals, nullptr);
    EXPECT_EQ(record->seasonGoals->player_name, "Tomas Ferreira");
    EXPECT_EQ(record->seasonGoals->player_country, "pt");
    EXPECT_EQ(record->seasonGoals->season, 3);
    EXPECT_EQ(record->seasonRating->amount, 82);
    EXPECT_EQ(record->mostMatches->amount, 96);
    EXPECT_EQ(record->mostAssists->player_country, "hu");
    EXPECT_EQ(record->mostExpensivePurchase->player_id, 880012);
    EXPECT_EQ(record->mostExpensivePurchase->amount, 18000);
    EXPECT_EQ(record->mostExpensivePurchase->season, 4);
    EXPECT_EQ(record->mostExpensiveSale->player_name, "Ode Lindqvist");
    EXPECT_EQ(record->biggestVictory->result, "6 - 1");
    EXPECT_EQ(record->biggestVictory->time, 1572221713);
    EXPECT_EQ(record->biggestVictory->opponent, "Rustbucket United");
    EXPECT_EQ(record->biggestDefeat->result, "0 - 5");
    EXPECT_EQ(record->mostGoalsInMatch->opponent, "Volt City");
    EXPECT_EQ(record->matchesWonInARow->amount, 7);
    EXPECT_EQ(record->matchesWonInARow->time, 100);
    // A run of matches carries two times, time and time_to, here 100 and 900.
    EXPECT_EQ(record->matchesWonInARow->time_to, 900);
    EXPECT_EQ(record->matchesWithoutConceding->amount, 4);
    EXPECT_EQ(record->matchesWithoutScoring->amount, 2);
    EXPECT_EQ(record->matchesLostInARow->amount, 3);
    EXPECT_EQ(record->fewestPointsSeason->amount, 21);
    EXPECT_EQ(record->fewestGoalsSeason->amount, 18);
    EXPECT_EQ(record->fewestGoalsAgainstSeason->season, 3);
    EXPECT_EQ(record->mostPointsSeason->amount, 64);
    EXPECT_EQ(record->mostGoalsSeason->amount, 58);
    EXPECT_EQ(record->mostGoalsAgainstSeason->amount, 44);
    // Both stay null even after the full fixture, so a reader of these two must be ready for null.
    EXPECT_EQ(record->matchRecord, nullptr);
    EXPECT_EQ(record->matchRecordTotal, nullptr);
}

TEST(RecordTest, EmptyObject) {
    // Null tells a kind with no record apart from one whose amount is 0, so callers have to check
    // each pointer before using it.
    auto record = Record::RecordFromToken(J("{}"));
    EXPECT_FALSE(record->first_season);
    EXPECT_EQ(record->seasonGoals, nullptr);
    EXPECT_EQ(record->biggestVictory, nullptr);
    EXPECT_EQ(record->mostGoalsAgainstSeason, nullptr);
}

TEST(RecordTest, Shapes) {
    // The JSON key biggest_win fills biggestVictory. A missing time does not reject the entry; it
    // is left at 0.
    auto noTime = Record::RecordFromToken(J(R"({"biggest_win": {"result": "2 - 0", "opponent": "X"}})"));
    EXPECT_EQ(noTime->biggestVictory->time, 0);
    auto purchase = Record::RecordFromToken(J(
        R"({"most_expensive_purchase": {"player_id": 5, "amount": 1200, "player_name": "P", "season": 3, "player_country": "de"}})"));
    EXPECT_EQ(purchase->mostExpensivePurchase->player_id, 5);
    EXPECT_EQ(purchase->mostExpensivePurchase->amount, 1200);
    EXPECT_EQ(purchase->mostExpensivePurchase->player_name, "P");
    EXPECT_EQ(purchase->mostExpensivePurchase->season, 3);
}

// At a failure the kinds before it stay, that kind and the later ones are null, and nothing is logged
// even in debug builds.
TEST(RecordTest, FailureKeepsEarlierKindsSilently) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    // Here most_goals fails on the text "lots". The season goals and matches played are read
    // before it and stay; most_assists and biggest_win are well formed but come after it, so they
    // are not reached. Changing the order in which the parser reads the kinds changes which ones
    // survive such a failure.
    auto record = Record::RecordFromToken(J(R"({
        "first_season": true,
        "most_goals_in_a_season": {"amount": 9},
        "most_matches_played": {"amount": 50},
        "most_goals": {"amount": "lots"},
        "most_assists": {"amount": 3},
        "biggest_win": {"result": "1 - 0"}
    })"));
    EXPECT_TRUE(record->first_season);
    ASSERT_NE(record->seasonGoals, nullptr);
    ASSERT_NE(record->mostMatches, nullptr);
    // The failing kind is null, not a half-filled entry, so a non-null pointer here means that its
    // entry was read to the end.
    EXPECT_EQ(record->mostGoals, nullptr);
    EXPECT_EQ(record->mostAssists, nullptr);
    EXPECT_EQ(record->biggestVictory, nullptr);
    // The club parser logs its failure with the same switch on. Here the null pointers are the
    // sole sign that reading stopped early, and they look the same as kinds the reply did not
    // contain.
    EXPECT_TRUE(world.Logs().empty());
}
