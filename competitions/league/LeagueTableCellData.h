#pragma once
#include "model/Club.h"
#include "model/ClubKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// One row of a league table, in the order of the reply's clubs.
struct LeagueTableCellData {
    int position = 0;
    std::string clubName;
    std::string clubOwner;
    int gamesPlayed = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    // "12-7"
    std::string goalsForAgainst;
    // "+5", "0", "-2"
    std::string goalDifference;
    int points = 0;
    // The last five results, oldest first.
    Club::Outcome rec1 = Club::Outcome::na;
    Club::Outcome rec2 = Club::Outcome::na;
    Club::Outcome rec3 = Club::Outcome::na;
    Club::Outcome rec4 = Club::Outcome::na;
    Club::Outcome rec5 = Club::Outcome::na;
    // Decimal text, compared with the own user id.
    std::string userId;
    std::int64_t clubId = 0;
    int franchiseId = 0;
    std::shared_ptr<ClubKit> clubkit;
    // A row of the super-league page, which has its own zones; premierLeague: of the premier division.
    bool superLeague = false;
    bool premierLeague = false;
};

} // namespace Quorvela
