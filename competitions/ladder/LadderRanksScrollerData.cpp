/*
 * Reads one element of a ranking reply into a flat row, with the club's details taken through the
 * Club model and the rank, points and prize straight from the element.
 */
#include "competitions/ladder/LadderRanksScrollerData.h"

#include "core/JsonRead.h"

namespace Quorvela {

LadderRanksScrollerData LadderRanksScrollerData::FromRow(const platform::Json& element) {
    LadderRanksScrollerData row;
    // An element without "club" still gives a row: club ID 0, empty names and not the own club.
    if (const platform::Json* club = JsonRead::Present(element, "club")) {
        const auto record = Club::ClubFromToken(*club);
        row.leagueType = record->LeagueType;
        row.clubName = record->Name();
        row.managerName = record->ManagerName;
        row.leagueLevel = record->league_division;
        row.isOwnClub = record->OwnClub;
        row.clubID = record->ID;
        row.franchiseID = record->FranchiseID;
    }
    JsonRead::Field(element, "rank", row.rankPosition);
    JsonRead::Field(element, "reward_credits", row.rewardAmount);
    JsonRead::Field(element, "points_season", row.clubPointsSeason);
    // The mere presence of "reward" makes this a world-tour row; a reward that is no object is
    // kept as the token, but leaves rewardType empty.
    if (const platform::Json* reward = JsonRead::Present(element, "reward")) {
        row.isWorldTour = true;
        row.rewardToken = *reward;
        if (reward->is_object())
            JsonRead::Field(*reward, "type", row.rewardType);
    }
    return row;
}

} // namespace Quorvela
