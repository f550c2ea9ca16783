/*
 * Builds full club records for clubs that the world's reply files mention only briefly, and gives
 * their robots names. Join ties it together at start-up: it adds the sample friends to the
 * directory, then the clubs gathered by Listed, and hands the line-ups a naming function. Record
 * does the shared work of laying a listing over a pattern club and deriving the rest from the id,
 * so a club looks the same each time it is built from the same input. Find serves single clubs
 * later and can build one from a league table row without storing it.
 */
#include "devserver/WorldClubs.h"

#include "devserver/ClubEndpoints.h"
#include "devserver/FriendsState.h"
#include "devserver/LeagueGroups.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string_view>

namespace Quorvela::DevServer {
namespace {

using platform::Json;
namespace fs = std::filesystem;

constexpr std::string_view kLeagueTables = "tournament/get-league";
constexpr std::string_view kLogins = "public/connect";

// What a listing says of its club and the record takes over; the rest comes from the pattern.
constexpr std::array kListedKeys = {"id",         "user_id",        "franchise_id", "name",
                                    "name_short", "name_medium",    "manager_name", "manager_country",
                                    "kit",        "club_form",      "league_info",  "team_strength",
                                    "country",    "league_division"};

// Decides which JSON objects count as clubs. An id and a name alone are not enough, since other
// objects can have those too; a manager name or franchise id must be there as well. The integer
// test comes before the value is read, so an id of another type is turned down without an
// exception.
bool IsListedClub(const Json& value) {
    return value.is_object() && value.contains("id") && value["id"].is_number_integer() &&
           value.value("id", std::int64_t{0}) > 0 && value.contains("name") && value["name"].is_string() &&
           (value.contains("manager_name") || value.contains("franchise_id"));
}

// Walks the whole document depth first and copies each club it meets. It also goes on inside a
// club it has found, so an outer club comes before the ones nested in it, and the same club may be
// collected many times; AddListed drops the repeats.
void Collect(const Json& value, const std::string& source, std::vector<std::pair<Json, std::string>>& found) {
    if (IsListedClub(value))
        found.emplace_back(value, source);
    if (value.is_object() || value.is_array())
        for (const Json& member : value)
            Collect(member, source, found);
}

// The reply files of the world that list clubs, as "<endpoint>/<variant>" or "<endpoint>", in a fixed
// order: the league tables first, so a club's record takes its table row before a bracket's side.
std::vector<std::pair<fs::path, std::string>> ListingFiles(const fs::path& replies) {
    std::vector<std::pair<fs::path, std::string>> files;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: its loop ends at once and the next
    // folder is tried.
    for (const fs::path& folder : {replies / "tournament", replies / "club", replies / "public" / "connect"})
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& path = it->path();
            // The underscore test leaves out _variants.json, which holds a table and no reply.
            if (path.extension() != ".json" || path.filename().string().starts_with("_"))
                continue;
            std::string name = fs::relative(path, replies, ec).replace_extension().generic_string();
            // Of the club folder only its fixtures list other clubs.
            if (name.starts_with("club/") && name != "club/get-fixtures")
                continue;
            files.emplace_back(path, std::move(name));
        }
    // Directory order is not fixed, so sorting makes the result repeatable. It also sets
    // precedence, because AddListed keeps the first listing of an id: "tournament/get-league/sl2"
    // sorts before "club/get-fixtures" although its name comes later.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const bool aTable = a.second.starts_with(kLeagueTables);
        const bool bTable = b.second.starts_with(kLeagueTables);
        return aTable != bTable ? aTable : a.second < b.second;
    });
    return files;
}

// The table a league variant's file holds ("tournament/get-league/sl2": "sl2").
std::string TableOf(const std::string& source) {
    if (!source.starts_with(std::string(kLeagueTables) + "/"))
        return {};
    return source.substr(kLeagueTables.size() + 1);
}

// The league type, division and group of a table's name ("sl2" with its group), as the records say them.
void PlaceInLeague(Json& record, const std::string& table, int group) {
    // Splits the name after its leading lowercase letters: "sl2" has two, giving league_type "sl"
    // and division 2. A name without letters in front, or with nothing after them, leaves the
    // record as it was.
    std::size_t letters = 0;
    while (letters < table.size() && table[letters] >= 'a' && table[letters] <= 'z')
        ++letters;
    if (letters == 0 || letters == table.size())
        return;
    record["league_type"] = table.substr(0, letters);
    record["division"] = std::stoi(table.substr(letters));
    record["group"] = group;
    record["entered_league"] = true;
}

// Takes the first character of each word and keeps at most three, so "Red Iron Town Club" gives
// "RIT". Repeated spaces add nothing, because a space is never taken.
std::string Initials(const std::string& name) {
    std::string initials;
    bool start = true;
    for (const char c : name) {
        if (start && c != ' ')
            initials.push_back(c);
        start = c == ' ';
    }
    return initials.substr(0, 3);
}

} // namespace

std::vector<Json> WorldClubs::Listed(const fs::path& worldDir) {
    std::vector<std::pair<Json, std::string>> found;
    for (const auto& [path, name] : ListingFiles(worldDir / "replies")) {
        std::ifstream in(path);
        // With exceptions turned off, a file that does not parse yields a discarded value and is
        // passed over, unlike in World::Load, where it ends the load.
        const Json doc = Json::parse(in, nullptr, false);
        if (doc.is_discarded())
            continue;
        // A login lists its own club only.
        if (name.starts_with(kLogins)) {
            if (doc.contains("data") && doc["data"].is_object() &&
                IsListedClub(doc["data"].value("club", Json())))
                found.emplace_back(doc["data"]["club"], name);
            continue;
        }
        Collect(doc, name, found);
    }
    std::vector<Json> listed;
    for (auto& [club, source] : found) {
        // The source travels inside the club under "_source" and decides later between a login's
        // record and a league table's. AddListed removes it before the club enters the directory.
        club["_source"] = source;
        listed.push_back(std::move(club));
    }
    return listed;
}

// Layers are laid in order: the pattern, then the listed keys, then the values derived from them.
// Fields that would betray the pattern club, such as its nickname, stadium and ranks, are
// overwritten; whatever else the pattern has stays in the record.
Json WorldClubs::Record(const Json& pattern, const Json& listed, const std::string& table) {
    Json record = pattern.is_object() ? pattern : Json::object();
    for (const char* key : kListedKeys)
        if (listed.contains(key))
            record[key] = listed[key];
    // Read after the listed keys were copied, so the id and name are the listed club's and not the
    // pattern's.
    const std::int64_t id = record.value("id", std::int64_t{0});
    const std::string name = record.value("name", std::string());
    if (!listed.contains("name_medium"))
        record["name_medium"] = name;
    if (!listed.contains("name_short"))
        record["name_short"] = Initials(name);
    // A club listed without its manager's account has one of its own, apart from every other's.
    if (!listed.contains("user_id"))
        record["user_id"] = id + 100000;
    if (!listed.contains("manager_name"))
        record["manager_name"] = "Manager " + std::to_string(id);
    const std::string medium = record.value("name_medium", name);
    record["nickname"] = "";
    record["stadium"] = medium + " Ground";
    record["fanclub"] = medium + " Supporters";
    record["own_club"] = false;
    record["sponsor_expiry"] = 0;
    // The table's name holds no group, so the pattern's is used, or 1 if it has none. Find
    // corrects the group afterwards.
    if (!table.empty())
        PlaceInLeague(record, table, pattern.value("group", 1));
    if (listed.contains("league_info") && listed["league_info"].is_object())
        record["rank"] = listed["league_info"].value("position", 0);
    // Its standing and strength are its own, so two clubs' pages never read alike.
    const auto spread = static_cast<int>(id % 97);
    // For a positive id the remainder runs from 0 to 96, so the world rank lies between 300 and
    // 1932. Id 5003 leaves 56, which gives world 1252, country 76, club 17 and region 173.
    record["ranks"] = {{"world", 300 + spread * 17},
                       {"country", 20 + spread},
                       {"club", 1 + spread % 40},
                       {"region", 5 + spread * 3}};
    if (!listed.contains("team_strength"))
        record["team_strength"] = {{"g", 45 + spread % 20},
                                   {"d", 48 + spread % 25},
                                   {"m", 50 + spread % 22},
                                   {"a", 52 + spread % 24},
                                   {"s", 40 + spread % 15}};
    return record;
}

// Returns the ids of the directory's clubs that no login file lists as its own, including clubs
// that were there before the call. Join has robots named for these ids only, besides the twin
// places.
std::set<std::int64_t> WorldClubs::AddListed(Json& directory, const fs::path& worldDir) {
    std::set<std::int64_t> named;
    if (!directory.is_array())
        return named;
    Json pattern = Json::object();
    // The first club other than 5001 serves as pattern. It is copied, as the directory grows below
    // and may move its elements.
    for (const Json& club : directory)
        if (club.is_object() && club.value("id", std::int64_t{0}) != 5001) {
            pattern = club;
            break;
        }
    std::set<std::int64_t> accounts;
    for (Json& listed : Listed(worldDir)) {
        const std::string source = listed.value("_source", std::string());
        listed.erase("_source");
        const std::int64_t id = listed.value("id", std::int64_t{0});
        const bool login = source.starts_with(kLogins);
        // Noted before the duplicate test, so an account's club is kept out of the returned set
        // even when the directory already has it.
        if (login)
            accounts.insert(id);
        // The first record of an id wins, whether it was in the directory before or came from an
        // earlier listing.
        if (DirectoryClub(directory, id))
            continue;
        // A sample account's club is its login's record, as its own manager sees it.
        directory.push_back(login ? listed : Record(pattern, listed, TableOf(source)));
    }
    for (const Json& club : directory)
        if (const auto id = club.value("id", std::int64_t{0}); !accounts.contains(id))
            named.insert(id);
    return named;
}

void WorldClubs::AddRanked(Json& directory, const Json& clubs) {
    if (!directory.is_array() || !clubs.is_array())
        return;
    // A copy: the records pushed below move the directory's elements.
    const Json* found = DirectoryClub(directory, 5002);
    const Json pattern = found ? *found : Json::object();
    for (const Json& listed : clubs) {
        if (!IsListedClub(listed) || DirectoryClub(directory, listed.value("id", std::int64_t{0})))
            continue;
        // The empty table name skips the league placement; the league type and division are taken
        // from the listing itself just below.
        Json record = Record(pattern, listed, "");
        // Replaces the world rank Record derived from the id with the listed one, or 0 if the
        // listing has none.
        record["ranks"]["world"] = listed.value("rank", 0);
        for (const char* key : {"league_type", "division"})
            if (listed.contains(key))
                record[key] = listed[key];
        directory.push_back(std::move(record));
    }
}

// Makes "rank" the world rank, where Record puts the league position: a record with rank 3 and
// world rank 1252 leaves with rank 1252. A record without a "ranks" object comes back unchanged.
Json WorldClubs::AsFriend(Json record) {
    if (record.is_object() && record.contains("ranks") && record["ranks"].is_object())
        record["rank"] = record["ranks"].value("world", 0);
    return record;
}

// Looks in the directory first. Failing that, an id that stands for a twin place is looked up by
// asking the router for that group's league table and building a record from the matching row. An
// id that is neither, or a table that cannot be read, gives no club.
std::optional<Json> WorldClubs::Find(const ApiRouter& router, const Json& directory, std::int64_t clubId) {
    if (const Json* club = DirectoryClub(directory, clubId))
        return *club;
    const auto twin = LeagueGroups::TwinPlace(clubId);
    if (!twin)
        return std::nullopt;
    const auto& [group, place] = *twin;
    ApiRequest ask;
    ask.method = "POST";
    ask.endpoint = std::string(kLeagueTables);
    ask.fields = {{"division", LeagueGroups::DivisionName(group)}, {"group", std::to_string(group.group)}};
    const Reply reply = router.Handle(ask);
    const Json table = Json::parse(reply.body, nullptr, false);
    // A body that did not parse is a discarded value, which fails the object test, so the
    // subscripts after it are not reached.
    if (reply.status != 200 || !table.is_object() || !table.contains("data") || !table["data"].is_object() ||
        !table["data"].contains("clubs") || !table["data"]["clubs"].is_array())
        return std::nullopt;
    for (const Json& row : table["data"]["clubs"])
        if (IsListedClub(row) && row.value("id", std::int64_t{0}) == clubId) {
            const Json* pattern = DirectoryClub(directory, 5002);
            Json record = Record(pattern ? *pattern : Json::object(), row, LeagueGroups::DivisionName(group));
            // Record took the group from the pattern club, so the real one has to be set after it.
            record["group"] = group.group;
            return record;
        }
    return std::nullopt;
}

namespace {

// Names the robots of each known club found anywhere in the value and tells whether anything
// changed. Both id and name must match, so an object that shares a club's id under another name
// keeps its robots as they are.
bool NameSides(Json& value, const std::map<std::int64_t, std::string>& clubs) {
    bool changed = false;
    if (value.is_object() && value.contains("players") && value["players"].is_array() &&
        value.contains("id") && value["id"].is_number_integer()) {
        const auto id = value["id"].get<std::int64_t>();
        if (const auto it = clubs.find(id);
            it != clubs.end() && value.value("name", std::string()) == it->second) {
            WorldClubs::NameRobots(value["players"], id);
            changed = true;
        }
    }
    // The recursive call stands to the left of the ||. The other way round, the first change would
    // cut the evaluation short and leave the later members unnamed.
    if (value.is_object() || value.is_array())
        for (Json& member : value)
            changed = NameSides(member, clubs) || changed;
    return changed;
}

} // namespace

void WorldClubs::NameRobotsInReplies(ApiRouter& router, const Json& directory,
                                     const std::set<std::int64_t>& clubs) {
    // The names are gathered once and moved into the function, so it does not depend on the
    // directory staying alive. A club renamed in the directory later is still matched by its old
    // name.
    std::map<std::int64_t, std::string> names;
    for (const std::int64_t id : clubs)
        if (const Json* club = DirectoryClub(directory, id))
            names[id] = club->value("name", std::string());
    router.AddStamp("\"players\"", [names = std::move(names)](const std::string&, Json& body) {
        return NameSides(body, names);
    });
}

// The names depend only on the club's id and the robot's place in the array, so different replies
// agree as long as they list the robots in the same order. Any names already there are replaced.
void WorldClubs::NameRobots(Json& players, std::int64_t clubId) {
    static constexpr std::array<std::string_view, 16> kFirst = {"Bex", "Cato", "Dorn", "Elio", "Fray", "Gael",
                                                                "Hux", "Iker", "Jory", "Kael", "Lark", "Milo",
                                                                "Nox", "Orin", "Pell", "Quill"};
    static constexpr std::array<std::string_view, 13> kLast = {"Brass", "Cinder", "Dray",  "Ember", "Flint",
                                                               "Grit",  "Holt",   "Ingot", "Jolt",  "Keel",
                                                               "Lathe", "Morrow", "Nettle"};
    if (!players.is_array())
        return;
    std::size_t index = 0;
    for (Json& player : players) {
        if (!player.is_object())
            continue;
        // Thirteen and sixteen share no factor: within a club no two robots meet the same name.
        const auto seed = static_cast<std::size_t>(clubId) + index;
        // For club 5003 the first robot has seed 5003: 5003 % 16 is 11, "Milo", and (5003 + 714) %
        // 13 is 10, "Lathe". The next one is "Nox Morrow". Pairs repeat only after 16 * 13 = 208
        // robots.
        const std::string first(kFirst[seed % kFirst.size()]);
        const std::string last(kLast[(seed + static_cast<std::size_t>(clubId) / 7) % kLast.size()]);
        player["names"] = {{"first_name", first},
                           {"last_name", last},
                           {"full_name", first + " " + last},
                           {"short_name", first.substr(0, 1) + ". " + last}};
        // Counts objects only, so a stray non-object entry does not shift the names after it.
        ++index;
    }
}

std::set<std::int64_t> WorldClubs::Join(Json& directory, SquadLineUps& squads,
                                        const std::filesystem::path& worldDir) {
    // The friends go in first, so their records win over a listing of the same id, and their ids
    // can appear in the set AddListed returns.
    AddRanked(directory, FriendsState::SampleFriends());
    auto named = AddListed(directory, worldDir);
    // The function holds its own copy of the set, since the original is returned. Twin places are
    // recognised by id, because Find builds their clubs on demand and never adds them to the
    // directory.
    squads.NameRobotsWith([named](Json& players, std::int64_t club) {
        if (named.contains(club) || LeagueGroups::TwinPlace(club))
            NameRobots(players, club);
    });
    return named;
}

} // namespace Quorvela::DevServer
