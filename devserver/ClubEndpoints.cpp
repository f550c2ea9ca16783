/*
 * Serves the requests with which a manager opens a club's page, keeps friends and starts
 * friendlies. Handlers check the form fields, find the club, and leave the lasting changes to
 * FriendsState and FriendlyMatches, whose optional error text becomes the refusal sent back. The
 * caller is known only by the token, which clubOf turns into a club id. The handlers hold
 * references to the objects given at registration, so those must outlive them.
 */
#include "devserver/ClubEndpoints.h"

#include "devserver/FormFields.h"
#include "devserver/LadderState.h"
#include "devserver/SponsorContracts.h"

#include "devserver/TacticsEndpoints.h"
#include "devserver/WorldClubs.h"

#include <ctime>
#include <fstream>
#include <optional>

namespace Quorvela::DevServer {
namespace {

platform::Json Success(platform::Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}};
}

} // namespace

// `error` is written only on failure, so the caller has to pass it in empty to tell a failed load
// from a directory without clubs. Both failures return an empty array.
platform::Json LoadClubDirectory(const std::string& worldDir, std::string& error) {
    const std::string path = worldDir + "/clubs/clubs.json";
    std::ifstream in(path);
    if (!in) {
        error = "no club directory at " + path;
        return platform::Json::array();
    }
    // With exceptions switched off, damaged text gives a discarded value instead of a throw, which
    // the next line tests for.
    auto doc = platform::Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("clubs") || !doc["clubs"].is_array()) {
        error = "the club directory " + path + " is no object with a \"clubs\" array";
        return platform::Json::array();
    }
    return doc["clubs"];
}

// The pointer leads into `directory` itself and may dangle once records are appended, as
// ClubRankings::AddToDirectory does. If two records share an id, the first is found.
const platform::Json* DirectoryClub(const platform::Json& directory, std::int64_t clubId) {
    for (const auto& club : directory)
        if (club.is_object() && club.value("id", std::int64_t{0}) == clubId)
            return &club;
    return nullptr;
}

void RegisterClubEndpoints(ApiRouter& router, LoginState& login, SquadLineUps& squads, FriendsState& friends,
                           FriendlyMatches& friendlies, const platform::Json& directory) {
    // Handlers capture this lambda by value, because the local is gone once registration returns.
    auto clubOf = [&router, &login](const std::string& token) { return ClubOfToken(router, login, token); };
    router.Register("club/get-club", [&router, &directory, &squads](const ApiRequest& request) {
        const auto id = WholeNumber(request.Field("club_id"));
        const auto club = id ? WorldClubs::Find(router, directory, *id) : std::nullopt;
        if (!club)
            return Reply::ApiError(200, "club_not_found");
        // Stays an empty array when the squad has no robots, so the reply keeps its shape.
        platform::Json best = platform::Json::array();
        const platform::Json players = squads.Players(*id)["players"];
        if (players.is_array() && !players.empty())
            best.push_back(players.front());
        // The sponsor contract is counted down from its end time to now.
        platform::Json record =
            SponsorContracts::ClubView(*club, static_cast<std::int64_t>(std::time(nullptr)));
        return Reply::FromJson(Success({{"club", std::move(record)}, {"best_players", best}}));
    });
    router.Register("user/get-friends", [&router, &login, &friends](const ApiRequest& request) {
        const std::string token = request.Field("token").value_or("");
        // A missing offset means the first page, while text that is no whole number is refused.
        // The upper limit of 1048576 keeps the later cast to int from overflowing.
        const auto offset = WholeNumber(request.Field("offset").value_or("0"));
        if (!offset || *offset > (1 << 20))
            return Reply::ApiError(200, "bad_offset");
        const auto page = friends.FriendsPage(token, static_cast<int>(*offset), FriendsState::kPage);
        platform::Json data{{"friends", page.friends}, {"total", page.total}};
        // The own club's world rank places it among the friends.
        if (const auto own = ClubRecordOfToken(router, login, token)) {
            // Rank 0 is sent when the own record has no world rank; without a club for the token,
            // "own_club" is left out altogether.
            int rank = 0;
            if (own->contains("ranks") && (*own)["ranks"].is_object())
                rank = (*own)["ranks"].value("world", 0);
            data["own_club"] = {{"id", own->value("id", std::int64_t{0})}, {"rank", rank}};
        }
        return Reply::FromJson(Success(data));
    });
    router.Register("user/add-friend", [&directory, &friends, clubOf](const ApiRequest& request) {
        const std::string token = request.Field("token").value_or("");
        const auto userId = WholeNumber(request.Field("user_id"));
        const auto own = clubOf(token);
        for (const auto& club : directory) {
            // User id 0 is skipped because a record without "user_id" also reads as 0 and would
            // match.
            if (!userId || *userId == 0 || club.value("user_id", std::int64_t{0}) != *userId)
                continue;
            if (own && club.value("id", std::int64_t{0}) == *own)
                return Reply::ApiError(200, "own_club");
            // The friends list shows the club's world rank, as its page does.
            platform::Json record = WorldClubs::AsFriend(club);
            record["own_club"] = false;
            // The own club was refused above, so what reaches the friends list is another
            // manager's club. An error from Add leaves the loop with that text as the reply.
            if (auto error = friends.Add(token, *userId, std::move(record)))
                return Reply::ApiError(200, *error);
            return Reply::FromJson(Success({{"success", true}}));
        }
        return Reply::ApiError(200, "unknown_user");
    });
    router.Register("user/delete-friend", [&friends](const ApiRequest& request) {
        const auto userId = WholeNumber(request.Field("user_id"));
        if (!userId)
            return Reply::ApiError(200, "unknown_user");
        if (auto error = friends.Delete(request.Field("token").value_or(""), *userId))
            return Reply::ApiError(200, *error);
        return Reply::FromJson(Success({{"success", true}}));
    });
    router.Register("match/create-friendly", [&directory, &friendlies, clubOf](const ApiRequest& request) {
        const std::string token = request.Field("token").value_or("");
        const auto id = WholeNumber(request.Field("club_id"));
        // The opponent must be in the directory itself; WorldClubs, which "club/get-club"
        // searches, is not asked here.
        if (!id || !DirectoryClub(directory, *id))
            return Reply::ApiError(200, "club_not_found");
        const auto own = clubOf(token);
        if (own && *own == *id)
            return Reply::ApiError(200, "own_club");
        std::int64_t matchId = 0;
        // A token without a club still gets this far and plays as club 0. The match id is sent
        // only when Create reports no error.
        if (auto error = friendlies.Create(token, own.value_or(0), *id, matchId))
            return Reply::ApiError(200, *error);
        return Reply::FromJson(Success({{"match_id", matchId}}));
    });
}

} // namespace Quorvela::DevServer
