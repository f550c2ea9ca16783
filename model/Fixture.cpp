/*
 * Turns the JSON of fixture lists into Fixture records. The list form hands the elements it keeps
 * to the allocating form, which fills a default record through the in-place form; that one reads
 * the fields, converts the type text and the kick-off text into typed values and builds the two
 * team records. Nothing is caught here, so a ParseError from one value ends the whole call, lists
 * included. The date helpers share a position in the text that moves forward as characters are
 * accepted.
 */
#include "model/Fixture.h"

#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "model/MemberName.h"
#include "model/RecordParsing.h"

#include <array>
#include <chrono>

namespace Quorvela {
namespace {
using platform::Json;

// The order follows the enumerators' values 0 to 7, so a name's position is its value: "CUP"
// stands at 2. A new type needs the same place in both.
constexpr std::array<std::string_view, 8> kMatchTypeNames = {"NONE",
                                                             "LEAGUE",
                                                             "CUP",
                                                             "INTERNATIONAL_CUP_GROUP",
                                                             "INTERNATIONAL_CUP_KNOCKOUT",
                                                             "INTERNATIONAL_CUP_FINAL",
                                                             "FRIENDLY",
                                                             "FRIENDLY_LEAGUE"};

// Reads `count` decimal digits at `at`, moving past them.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // Moved after the last digit has passed, so a failed read leaves the position where it was;
    // the value may already hold the digits before the bad one.
    at += count;
    return true;
}

// Consumes the character when it is next and otherwise leaves the position alone. One call thus
// serves required separators, where false is an error, and optional ones, where the result picks
// the branch or is ignored.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

[[noreturn]] void NoDate() {
    throw ParseError("\"match_time_formatted\": expected an ISO 8601 date and time");
}
} // namespace

Fixture::Match_Types Fixture::MatchTypeFromText(std::string_view text) {
    return MemberName::Parse<Match_Types>(MemberName::Upper(text), kMatchTypeNames);
}

platform::SystemTimePoint Fixture::ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, day))
        NoDate();
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The digits alone let through month 13 or 30 February; the calendar check turns them away.
    if (!date.ok())
        NoDate();
    long long millis = 0;
    int offsetMinutes = 0;
    // A bare date skips this block and stands for midnight UTC.
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != 't' && text[at] != ' ')
            NoDate();
        ++at;
        if (!Digits(text, at, 2, hour) || !Expect(text, at, ':') || !Digits(text, at, 2, minute))
            NoDate();
        if (Expect(text, at, ':') && !Digits(text, at, 2, second))
            NoDate();
        if (Expect(text, at, '.')) {
            std::size_t start = at;
            // Weight of the next fraction digit: 100, 10, 1, then 0 by integer division. ".25"
            // gives 200 + 50 = 250 ms, and digits after the third are accepted but add nothing.
            long long scale = 100;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                millis += (text[at] - '0') * scale;
                scale /= 10;
                ++at;
            }
            if (at == start)
                NoDate();
        }
        // Second 60 is let through, as in a leap second; the plain addition below carries it, so
        // 23:59:60 becomes 00:00:00 of the next day.
        if (hour > 23 || minute > 59 || second > 60)
            NoDate();
        if (Expect(text, at, 'Z') || Expect(text, at, 'z')) {
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            int sign = text[at] == '-' ? -1 : 1;
            ++at;
            int offsetHours = 0, offsetMins = 0;
            if (!Digits(text, at, 2, offsetHours))
                NoDate();
            // The colon is optional: "+0100" and "+01:00" read alike.
            Expect(text, at, ':');
            if (!Digits(text, at, 2, offsetMins) || offsetHours > 23 || offsetMins > 59)
                NoDate();
            // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
            // The offset is subtracted below, so 19:45 at +01:00 becomes 18:45 UTC.
            offsetMinutes = sign * (offsetHours * 60 + offsetMins);
        }
        // Leftover text, such as a second zone mark, makes the whole value invalid.
        if (at != text.size())
            NoDate();
    }
    auto time = sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millis) -
                minutes(offsetMinutes);
    // The clock's own unit (nanoseconds) spans the years 1677 to 2262; a date beyond is no kick-off time.
    using Clock = platform::SystemTimePoint::clock;
    // Compared in milliseconds, before the conversion to the clock's finer unit, which would
    // overflow for a year like 9999. The 1000 taken off keeps accepted times a full second inside
    // the edge.
    const auto limit = duration_cast<milliseconds>(Clock::duration::max()).count() - 1000;
    const auto count = time_point_cast<milliseconds>(time).time_since_epoch().count();
    if (count > limit || count < -limit)
        NoDate();
    return time_point_cast<platform::SystemTimePoint::duration>(time);
}

std::shared_ptr<Fixture> Fixture::FixtureFromToken(const Json& fixtureData) {
    auto fixture = std::make_shared<Fixture>();
    FixtureFromToken(fixtureData, *fixture);
    return fixture;
}

// Writes field by field into the caller's record, so a throw midway leaves the earlier fields
// already changed.
void Fixture::FixtureFromToken(const Json& data, Fixture& fixture) {
    JsonRead::Field(data, "id", fixture.id);
    JsonRead::Field(data, "match_id", fixture.match_id);
    if (JsonRead::Field(data, "match_type_text_long", fixture.match_type_text_long))
        fixture.matchType = MatchTypeFromText(fixture.match_type_text_long);
    JsonRead::Field(data, "match_type", fixture.match_type);
    JsonRead::Field(data, "match_type_text", fixture.match_type_text);
    JsonRead::Field(data, "match_time", fixture.match_time);
    if (JsonRead::Has(data, "match_time_formatted"))
        fixture.match_time_formatted = ParseDateTime(JsonRead::As<std::string>(
            *JsonRead::Member(data, "match_time_formatted"), "match_time_formatted"));
    JsonRead::Field(data, "season", fixture.season);
    JsonRead::Field(data, "home_team_id", fixture.home_team_id);
    JsonRead::Field(data, "away_team_id", fixture.away_team_id);
    JsonRead::Field(data, "is_live", fixture.is_live);
    // Read after the top-level "is_live", so a value in here wins.
    if (JsonRead::Has(data, "play_info")) {
        const Json& playInfo = *JsonRead::Member(data, "play_info");
        JsonRead::Field(playInfo, "play_now", fixture.is_playable);
        JsonRead::Field(playInfo, "is_live", fixture.is_live);
    }
    JsonRead::Field(data, "show_score", fixture.show_score);
    // Set explicitly because the caller's record may still hold an earlier score.
    if (!JsonRead::Field(data, "home_score", fixture.home_score))
        fixture.home_score = -1;
    if (!JsonRead::Field(data, "away_score", fixture.away_score))
        fixture.away_score = -1;
    // Sets flag and pointer together: a true flag comes with a record, a false one with null, also
    // when a record is refilled.
    auto side = [&](std::string_view key, std::shared_ptr<Team_Info>& info, bool& exists) {
        exists = JsonRead::Has(data, key) && JsonRead::HasContent(*JsonRead::Member(data, key));
        info = exists ? setTeamInfo(*JsonRead::Member(data, key)) : nullptr;
    };
    side("home_team_info", fixture.homeTeam_Info, fixture.homeTeamExists);
    side("away_team_info", fixture.awayTeam_Info, fixture.awayTeamExists);
}

std::vector<std::shared_ptr<Fixture>> Fixture::FixturesFromToken(const std::vector<Json>& fixtures) {
    std::vector<std::shared_ptr<Fixture>> result;
    for (const auto& element : fixtures)
        if (!RecordParsing::SkipsElement(element))
            result.push_back(FixtureFromToken(element));
    return result;
}

std::shared_ptr<Fixture::Team_Info> Fixture::setTeamInfo(const Json& token) {
    auto info = std::make_shared<Team_Info>();
    JsonRead::Field(token, "name", info->name);
    JsonRead::Field(token, "name_short", info->name_short);
    JsonRead::Field(token, "name_medium", info->name_medium);
    JsonRead::Field(token, "nickname", info->nickname);
    JsonRead::Field(token, "logo", info->logo);
    JsonRead::Field(token, "manager_name", info->manager_name);
    JsonRead::Field(token, "country", info->country);
    JsonRead::Field(token, "id", info->id);
    JsonRead::Field(token, "franchise_id", info->clubs_franchise_id);
    JsonRead::Field(token, "user_id", info->user_id);
    JsonRead::Field(token, "group", info->group);
    JsonRead::Field(token, "division", info->division);
    JsonRead::Field(token, "stadium", info->stadium);
    if (JsonRead::Has(token, "kits")) {
        const Json& kits = *JsonRead::Member(token, "kits");
        auto kit = std::make_shared<Kit>();
        JsonRead::Field(kits, "shirt_main", kit->main);
        JsonRead::Field(kits, "shirt_secondary", kit->secondary);
        JsonRead::Field(kits, "shorts", kit->shorts);
        JsonRead::Field(kits, "socks", kit->socks);
        JsonRead::Field(kits, "logo_main_color", kit->logoMain);
        JsonRead::Field(kits, "logo_secondary_color", kit->logoSecondary);
        info->kit = kit;
    }
    // The kit parser handles its own failures.
    if (JsonRead::Has(token, "kit"))
        info->clubkit = ClubKit::FromJToken(*JsonRead::Member(token, "kit"));
    return info;
}

} // namespace Quorvela
