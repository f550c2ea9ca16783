/*
 * Covers the ladder, with its challenges, rewards and rank pages, and the first world tour. Both
 * states are built from lists of clubs and then changed by calls, so the order of calls matters: a
 * challenge leaves a match pending until the club asks for its ladder again. Refusals come back in
 * error, successes in data.
 */
#include "devserver/LadderState.h"
#include "devserver/FirstWorldTour.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

constexpr std::int64_t kClub = 5001;
constexpr std::int64_t kFinals = 5004;

Json OwnClub() {
    return {
        {"id", kClub}, {"name", "Dev Circuit FC"}, {"franchise_id", 3}, {"division", 3}, {"region", "utk"}};
}

std::vector<int> Ranks(const Json& rows) {
    std::vector<int> ranks;
    for (const auto& row : rows)
        ranks.push_back(row["rank"].get<int>());
    return ranks;
}

TEST(LadderStateTest, TheLadderOffersThreeOpponentsUntilTheDailyMaximum) {
    // The list names the clubs with end-of-season rewards. kClub is not on it, so its ladder has
    // no rewards key.
    LadderState ladder({kFinals});
    const auto main = ladder.Main(kClub);
    EXPECT_EQ(main.data["rating"], LadderState::kRating);
    ASSERT_EQ(main.data["opponents"].size(), 3u);
    EXPECT_FALSE(main.data.contains("rewards"));
    EXPECT_EQ(ladder.Challenge(kClub, "999").error, Json("unknown_opponent"));
    // Each round makes one accepted and one refused challenge. Only the accepted ones count
    // towards the maximum, or the loop would hit it early.
    for (int i = 0; i < LadderState::kDailyMaximum; ++i) {
        EXPECT_EQ(ladder.Challenge(kClub, std::to_string(LadderState::kFirstOpponent)).data["match_id"],
                  LadderState::kLadderMatch);
        // A second challenge before the club is back on the ladder is a doubled order.
        EXPECT_EQ(ladder.Challenge(kClub, std::to_string(LadderState::kFirstOpponent)).error,
                  Json("ladder_match_pending"));
        // Asking for the ladder is what clears the pending match; without it the next round would
        // start with ladder_match_pending.
        ladder.Main(kClub);
    }
    // This error is an object that carries the maximum, while others are plain strings, which is
    // why they are compared as Json.
    EXPECT_EQ(ladder.Challenge(kClub, std::to_string(LadderState::kFirstOpponent)).error,
              (Json{{"ladder_max_reached", LadderState::kDailyMaximum}}));
    EXPECT_EQ(ladder.Main(kClub).data["ladder_max_reached"], LadderState::kDailyMaximum);
}

TEST(LadderStateTest, AClubWithALadderMatchOfItsOwnPlaysThatOneAndTheOthersTheWorlds) {
    // The second argument maps a club to its own ladder match; a club without an entry gets the
    // common kLadderMatch.
    LadderState ladder({}, {{kFinals, 700801}});
    const std::string opponent = std::to_string(LadderState::kFirstOpponent);
    EXPECT_EQ(ladder.Challenge(kFinals, opponent).data["match_id"], 700801);
    EXPECT_EQ(ladder.Challenge(kClub, opponent).data["match_id"], LadderState::kLadderMatch);
}

TEST(LadderStateTest, EndOfSeasonRewardsAreClaimedOnceEach) {
    LadderState ladder({kFinals});
    ASSERT_EQ(ladder.Main(kFinals).data["rewards"].size(), 4u);
    EXPECT_FALSE(ladder.Claim(kFinals, "ladder_region").error);
    EXPECT_EQ(ladder.Claim(kFinals, "ladder_region").error, Json("nothing_to_claim"));
    // A reward already claimed, an unknown kind and a club without rewards are refused with the
    // same error, and none of them costs a reward: three of four remain.
    EXPECT_EQ(ladder.Claim(kFinals, "ladder_moon").error, Json("nothing_to_claim"));
    EXPECT_EQ(ladder.Claim(kClub, "ladder_global").error, Json("nothing_to_claim"));
    EXPECT_EQ(ladder.Main(kFinals).data["rewards"].size(), 3u);
}

TEST(LadderStateTest, RanksArePagedByScopeWithTheOwnSurroundings) {
    LadderState ladder;
    const auto first = ladder.Ranks(OwnClub(), {.scope = "global", .offset = 0, .limit = 21});
    EXPECT_EQ(first.data["own_ranks"]["global"], LadderState::kOwnWorldRank);
    // The surroundings are two ranks on either side of the own club, which stands at 57, so it is
    // always the middle entry, index 2.
    EXPECT_EQ(Ranks(first.data["own_ladder"]), (std::vector<int>{55, 56, 57, 58, 59}));
    EXPECT_EQ(first.data["own_ladder"][2]["club"]["own_club"], true);
    EXPECT_EQ(first.data["ladder"].size(), 21u);
    EXPECT_EQ(first.data["ladder"][0]["reward_credits"], 1000);
    // The offset counts rows and ranks start at 1, so offset 90 begins at rank 91. The list ends
    // at rank 100, which leaves 10 rows of the 21 asked for.
    const auto last = ladder.Ranks(OwnClub(), {.scope = "global", .offset = 90, .limit = 21});
    EXPECT_EQ(Ranks(last.data["ladder"]).front(), 91);
    EXPECT_EQ(last.data["ladder"].size(), 10u);
    // A narrower scope ranks the own club among fewer clubs.
    const auto region = ladder.Ranks(OwnClub(), {.scope = "region", .offset = 0, .limit = 100});
    const int own = region.data["own_ranks"]["region"].get<int>();
    EXPECT_LT(own, LadderState::kOwnWorldRank);
    // A rank of own is row own - 1, which holds only because this page starts at offset 0 and is
    // long enough to reach it.
    EXPECT_EQ(region.data["ladder"][own - 1]["club"]["own_club"], true);
    // The world tour's ranks carry rewards and the season's keys.
    const auto tour =
        ladder.Ranks(OwnClub(), {.scope = "global", .offset = 0, .limit = 21, .worldTour = true});
    EXPECT_EQ(tour.data["ranks"][0]["reward"]["type"], "dna");
    EXPECT_TRUE(tour.data.contains("surrounding_ranks"));
    EXPECT_TRUE(tour.data.contains("show_season_tabs"));
}

TEST(FirstWorldTourTest, AToursMatchesAreMadeAndItsRegionsClaimedInTurn) {
    // A club on this list is already on tour from the start, with its first region claimed and its
    // second under way.
    FirstWorldTour tour({kClub});
    // Another club starts its tour on asking.
    EXPECT_FALSE(tour.Get(kFinals, false, 0).data.contains("world_tour"));
    // The second argument starts the tour; without it a club not on tour gets a reply that simply
    // has no world_tour key.
    EXPECT_EQ(tour.Get(kFinals, true, 0).data["world_tour"].size(), 3u);

    const auto shown = tour.Get(kClub, false, 0).data["world_tour"];
    EXPECT_TRUE(shown[0]["claimed"].get<bool>());
    EXPECT_TRUE(shown[1]["active"].get<bool>());
    EXPECT_EQ(shown[1]["matches"][1]["result"], "1-1");
    EXPECT_FALSE(shown[1]["matches"][2].contains("result"));
    // The region is not done: no chest yet.
    EXPECT_EQ(tour.Claim(kClub, 0).error, "region_not_done");
    // The new match takes the first open place, the third in the active region, after two that
    // already have results.
    EXPECT_EQ(tour.CreateMatch(kClub).data["match_id"], FirstWorldTour::kTourMatch);
    EXPECT_EQ(tour.Get(kClub, false, 0).data["world_tour"][1]["matches"][2]["match_id"],
              FirstWorldTour::kTourMatch);
    // Starting again changes nothing while on tour.
    EXPECT_EQ(tour.Get(kClub, true, 0).data["world_tour"][1]["matches"][1]["result"], "1-1");
}

} // namespace
