#pragma once
#include "model/ClubKit.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// The league level of a club (0 when the server sent none).
enum class LeaguelLevelType { NORMAL = 1, BRONZE = 2, SILVER = 3, GOLD = 4 };

// A club as the server describes it: the own club of the login reply, and every club other replies
// carry (tables, rankings, friends, search results, opponents, a player's history). Filled by a guarded
// parser ("Construct player error "); its league type is worked out while parsing. The session cache
// holds the own club.
class Club {
public:
    using LeaguelLevelType = Quorvela::LeaguelLevelType;
    enum class Outcome : int { na = -1, loss = 0, draw = 1, win = 3 };

    class ClubStrength {
    public:
        int Goalkeeping = 0;
        int Defending = 0;
        int Midfielding = 0;
        int Attacking = 0;
        int Substitutes = 0;
    };
    class LevelInfo {
    public:
        int level = 0;
        std::int64_t xp = 0;
    };
    class ManagerLevel {
    public:
        std::int64_t xp = 0;
        // Both always made when "manager_level" is there; empty when their object is missing.
        std::shared_ptr<LevelInfo> current;
        std::shared_ptr<LevelInfo> next;
        // Progress towards the next level, in per cent.
        int percent = 0;
        int spent_levels = 0;
        int boostersAvailable = 0;
    };
    // From the array [current, next].
    class ReputationNextLevel {
    public:
        int currentExperience = 0;
        int nextLevelExperience = 0;
    };
    class Rank {
    public:
        int world = 0;
        int country = 0;
        int club = 0;
        int region = 0;
    };
    // The last five results, as sent (not checked against Outcome's members); na where none came.
    class ClubForm {
    public:
        Outcome Match1 = Outcome::na;
        Outcome Match2 = Outcome::na;
        Outcome Match3 = Outcome::na;
        Outcome Match4 = Outcome::na;
        Outcome Match5 = Outcome::na;
    };
    // The club's row of a league table.
    class League_info {
    public:
        int position = 0;
        int won = 0;
        int lost = 0;
        int drawn = 0;
        int points = 0;
        int goals = 0;
        int goals_against = 0;
        int games_played = 0;
    };

    std::int64_t ID = 0;
    // The franchise (club brand) of the club; also picks its logo.
    int FranchiseID = 0;
    std::int64_t UserID = 0;
    // The names answer the stored text with "DNA", " I " and "AI" kept in capitals
    // (Extensions::AllCapsWordCorrector); the setters store the text unchanged.
    std::string Name() const;
    void SetName(std::string value) { name_ = std::move(value); }
    std::string NameShort() const;
    void SetNameShort(std::string value) { nameShort_ = std::move(value); }
    std::string NameMed() const;
    void SetNameMed(std::string value) { nameMed_ = std::move(value); }
    std::string NameNick() const;
    void SetNameNick(std::string value) { nameNick_ = std::move(value); }
    bool FranchiseActive = false;
    std::string ManagerName;
    // The manager's nationality, a country identifier as sent.
    std::string ManagerCountry;
    int Group = 0;
    int DNASlots = 0;
    bool EnteredLeague = false;
    // From "league_type" and "division"; 0 (no member) without "league_type".
    LeaguelLevelType LeagueType = static_cast<LeaguelLevelType>(0);
    bool HasLeagueType = false;
    // "league_type" exactly as sent.
    std::string LeagueLevelTypeAbbr;
    int CL = 0;
    int CLGroup = 0;
    std::string CLGroupName;
    // This is the viewer's own club (in lists of clubs).
    bool OwnClub = false;
    int Fans = 0;
    // Unix seconds.
    std::int64_t Created = 0;
    std::string CreatedDate;
    int Sponsor = 0;
    int SponsorExpiry = 0;
    int CupID = 0;
    std::string Country;
    std::string Region;
    bool IsFacebookFriend = false;
    std::string FacebookId;
    std::string FacebookName;
    std::string Stadium;
    std::shared_ptr<ClubKit> Kit;
    std::shared_ptr<ClubStrength> Strengths;
    std::string fanclub;
    int league_division = 0;
    // The club's place in the list the reply carries.
    int listRank = 0;
    // 1 to 20; 0 when missing.
    int managerReputationLevel = 0;
    std::shared_ptr<Rank> ranks;
    std::shared_ptr<ReputationNextLevel> reputationNextLevel;
    // Always there after a complete parse.
    std::shared_ptr<ClubForm> club_form;
    std::shared_ptr<League_info> league_info;
    std::shared_ptr<ManagerLevel> manager_level;

    // Bronze, silver or gold: the three super-league levels.
    bool IsInSuperLeague() const;

    // A new club from one JSON object. Never throws.
    static std::shared_ptr<Club> ClubFromToken(platform::JsonValue clubdata);
    // The filler: reads the keys into the given club (a match club fills its club part with it).
    static void ClubFromToken(platform::JsonValue data, Club& club);
    // One club per element of an array that has content, in order. Throws ParseError for a value that is
    // no array.
    static std::vector<std::shared_ptr<Club>> ClubsFromToken(platform::JsonValue clubs);

    // "ll" NORMAL; "sl" SILVER for a division that is not 0 and below 4, else BRONZE; "pd" GOLD; any
    // other text NORMAL. The abbreviation is compared in lower case.
    static LeaguelLevelType GetLeagueLevelType(std::string_view leagueTypeAbbreviation,
                                               int leagueDivisionNumber);
    // BRONZE and SILVER "sl", GOLD "pd", anything else "ll".
    static std::string GetLeagueLevelString(LeaguelLevelType type);

private:
    std::string name_;
    std::string nameShort_;
    std::string nameMed_;
    std::string nameNick_;
};

} // namespace Quorvela
