#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

class ClubKit;

// One row of the champions-league bracket: a group's mini table (four clubs), a two-legged tie or the
// final. Club A is the home club of a tie's first leg (and of the final), club B the other.
struct CLMatchCellData {
    bool isEmpty = false;
    bool isGroupPlay = false;
    bool isLastDivision = false;
    bool showScoreA = false;
    bool showScoreB = false;
    bool homeExists = false;
    bool awayExists = false;
    std::vector<std::string> clubNames;
    std::vector<std::string> managerNames;
    // A group row: goal difference and points of table rows 1 to 4; the final: resultsClubA = the score.
    std::array<int, 2> resultsClubA{}, resultsClubB{}, resultsClubC{}, resultsClubD{};
    std::vector<std::int64_t> clubIDs;
    std::vector<std::int64_t> franchiseIDs;
    // First and second leg: club A's goals, club B's goals.
    std::array<int, 2> cellMatchA{};
    std::array<int, 2> cellMatchB{};
    // 1 club A, 2 club B, 0 not decided.
    int winningTeam = 0;
    std::string groupLetter;
    std::vector<std::shared_ptr<ClubKit>> clubKits;

    // The winner of a tie over both legs (A1-B1 first, A2-B2 second, as each club's goals).
    static int TieWinner(int a1, int b1, int a2, int b2);
};

} // namespace Quorvela
