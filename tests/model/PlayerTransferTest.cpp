/*
 * Parses transfer histories from JSON text with TransferFromToken and checks the container that
 * comes back. Container and rows are the same type: the outer PlayerTransfer holds the rows in
 * transferList, and the row examined in the fixture has an empty list of its own. The cases run
 * from a full fixture through broken rows to input that is no array, and end with the log line of
 * a failed row.
 */
#include "model/PlayerTransfer.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(PlayerTransferTest, ReadsTheHistory) {
    testing_support::TestWorld world;
    auto history = PlayerTransfer::TransferFromToken(model_test::Fixture("player_club_history.json"));
    ASSERT_EQ(history->transferList.size(), 2u);
    EXPECT_EQ(history->season, 0); // the container holds only the rows
    const auto& row = *history->transferList[1];
    EXPECT_EQ(row.season, 4);
    EXPECT_EQ(row.club_id, 5001);
    EXPECT_EQ(row.rating, 68.0f);
    EXPECT_EQ(row.avg_rating, 6.8f);
    EXPECT_EQ(row.type, "l");
    EXPECT_EQ(row.division, 3);
    EXPECT_EQ(row.transfer_price, 18000);
    EXPECT_EQ(row.drop_per_second, 2);
    EXPECT_EQ(row.clubName, "Dev Circuit FC");
    ASSERT_NE(row.club, nullptr);
    EXPECT_EQ(row.club->Name(), "Dev Circuit FC");
    EXPECT_TRUE(row.transferList.empty());
}

TEST(PlayerTransferTest, EdgeCases) {
    testing_support::TestWorld world;
    EXPECT_TRUE(PlayerTransfer::TransferFromToken(J("[]"))->transferList.empty());
    // Every element must be an object: reading stops at the null and keeps the rows before it.
    auto stopped = PlayerTransfer::TransferFromToken(J(R"([{"season": 1}, null, {"season": 3}])"));
    // Skipping the null instead of stopping would give 2 rows here, with seasons 1 and 3.
    ASSERT_EQ(stopped->transferList.size(), 1u);
    EXPECT_EQ(stopped->transferList[0]->season, 1);
    // The row being read when the failure came is dropped.
    auto dropped = PlayerTransfer::TransferFromToken(J(R"([{"season": 1}, {"season": 2, "goals": "x"}])"));
    EXPECT_EQ(dropped->transferList.size(), 1u);
    auto noClub = PlayerTransfer::TransferFromToken(J(R"([{"season": 2, "goals": 3}])"));
    // A row without club data is still kept, so code that uses a row must check club for null.
    EXPECT_EQ(noClub->transferList[0]->club, nullptr);
    EXPECT_EQ(noClub->transferList[0]->goals, 3);
    // An object, a null and a number all give an empty container, not a null pointer or an
    // exception.
    for (const char* notAnArray : {"{}", "null", "7"})
        EXPECT_TRUE(PlayerTransfer::TransferFromToken(J(notAnArray))->transferList.empty()) << notAnArray;
}

TEST(PlayerTransferTest, FailureLogsInDebugBuilds) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    PlayerTransfer::TransferFromToken(J(R"([5])"));
    EXPECT_TRUE(world.Logged("Construct player error "));
}
