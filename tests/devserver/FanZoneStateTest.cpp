/*
 * Follows the fan duel chest and the season chest from closed to claimable to claimed. The two
 * helpers read the claimable flags from the replies, Claim changes them, and the credits arrive in
 * the ClubStock that the state was built on.
 */
#include "devserver/FanZoneState.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// The 0 asks for the club's own duel; the test passes 7 to look at a rival's.
bool DuelClaimable(FanZoneState& fanZone, const Json& club) {
    return fanZone.FanRanks(club, 0).data["quest_info"]["rewards"][0]["claimable"].get<bool>();
}
bool SeasonClaimable(FanZoneState& fanZone, const Json& club) {
    return fanZone.FanLeague(club).data["rewards"]["team"]["claimable"].get<bool>();
}

// Only the finals club has won its duel and reached the season goal; each chest is claimed once.
TEST(FanZoneStateTest, TheWinningClubsDuelAndSeasonChestsWaitUntilClaimed) {
    SquadLineUps squads(Json::object());
    ClubStock stock(squads);
    FanZoneState fanZone(stock);
    const Json sample{{"id", 5001}, {"franchise_id", 3}};
    const Json winner{{"id", FanZoneState::kWinningClub}, {"franchise_id", 3}};
    EXPECT_FALSE(DuelClaimable(fanZone, sample));
    EXPECT_FALSE(SeasonClaimable(fanZone, sample));
    EXPECT_FALSE(fanZone.FanRanks(winner, 7).data["quest_info"]["rewards"][0]["claimable"].get<bool>())
        << "a rival's duel is not the winner's";
    EXPECT_TRUE(DuelClaimable(fanZone, winner));
    EXPECT_TRUE(SeasonClaimable(fanZone, winner));
    // Each kind is claimed on its own, so having claimed fan does not block team.
    for (const char* kind : {"fan", "team"}) {
        EXPECT_FALSE(fanZone.Claim(FanZoneState::kWinningClub, std::string(kind)).error) << kind;
        EXPECT_EQ(fanZone.Claim(FanZoneState::kWinningClub, std::string(kind)).error, "already_claimed")
            << kind;
    }
    EXPECT_FALSE(DuelClaimable(fanZone, winner));
    EXPECT_FALSE(SeasonClaimable(fanZone, winner));
    // One payment per kind is expected; if a refused second claim paid too, the balance would be
    // higher than this.
    EXPECT_EQ(stock.Credits(FanZoneState::kWinningClub),
              ClubStock::kStartCredits + 2 * FanZoneState::kRewardCredits);
}

} // namespace
