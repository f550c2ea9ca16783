/*
 * Reads a club's records from one JSON object into a Record, where each record has its own key and
 * its own pointer. The small reader functions each build one shape of record, and ReadKind joins a
 * key, a field and a reader. RecordFromJTokenConstructor lists these joins inside a single guard,
 * so their order decides what survives a bad value. A record whose key is missing keeps a pointer
 * that was not touched.
 */
#include "model/Record.h"

#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {
namespace {
using platform::Json;

// Shared by goals, assists and rating of a season: whichever figure the record is about arrives in
// "amount".
std::shared_ptr<Record::SeasonPlayerRecord> ReadSeasonPlayer(const Json& token) {
    auto kind = std::make_shared<Record::SeasonPlayerRecord>();
    JsonRead::Field(token, "player_id", kind->player_id);
    JsonRead::Field(token, "amount", kind->amount);
    JsonRead::Field(token, "player_name", kind->player_name);
    JsonRead::Field(token, "player_country", kind->player_country);
    JsonRead::Field(token, "season", kind->season);
    return kind;
}

// Has no season, because these totals span a player's whole time.
std::shared_ptr<Record::AllTimePlayerRecord> ReadAllTimePlayer(const Json& token) {
    auto kind = std::make_shared<Record::AllTimePlayerRecord>();
    JsonRead::Field(token, "player_id", kind->player_id);
    JsonRead::Field(token, "amount", kind->amount);
    JsonRead::Field(token, "player_name", kind->player_name);
    JsonRead::Field(token, "player_country", kind->player_country);
    return kind;
}

// Used for purchases and sales alike. It carries the season but, unlike the two player readers
// above, no country.
std::shared_ptr<Record::MoneyRecord> ReadMoney(const Json& token) {
    auto kind = std::make_shared<Record::MoneyRecord>();
    JsonRead::Field(token, "player_id", kind->player_id);
    JsonRead::Field(token, "amount", kind->amount);
    JsonRead::Field(token, "player_name", kind->player_name);
    JsonRead::Field(token, "season", kind->season);
    return kind;
}

// Describes a match rather than a player, which is why the record for most goals in a match uses
// it too.
std::shared_ptr<Record::MatchResultRecord> ReadMatchResult(const Json& token) {
    auto kind = std::make_shared<Record::MatchResultRecord>();
    JsonRead::Field(token, "result", kind->result);
    JsonRead::Field(token, "time", kind->time);
    JsonRead::Field(token, "opponent", kind->opponent);
    return kind;
}

// The start of the streak, "time_from", is stored in the field named time; only the end keeps its
// key's name.
std::shared_ptr<Record::StreakRecord> ReadStreak(const Json& token) {
    auto kind = std::make_shared<Record::StreakRecord>();
    JsonRead::Field(token, "amount", kind->amount);
    JsonRead::Field(token, "time_from", kind->time);
    JsonRead::Field(token, "time_to", kind->time_to);
    return kind;
}

// Serves both the fewest and the most records. Nothing in the result tells which it is; only the
// field it is stored in does.
std::shared_ptr<Record::SeasonExtremeRecord> ReadSeasonExtreme(const Json& token) {
    auto kind = std::make_shared<Record::SeasonExtremeRecord>();
    JsonRead::Field(token, "amount", kind->amount);
    JsonRead::Field(token, "season", kind->season);
    return kind;
}

// Reads one kind when its key is there; the field is set only once the kind is read whole.
template <class Kind, class Reader>
void ReadKind(const Json& token, std::string_view key, std::shared_ptr<Kind>& field, Reader reader) {
    // A missing key leaves the field as it was, so on a fresh record it stays null.
    if (JsonRead::Has(token, key))
        field = reader(*JsonRead::Member(token, key));
}
} // namespace

// Returns a record even when the token could not be read; its fields then keep their defaults.
std::shared_ptr<Record> Record::RecordFromToken(const Json& token) {
    auto record = std::make_shared<Record>();
    RecordFromJTokenConstructor(token, *record);
    return record;
}

// Does not reset the record first. Filling one that was used before keeps its old values wherever
// the new token lacks a key.
void Record::RecordFromJTokenConstructor(const Json& token, Record& record) {
    // One guard covers the whole list, so the first value that fails to convert ends the reading.
    // If "most_goals" is broken, the season records and "most_matches_played" are kept, while most
    // goals and everything listed after it stay unread. The failure is handled silently, so gaps
    // in the record are its only trace.
    RecordParsing::Guarded("", ParseFailureLog::Silent, [&] {
        JsonRead::Field(token, "first_season", record.first_season);
        ReadKind(token, "most_goals_in_a_season", record.seasonGoals, ReadSeasonPlayer);
        ReadKind(token, "most_assists_in_a_season", record.seasonAssists, ReadSeasonPlayer);
        ReadKind(token, "highest_rating_in_a_season", record.seasonRating, ReadSeasonPlayer);
        ReadKind(token, "most_matches_played", record.mostMatches, ReadAllTimePlayer);
        ReadKind(token, "most_goals", record.mostGoals, ReadAllTimePlayer);
        ReadKind(token, "most_assists", record.mostAssists, ReadAllTimePlayer);
        ReadKind(token, "most_expensive_purchase", record.mostExpensivePurchase, ReadMoney);
        ReadKind(token, "most_expensive_sale", record.mostExpensiveSale, ReadMoney);
        // Key and field names differ here and in several lines below: the "greatest_loss" key
        // fills biggestDefeat. Change the key text only together with the server's reply.
        ReadKind(token, "greatest_loss", record.biggestDefeat, ReadMatchResult);
        ReadKind(token, "biggest_win", record.biggestVictory, ReadMatchResult);
        ReadKind(token, "most_goals_in_a_match", record.mostGoalsInMatch, ReadMatchResult);
        ReadKind(token, "most_matches_won_in_a_row", record.matchesWonInARow, ReadStreak);
        ReadKind(token, "most_matches_lost_in_a_row", record.matchesLostInARow, ReadStreak);
        ReadKind(token, "longest_streak_without_conceding", record.matchesWithoutConceding, ReadStreak);
        ReadKind(token, "longest_streak_without_scoring", record.matchesWithoutScoring, ReadStreak);
        // The six season extremes come last, so they are the first to be lost when an earlier
        // record is malformed. For goals against, the fewest is the good extreme and the most the
        // bad one, the reverse of points and goals scored.
        ReadKind(token, "fewest_points_season", record.fewestPointsSeason, ReadSeasonExtreme);
        ReadKind(token, "fewest_goals_scored_season", record.fewestGoalsSeason, ReadSeasonExtreme);
        ReadKind(token, "fewest_goals_against_season", record.fewestGoalsAgainstSeason, ReadSeasonExtreme);
        ReadKind(token, "most_points_season", record.mostPointsSeason, ReadSeasonExtreme);
        ReadKind(token, "most_goals_scored_season", record.mostGoalsSeason, ReadSeasonExtreme);
        ReadKind(token, "most_goals_against_season", record.mostGoalsAgainstSeason, ReadSeasonExtreme);
    });
}

} // namespace Quorvela
