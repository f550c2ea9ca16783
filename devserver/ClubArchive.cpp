/*
 * Answers the archive endpoints by editing a copy of the world's reply for the sample club. Each
 * handler settles which club is asked for, fetches the world's reply and the directory records,
 * and hands the "data" part to the maker its table row names. Fixtures need WithLeagueMatches
 * first, because it fills in the sides that Fixtures then exchanges. The other makers move their
 * numbers by the amount Shift derives from the club's id. Makers keep no state, and data without
 * the expected outer container comes back unchanged.
 */
#include "devserver/ClubArchive.h"

#include "devserver/ClubEndpoints.h"
#include "devserver/FormFields.h"
#include "devserver/LeagueGroups.h"
#include "devserver/Reply.h"
#include "devserver/TacticsEndpoints.h"
#include "devserver/WorldClubs.h"

#include <algorithm>
#include <map>
#include <string>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// A fixture side as the fixture list names it.
Json Side(const Json& club) {
    return {{"id", club.value("id", std::int64_t{0})},
            {"name", club.value("name", "")},
            {"name_medium", club.value("name_medium", club.value("name", ""))},
            {"manager_name", club.value("manager_name", "")},
            {"franchise_id", club.value("franchise_id", 1)}};
}

std::int64_t IdOf(const Json& side) {
    return side.is_object() ? side.value("id", std::int64_t{0}) : 0;
}

// Lowers a whole number by `by`, never below 0.
void Lower(Json& object, const char* key, int by) {
    // The key is tested first because operator[] would insert a null under a missing one. Values
    // that are no whole number stay as they are.
    if (object.is_object() && object.contains(key) && object[key].is_number_integer())
        object[key] = std::max<std::int64_t>(0, object[key].get<std::int64_t>() - by);
}
void Raise(Json& object, const char* key, int by) {
    if (object.is_object() && object.contains(key) && object[key].is_number_integer())
        object[key] = object[key].get<std::int64_t>() + by;
}

// Fewer wins and more defeats by `by`, with the goals and points that go with them.
void ShiftRecord(Json& record, int by) {
    // Each step turns one win into a defeat. With `by` 2, 10 won and 3 lost become 8 and 5, and
    // points fall by 6, so the matches played still add up unless a count stops at 0.
    Lower(record, "won", by);
    Raise(record, "lost", by);
    Lower(record, "goals", by);
    Raise(record, "goals_against", by);
    Lower(record, "points", 3 * by);
    // The difference may be negative, so it is not held at 0; it moves twice as far because goals
    // fall and goals against rise by the same amount.
    if (record.is_object() && record.contains("goals_diff") && record["goals_diff"].is_number_integer())
        record["goals_diff"] = record["goals_diff"].get<std::int64_t>() - 2 * by;
}

} // namespace

int ClubArchive::Shift(std::int64_t club) {
    // The remainder of a negative id is negative in C++, so 5 is added before the second
    // remainder: -7 gives -2, then 3, then a shift of 4. Id 5603 also gives 4. History, Stats and
    // Records take 0 as "leave the data alone".
    return club == kSampleClub ? 0 : 1 + static_cast<int>((club % 5 + 5) % 5);
}

Json ClubArchive::WithLeagueMatches(const Json& sampleData, const Json& season) {
    Json data = sampleData;
    if (!data.is_object() || !data.contains("fixtures") || !data["fixtures"].is_array())
        return data;
    // Points into `season`, which must stay unchanged while the map is used. Of two fixtures with
    // the same "match_id" the first is kept.
    std::map<std::int64_t, const Json*> byId;
    if (season.is_array())
        for (const Json& fixture : season)
            if (fixture.is_object())
                byId.emplace(fixture.value("match_id", std::int64_t{0}), &fixture);
    Json fixtures = Json::array();
    for (Json& fixture : data["fixtures"]) {
        const bool named = fixture.is_object() && fixture.value("match_type_text", "") == "l" &&
                           !fixture.contains("home_team_info");
        if (!named) {
            // Moving empties the entry in data["fixtures"], which does not matter because the
            // whole array is replaced after the loop.
            fixtures.push_back(std::move(fixture));
            continue;
        }
        const auto it = byId.find(fixture.value("match_id", std::int64_t{0}));
        if (it == byId.end())
            continue;
        Json full = *it->second;
        // The list's own row number stays.
        if (fixture.contains("id"))
            full["id"] = fixture["id"];
        fixtures.push_back(std::move(full));
    }
    data["fixtures"] = std::move(fixtures);
    return data;
}

Json ClubArchive::Fixtures(const Json& sampleData, const Json& club, const Json& sampleClub) {
    Json data = sampleData;
    const std::int64_t id = club.value("id", std::int64_t{0});
    if (!data.is_object() || !data.contains("fixtures") || !data["fixtures"].is_array() || id == kSampleClub)
        return data;
    for (auto& fixture : data["fixtures"]) {
        if (!fixture.is_object())
            continue;
        for (const char* side : {"home_team_info", "away_team_info"}) {
            if (!fixture.contains(side))
                continue;
            // The id is read before the side is overwritten and each side is decided once, so 5001
            // against 5601 becomes 5601 against 5001. Two separate passes would turn the first
            // replacement back.
            const std::int64_t at = IdOf(fixture[side]);
            if (at == kSampleClub)
                fixture[side] = Side(club);
            else if (at == id)
                fixture[side] = Side(sampleClub);
        }
    }
    return data;
}

// In "club" only the id and, if the record has one, the creation date are replaced. Trophy counts
// wrap at 4: a count of 3 with a shift of 2 becomes 1.
Json ClubArchive::History(const Json& sampleData, const Json& club) {
    Json data = sampleData;
    const std::int64_t id = club.value("id", std::int64_t{0});
    const int by = Shift(id);
    if (!data.is_object() || by == 0)
        return data;
    if (data.contains("performance_history")) {
        Json& record = data["performance_history"];
        ShiftRecord(record, by);
    }
    if (data.contains("club") && data["club"].is_object()) {
        data["club"]["id"] = id;
        if (club.contains("created_date"))
            data["club"]["created_date"] = club["created_date"];
    }
    // A trophy count per competition and place, turned with the club.
    if (data.contains("trophies") && data["trophies"].is_object() &&
        data["trophies"].contains("trophy_count") && data["trophies"]["trophy_count"].is_object())
        for (auto& [competition, places] : data["trophies"]["trophy_count"].items())
            if (places.is_object())
                for (auto& [place, count] : places.items())
                    if (count.is_number_integer())
                        count = (count.get<int>() + by) % 4;
    return data;
}

Json ClubArchive::Stats(const Json& sampleData, std::int64_t club) {
    Json data = sampleData;
    const int by = Shift(club);
    if (!data.is_object() || !data.contains("stats") || !data["stats"].is_array() || by == 0)
        return data;
    for (auto& season : data["stats"])
        if (season.is_object()) {
            ShiftRecord(season, by);
            Raise(season, "rank", by);
        }
    return data;
}

Json ClubArchive::Records(const Json& sampleData, std::int64_t club) {
    Json data = sampleData;
    const int by = Shift(club);
    if (!data.is_object() || !data.contains("records") || !data["records"].is_object() || by == 0)
        return data;
    for (auto& [key, record] : data["records"].items())
        Lower(record, "amount", by);
    return data;
}

void RegisterClubArchiveEndpoints(ApiRouter& router, LoginState& login, const Json& directory) {
    using Make = Json (*)(const Json& sample, const Json& club, const Json& sampleClub);
    const std::pair<const char*, Make> endpoints[] = {
        {"club/get-fixtures",
         [](const Json& s, const Json& c, const Json& own) { return ClubArchive::Fixtures(s, c, own); }},
        {"club/get-history",
         [](const Json& s, const Json& c, const Json&) { return ClubArchive::History(s, c); }},
        {"club/get-history-stats",
         [](const Json& s, const Json& c, const Json&) {
             return ClubArchive::Stats(s, c.value("id", std::int64_t{0}));
         }},
        {"club/get-records",
         [](const Json& s, const Json& c, const Json&) {
             return ClubArchive::Records(s, c.value("id", std::int64_t{0}));
         }},
    };
    // The handler copies `make`, since the loop variable is gone when a request arrives, but
    // refers to router, login and directory, which must outlive it.
    for (const auto& [endpoint, make] : endpoints)
        router.Register(endpoint, [&router, &login, &directory, make = make](const ApiRequest& request) {
            auto id = WholeNumber(request.Field("club_id"));
            if (!id || *id == 0)
                if (const auto token = request.Field("token"); token && !token->empty())
                    id = ClubOfToken(router, login, *token);
            const World::Found found = router.GetWorld().Find(request);
            const auto club = id ? WorldClubs::Find(router, directory, *id) : std::nullopt;
            const Json* sample = DirectoryClub(directory, ClubArchive::kSampleClub);
            // Without a JSON reply that has "data" there is nothing to edit, so the router's own
            // answer is passed on.
            if (!found.reply || !found.reply->is_object() || !found.reply->contains("data"))
                return router.WorldReply(request);
            Json reply = *found.reply;
            // Done before the club check, so the sample club and clubs outside the directory get
            // their league matches filled in too.
            if (request.endpoint == "club/get-fixtures")
                reply["data"] = ClubArchive::WithLeagueMatches(reply["data"], OwnLeagueSeason(router));
            if (club && sample)
                reply["data"] = make(reply["data"], *club, *sample);
            return Reply::FromJson(reply);
        });
}

} // namespace Quorvela::DevServer
