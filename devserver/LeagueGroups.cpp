#include "devserver/LeagueGroups.h"

#include "platform/engine/JsonParse.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr const char* kEndpoint = "tournament/get-league";
constexpr const char* kTypes[] = {"ll", "sl", "pd"};
// The normal levels have no picker; their groups are bounded only so ids stay apart.
constexpr int kMaxGroup = 9999;
constexpr int kMaxDivision = 99;
// The sample club, which plays only in its own group.
constexpr std::int64_t kOwnClub = 5001;

std::optional<int> Whole(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

int TypeIndex(const std::string& type) {
    for (int i = 0; i < 3; ++i)
        if (type == kTypes[i])
            return i;
    return -1;
}

// A group's place among all groups, which keeps the ids of what it is given apart from every other's.
std::int64_t BlockOf(const LeagueGroups::Group& group) {
    return (static_cast<std::int64_t>(TypeIndex(group.type)) * 100 + group.division) * 10000 + group.group;
}

// The world's sl2 table names its clubs "… II"; a twin gives its own division and group instead.
std::string Stem(std::string name) {
    constexpr std::string_view kSuffix = " II";
    if (name.size() > kSuffix.size() &&
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
        name.resize(name.size() - kSuffix.size());
    return name;
}

// The picker's group count of a division; nothing when the world's reply does not list it.
std::optional<int> GroupsOf(const Json& data, const LeagueGroups::Group& group) {
    if (!data.contains("super_league_divisions") || !data["super_league_divisions"].is_array())
        return std::nullopt;
    for (const Json& entry : data["super_league_divisions"])
        if (entry.is_object() && entry.value("league_type", "") == group.type &&
            entry.value("division", 0) == group.division)
            return entry.value("groups", 0);
    return std::nullopt;
}

} // namespace

std::optional<LeagueGroups::Group> LeagueGroups::GroupOf(const std::string& division,
                                                         const std::string& group) {
    std::size_t letters = 0;
    while (letters < division.size() && division[letters] >= 'a' && division[letters] <= 'z')
        ++letters;
    const std::string_view digits = std::string_view(division).substr(letters);
    // The premier division is one division only: a ranking names it without its number.
    const auto number = digits.empty() && division == "pd" ? std::optional<int>(1) : Whole(digits);
    const auto groupNumber = Whole(group);
    if (letters == 0 || !number || !groupNumber)
        return std::nullopt;
    return Group{.type = division.substr(0, letters), .division = *number, .group = *groupNumber};
}

std::optional<std::pair<LeagueGroups::Group, int>> LeagueGroups::TwinPlace(std::int64_t clubId) {
    if (clubId <= kFirstTwinId)
        return std::nullopt;
    // The inverse of the ids Table gives: its block, then the place within its hundred.
    const std::int64_t relative = clubId - kFirstTwinId;
    const auto place = static_cast<int>(relative % 100);
    const std::int64_t block = relative / 100;
    const auto group = static_cast<int>(block % 10000);
    const auto division = static_cast<int>(block / 10000 % 100);
    const std::int64_t type = block / 1000000;
    if (place == 0 || group == 0 || division == 0 || type < 0 || type >= 3)
        return std::nullopt;
    return std::pair{Group{.type = kTypes[type], .division = division, .group = group}, place};
}

std::string LeagueGroups::DivisionName(const Group& group) {
    return group.type + std::to_string(group.division);
}

std::string LeagueGroups::WorldDivisionOf(const std::string& type) {
    if (type == "sl")
        return "sl2";
    if (type == "pd")
        return "pd1";
    return "ll3";
}

Json LeagueGroups::Table(const Json& worldReply, int worldGroup, const Group& asked) {
    Json reply = worldReply;
    if (!reply.contains("data") || !reply["data"].is_object() || !reply["data"].contains("clubs") ||
        !reply["data"]["clubs"].is_array())
        return reply;
    const bool worldTable = WorldDivisionOf(asked.type) == asked.type + std::to_string(asked.division) &&
                            asked.group == worldGroup;
    const std::int64_t block = BlockOf(asked);
    std::int64_t index = 0;
    for (Json& club : reply["data"]["clubs"]) {
        ++index;
        if (!club.is_object())
            continue;
        // Normal levels carry no league type, as the world's own table does not.
        if (asked.type != "ll") {
            club["league_type"] = asked.type;
            club["league_division"] = asked.division;
        }
        if (worldTable)
            continue;
        const std::int64_t id = kFirstTwinId + block * 100 + index;
        const bool own = club.value("id", std::int64_t{0}) == kOwnClub;
        const std::string stem =
            own ? std::string("Forge Athletic") : Stem(club.value("name", std::string()));
        const std::string name =
            stem + " " + std::to_string(asked.division) + "-" + std::to_string(asked.group);
        club["id"] = id;
        club["user_id"] = id + 1000000;
        club["name"] = name;
        club["name_medium"] = name;
        if (own)
            club["manager_name"] = "Forge Manager";
    }
    return reply;
}

namespace {

std::int64_t SideId(const Json& fixture, const char* side) {
    return fixture.is_object() && fixture.contains(side) && fixture[side].is_object()
               ? fixture[side].value("id", std::int64_t{0})
               : 0;
}

// The own club's opponent in one of its fixtures; 0 when it does not play in it.
std::int64_t OpponentOf(const Json& fixture, std::int64_t ownClub) {
    const std::int64_t home = SideId(fixture, "home_team_info");
    const std::int64_t away = SideId(fixture, "away_team_info");
    return home == ownClub ? away : away == ownClub ? home : 0;
}

// A fixture side as a table row names its club.
Json SideOf(const Json& row) {
    Json side = {{"id", row.value("id", std::int64_t{0})},
                 {"name", row.value("name", std::string())},
                 {"name_medium", row.value("name_medium", row.value("name", std::string()))},
                 {"manager_name", row.value("manager_name", std::string())},
                 {"franchise_id", row.value("franchise_id", 1)}};
    if (row.contains("kit"))
        side["kit"] = row["kit"];
    return side;
}

// A match of the matchday `pattern` belongs to, between two table rows.
Json MatchOf(const Json& pattern, const Json& home, const Json& away, std::int64_t id, std::size_t matchday) {
    Json fixture = Json::object();
    fixture["match_id"] = id;
    for (const char* key : {"match_type", "match_type_text", "match_time_formatted", "season"})
        if (pattern.contains(key))
            fixture[key] = pattern[key];
    fixture["home_team_id"] = home.value("id", std::int64_t{0});
    fixture["away_team_id"] = away.value("id", std::int64_t{0});
    fixture["home_team_info"] = SideOf(home);
    fixture["away_team_info"] = SideOf(away);
    const bool played = pattern.value("show_score", false);
    fixture["show_score"] = played;
    if (played) {
        // Scores that differ from match to match, the same on every call.
        const auto a = static_cast<std::size_t>(fixture["home_team_id"].get<std::int64_t>());
        const auto b = static_cast<std::size_t>(fixture["away_team_id"].get<std::int64_t>());
        fixture["home_score"] = (a + 2 * b + matchday) % 4;
        fixture["away_score"] = (3 * a + b + 2 * matchday) % 3;
    }
    fixture["is_live"] = false;
    fixture["play_info"] = {{"play_now", false}, {"is_live", false}};
    return fixture;
}

} // namespace

Json LeagueGroups::Season(const Json& tableClubs, const Json& ownFixtures, std::int64_t ownClub,
                          std::int64_t idBase) {
    std::map<std::int64_t, const Json*> rows;
    if (tableClubs.is_array())
        for (const Json& row : tableClubs)
            if (row.is_object() && row.contains("id") && row["id"].is_number_integer())
                rows.emplace(row["id"].get<std::int64_t>(), &row);
    const Json own = ownFixtures.is_array() ? ownFixtures : Json::array();
    if (!rows.contains(ownClub) || rows.size() < 2)
        return own;
    // The circle: the own club's opponents in the order it meets them, then the clubs it does not meet.
    // In round r the centre meets the club at place r, and the places r + i and r - i meet each other.
    std::vector<std::int64_t> circle;
    auto add = [&](std::int64_t id) {
        if (id != ownClub && rows.contains(id) && std::find(circle.begin(), circle.end(), id) == circle.end())
            circle.push_back(id);
    };
    for (const Json& fixture : own)
        add(OpponentOf(fixture, ownClub));
    for (const auto& [id, row] : rows)
        add(id);
    // An even circle gets an empty place: in its round a club sits out.
    constexpr std::int64_t kNobody = 0;
    if (circle.size() % 2 == 0)
        circle.push_back(kNobody);
    const std::size_t rounds = circle.size();
    Json season = Json::array();
    for (std::size_t r = 0; r < rounds; ++r) {
        const Json* mine = r < own.size() && own[r].is_object() ? &own[r] : nullptr;
        const Json& pattern =
            mine ? *mine : (own.empty() || !own.back().is_object() ? Json::object() : own.back());
        const std::int64_t firstId = idBase + static_cast<std::int64_t>(r + 1) * 100;
        if (mine && OpponentOf(*mine, ownClub) == circle[r])
            season.push_back(*mine);
        else if (circle[r] != kNobody) {
            const bool home = r % 2 == 0;
            season.push_back(MatchOf(pattern, *rows[home ? ownClub : circle[r]],
                                     *rows[home ? circle[r] : ownClub], firstId, r + 1));
        }
        for (std::size_t i = 1; i <= rounds / 2; ++i) {
            const std::int64_t a = circle[(r + i) % rounds];
            const std::int64_t b = circle[(r + rounds - i) % rounds];
            if (a == kNobody || b == kNobody)
                continue;
            // The forward place at home on odd steps: each club at home in every other of its matches.
            const bool forwardHome = i % 2 == 1;
            season.push_back(MatchOf(pattern, *rows[forwardHome ? a : b], *rows[forwardHome ? b : a],
                                     firstId + static_cast<std::int64_t>(i), r + 1));
        }
    }
    return season;
}

std::map<std::int64_t, Json> LeagueGroups::ClubsByPlace(const Json& ownTable, const Json& groupTable) {
    std::map<std::int64_t, Json> clubs;
    auto list = [](const Json& table) -> const Json* {
        if (!table.contains("data") || !table["data"].is_object() || !table["data"].contains("clubs") ||
            !table["data"]["clubs"].is_array())
            return nullptr;
        return &table["data"]["clubs"];
    };
    const Json* own = list(ownTable);
    const Json* group = list(groupTable);
    if (!own || !group)
        return clubs;
    for (std::size_t i = 0; i < own->size() && i < group->size(); ++i)
        if ((*own)[i].is_object() && (*group)[i].is_object() && (*own)[i].contains("id"))
            clubs[(*own)[i].value("id", std::int64_t{0})] = (*group)[i];
    return clubs;
}

namespace {

// A side's club object takes the fields of the club at its place (kit and logo too, where it has them).
void TakeClubAtPlace(Json& side, const std::map<std::int64_t, Json>& clubs) {
    if (!side.is_object())
        return;
    const auto it = clubs.find(side.value("id", std::int64_t{0}));
    if (it == clubs.end())
        return;
    for (const char* key : {"id", "name", "name_medium", "manager_name", "franchise_id", "kit"})
        if (it->second.contains(key) && (side.contains(key) || std::string_view(key) == "id"))
            side[key] = it->second[key];
}

} // namespace

Json LeagueGroups::Fixtures(const Json& ownFixtures, const std::map<std::int64_t, Json>& clubs,
                            std::int64_t idBase) {
    Json fixtures = Json::array();
    if (!ownFixtures.is_array())
        return fixtures;
    for (const Json& own : ownFixtures) {
        Json fixture = own;
        if (fixture.is_object()) {
            for (const char* side : {"home", "away"}) {
                const std::string info = std::string(side) + "_team_info";
                if (fixture.contains(info)) {
                    TakeClubAtPlace(fixture[info], clubs);
                    if (fixture.contains(std::string(side) + "_team_id") && fixture[info].is_object())
                        fixture[std::string(side) + "_team_id"] = fixture[info].value("id", std::int64_t{0});
                }
            }
            fixture["match_id"] = idBase + static_cast<std::int64_t>(fixtures.size()) + 1;
            // Another group's matches are never the own club's to play or follow.
            fixture["is_live"] = false;
            fixture["play_info"] = {{"play_now", false}, {"is_live", false}};
        }
        fixtures.push_back(std::move(fixture));
    }
    return fixtures;
}

std::vector<Json> LeagueGroups::Players(const std::vector<Json>& ownPlayers,
                                        const std::map<std::int64_t, Json>& clubs, std::int64_t idBase) {
    std::vector<Json> players;
    for (const Json& own : ownPlayers) {
        Json player = own;
        if (player.is_object()) {
            player["id"] = idBase + static_cast<std::int64_t>(players.size()) + 1;
            if (player.contains("club"))
                TakeClubAtPlace(player["club"], clubs);
        }
        players.push_back(std::move(player));
    }
    return players;
}

namespace {

// The table of the group a request names with its "division" and "group" ("group" missing: 1), or the
// refusal.
Reply AskedTable(const ApiRouter& router, const ApiRequest& request, const std::string& division,
                 std::optional<LeagueGroups::Group>& asked) {
    asked = LeagueGroups::GroupOf(division, request.Field("group").value_or("1"));
    if (!asked || TypeIndex(asked->type) < 0 || asked->division < 1 || asked->division > kMaxDivision ||
        asked->group < 1 || asked->group > kMaxGroup)
        return Reply::ApiError(200, "unknown_league");
    ApiRequest world = request;
    world.endpoint = kEndpoint;
    for (auto& [name, value] : world.fields)
        if (name == "division")
            value = LeagueGroups::WorldDivisionOf(asked->type);
    const World::Found found = router.GetWorld().Find(world);
    if (!found.reply)
        return Reply::ApiError(404, "no_reply_for_request");
    const Json& data = found.reply->contains("data") ? (*found.reply)["data"] : Json();
    if (asked->type != "ll") {
        const auto groups = data.is_object() ? GroupsOf(data, *asked) : std::nullopt;
        if (!groups || asked->group > *groups)
            return Reply::ApiError(200, "unknown_league");
    }
    // The world's tables are of the sample club's group in its own level, and of group 1 above.
    const int worldGroup = asked->type == "ll" ? 2 : 1;
    return Reply::FromJson(LeagueGroups::Table(*found.reply, worldGroup, *asked));
}

// The first ids of what a group's players are given: a hundred a group, under 2^31.
constexpr std::int64_t kFirstGroupItemId = 900000000;
// The first ids of a group's fixtures: a thousand a group, for a season of every club against every other.
constexpr std::int64_t kFirstGroupFixtureId = 10000000000;
// The own group's matches that are not the sample club's: a hundred a matchday.
constexpr std::int64_t kFirstOwnGroupMatchId = 740000;

// The "data" of the world's reply to an endpoint, of the table of that "division" for the league table.
const Json* WorldData(const ApiRouter& router, const char* endpoint, const std::string& division = {}) {
    ApiRequest ask;
    ask.method = "POST";
    ask.endpoint = endpoint;
    if (!division.empty())
        ask.fields = {{"division", division}};
    const World::Found found = router.GetWorld().Find(ask);
    if (!found.reply || !found.reply->is_object() || !found.reply->contains("data") ||
        !(*found.reply)["data"].is_object())
        return nullptr;
    return &(*found.reply)["data"];
}

} // namespace

GroupClubs ClubsOfAskedGroup(const ApiRouter& router, const ApiRequest& request) {
    GroupClubs result;
    const auto division = request.Field("division");
    if (!division)
        return result;
    std::optional<LeagueGroups::Group> asked;
    Reply table = AskedTable(router, request, *division, asked);
    const Json groupTable = platform::ParseJson(table.body, false);
    if (table.status != 200 || !groupTable.is_object() ||
        (groupTable.contains("error") && !groupTable["error"].is_null()) || !asked) {
        result.error = std::move(table);
        return result;
    }
    ApiRequest own;
    own.method = request.method;
    own.endpoint = kEndpoint;
    own.fields = {{"division", LeagueGroups::WorldDivisionOf("ll")}};
    const World::Found ownTable = router.GetWorld().Find(own);
    if (!ownTable.reply) {
        result.error = Reply::ApiError(404, "no_reply_for_request");
        return result;
    }
    auto clubs = LeagueGroups::ClubsByPlace(*ownTable.reply, groupTable);
    // The own group itself: the world's replies as they are.
    if (std::all_of(clubs.begin(), clubs.end(),
                    [](const auto& pair) { return pair.second.value("id", std::int64_t{0}) == pair.first; }))
        return result;
    result.clubs = std::move(clubs);
    result.idBase = kFirstGroupItemId + BlockOf(*asked) * 100;
    result.fixtureIdBase = kFirstGroupFixtureId + BlockOf(*asked) * 1000;
    return result;
}

Json OwnLeagueSeason(const ApiRouter& router) {
    const Json* table = WorldData(router, kEndpoint, LeagueGroups::WorldDivisionOf("ll"));
    const Json* own = WorldData(router, "tournament/get-league-fixtures");
    if (!table || !own || !table->contains("clubs") || !own->contains("fixtures"))
        return Json::array();
    return LeagueGroups::Season((*table)["clubs"], (*own)["fixtures"], kOwnClub, kFirstOwnGroupMatchId);
}

void RegisterLeagueGroupEndpoints(ApiRouter& router) {
    // The router outlives its handlers.
    router.Register(kEndpoint, [&router](const ApiRequest& request) {
        const auto division = request.Field("division");
        if (!division)
            return router.WorldReply(request);
        std::optional<LeagueGroups::Group> asked;
        return AskedTable(router, request, *division, asked);
    });
    router.Register("tournament/get-league-fixtures", [&router](const ApiRequest& request) {
        Reply reply = router.WorldReply(request);
        const GroupClubs group = ClubsOfAskedGroup(router, request);
        if (group.error)
            return *group.error;
        Json body = platform::ParseJson(reply.body, false);
        if (!body.is_object() || !body.contains("data") || !body["data"].is_object() ||
            !body["data"].contains("fixtures"))
            return reply;
        body["data"]["fixtures"] = OwnLeagueSeason(router);
        if (group.clubs) {
            body["data"]["fixtures"] =
                LeagueGroups::Fixtures(body["data"]["fixtures"], *group.clubs, group.fixtureIdBase);
            body["data"]["has_live_match"] = false;
        }
        return Reply::FromJson(body, reply.status);
    });
}

} // namespace Quorvela::DevServer
