#include "devserver/LeagueGroups.h"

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
    const auto number = Whole(std::string_view(division).substr(letters));
    const auto groupNumber = Whole(group);
    if (letters == 0 || !number || !groupNumber)
        return std::nullopt;
    return Group{.type = division.substr(0, letters), .division = *number, .group = *groupNumber};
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
    const std::int64_t block =
        (static_cast<std::int64_t>(TypeIndex(asked.type)) * 100 + asked.division) * 10000 + asked.group;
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

void RegisterLeagueGroupEndpoints(ApiRouter& router) {
    // The router outlives its handlers.
    router.Register(kEndpoint, [&router](const ApiRequest& request) {
        const auto division = request.Field("division");
        if (!division)
            return router.WorldReply(request);
        const auto asked = LeagueGroups::GroupOf(*division, request.Field("group").value_or("1"));
        if (!asked || TypeIndex(asked->type) < 0 || asked->division < 1 || asked->division > kMaxDivision ||
            asked->group < 1 || asked->group > kMaxGroup)
            return Reply::ApiError(200, "unknown_league");
        ApiRequest world = request;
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
    });
}

} // namespace Quorvela::DevServer
