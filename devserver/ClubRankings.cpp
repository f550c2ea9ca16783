/*
 * Builds the club and manager ranking pages from generated clubs with the caller's own club
 * inserted at a fixed place. Page filters by region, numbers what is left and cuts out the
 * requested window; both endpoints share it and differ only in the key of the list. AddToDirectory
 * appends the same generated clubs to the directory, so an id seen in a ranking can also be looked
 * up there.
 */
#include "devserver/ClubRankings.h"

#include "devserver/Reply.h"
#include "devserver/TacticsEndpoints.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// The fields depend on `i` alone, which keeps rankings and directory in agreement. For `i` 13 the
// id is 5614, the region "ame", the franchise 6, the division 2, the reputation 7 and the attack
// strength 77.
Json MadeUpClub(int i) {
    const bool uk = i % 2 == 0;
    const int strength = 90 - i;
    return {
        {"id", 5601 + i},
        {"user_id", 105601 + i},
        {"franchise_id", 1 + i % 8},
        {"name", "Ranked Club " + std::to_string(i + 1)},
        {"manager_name", "Manager " + std::to_string(i + 1)},
        {"manager_country", uk ? "gb" : "us"},
        {"country", uk ? "gb" : "us"},
        {"region", uk ? "utk" : "ame"},
        {"division", 1 + i % 3},
        {"league_type", i < 10 ? "pd" : "sl"},
        {"manager_reputation_level", 20 - i % 20},
        {"team_strength", {{"a", strength}, {"m", strength - 2}, {"d", strength - 4}, {"g", strength - 6}}}};
}

// The directory's first club that is not the sample club, or nothing.
Json PatternClub(const Json& directory) {
    for (const auto& club : directory)
        if (club.is_object() && club.value("id", std::int64_t{0}) != 5001)
            return club;
    return Json::object();
}

int Number(const std::optional<std::string>& text, int fallback) {
    // The fallback covers only absent or empty text; text without a leading number gives 0.
    return text && !text->empty() ? static_cast<int>(std::strtol(text->c_str(), nullptr, 10)) : fallback;
}

} // namespace

Json ClubRankings::Page(const Json& ownClub, const std::string& region, int offset, int limit,
                        const char* key) {
    std::vector<Json> ranked;
    for (int i = 0; i < kClubs; ++i)
        ranked.push_back(MadeUpClub(i));
    Json own = ownClub.is_object() ? ownClub : Json{{"id", 5001}, {"region", "utk"}};
    // kOwnPosition must not exceed kClubs, or the iterator would lie past the end.
    ranked.insert(ranked.begin() + kOwnPosition, own);
    std::vector<Json> shown;
    for (auto& club : ranked)
        if (region.empty() || club.value("region", "") == region) {
            // Ranks count within the chosen region: the first "ame" club gets 1 although a "utk"
            // club stands before it.
            club["rank"] = static_cast<int>(shown.size()) + 1;
            shown.push_back(club);
        }
    // `own` is a separate copy from the one in the list, so its rank is carried back here. If the
    // region filter drops the club, no rank is written.
    for (const auto& club : shown)
        if (club.value("id", 0) == own.value("id", 0))
            own["rank"] = club["rank"];
    Json page = Json::array();
    // A negative offset counts as 0 and one past the end gives an empty page. Offset 21 with limit
    // 21 shows ranks 22 to 42, as far as the list reaches.
    for (int i = std::max(offset, 0); i < static_cast<int>(shown.size()) && i < std::max(offset, 0) + limit;
         ++i)
        page.push_back(shown[i]);
    own["own_club"] = true;
    return {{"regions", Json::array({"utk", "ame"})}, {key, std::move(page)}, {"own", std::move(own)}};
}

void ClubRankings::AddToDirectory(Json& directory) {
    if (!directory.is_array())
        return;
    const Json pattern = PatternClub(directory);
    for (int i = 0; i < kClubs; ++i) {
        Json club = pattern;
        // Generated fields replace the pattern's, and the remaining ones keep the pattern's
        // values.
        club.update(MadeUpClub(i));
        const std::string number = std::to_string(i + 1);
        club["name_medium"] = "Ranked " + number;
        club["name_short"] = "R" + number;
        club["own_club"] = false;
        club["stadium"] = "Ranked Ground " + number;
        // Regions alternate, so two neighbours share a region rank: `i` 4, the third "utk" club,
        // gets 3.
        club["ranks"] = {{"world", 100 + i}, {"country", 10 + i}, {"club", 1 + i}, {"region", 1 + i / 2}};
        directory.push_back(std::move(club));
    }
}

void RegisterClubRankingEndpoints(ApiRouter& router, LoginState& login, const Json& clubDirectory) {
    for (auto [endpoint, key] :
         {std::pair{"club/get-clubs-ranks", "clubs"}, std::pair{"user/get-manager-reputation", "managers"}})
        router.Register(endpoint, [&router, &login, &clubDirectory, key = key](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            // Used when the directory has no record of the caller's club.
            Json own = Json{{"id", *club}, {"region", "utk"}};
            if (clubDirectory.is_array())
                for (const auto& record : clubDirectory)
                    if (record.is_object() && record.value("id", std::int64_t{0}) == *club)
                        own = record;
            const auto region = request.Field("region");
            return Reply::FromJson(Json{
                {"data", ClubRankings::Page(own, region ? *region : "", Number(request.Field("offset"), 0),
                                            std::clamp(Number(request.Field("limit"), 21), 0, 100), key)},
                {"error", nullptr}});
        });
}

} // namespace Quorvela::DevServer
