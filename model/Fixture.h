#pragma once
#include "model/ClubKit.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// One row of a fixture list: a scheduled or played match with its competition, time, teams, score and
// whether it can be played now. Unguarded: a value that does not convert throws ParseError.
class Fixture {
public:
    // Also the competition type of a match.
    enum class Match_Types : int {
        NONE = 0,
        LEAGUE = 1,
        CUP = 2,
        INTERNATIONAL_CUP_GROUP = 3,
        INTERNATIONAL_CUP_KNOCKOUT = 4,
        INTERNATIONAL_CUP_FINAL = 5,
        FRIENDLY = 6,
        FRIENDLY_LEAGUE = 7,
    };
    // The "kits" object: stored as sent; the rows draw each club from its ClubKit instead.
    class Kit {
    public:
        std::string main;
        std::string secondary;
        std::string shorts;
        std::string socks;
        std::string logoMain;
        std::string logoSecondary;
    };
    class Team_Info {
    public:
        std::string name;
        std::string name_short;
        // The name the rows show.
        std::string name_medium;
        std::string nickname;
        std::string logo;
        std::string manager_name;
        std::string country;
        std::int64_t id = 0;
        // Picks the club logo.
        int clubs_franchise_id = 0;
        std::int64_t user_id = 0;
        int group = 0;
        int division = 0;
        std::string stadium;
        std::shared_ptr<Kit> kit;
        std::shared_ptr<ClubKit> clubkit;
    };

    std::int64_t id = 0;
    std::int64_t match_id = 0;
    // From "match_type_text_long".
    Match_Types matchType = Match_Types::NONE;
    std::string match_type;
    std::string match_type_text;
    std::string match_type_text_long;
    std::int64_t match_time = 0;
    // Kick-off, from an ISO 8601 date and time (UTC unless the text names an offset).
    platform::SystemTimePoint match_time_formatted{};
    int season = 0;
    std::int64_t home_team_id = 0;
    std::int64_t away_team_id = 0;
    bool is_playable = false;
    bool is_live = false;
    bool show_score = false;
    // -1 when not sent.
    int home_score = -1;
    int away_score = -1;
    std::shared_ptr<Team_Info> homeTeam_Info;
    bool homeTeamExists = false;
    std::shared_ptr<Team_Info> awayTeam_Info;
    bool awayTeamExists = false;

    static std::shared_ptr<Fixture> FixtureFromToken(const platform::Json& fixtureData);
    static void FixtureFromToken(const platform::Json& fixtureData, Fixture& fixture);
    // Skips absent elements and those without content; keeps the order.
    static std::vector<std::shared_ptr<Fixture>>
    FixturesFromToken(const std::vector<platform::Json>& fixtures);
    static std::shared_ptr<Team_Info> setTeamInfo(const platform::Json& teamInfoToken);

    // The member whose name is the upper-cased text exactly (or a decimal number); NONE otherwise.
    static Match_Types MatchTypeFromText(std::string_view text);
    // "2026-12-26", "2026-12-26T19:45:00Z", "2026-12-26 19:45:00.250+01:00" and the like.
    static platform::SystemTimePoint ParseDateTime(std::string_view text);
};

} // namespace Quorvela
