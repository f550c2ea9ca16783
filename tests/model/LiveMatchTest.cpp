/*
 * Checks how live matches are read from JSON, one at a time and as a list. A single match
 * tolerates nulls and bad values and keeps what it has read so far, while the list reader skips
 * elements with nothing in them but throws when the token is no array.
 */
#include "model/LiveMatch.h"
#include "tests/core/DebugSwitch.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(LiveMatchTest, Fields) {
    testing_support::TestWorld world;
    auto match = LiveMatch::LiveMatchFromToken(J(
        R"({"match_id": 700001, "club_id": 5002, "franchise_id": 4, "name": "RIV", "is_competitive": true})"));
    EXPECT_EQ(match->MatchID, 700001);
    EXPECT_EQ(match->ClubID, 5002);
    EXPECT_EQ(match->FranchiseID, 4);
    EXPECT_EQ(match->NameShort, "RIV");
    EXPECT_TRUE(match->IsCompetitive);

    auto empty = LiveMatch::LiveMatchFromToken(J(R"({"match_id": null})"));
    EXPECT_EQ(empty->MatchID, 0);
    EXPECT_EQ(empty->NameShort, "");
    EXPECT_FALSE(empty->IsCompetitive);
}

TEST(LiveMatchTest, AFailureKeepsWhatWasReadAndIsLoggedInDebugBuilds) {
    testing_support::TestWorld world;
    core_test::SetDebug(true);
    // The fields are read in the order match_id, club_id, franchise_id. The text "none" fails the
    // second, so 5 is kept, and the valid franchise_id 4 is not reached and stays 0.
    auto match = LiveMatch::LiveMatchFromToken(J(R"({"match_id": 5, "club_id": "none", "franchise_id": 4})"));
    EXPECT_EQ(match->MatchID, 5);
    EXPECT_EQ(match->ClubID, 0);
    EXPECT_EQ(match->FranchiseID, 0);
    EXPECT_TRUE(world.Logged("Construct LiveMatch error "));
}

TEST(LiveMatchTest, TheListSkipsElementsWithoutContent) {
    testing_support::TestWorld world;
    auto list = LiveMatch::LiveMatchesFromToken(J(R"([{"match_id": 5}, {}, null, 3, {"match_id": 6}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->MatchID, 5);
    EXPECT_EQ(list[1]->MatchID, 6);
    EXPECT_TRUE(LiveMatch::LiveMatchesFromToken(J("[]")).empty());
    // An object that would do as a single match is still refused here; it is not taken as a list
    // of one.
    EXPECT_THROW(LiveMatch::LiveMatchesFromToken(J(R"({"match_id": 5})")), std::exception);
}
