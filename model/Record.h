#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// A club's all-time and season records ("club/get-records"): best players, dearest purchase and sale,
// biggest win and loss, longest streaks, best and worst seasons. Each kind is a small record of one of
// a few shapes, made only when its key is there. Guarded, and silent even in debug builds: at a failure
// the kinds read before it are kept and the one being read is dropped.
class Record {
public:
    // A player's best season.
    class SeasonPlayerRecord {
    public:
        std::int64_t player_id = 0;
        std::string player_name;
        std::int64_t amount = 0;
        std::string player_country;
        std::int64_t season = 0;
    };
    // A player's all-time figure.
    class AllTimePlayerRecord {
    public:
        std::int64_t player_id = 0;
        std::string player_name;
        std::int64_t amount = 0;
        std::string player_country;
    };
    // A purchase or sale; amount is the price.
    class MoneyRecord {
    public:
        std::int64_t player_id = 0;
        std::string player_name;
        std::int64_t amount = 0;
        std::int64_t season = 0;
    };
    // One match: the score, its Unix time (0 for none) and the opponent's name.
    class MatchResultRecord {
    public:
        std::string result;
        std::int64_t time = 0;
        std::string opponent;
    };
    // A run of matches: how many, and the Unix times of the first ("time_from") and the last.
    class StreakRecord {
    public:
        std::int64_t amount = 0;
        std::int64_t time = 0;
        std::int64_t time_to = 0;
    };
    class SeasonExtremeRecord {
    public:
        std::int64_t amount = 0;
        std::int64_t season = 0;
    };
    // Declared for the records screen; the server's records reply does not fill them.
    class MatchRecord {
    public:
        std::int64_t won = 0, drawn = 0, lost = 0, goals_for = 0, goals_against = 0, matches = 0, points = 0;
    };
    class MatchRecordTotal {
    public:
        std::int64_t matches = 0, won = 0, lost = 0, drawn = 0, goals = 0, goals_against = 0, points = 0,
                     goals_diff = 0;
    };

    using SeasonGoals = SeasonPlayerRecord;
    using SeasonAssists = SeasonPlayerRecord;
    // Its amount is the rating as a whole number.
    using SeasonRating = SeasonPlayerRecord;
    using MostGoals = AllTimePlayerRecord;
    using MostAssists = AllTimePlayerRecord;
    using MostMatches = AllTimePlayerRecord;
    using MostExpensivePurchase = MoneyRecord;
    using MostExpensiveSale = MoneyRecord;
    using BiggestDefeat = MatchResultRecord;
    using BiggestVictory = MatchResultRecord;
    using MostGoalsInMatch = MatchResultRecord;
    using MatchesWonInARow = StreakRecord;
    using MatchesLostInARow = StreakRecord;
    using MatchesWithoutConceding = StreakRecord;
    using MatchesWithoutScoring = StreakRecord;
    using FewestPointsSeason = SeasonExtremeRecord;
    using FewestGoalsSeason = SeasonExtremeRecord;
    using FewestGoalsAgainstSeason = SeasonExtremeRecord;
    using MostPointsSeason = SeasonExtremeRecord;
    using MostGoalsSeason = SeasonExtremeRecord;
    using MostGoalsAgainstSeason = SeasonExtremeRecord;

    // The club is in its first season (the screen then hides the season records).
    bool first_season = false;
    std::shared_ptr<MatchRecordTotal> matchRecordTotal;
    std::shared_ptr<MatchRecord> matchRecord;
    std::shared_ptr<MostExpensivePurchase> mostExpensivePurchase;
    std::shared_ptr<MostExpensiveSale> mostExpensiveSale;
    std::shared_ptr<SeasonGoals> seasonGoals;
    std::shared_ptr<SeasonAssists> seasonAssists;
    std::shared_ptr<SeasonRating> seasonRating;
    std::shared_ptr<MostGoals> mostGoals;
    std::shared_ptr<MostAssists> mostAssists;
    std::shared_ptr<MostMatches> mostMatches;
    std::shared_ptr<BiggestDefeat> biggestDefeat;
    std::shared_ptr<BiggestVictory> biggestVictory;
    std::shared_ptr<MostGoalsInMatch> mostGoalsInMatch;
    std::shared_ptr<MatchesWonInARow> matchesWonInARow;
    std::shared_ptr<MatchesLostInARow> matchesLostInARow;
    std::shared_ptr<MatchesWithoutScoring> matchesWithoutScoring;
    std::shared_ptr<MatchesWithoutConceding> matchesWithoutConceding;
    std::shared_ptr<FewestGoalsAgainstSeason> fewestGoalsAgainstSeason;
    std::shared_ptr<FewestGoalsSeason> fewestGoalsSeason;
    std::shared_ptr<FewestPointsSeason> fewestPointsSeason;
    std::shared_ptr<MostPointsSeason> mostPointsSeason;
    std::shared_ptr<MostGoalsSeason> mostGoalsSeason;
    std::shared_ptr<MostGoalsAgainstSeason> mostGoalsAgainstSeason;

    // Never throws.
    static std::shared_ptr<Record> RecordFromToken(const platform::Json& token);
    static void RecordFromJTokenConstructor(const platform::Json& token, Record& record);
};

} // namespace Quorvela
