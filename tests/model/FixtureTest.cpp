/*
 * Checks how fixtures are read from JSON: first a stored list with one upcoming and one played
 * match, then short inline documents for the match type, flags, scores, teams and dates. Most
 * cases go through FixtureFromToken and compare single fields, while the date table calls
 * ParseDateTime directly. Times are compared as Unix seconds through UnixSeconds. Absent data
 * should give a defined default, and data that cannot be converted should raise ParseError.
 */
#include "model/Fixture.h"
#include "core/ParseError.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Quorvela;
using model_test::J;
using Types = Fixture::Match_Types;

namespace {
// FixturesFromToken wants a vector of elements, so the JSON array is copied into one.
std::vector<platform::Json> Elements(const platform::Json& array) {
    return std::vector<platform::Json>(array.begin(), array.end());
}
// The cast to whole seconds cuts off any fraction, so tests using this helper cannot see a
// difference below one second.
std::int64_t UnixSeconds(platform::SystemTimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}
} // namespace

TEST(FixtureTest, ReadsTheFixtureList) {
    testing_support::TestWorld world;
    auto fixtures =
        Fixture::FixturesFromToken(Elements(model_test::Fixture("fixtures.json")["data"]["fixtures"]));
    // Stops the test on a wrong count, since the code below indexes both elements.
    ASSERT_EQ(fixtures.size(), 2u); // null and {} are skipped
    const auto& next = *fixtures[0];
    EXPECT_EQ(next.id, 31001);
    EXPECT_EQ(next.match_id, 700001);
    EXPECT_EQ(next.matchType, Types::LEAGUE);
    EXPECT_EQ(next.match_type_text_long, "league");
    EXPECT_EQ(next.match_type, "l");
    EXPECT_EQ(next.match_type_text, "League");
    EXPECT_EQ(next.match_time, 1798315200);
    // The number and the date text are separate fields of the fixture; here both name the same
    // moment.
    EXPECT_EQ(UnixSeconds(next.match_time_formatted), 1798315200);
    EXPECT_EQ(next.season, 4);
    EXPECT_TRUE(next.is_playable);
    EXPECT_FALSE(next.is_live);
    // A match without a score holds -1, which keeps it apart from the genuine 0 of the played
    // match below.
    EXPECT_EQ(next.home_score, -1);
    EXPECT_EQ(next.away_score, -1);
    EXPECT_EQ(next.away_team_id, 5002);
    // The flag has to be confirmed before homeTeam_Info is dereferenced; the null checks on kit
    // and clubkit serve the same purpose.
    ASSERT_TRUE(next.homeTeamExists);
    EXPECT_EQ(next.homeTeam_Info->name_medium, "Dev Circuit");
    EXPECT_EQ(next.homeTeam_Info->clubs_franchise_id, 3);
    EXPECT_EQ(next.homeTeam_Info->user_id, 100001);
    ASSERT_NE(next.homeTeam_Info->kit, nullptr);
    EXPECT_EQ(next.homeTeam_Info->kit->logoSecondary, "#000000");
    ASSERT_NE(next.homeTeam_Info->clubkit, nullptr);
    EXPECT_EQ(next.homeTeam_Info->clubkit->shirt_pattern, "FPlayer_Color_PT07");
    ASSERT_TRUE(next.awayTeamExists);
    EXPECT_EQ(next.awayTeam_Info->id, 5000000002LL); // beyond 32 bits
    // A team can exist without a kit, and the pointer then stays null.
    EXPECT_EQ(next.awayTeam_Info->kit, nullptr);

    const auto& played = *fixtures[1];
    EXPECT_EQ(played.matchType, Types::FRIENDLY_LEAGUE);
    EXPECT_TRUE(played.is_live);
    EXPECT_FALSE(played.is_playable);
    EXPECT_EQ(played.home_score, 0);
    EXPECT_EQ(played.away_score, 3);
    EXPECT_FALSE(played.homeTeamExists);
    // The flag and the pointer agree: no home team means false and null.
    EXPECT_EQ(played.homeTeam_Info, nullptr);
    // This is 612000 seconds, or 7 days and 2 hours, before the first fixture.
    EXPECT_EQ(UnixSeconds(played.match_time_formatted), 1797703200);
}

// Letter case is ignored but the rest must match exactly: a space in place of the underscore, or a
// trailing space, gives NONE.
TEST(FixtureTest, MatchTypeFromTheLongText) {
    const struct {
        const char* text;
        Types expected;
    } cases[] = {
        {"league", Types::LEAGUE},
        {"Friendly_League", Types::FRIENDLY_LEAGUE},
        {"INTERNATIONAL_CUP_FINAL", Types::INTERNATIONAL_CUP_FINAL},
        {"friendly league", Types::NONE},
        {"cup ", Types::NONE},
        {"", Types::NONE},
        {"wt", Types::NONE},
        {"2", Types::CUP}, // a decimal number states the value
    };
    for (const auto& c : cases) {
        // The inner pair starts with a string, so the braces build an object with one member, not
        // an array.
        auto fixture = Fixture::FixtureFromToken(platform::Json{{"match_type_text_long", c.text}});
        EXPECT_EQ(fixture->matchType, c.expected) << c.text;
        // The text is kept as sent even when no type matches it.
        EXPECT_EQ(fixture->match_type_text_long, c.text);
    }
    EXPECT_EQ(Fixture::FixtureFromToken(J("{}"))->matchType, Types::NONE);
}

// A true is_live inside play_info counts even when the outer flag is false. If the inner one is
// missing or null, the outer flag decides. Playable comes from play_now and is false without it.
TEST(FixtureTest, LiveAndPlayableFlags) {
    const struct {
        const char* json;
        bool live;
        bool playable;
    } cases[] = {
        {R"({"is_live": false, "play_info": {"is_live": true, "play_now": true}})", true, true},
        {R"({"is_live": true, "play_info": {}})", true, false},
        {R"({"is_live": true, "play_info": {"is_live": null}})", true, false},
        {R"({"play_info": {"is_live": false, "play_now": false}})", false, false},
        {R"({"is_live": true})", true, false},
    };
    for (const auto& c : cases) {
        auto fixture = Fixture::FixtureFromToken(J(c.json));
        EXPECT_EQ(fixture->is_live, c.live) << c.json;
        EXPECT_EQ(fixture->is_playable, c.playable) << c.json;
    }
}

TEST(FixtureTest, ScoresTeamsAndFailures) {
    // Null is treated like an absent score and gives -1, while 0 is kept.
    auto zero = Fixture::FixtureFromToken(J(R"({"home_score": 0, "away_score": null})"));
    EXPECT_EQ(zero->home_score, 0);
    EXPECT_EQ(zero->away_score, -1);
    // An empty object and null both mean that there is no team.
    auto empty = Fixture::FixtureFromToken(J(R"({"home_team_info": {}, "away_team_info": null})"));
    EXPECT_FALSE(empty->homeTeamExists);
    EXPECT_EQ(empty->homeTeam_Info, nullptr);
    EXPECT_FALSE(empty->awayTeamExists);
    // 4000000000 is above 2147483647, so the id needs a 64-bit field.
    EXPECT_EQ(Fixture::FixtureFromToken(J(R"({"home_team_id": 4000000000})"))->home_team_id, 4000000000LL);
    // Unguarded: the caller's call fails.
    EXPECT_THROW(Fixture::FixtureFromToken(J(R"({"season": "spring"})")), ParseError);
    // A failure inside the nested team is not swallowed; it fails the whole fixture.
    EXPECT_THROW(Fixture::FixtureFromToken(J(R"({"home_team_info": {"id": "x"}})")), ParseError);
    // An unreadable date is an error too, not a default time.
    EXPECT_THROW(Fixture::FixtureFromToken(J(R"({"match_time_formatted": "tomorrow"})")), ParseError);
}

// The offset is subtracted to reach UTC: 21:00 at +01:00 and 15:30 at -04:30 are both 20:00. Text
// without a zone counts as UTC, and a bare date means midnight, 72000 seconds earlier than 20:00.
// Impossible days and hour 24 are refused.
TEST(FixtureTest, KickOffDateForms) {
    const struct {
        const char* text;
        std::int64_t unixSeconds; // -1: not a date
    } cases[] = {
        {"2026-12-26T20:00:00Z", 1798315200},
        {"2026-12-26T20:00:00", 1798315200},
        {"2026-12-26 21:00:00+01:00", 1798315200},
        {"2026-12-26T15:30:00-04:30", 1798315200},
        {"2026-12-26T20:00", 1798315200},
        {"2026-12-26", 1798243200},
        {"2026-12-26T20:00:00.999Z", 1798315200},
        {"2026-02-30", -1},
        {"2026-12-26T24:00:00Z", -1},
        {"2026-12-26X20:00", -1},
        {"9999-01-01", -1}, // beyond what the clock can hold
        {"", -1},
    };
    for (const auto& c : cases) {
        // A negative expectation stands for a throw, so this table cannot hold dates before 1970.
        if (c.unixSeconds < 0) {
            EXPECT_THROW(Fixture::ParseDateTime(c.text), ParseError) << c.text;
        } else {
            EXPECT_EQ(UnixSeconds(Fixture::ParseDateTime(c.text)), c.unixSeconds) << c.text;
        }
    }
}
