/*
 * Checks how a club of a match is read, together with its players, cards and tactics. The club
 * reader hands its lists to the card and player readers, and here a failure anywhere in them
 * throws ParseError out of the whole club instead of leaving a partial one. The remaining tests
 * cover the mapping from position texts to slots, the rule for substitutes, and what a cloned
 * player still shares with its source.
 */
#include "model/MatchClub.h"
#include "core/ParseError.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using Pos = MatchPlayer::FieldPositions;

TEST(MatchClubTest, ReadsAClubOfTheMatchReply) {
    testing_support::TestWorld world;
    auto club = MatchClub::ClubFromToken(model_test::Fixture("match.json")["data"]["match"]["clubs"]["home"]);
    EXPECT_EQ(club->ID, 5001);
    EXPECT_EQ(club->Name(), "Dev Circuit FC");
    ASSERT_NE(club->Kit, nullptr);
    ASSERT_NE(club->matchData, nullptr);
    EXPECT_EQ(club->matchData->mentality, 4);
    EXPECT_EQ(club->matchData->attackingStyle, 2);
    EXPECT_EQ(club->matchData->focus, 3);
    ASSERT_EQ(club->availableMatchCards.size(), 3u);
    // A club's cards are read as live-match cards, so each has one copy and the live flag set.
    for (const auto& card : club->availableMatchCards) {
        EXPECT_EQ(card->Amount, 1);
        EXPECT_TRUE(card->IsLiveMatch);
    }
    ASSERT_EQ(club->players.size(), 14u);
    const auto& keeper = *club->players[0];
    EXPECT_EQ(keeper.id, 9001);
    EXPECT_EQ(keeper.fieldPosition, "gk");
    EXPECT_EQ(keeper.fieldPositionEnum, Pos::GK);
    EXPECT_EQ(keeper.GetName(Player::Names::NameType::LAST), "Ferreira");
    EXPECT_EQ(club->players[5]->fieldPositionEnum, Pos::DMCL); // sent as "dmc"
    EXPECT_EQ(club->players[8]->matchPositionEnum, Pos::OMCL); // sent as "omc"
    EXPECT_TRUE(club->players[13]->IsSub(false));
    EXPECT_EQ(MatchClub::FindPlayer(club->players, 9010)->fieldPositionEnum, Pos::FCL);
    EXPECT_EQ(MatchClub::FindPlayer(club->players, 1), nullptr);
}

TEST(MatchClubTest, LineupReplacesPlayers) {
    // The lineup is read after the players and replaces them rather than adding to them: player 5
    // is gone, and 6 and 7 remain.
    auto club =
        MatchClub::ClubFromToken(J(R"({"id": 1, "players": [{"id": 5}], "lineup": [{"id": 6}, {"id": 7}]})"));
    ASSERT_EQ(club->players.size(), 2u);
    EXPECT_EQ(club->players[0]->id, 6);
}

TEST(MatchClubTest, TacticsFromMatchDataOrTheClubsMentality) {
    // When match_data is present, the club's own mentality is ignored, even if match_data has
    // none: the second row sends 7 beside it and ends with 0. Without match_data, a mentality
    // alone is enough to create the record, and with neither the pointer stays null.
    const struct {
        const char* json;
        bool hasData;
        int mentality, style, focus;
    } cases[] = {
        {R"({"match_data": {"mentality": 5}})", true, 5, 0, 0},
        {R"({"match_data": {"attacking_style": 3, "focus": 4}, "mentality": 7})", true, 0, 3, 4},
        {R"({"mentality": 3})", true, 3, 0, 0},
        {R"({"id": 2})", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto club = MatchClub::ClubFromToken(J(c.json));
        ASSERT_EQ(club->matchData != nullptr, c.hasData) << c.json;
        // The pointer is null in this case, so the checks below would dereference nothing.
        if (!c.hasData)
            continue;
        EXPECT_EQ(club->matchData->mentality, c.mentality) << c.json;
        EXPECT_EQ(club->matchData->attackingStyle, c.style) << c.json;
        EXPECT_EQ(club->matchData->focus, c.focus) << c.json;
    }
}

TEST(MatchClubTest, PresenceTestedKeysFailOnNull) {
    // A key that is present but null is read as if it had a value, and the read then fails;
    // leaving the key out is the way to say there is none. The list also holds values of the wrong
    // kind, nulls nested inside a player or match_data, and a bare number in place of the club.
    for (const char* json :
         {R"({"match_data": null})", R"({"mentality": null})", R"({"match_cards": null})",
          R"({"players": null})", R"({"lineup": null})", R"({"match_data": 5})", R"({"players": {"id": 1}})",
          R"({"players": [{"id": 1, "field_position": null}]})", R"({"match_data": {"focus": null}})", "7"}) {
        EXPECT_THROW(MatchClub::ClubFromToken(J(json)), ParseError) << json;
    }
}

TEST(MatchClubTest, FieldPositions) {
    // Letter case is ignored, and the texts "dmc" and "omc" land on the left-hand slots DMCL and
    // OMCL. A number is accepted as a slot's value, so "5" gives DCR, while unknown, empty or
    // spaced texts give NONE instead of failing.
    const struct {
        const char* text;
        Pos expected;
    } cases[] = {
        {"gk", Pos::GK},     {"DCL", Pos::DCL},   {"dmc", Pos::DMCL},      {"omc", Pos::OMCL},
        {"OMC", Pos::OMCL},  {"sub3", Pos::SUB3}, {"SubOut", Pos::SUBOUT}, {"fcr", Pos::FCR},
        {"none", Pos::NONE}, {"xx", Pos::NONE},   {"", Pos::NONE},         {"d c", Pos::NONE},
        {"0", Pos::NONE},    {"5", Pos::DCR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchPlayer::ParseFieldPosition(c.text), c.expected) << c.text;

    auto player = MatchPlayer::PlayerFromToken(J(R"({"id": 3, "match_position": "sub2"})"));
    EXPECT_EQ(static_cast<int>(player->fieldPositionEnum), 0); // no key: no slot at all
    EXPECT_EQ(player->matchPositionEnum, Pos::SUB2);
    // The argument picks which position is tested: true looks at matchPositionEnum, false at
    // fieldPositionEnum. This player has SUB2 in the first and no slot in the second.
    EXPECT_TRUE(player->IsSub(true));
    EXPECT_FALSE(player->IsSub(false));
}

TEST(MatchClubTest, SubstituteSlots) {
    // SUB1 and SUB5 both count as substitutes, but SUBOUT does not, despite its name.
    const struct {
        Pos position;
        bool sub;
    } cases[] = {
        {Pos::SUB1, true}, {Pos::SUB5, true}, {Pos::SUBOUT, false}, {Pos::NONE, false}, {Pos::FCR, false}};
    for (const auto& c : cases) {
        MatchPlayer player;
        player.fieldPositionEnum = c.position;
        EXPECT_EQ(player.IsSub(false), c.sub) << static_cast<int>(c.position);
        // Only the field position was set, so asking about the match position must say no for
        // every row.
        EXPECT_FALSE(player.IsSub(true));
    }
}

TEST(MatchClubTest, ACloneSharesTheMomentsList) {
    auto player = MatchPlayer::PlayerFromToken(J(R"({"id": 3, "field_position": "mc"})"));
    // Clone is declared on a base type, hence the cast back to MatchPlayer.
    auto copy = std::static_pointer_cast<MatchPlayer>(player->Clone());
    // The event is added after the clone was made and still shows up in it, because both hold the
    // same list. Plain fields such as onField are copied, so changing one leaves the other alone.
    player->matchEvents->push_back(MatchIcon::GOAL);
    ASSERT_EQ(copy->matchEvents->size(), 1u);
    EXPECT_EQ(copy->matchEvents->front(), MatchIcon::GOAL);
    EXPECT_EQ(copy->fieldPositionEnum, Pos::MC);
    copy->onField = true;
    EXPECT_FALSE(player->onField);
}

TEST(MatchClubTest, PlayerListsSkipEmptyElementsAndFailWhole) {
    auto players = MatchPlayer::PlayersFromToken(J(R"([{"id": 1}, null, {}, 4, {"id": 2}])"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1]->id, 2);
    // Elements without content are skipped, but one that has content and fails takes the list down
    // with it, including player 1, who was read before it.
    EXPECT_THROW(MatchPlayer::PlayersFromToken(J(R"([{"id": 1}, {"match_position": null}])")), ParseError);
}
