/*
 * Makes match replies agree with the fixture lists: a stored reply's clubs, names and ids become
 * the fixture's, and its score too where the match had to be made from another. SidesOf reads the
 * two clubs told in a reply, Between works out what must change, Retell applies it and WithScore
 * rebuilds the goals. RegisterMatchFixtures wraps the handlers that exist when it is called, so
 * those it builds on must be registered before it. The fixture map is built once there and shared
 * read-only, and the live feeds are retold up front from it.
 */
#include "devserver/MatchFixtures.h"

#include "devserver/ClubArchive.h"
#include "devserver/FormFields.h"
#include "devserver/FriendlyMatches.h"
#include "devserver/LeagueGroups.h"
#include "devserver/LiveFeedProtocol.h"
#include "devserver/WorldClubs.h"

#include "platform/engine/JsonParse.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Quorvela::DevServer {

using platform::Json;

namespace {

// The stored finished match that a played fixture the world does not store is told from.
constexpr const char* kFinishedMatch = "700002";
// The stored pre-match screen's match that a match to come the world does not store is told from.
constexpr const char* kMatchToCome = "prematch";

// What a side object takes from its new club.
constexpr std::array<const char*, 9> kSideKeys = {"id",           "user_id",     "name",
                                                  "name_short",   "name_medium", "nickname",
                                                  "manager_name", "stadium",     "franchise_id"};

// The side objects of a match reply, home first: its "home_team"/"away_team" and its match's "clubs".
std::vector<std::pair<Json*, bool>> SideObjects(Json& reply) {
    // The pointers lead into the caller's reply and hold while its objects are not restructured.
    // Up to four entries come back, the team objects before the match's clubs, an order SidesOf
    // relies on.
    std::vector<std::pair<Json*, bool>> sides;
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
        return sides;
    Json& data = reply["data"];
    for (const auto& [key, home] : {std::pair{"home_team", true}, std::pair{"away_team", false}})
        if (data.contains(key) && data[key].is_object())
            sides.emplace_back(&data[key], home);
    if (data.contains("match") && data["match"].is_object() && data["match"].contains("clubs") &&
        data["match"]["clubs"].is_object()) {
        Json& clubs = data["match"]["clubs"];
        for (const auto& [key, home] : {std::pair{"home", true}, std::pair{"away", false}})
            if (clubs.contains(key) && clubs[key].is_object())
                sides.emplace_back(&clubs[key], home);
    }
    return sides;
}

// The pairs are tried in order at each position and the first that fits wins. With A to B and B to
// A, "A v B" becomes "B v A". An old text must not be empty: it would fit everywhere and the
// position would not advance.
std::string Replaced(const std::string& text, const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string told;
    told.reserve(text.size());
    // One pass, so that an old name is never replaced by a new one that is itself an old name.
    for (std::size_t at = 0; at < text.size();) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& pair) {
            return text.compare(at, pair.first.size(), pair.first) == 0;
        });
        if (it == texts.end()) {
            told += text[at++];
            continue;
        }
        told += it->second;
        at += it->first.size();
    }
    return told;
}

// Ids are matched by value, whatever key they stand under, while old names are also replaced
// inside longer strings. A number is looked up once, so ids that trade places do not chain.
Json RetoldValue(const Json& value, const MatchFixtures::Retelling& retelling) {
    if (value.is_object() || value.is_array()) {
        Json told = value;
        for (auto& member : told)
            member = RetoldValue(member, retelling);
        return told;
    }
    if (value.is_number_integer()) {
        const auto it = retelling.ids.find(value.get<std::int64_t>());
        return it == retelling.ids.end() ? value : Json(it->second);
    }
    if (value.is_string() && !retelling.texts.empty())
        return Json(Replaced(value.get<std::string>(), retelling.texts));
    return value;
}

// The report's minutes in the order they are played: (minute, its events).
std::vector<std::pair<int, Json*>> Minutes(Json& report) {
    std::vector<std::pair<int, Json*>> minutes;
    if (!report.is_object())
        return minutes;
    for (auto& [half, events] : report.items()) {
        if (!events.is_object())
            continue;
        for (auto& [minute, list] : events.items())
            if (const auto number = WholeNumber(minute); number && list.is_array())
                minutes.emplace_back(static_cast<int>(*number), &list);
    }
    // The keys are text, and text order would put "10" before "9", so the numbers are sorted.
    // Being stable, the sort keeps a minute that occurs in both halves in the report's order.
    std::stable_sort(minutes.begin(), minutes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return minutes;
}

const Json* ShotOf(const Json& event) {
    if (!event.is_object() || !event.contains("parameters") || !event["parameters"].is_array())
        return nullptr;
    for (const Json& parameter : event["parameters"])
        if (parameter.is_object() && parameter.contains("shot") && parameter["shot"].is_object())
            return &parameter["shot"];
    return nullptr;
}

bool IsGoal(const Json& event) {
    const Json* shot = ShotOf(event);
    return shot && shot->value("goal", false);
}

bool IsPlainPlay(const Json& events) {
    return events.is_array() && !events.empty() &&
           std::all_of(events.begin(), events.end(), [](const Json& event) {
               return event.is_object() && event.value("name", "") == "play";
           });
}

// A side's scorer for its n-th goal: one of the last three robots of its line-up, the forwards.
std::int64_t ScorerOf(const Json& side, int goal) {
    if (!side.contains("players") || !side["players"].is_array() || side["players"].empty())
        return 0;
    const Json& players = side["players"];
    // Entries after the eleventh are not considered. With eleven players, goals 0, 1, 2 and 3 go
    // to indexes 10, 9, 8 and 10 again; with two players the cycle is 1, 0, 1. The empty line-up
    // returned earlier, so the remainder is not taken by zero.
    const std::size_t outfield = std::min<std::size_t>(players.size(), 11);
    const std::size_t at = outfield - 1 - static_cast<std::size_t>(goal) % std::min<std::size_t>(outfield, 3);
    return players[at].is_object() ? players[at].value("id", std::int64_t{0}) : 0;
}

ApiRequest Asking(const char* endpoint, const std::string& matchId) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = endpoint;
    request.fields = {{"match_id", matchId}};
    return request;
}

// Both scores are checked to be integers here, which lets the handler read them with get<int>
// without a further test.
bool Played(const Json& fixture) {
    return fixture.value("show_score", false) && fixture.contains("home_score") &&
           fixture["home_score"].is_number_integer() && fixture.contains("away_score") &&
           fixture["away_score"].is_number_integer();
}

// An unknown club or a fixture without the side gives an empty object; Between then works from the
// fixture's own fields alone.
Json Record(const ApiRouter& router, const Json& directory, const Json& fixture, const char* side) {
    const std::int64_t id =
        fixture.contains(side) && fixture[side].is_object() ? fixture[side].value("id", std::int64_t{0}) : 0;
    const auto record = WorldClubs::Find(router, directory, id);
    return record ? *record : Json::object();
}

// A match to come that the world does not store: the stored pre-match screen's match, told with the
// fixture's clubs, type and play state, so that its pre-match screen opens and waits for its kick-off.
template <typename Retold>
Reply ToCome(const ApiRouter& router, std::int64_t id, const Json& fixture, const Retold& retold) {
    Json body = platform::ParseJson(router.WorldReply(Asking("match/get-match", kMatchToCome)).body, false);
    if (!body.is_object() || !body.contains("data") || !body["data"].is_object() ||
        !body["data"].contains("prematch") || !body["data"]["prematch"].is_object())
        return Reply::ApiError(200, "match_not_found");
    body = retold(body, fixture);
    // Taken after the retelling, since assigning body replaces the document that an earlier
    // reference would point into.
    Json& data = body["data"];
    data["match_id"] = id;
    if (fixture.contains("match_type_text")) {
        data["match_type"] = fixture["match_type_text"];
        data["prematch"]["match_type"] = fixture["match_type_text"];
    }
    // Not prepared, and played only once its time has come, as the lists say.
    data.erase("prep_status");
    const Json info = fixture.contains("play_info") && fixture["play_info"].is_object() ? fixture["play_info"]
                                                                                        : Json::object();
    data["play_now"] = info.value("play_now", false);
    return Reply::FromJson(body);
}

// A friendly the player started: the stored finished match, told between the two clubs chosen.
Reply FriendlyReply(const ApiRouter& router, const Json& directory, std::int64_t id,
                    const std::pair<std::int64_t, std::int64_t>& clubs) {
    Json body = platform::ParseJson(router.WorldReply(Asking("match/get-match", kFinishedMatch)).body, false);
    const auto sides = MatchFixtures::SidesOf(body);
    if (!sides || !body["data"].contains("match") || !body["data"]["match"].is_object())
        return Reply::ApiError(200, "match_not_found");
    // A side without a known club (a token with none) stays the stored match's.
    auto record = [&](std::int64_t club, const Json& told) {
        const auto found = club ? WorldClubs::Find(router, directory, club) : std::nullopt;
        return found ? *found : told;
    };
    body = MatchFixtures::Retell(body, MatchFixtures::Between(*sides, Json::object(),
                                                              record(clubs.first, sides->first),
                                                              record(clubs.second, sides->second)));
    Json& data = body["data"];
    data["match"]["id"] = id;
    data["match_type"] = "f";
    if (data.contains("tournament_info") && data["tournament_info"].is_object())
        data["tournament_info"].erase("match_day");
    return Reply::FromJson(body);
}

} // namespace

// Builds the lookup from match id to fixture. The listed fixtures go in first and emplace keeps
// what is there, so a season entry with the same id adds nothing, while one with a new id fills a
// gap. Listed entries without home_team_info are left out, which lets the season's entry for that
// match in.
std::map<std::int64_t, Json> MatchFixtures::Of(const ApiRouter& router) {
    std::map<std::int64_t, Json> fixtures;
    const Json season = OwnLeagueSeason(router);
    ApiRequest ask;
    ask.method = "POST";
    ask.endpoint = "club/get-fixtures";
    const World::Found found = router.GetWorld().Find(ask);
    if (found.reply && found.reply->is_object() && found.reply->contains("data")) {
        const Json listed = ClubArchive::WithLeagueMatches((*found.reply)["data"], season);
        if (listed.is_object() && listed.contains("fixtures") && listed["fixtures"].is_array())
            for (const Json& fixture : listed["fixtures"])
                if (fixture.is_object() && fixture.contains("home_team_info"))
                    fixtures.emplace(fixture.value("match_id", std::int64_t{0}), fixture);
    }
    if (season.is_array())
        for (const Json& fixture : season)
            if (fixture.is_object())
                fixtures.emplace(fixture.value("match_id", std::int64_t{0}), fixture);
    return fixtures;
}

std::optional<std::pair<Json, Json>> MatchFixtures::SidesOf(const Json& reply) {
    Json copy = reply;
    std::optional<Json> home, away;
    for (auto [side, isHome] : SideObjects(copy)) {
        // The first object found for a side stays: home_team is preferred to the match's
        // clubs.home, which serves replies without a home_team.
        auto& slot = isHome ? home : away;
        if (!slot)
            slot = *side;
    }
    if (!home || !away)
        return std::nullopt;
    return std::pair{*home, *away};
}

// Takes the stored sides and yields what Retell needs: the new clubs, the ids and texts to
// replace, and whether the sides trade places. The new clubs start from their records and the
// fixture's fields go on top, so where both have a name the fixture's is told.
MatchFixtures::Retelling MatchFixtures::Between(const std::pair<Json, Json>& told, const Json& fixture,
                                                const Json& homeRecord, const Json& awayRecord) {
    Retelling retelling;
    auto club = [&fixture](const Json& record, const char* side) {
        Json club = record.is_object() ? record : Json::object();
        if (fixture.contains(side) && fixture[side].is_object())
            for (const char* key : {"id", "name", "name_medium", "manager_name", "franchise_id", "kit"})
                if (fixture[side].contains(key))
                    club[key] = fixture[side][key];
        return club;
    };
    retelling.home = club(homeRecord, "home_team_info");
    retelling.away = club(awayRecord, "away_team_info");
    const auto homeId = retelling.home.value("id", std::int64_t{0});
    const auto awayId = retelling.away.value("id", std::int64_t{0});
    // A stored club that stands on the other side in the fixture calls for a swap, not just a
    // renaming. Stored 5001 v 5002 told as 5003 v 5001 swaps, since the stored home id equals the
    // new away id; then 5002 maps to 5003 and 5001 stays itself. Without the swap the events of
    // 5001 would be told as those of 5003.
    retelling.swap = told.first.value("id", std::int64_t{0}) == awayId ||
                     told.second.value("id", std::int64_t{0}) == homeId;
    const Json& oldHome = retelling.swap ? told.second : told.first;
    const Json& oldAway = retelling.swap ? told.first : told.second;
    for (const auto& [old, now] :
         {std::pair{&oldHome, &retelling.home}, std::pair{&oldAway, &retelling.away}}) {
        const auto from = old->value("id", std::int64_t{0});
        const auto to = now->value("id", std::int64_t{0});
        // Zero stands for a missing id here, and mapping it would turn unrelated zeros in the
        // reply into a club id.
        if (from != 0 && to != 0 && from != to)
            retelling.ids[from] = to;
        for (const char* key : {"name", "name_medium", "manager_name"}) {
            const std::string was = old->value(key, std::string());
            const std::string is = now->value(key, std::string());
            if (!was.empty() && !is.empty() && was != is)
                retelling.texts.emplace_back(was, is);
        }
    }
    // Longest first, as Replaced takes the first fit: with "Circuit" before "Circuit FC", the
    // longer name would come out as the shorter one's replacement followed by " FC".
    std::stable_sort(retelling.texts.begin(), retelling.texts.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return retelling;
}

// Builds new objects instead of renaming in place, so home and away cannot overwrite one another
// halfway. Keys are matched whole or with the underscore: "home" becomes "away", "away_score"
// becomes "home_score", and "homepage" stays. Club ids in values are left alone, because an
// event's club is the same club on either side.
Json MatchFixtures::Swapped(const Json& value) {
    if (value.is_array()) {
        Json swapped = Json::array();
        for (const Json& member : value)
            swapped.push_back(Swapped(member));
        return swapped;
    }
    if (!value.is_object())
        return value;
    Json swapped = Json::object();
    for (const auto& [key, member] : value.items()) {
        std::string name = key;
        if (name == "home" || name.rfind("home_", 0) == 0)
            name = "away" + name.substr(4);
        else if (name == "away" || name.rfind("away_", 0) == 0)
            name = "home" + name.substr(4);
        // A value that is not a string gets npos and so takes the recursive branch. For "10-2" the
        // dash is at 2, and the parts "2" and "10" are joined as "2-10".
        const auto dash = member.is_string() ? member.get<std::string>().find('-') : std::string::npos;
        if (key == "score" && dash != std::string::npos) {
            const std::string score = member.get<std::string>();
            swapped[name] = score.substr(dash + 1) + "-" + score.substr(0, dash);
        } else {
            swapped[name] = Swapped(member);
        }
    }
    return swapped;
}

// The swap comes first, because Between paired the old ids and names with the sides as they stand
// after it. The side objects take the club's own fields last, which covers those the mapping does
// not know, such as the stadium. Fields the new club lacks keep their mapped value.
Json MatchFixtures::Retell(const Json& value, const Retelling& retelling) {
    Json told = RetoldValue(retelling.swap ? Swapped(value) : value, retelling);
    for (auto [side, home] : SideObjects(told)) {
        const Json& club = home ? retelling.home : retelling.away;
        for (const char* key : kSideKeys)
            if (club.contains(key))
                (*side)[key] = club[key];
        if (club.contains("kit") && club["kit"].is_object() && !club["kit"].empty())
            (*side)["kit"] = club["kit"];
    }
    return told;
}

// Takes the stored goals out, chooses minutes for the new ones, deals them to the sides and then
// rewrites the running score. The sides must already be the wanted clubs, since goals are credited
// to the ids and players found in the reply. A reply without both sides or a report comes back
// unchanged.
Json MatchFixtures::WithScore(const Json& finished, int home, int away) {
    Json reply = finished;
    const auto sides = SidesOf(reply);
    if (!sides || !reply["data"].contains("match") || !reply["data"]["match"].contains("report"))
        return reply;
    const std::int64_t ids[2] = {sides->first.value("id", std::int64_t{0}),
                                 sides->second.value("id", std::int64_t{0})};
    // These pointers lead into reply and the steps below edit the lists through them, so the
    // report's objects must stay in place until the end.
    const auto minutes = Minutes(reply["data"]["match"]["report"]);
    // The stored goals come out; the first of them is the pattern of every new one.
    std::optional<Json> pattern;
    std::vector<int> goalMinutes;
    for (const auto& [minute, events] : minutes) {
        for (const Json& event : *events)
            if (IsGoal(event)) {
                if (!pattern)
                    pattern = event;
                goalMinutes.push_back(minute);
            }
        // A filler for a minute left empty, which makes it plain play and so open to a new goal.
        // Parity picks the club: minute 34 goes to the home id, minute 27 to the away id.
        const Json play =
            Json{{"club", ids[minute % 2]}, {"priority", 1}, {"name", "play"}, {"content", Json::array()}};
        // Other events of the minute stay; if they are more than plain play, no new goal is put
        // there.
        events->erase(std::remove_if(events->begin(), events->end(), IsGoal), events->end());
        if (events->empty())
            events->push_back(play);
    }
    if (!pattern)
        return reply;
    // Minutes of plain play for the new goals: the stored goals' own first, then others through the match.
    std::vector<int> candidates = goalMinutes;
    for (int minute : {34, 41, 52, 66, 76, 27, 19, 59, 84, 8, 38, 48, 69, 81, 15, 30, 44, 55, 62, 73, 86})
        candidates.push_back(minute);
    std::vector<std::pair<int, Json*>> chosen;
    const int goals = std::max(0, home) + std::max(0, away);
    for (int minute : candidates) {
        if (static_cast<int>(chosen.size()) == goals)
            break;
        const auto it = std::find_if(minutes.begin(), minutes.end(),
                                     [minute](const auto& m) { return m.first == minute; });
        // A minute qualifies if the report has it, it holds plain play and it was not picked
        // before. The last test matters when two stored goals shared a minute, which puts that
        // minute among the candidates twice.
        if (it != minutes.end() && IsPlainPlay(*it->second) &&
            std::none_of(chosen.begin(), chosen.end(), [minute](const auto& c) { return c.first == minute; }))
            chosen.push_back(*it);
    }
    std::sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The sides score in turn while both have goals to come.
    int left[2] = {std::max(0, home), std::max(0, away)};
    int scored[2] = {0, 0};
    bool homeNext = true;
    for (auto& [minute, events] : chosen) {
        // For 3-1 the turns run home, away, home, home: on the fourth the away side is due but has
        // none left. For 0-2 both go to the away side. No more minutes are chosen than there are
        // goals, so left does not fall below zero.
        const int side = left[0] > 0 && (homeNext || left[1] == 0) ? 0 : 1;
        homeNext = !homeNext;
        --left[side];
        const Json& club = side == 0 ? sides->first : sides->second;
        const std::int64_t scorer = ScorerOf(club, scored[side]++);
        // The copy keeps the pattern's remaining fields; club, text and shot are rewritten, and
        // the video is dropped because it belongs to the stored goal.
        Json goal = *pattern;
        goal["club"] = ids[side];
        goal.erase("video");
        goal["content"] = Json::array(
            {{{"texts", Json::array({{{"text", "[player=" + std::to_string(scorer) + "] scores! [goal]"},
                                      {"team", "a"},
                                      {"effect", "goal"}}})},
              {"highlight", "box"}}});
        goal["parameters"] = Json::array({{{"shot",
                                            {{"team", ids[side]},
                                             {"player", scorer},
                                             {"assist", 0},
                                             {"target", "on"},
                                             {"goal", true},
                                             {"set_piece", false},
                                             {"penalty", false}}}}});
        *events = Json::array({goal});
    }
    // Every shot tells the score after it.
    int count[2] = {0, 0};
    for (const auto& [minute, events] : minutes)
        for (Json& event : *events)
            if (const Json* shot = ShotOf(event)) {
                // Counted before the score is written, so a goal includes itself: home, away,
                // home, home gives 1-0, 1-1, 2-1, 3-1. A miss in between repeats the standing
                // score. This needs the minutes in playing order.
                if (shot->value("goal", false))
                    ++count[shot->value("team", std::int64_t{0}) == ids[0] ? 0 : 1];
                event["score"] = std::to_string(count[0]) + "-" + std::to_string(count[1]);
            }
    return reply;
}

// Prefers the totals the report states and counts goal events when either total is missing or not
// an integer. A goal whose team is not the home id counts for the away side. No value means that
// the sides or the report are missing, which differs from 0-0.
std::optional<std::pair<int, int>> MatchFixtures::ScoreOf(const Json& reply) {
    const auto sides = SidesOf(reply);
    if (!sides || !reply["data"].contains("match") || !reply["data"]["match"].is_object() ||
        !reply["data"]["match"].contains("report"))
        return std::nullopt;
    const Json& report = reply["data"]["match"]["report"];
    if (report.is_object() && report.contains("home_score") && report["home_score"].is_number_integer() &&
        report.contains("away_score") && report["away_score"].is_number_integer())
        return std::pair{report["home_score"].get<int>(), report["away_score"].get<int>()};
    Json copy = report;
    std::pair<int, int> score{0, 0};
    const std::int64_t homeId = sides->first.value("id", std::int64_t{0});
    for (const auto& [minute, events] : Minutes(copy))
        for (const Json& event : *events)
            if (IsGoal(event))
                ++(ShotOf(event)->value("team", std::int64_t{0}) == homeId ? score.first : score.second);
    return score;
}

// Router, directory and friendlies are kept by reference in the handlers and must outlive them.
void RegisterMatchFixtures(ApiRouter& router, const Json& directory, LiveFeedProtocol& feed,
                           const FriendlyMatches& friendlies) {
    // The world is read once: its fixtures do not change while the server runs.
    const auto fixtures = std::make_shared<const std::map<std::int64_t, Json>>(MatchFixtures::Of(router));
    auto telling = [&router, &directory](const std::pair<Json, Json>& sides, const Json& fixture) {
        return MatchFixtures::Between(sides, fixture, Record(router, directory, fixture, "home_team_info"),
                                      Record(router, directory, fixture, "away_team_info"));
    };
    auto retold = [telling](const Json& body, const Json& fixture) {
        const auto sides = MatchFixtures::SidesOf(body);
        return sides ? MatchFixtures::Retell(body, telling(*sides, fixture)) : body;
    };
    for (const char* endpoint : {"match/get-match", "match/play-match-live"})
        router.Register(endpoint, [&router, &directory, &friendlies, fixtures, retold, endpoint,
                                   inner = router.Handler(endpoint)](const ApiRequest& request) {
            // The earlier handler runs first even when its reply is then replaced, so state it
            // keeps, such as the final's countdown, still advances.
            Reply reply = inner ? inner(request) : router.WorldReply(request);
            const auto id = WholeNumber(request.Field("match_id"));
            const bool asked = std::string_view(endpoint) == "match/get-match";
            if (const auto clubs = id ? friendlies.Clubs(*id) : std::nullopt; clubs && asked)
                return FriendlyReply(router, directory, *id, *clubs);
            const auto it = id ? fixtures->find(*id) : fixtures->end();
            if (it == fixtures->end())
                return reply;
            const Json& fixture = it->second;
            Json body = platform::ParseJson(reply.body, false);
            if (!body.is_object())
                return reply;
            // Absent or null data means that the world does not store the match. For get-match
            // three ways follow: a stored match is retold, a played one is made from 700002, and
            // an unplayed one becomes a match to come. For play-match-live an unstored match keeps
            // the earlier handler's answer and status.
            const bool stored = body.contains("data") && !body["data"].is_null();
            // A played match the world does not store: its finished match, with this one's clubs and score.
            const bool made = !stored && Played(fixture) && asked;
            if (made)
                body = platform::ParseJson(router.WorldReply(Asking(endpoint, kFinishedMatch)).body, false);
            if (!stored && !Played(fixture) && asked)
                return ToCome(router, *id, fixture, retold);
            body = retold(body, fixture);
            if (!made)
                return Reply::FromJson(body, reply.status);
            if (!body.is_object() || !body.contains("data") || !body["data"].is_object() ||
                !body["data"].contains("match") || !body["data"]["match"].is_object())
                return reply;
            // Done after the retelling, so the goals carry the fixture's club ids and take their
            // scorers from the sides as retold.
            body = MatchFixtures::WithScore(body, fixture["home_score"].get<int>(),
                                            fixture["away_score"].get<int>());
            body["data"]["match"]["id"] = *id;
            if (fixture.contains("match_type_text"))
                body["data"]["match_type"] = fixture["match_type_text"];
            return Reply::FromJson(body);
        });
    // The stored live matches' feeds, retold as their replies are.
    auto feeds = std::make_shared<std::map<std::string, std::vector<Json>>>();
    for (const auto& [id, fixture] : *fixtures) {
        const std::string matchId = std::to_string(id);
        const auto* messages = router.GetWorld().Match(matchId);
        if (!messages)
            continue;
        for (const char* endpoint : {"match/get-match", "match/play-match-live"}) {
            // Asked of the world, not of the handlers registered above, because Between needs the
            // sides as stored, not already retold.
            const Json stored = platform::ParseJson(router.WorldReply(Asking(endpoint, matchId)).body, false);
            if (const auto sides = MatchFixtures::SidesOf(stored)) {
                const auto retelling = telling(*sides, fixture);
                auto& retold = (*feeds)[matchId];
                for (const Json& message : *messages)
                    retold.push_back(MatchFixtures::Retell(message, retelling));
                // One reply with both sides is enough; going on to the second endpoint could
                // append the messages twice.
                break;
            }
        }
    }
    // The returned pointer leads into the map that this lambda keeps alive through its shared
    // pointer, and nothing changes the map after this. Null means that the match has no retold
    // messages.
    feed.SetRetell([feeds = std::shared_ptr<const std::map<std::string, std::vector<Json>>>(
                        std::move(feeds))](const std::string& matchId) -> const std::vector<Json>* {
        const auto it = feeds->find(matchId);
        return it == feeds->end() ? nullptr : &it->second;
    });
    // The hub's matches are fixtures of the lists, named in the world by "match_id".
    router.Register(
        "club/get-manager-hub",
        [&router, fixtures, inner = router.Handler("club/get-manager-hub")](const ApiRequest& request) {
            Reply reply = inner ? inner(request) : router.WorldReply(request);
            Json body = platform::ParseJson(reply.body, false);
            if (!body.is_object() || !body.contains("data") || !body["data"].is_object() ||
                !body["data"].contains("matches") || !body["data"]["matches"].is_array())
                return reply;
            for (Json& match : body["data"]["matches"]) {
                if (!match.is_object())
                    continue;
                const auto it = fixtures->find(match.value("match_id", std::int64_t{0}));
                if (it == fixtures->end())
                    continue;
                // Copied because the fixtures are shared with later requests. The hub's own "id"
                // survives the replacement; the entry's other fields give way to the fixture's.
                Json full = it->second;
                if (match.contains("id"))
                    full["id"] = match["id"];
                match = std::move(full);
            }
            return Reply::FromJson(body, reply.status);
        });
}

} // namespace Quorvela::DevServer
