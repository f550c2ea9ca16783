/*
 * Parses club records from JSON with Club::ClubFromToken and checks the fields, the nested records
 * and the defaults left by absent or null keys. Tests that parse create a TestWorld first and keep
 * it for their whole length; those that only call static helpers or use a bare Club do without.
 * Inputs are the fixture club.json or short literals holding just the keys under test. Later tests
 * hand a parsed club to the DataManager singleton and check how reputation ranks and levels turn
 * into pictures and types.
 */
#include "model/Club.h"
#include "model/ManagerReputationHelper.h"
#include "model/ReputationIconConfig.h"
#include "session/DataManager.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using League = Club::LeaguelLevelType;
using Outcome = Club::Outcome;

TEST(ClubTest, ReadsTheLoginClub) {
    testing_support::TestWorld world;
    auto club = Club::ClubFromToken(model_test::Fixture("club.json"));
    EXPECT_EQ(club->ID, 5001);
    EXPECT_EQ(club->FranchiseID, 3);
    EXPECT_EQ(club->UserID, 100001);
    EXPECT_EQ(club->Name(), "Dev Circuit <uppercase>AI</uppercase> FC");
    EXPECT_EQ(club->NameShort(), "DCF");
    EXPECT_EQ(club->NameMed(), "Dev Circuit");
    EXPECT_EQ(club->NameNick(), "The Sparks");
    EXPECT_TRUE(club->FranchiseActive);
    EXPECT_EQ(club->ManagerCountry, "gb");
    EXPECT_EQ(club->DNASlots, 4);
    EXPECT_TRUE(club->HasLeagueType);
    EXPECT_EQ(club->LeagueLevelTypeAbbr, "SL");
    // For "SL" the division decides between SILVER and BRONZE, so the abbreviation alone does not
    // explain this value; the table in the next test lists the combinations.
    EXPECT_EQ(club->LeagueType, League::SILVER);
    EXPECT_TRUE(club->IsInSuperLeague());
    EXPECT_EQ(club->CLGroupName, "C");
    EXPECT_EQ(club->Created, 1700000000);
    // 1700000000 seconds is 22:13:20 UTC on this day, so a conversion in a zone two or more hours
    // ahead of UTC would give the following day.
    EXPECT_EQ(club->CreatedDate, "2023-11-14");
    EXPECT_EQ(club->CupID, 11);
    EXPECT_EQ(club->Stadium, "Dev Arena");
    ASSERT_NE(club->Kit, nullptr);
    EXPECT_EQ(club->Kit->shirt_pattern, "FPlayer_Color_PT07");
    ASSERT_NE(club->Strengths, nullptr);
    EXPECT_EQ(club->Strengths->Attacking, 63);
    EXPECT_EQ(club->Strengths->Substitutes, 47);
    EXPECT_EQ(club->fanclub, "Dev Sparks Supporters");
    EXPECT_EQ(club->league_division, 2);
    EXPECT_EQ(club->listRank, 7);
    EXPECT_EQ(club->managerReputationLevel, 4);
    ASSERT_NE(club->ranks, nullptr);
    EXPECT_EQ(club->ranks->world, 1834);
    EXPECT_EQ(club->ranks->club, 31);
    EXPECT_EQ(club->ranks->region, 95);
    ASSERT_NE(club->reputationNextLevel, nullptr);
    EXPECT_EQ(club->reputationNextLevel->currentExperience, 340);
    EXPECT_EQ(club->reputationNextLevel->nextLevelExperience, 500);
    ASSERT_NE(club->club_form, nullptr);
    EXPECT_EQ(club->club_form->Match3, Outcome::loss);
    ASSERT_NE(club->league_info, nullptr);
    EXPECT_EQ(club->league_info->goals_against, 12);
    EXPECT_EQ(club->league_info->games_played, 10);
    ASSERT_NE(club->manager_level, nullptr);
    EXPECT_EQ(club->manager_level->xp, 5000000000LL); // beyond 32 bits
    EXPECT_EQ(club->manager_level->current->level, 6);
    EXPECT_EQ(club->manager_level->next->xp, 2800);
    EXPECT_EQ(club->manager_level->boostersAvailable, 1);
}

// The abbreviation is matched without regard to case, and the division matters for "sl" alone: 1
// to 3 give SILVER, while 0, 4 and 5 give BRONZE. A division of -1 counts as SILVER too. "pd" is
// GOLD even with division 9, and an unknown or empty abbreviation ends as NORMAL.
TEST(ClubTest, LeagueLevelFromAbbreviationAndDivision) {
    const struct {
        const char* abbreviation;
        int division;
        League expected;
    } cases[] = {
        {"SL", 2, League::SILVER},  {"sl", 1, League::SILVER}, {"sl", 3, League::SILVER},
        {"sl", 0, League::BRONZE},  {"sl", 4, League::BRONZE}, {"sl", 5, League::BRONZE},
        {"Sl", -1, League::SILVER}, {"PD", 0, League::GOLD},   {"pd", 9, League::GOLD},
        {"ll", 2, League::NORMAL},  {"xx", 2, League::NORMAL}, {"", 0, League::NORMAL},
    };
    // A failing row prints its abbreviation and division run together, for instance sl4.
    for (const auto& c : cases)
        EXPECT_EQ(Club::GetLeagueLevelType(c.abbreviation, c.division), c.expected)
            << c.abbreviation << c.division;

    // The way back loses detail: BRONZE and SILVER both become "sl", so the text needs its
    // division to give the same level again.
    EXPECT_EQ(Club::GetLeagueLevelString(League::BRONZE), "sl");
    EXPECT_EQ(Club::GetLeagueLevelString(League::SILVER), "sl");
    EXPECT_EQ(Club::GetLeagueLevelString(League::GOLD), "pd");
    EXPECT_EQ(Club::GetLeagueLevelString(League::NORMAL), "ll");
    // Zero is what LeagueType holds when a club came without a league type, as the next test
    // shows; its text is the same as for NORMAL.
    EXPECT_EQ(Club::GetLeagueLevelString(static_cast<League>(0)), "ll");
}

TEST(ClubTest, LeagueTypeWhileParsing) {
    testing_support::TestWorld world;
    // The division is read first, wherever it stands in the reply.
    auto silver = Club::ClubFromToken(J(R"({"league_type": "sl", "division": 2})"));
    EXPECT_EQ(silver->LeagueType, League::SILVER);
    auto bronze = Club::ClubFromToken(J(R"({"league_type": "sl"})"));
    // Without a division the result is the one for "sl" with 0 in the table above.
    EXPECT_EQ(bronze->LeagueType, League::BRONZE);
    // A null league type counts as not sent. The division of 2 does not bring in a level by
    // itself, so LeagueType stays at 0.
    auto none = Club::ClubFromToken(J(R"({"division": 2, "league_type": null})"));
    EXPECT_FALSE(none->HasLeagueType);
    EXPECT_EQ(static_cast<int>(none->LeagueType), 0);
    EXPECT_FALSE(none->IsInSuperLeague());
}

// The form has five places however many results are sent. Nulls and missing places become -1 and
// anything after the fifth is dropped, so [null, 1, 1, 0, 3, 3] is read as -1, 1, 1, 0, 3. The
// record exists even when the key is absent, provided reading gets that far.
TEST(ClubTest, Form) {
    testing_support::TestWorld world;
    const struct {
        const char* json;
        std::array<int, 5> expected;
    } cases[] = {
        {R"({"club_form": [3, 0]})", {3, 0, -1, -1, -1}},
        {R"({"club_form": [null, 1, 1, 0, 3, 3]})", {-1, 1, 1, 0, 3}},
        {R"({"club_form": []})", {-1, -1, -1, -1, -1}},
        {R"({"club_form": null})", {-1, -1, -1, -1, -1}},
        {R"({})", {-1, -1, -1, -1, -1}},
        {R"({"club_form": [7, 2]})", {7, 2, -1, -1, -1}}, // numbers are kept as sent
    };
    for (const auto& c : cases) {
        auto form = Club::ClubFromToken(J(c.json))->club_form;
        ASSERT_NE(form, nullptr) << c.json;
        // Compared as plain integers, so that a number such as 7 can stand in the table without
        // naming an Outcome for it.
        std::array<int, 5> got = {static_cast<int>(form->Match1), static_cast<int>(form->Match2),
                                  static_cast<int>(form->Match3), static_cast<int>(form->Match4),
                                  static_cast<int>(form->Match5)};
        EXPECT_EQ(got, c.expected) << c.json;
    }
}

TEST(ClubTest, RanksFallBack) {
    testing_support::TestWorld world;
    // Two ranks have a second key: world is taken from "global" and club from "franchise" when the
    // first key gives nothing.
    auto fallback = Club::ClubFromToken(J(R"({"ranks": {"global": 12, "franchise": 4}})"))->ranks;
    EXPECT_EQ(fallback->world, 12);
    EXPECT_EQ(fallback->club, 4);
    auto both =
        Club::ClubFromToken(J(R"({"ranks": {"world": 5, "global": 12, "club": null, "franchise": 8}})"))
            ->ranks;
    // The first key wins when both hold a number, 5 over 12. A null does not count as a number, so
    // club moves on to "franchise" and gets 8.
    EXPECT_EQ(both->world, 5);
    EXPECT_EQ(both->club, 8);
}

TEST(ClubTest, ManagerLevel) {
    testing_support::TestWorld world;
    auto level = Club::ClubFromToken(
                     J(R"({"manager_level": {"current": {"level": 3}, "next": {"level": 4, "xp": 900}}})"))
                     ->manager_level;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->current->level, 3);
    EXPECT_EQ(level->current->xp, 0);
    EXPECT_EQ(level->next->level, 4);
    EXPECT_EQ(level->next->xp, 900);

    // Once manager_level is an object, current and next are both created, even if neither was
    // sent, and their numbers start at 0. Only a club without the key has a null manager_level, so
    // that is the pointer to test before use.
    auto empty = Club::ClubFromToken(J(R"({"manager_level": {"xp": 10}})"))->manager_level;
    ASSERT_NE(empty->current, nullptr);
    ASSERT_NE(empty->next, nullptr);
    EXPECT_EQ(empty->current->level, 0);
    EXPECT_EQ(Club::ClubFromToken(J("{}"))->manager_level, nullptr);
}

// A nested record that fails stays unattached, and reading stops there.
TEST(ClubTest, ShortReputationArrayStopsTheParse) {
    testing_support::TestWorld world;
    // The id and the ranks come before the bad record and are kept. The one-element array lacks
    // its second number, so club_form and league_info are never reached, although both were sent
    // in good form. This is the case where club_form is null rather than filled with -1.
    auto club = Club::ClubFromToken(J(
        R"({"id": 8, "ranks": {"world": 1}, "reputation_next_level": [340], "club_form": [3], "league_info": {}})"));
    EXPECT_EQ(club->ID, 8);
    ASSERT_NE(club->ranks, nullptr);
    EXPECT_EQ(club->reputationNextLevel, nullptr);
    EXPECT_EQ(club->club_form, nullptr);
    EXPECT_EQ(club->league_info, nullptr);

    // The length of the array is what matters: with two elements present, a null one is read as 0
    // and parsing goes on.
    auto nulls = Club::ClubFromToken(J(R"({"reputation_next_level": [null, 7]})"))->reputationNextLevel;
    ASSERT_NE(nulls, nullptr);
    EXPECT_EQ(nulls->currentExperience, 0);
    EXPECT_EQ(nulls->nextLevelExperience, 7);
}

// The match is on letters and not on whole words, so the AI inside TRAIN gets its own tags.
TEST(ClubTest, NamesKeepCapitalWordsButStoreTheText) {
    Club club;
    club.SetName("TRAIN DNA");
    EXPECT_EQ(club.Name(), "TR<uppercase>AI</uppercase>N <uppercase>DNA</uppercase>");
    // If reading the name added tags to text already tagged, the second call would differ from the
    // first.
    EXPECT_EQ(club.Name(), club.Name()); // not corrected twice
    EXPECT_EQ(Club().Name(), "");
}

TEST(ClubTest, TheSessionCacheSeesTheOwnClub) {
    testing_support::TestWorld world;
    auto club = Club::ClubFromToken(model_test::Fixture("club.json"));
    // The getters below answer from the club set here, so this call has to come first. Club and
    // kit are compared by address: a change made through one pointer is seen by whoever holds the
    // other.
    DataManager::Instance().SetClub(club);
    EXPECT_EQ(DataManager::Instance().CLUBID(), 5001);
    EXPECT_EQ(DataManager::Instance().CLUBKIT(), club->Kit); // the same object, not a copy
    EXPECT_EQ(DataManager::Instance().CLUBNAME(), club->Name());
    EXPECT_EQ(DataManager::Instance().LEAGUETYPE(), League::SILVER);
    EXPECT_EQ(DataManager::Instance().Club(), club);
}

TEST(ReputationIconConfigTest, RankPictures) {
    testing_support::TestWorld world;
    const auto& config = ReputationIconConfig::Instance();
    // GetRankSpriteFromRank answers with an empty name for "no picture", so an empty entry in this
    // array could not be told apart from that answer.
    for (const auto& sprite : config.rankSprites)
        EXPECT_FALSE(sprite.empty());
    using Type = ReputationIconConfig::ManagerReputationType;
    // The rows test both ends of each group of ranks. Ranks 0 to 14 share a picture in threes, so
    // rank 11 has picture 11 / 3 = 3; 15 to 18 share in twos, and 19 has the last picture to
    // itself.
    const struct {
        int rank;
        int picture; // -1: none
    } cases[] = {{0, 0},  {2, 0},  {3, 1},  {5, 1},  {6, 2},  {8, 2},  {9, 3},   {11, 3}, {12, 4},
                 {14, 4}, {15, 5}, {16, 5}, {17, 6}, {18, 6}, {19, 7}, {20, -1}, {-1, -1}};
    for (const auto& c : cases) {
        auto sprite = config.GetRankSpriteFromRank(static_cast<Type>(c.rank));
        EXPECT_EQ(sprite, c.picture < 0 ? "" : config.rankSprites[c.picture]) << c.rank;
    }
    // World rank numbers start at 1, where the rank type starts at 0: number 20 gives the picture
    // of rank 19, and number 4 that of rank 3. Numbers outside 1 to 20 get the first picture, not
    // an empty name as above.
    EXPECT_EQ(config.GetRankSpriteFromWorldRankNumber(20), config.rankSprites[7]);
    EXPECT_EQ(config.GetRankSpriteFromWorldRankNumber(0), config.rankSprites[0]);
    EXPECT_EQ(config.GetRankSpriteFromWorldRankNumber(21), config.rankSprites[0]);
    EXPECT_EQ(config.GetRankSpriteFromWorldRankNumber(4), config.rankSprites[1]);
    // Levels 1 to 20 name a rank; every other level is a Novice.
    const std::pair<int, Type> levels[] = {{0, Type::Novice}, {1, Type::Novice},  {2, Type::Rookie},
                                           {20, Type::Alien}, {21, Type::Novice}, {-5, Type::Novice}};
    for (auto [level, type] : levels)
        EXPECT_EQ(ManagerReputationHelper::GetManagerRankTypeFromManagerRepLevel(level), type) << level;
}
