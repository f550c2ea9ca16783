/*
 * Feeds short JSON texts to the Club, Player, PlayerItem and Franchise parsers and pins down the
 * rules for lists and for failures. The two levels behave differently: a list reader throws
 * ParseError when the outer token has the wrong shape, while a single-record parser absorbs a bad
 * member and returns what it has. The debug switch decides whether an absorbed failure is logged,
 * so the tests that look at the log set it first.
 */
#include "model/RecordParsing.h"
#include "core/ParseError.h"
#include "model/Club.h"
#include "model/Franchise.h"
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using platform::LogLevel;

TEST(RecordParsingTest, NullIdIsLikeAMissingId) {
    testing_support::TestWorld world;
    EXPECT_EQ(Club::ClubFromToken(J(R"({"id": null, "name": "X"})"))->ID, 0);
    EXPECT_EQ(Club::ClubFromToken(J(R"({"name": "X"})"))->ID, 0);
    EXPECT_EQ(Player::PlayerFromToken(J(R"({"id": null})"))->id, 0);
}

TEST(RecordParsingTest, ListsSkipElementsWithoutContentAndKeepOrder) {
    testing_support::TestWorld world;
    // Null, an empty object, a number, a string and an empty array are dropped without ending the
    // list, so seven elements give two clubs.
    auto clubs = Club::ClubsFromToken(J(R"([{"id": 1}, null, {}, 5, "x", [], {"id": 2}])"));
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_EQ(clubs[0]->ID, 1);
    EXPECT_EQ(clubs[1]->ID, 2);

    EXPECT_TRUE(Club::ClubsFromToken(J("[]")).empty());
    // The outer token is not guarded: a single object or a null where a list belongs throws
    // instead of giving an empty list.
    EXPECT_THROW(Club::ClubsFromToken(J(R"({"id": 1})")), ParseError);
    EXPECT_THROW(Player::PlayersFromToken(J("null")), ParseError);

    // A non-empty array is content: it becomes a record, at its defaults.
    auto players = Player::PlayersFromToken(J(R"([[1], {"id": 9}])"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]->id, 0);
    EXPECT_EQ(players[1]->id, 9);
}

TEST(RecordParsingTest, ObjectListsUseMemberValuesInMemberOrder) {
    testing_support::TestWorld world;
    // The result follows the order in the text, "z" before "a", and is not sorted by key. The
    // empty "m" and the null "n" are skipped, as in arrays.
    auto players = Player::PlayersFromObjects(J(R"({"z": {"id": 3}, "a": {"id": 1}, "m": {}, "n": null})"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]->id, 3);
    EXPECT_EQ(players[1]->id, 1);
    auto items = PlayerItem::PlayerItemsFromObject(J(R"({"b": {"item_id": 2}, "a": {"item_id": 1}})"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ItemType, PlayerItem::PlayerItemType::NITRO_BOOTS);
    EXPECT_THROW(PlayerItem::PlayerItemsFromObject(J("[]")), ParseError);
}

TEST(RecordParsingTest, FranchiseListsSkipOnlyNulls) {
    auto franchises = Franchise::FranchisesFromToken(J(R"([null, {}, {"id": 4}])"));
    // An empty object counts here, unlike in the club list above, and becomes a franchise at its
    // defaults.
    ASSERT_EQ(franchises.size(), 2u);
    EXPECT_EQ(franchises[0]->ID, 0);
    EXPECT_EQ(franchises[0]->Expertises[0], Franchise::Expertise{});
    EXPECT_EQ(franchises[1]->ID, 4);
}

// A guarded parser keeps what it read before the failure, leaves the rest at the defaults and, with the
// debug switch off, logs nothing.
TEST(RecordParsingTest, GuardedParserStopsAtTheFirstFailure) {
    testing_support::TestWorld world;
    model_test::SetDebug(false);
    // The name is valid, but it is read after user_id, so the failure leaves it empty.
    auto club =
        Club::ClubFromToken(J(R"({"id": 4, "franchise_id": 2, "user_id": "not a number", "name": "After"})"));
    EXPECT_EQ(club->ID, 4);
    EXPECT_EQ(club->FranchiseID, 2);
    EXPECT_EQ(club->UserID, 0);
    EXPECT_EQ(club->Name(), "");
    EXPECT_TRUE(world.Logs().empty());
}

TEST(RecordParsingTest, GuardedParserLogsItsTextInDebugBuilds) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    Club::ClubFromToken(J(R"({"id": "x"})"));
    EXPECT_TRUE(world.Logged("Construct player error \"id\": expected a whole number", LogLevel::Error));
}

TEST(RecordParsingTest, KitFailureDoesNotStopTheClub) {
    testing_support::TestWorld world;
    // A number is no kit, but that failure stays inside the kit: the club gets one with default
    // colours and goes on to the stadium and fans.
    auto club = Club::ClubFromToken(J(R"({"id": 3, "kit": 5, "stadium": "S", "fans": 10})"));
    ASSERT_NE(club->Kit, nullptr);
    EXPECT_EQ(club->Kit->shirt_color_1, "FFFFFF");
    EXPECT_EQ(club->Stadium, "S");
    EXPECT_EQ(club->Fans, 10);
    ASSERT_NE(club->club_form, nullptr); // the parse ran to the end
}
