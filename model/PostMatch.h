#pragma once
#include "model/OrderedMap.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Quorvela {

// What the server reports after a match, each figure for the home and the away side: experience with
// its breakdown, attendance revenue, prize money, ratings, possession, routine and the staff's comment
// key, plus the score, the man of the match, ladder points and whether the club now enters a league.
// Unguarded: a value that does not convert throws ParseError and no record comes back.
class PostMatch {
public:
    class TeamXP {
    public:
        int total_xp = 0;
        // Experience source to amount, in member order; null when not sent.
        std::shared_ptr<OrderedMap<std::string, int>> breakdown;
    };
    class Xp {
    public:
        std::shared_ptr<TeamXP> home;
        std::shared_ptr<TeamXP> away;
    };
    class Achievement {
    public:
        bool owned = false;
        int time_earned = 0;
        int group = 0;
    };
    // Declared; the server's achievements block is not read.
    class Achievements {
    public:
        std::shared_ptr<std::map<std::string, Achievement>> home;
        std::shared_ptr<std::map<std::string, Achievement>> away;
    };
    class AttendanceCash {
    public:
        std::int64_t home = 0;
        std::int64_t away = 0;
    };
    class BonusCash {
    public:
        std::int64_t home = 0;
        std::int64_t away = 0;
    };
    // "firstwin", or a key under "Staff/Postmatch/".
    class PersonnelText {
    public:
        std::string home;
        std::string away;
    };
    class Routine {
    public:
        float home = 0;
        float away = 0;
    };
    // Player id in decimal to rating, in member order; a side not sent is null.
    class Ratings {
    public:
        std::shared_ptr<OrderedMap<std::string, float>> home;
        std::shared_ptr<OrderedMap<std::string, float>> away;
    };
    class Possession {
    public:
        int home = 0;
        int away = 0;
    };

    int challengePoints = 0;
    std::int64_t mom = 0;
    std::string score;
    std::shared_ptr<Xp> xp;
    std::shared_ptr<Achievements> achievements;
    // These four always exist after parsing.
    std::shared_ptr<AttendanceCash> attendanceCash;
    std::shared_ptr<BonusCash> bonusCash;
    std::shared_ptr<PersonnelText> personnelText;
    std::shared_ptr<Routine> routine;
    std::shared_ptr<Ratings> ratings;
    // Always exists after parsing.
    std::shared_ptr<Possession> possession;
    bool enteringLeague = false;

    static std::shared_ptr<PostMatch> GetPostMatch(const platform::Json& token);
    static std::shared_ptr<Xp> MakeXP(const platform::Json& token);
    static std::shared_ptr<TeamXP> MakeTeamXP(const platform::Json& token);
    static std::shared_ptr<Ratings> MakeRatings(const platform::Json& token);
    static std::shared_ptr<Achievements> MakeAchievements(const platform::Json& token);
    std::shared_ptr<PostMatch> Clone() const { return std::make_shared<PostMatch>(*this); }
};

} // namespace Quorvela
