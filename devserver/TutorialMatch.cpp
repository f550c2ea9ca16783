#include "devserver/TutorialMatch.h"

#include "devserver/CreatedClubs.h"
#include "devserver/LadderState.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// The club a token plays as, with the manager's settings since: a created one or a sample account's.
std::optional<Json> OwnClub(const ApiRouter& router, const LoginState& login, const std::string& token) {
    if (auto created = CreatedClub(router, login, token))
        return created;
    return ClubRecordOfToken(router, login, token);
}

// Every event of the report that names the club `from` (as its "club" or "team") names `to` instead.
void RenameSide(Json& node, const Json& from, const Json& to) {
    if (node.is_array()) {
        for (auto& element : node)
            RenameSide(element, from, to);
        return;
    }
    if (!node.is_object())
        return;
    for (auto& [key, value] : node.items()) {
        if ((key == "club" || key == "team") && value == from)
            value = to;
        else
            RenameSide(value, from, to);
    }
}

// A minute of plain play (every event of it "play") shows its line for a second; without its line it
// passes in a fifth of that. A scripted run, whose feed plays faster than a message a second, passes
// them so.
void QuietenPlainMinutes(Json& report, std::chrono::milliseconds pace) {
    if (pace >= std::chrono::milliseconds(1000) || !report.is_object())
        return;
    for (const char* half : {"half1", "half2"}) {
        if (!report.contains(half) || !report[half].is_object())
            continue;
        for (auto& [minute, events] : report[half].items()) {
            if (!events.is_array() || events.empty())
                continue;
            const bool plain = std::all_of(events.begin(), events.end(), [](const Json& event) {
                return event.is_object() && event.value("name", std::string()) == "play";
            });
            if (plain)
                for (auto& event : events)
                    event["content"] = Json::array();
        }
    }
}

} // namespace

Json PlayedAs(Json side, const Json& club) {
    static constexpr std::array kIdentity = {"id",          "franchise_id", "user_id",         "name",
                                             "name_short",  "name_medium",  "nickname",        "stadium",
                                             "kit",         "manager_name", "manager_country", "country",
                                             "league_type", "division"};
    if (!side.is_object() || !club.is_object())
        return side;
    for (const char* key : kIdentity)
        if (club.contains(key))
            side[key] = club[key];
    if (side.contains("players") && side["players"].is_array() && club.contains("id"))
        for (auto& player : side["players"])
            if (player.is_object() && player.contains("club_id"))
                player["club_id"] = club["id"];
    return side;
}

void RegisterTutorialMatch(ApiRouter& router, LoginState& login, std::chrono::milliseconds pace) {
    // The router and the login state outlive the handler.
    router.Register("tutorial/get-fake-match", [&router, &login, pace](const ApiRequest& request) {
        const World::Found found = router.GetWorld().Find(request);
        if (!found.reply)
            return router.WorldReply(request);
        Json reply = *found.reply;
        Json* match = reply.contains("data") && reply["data"].is_object() &&
                              reply["data"].contains("match") && reply["data"]["match"].is_object()
                          ? &reply["data"]["match"]
                          : nullptr;
        if (!match)
            return Reply::FromJson(reply);
        if (match->contains("report"))
            QuietenPlainMinutes((*match)["report"], pace);
        const auto token = request.Field("token");
        const auto club = token && !token->empty() ? OwnClub(router, login, *token) : std::nullopt;
        if (club && club->contains("id") && match->contains("clubs") && (*match)["clubs"].is_object() &&
            (*match)["clubs"].contains("home") && (*match)["clubs"]["home"].is_object()) {
            Json& home = (*match)["clubs"]["home"];
            const Json sample = home.value("id", Json());
            home = PlayedAs(std::move(home), *club);
            if (match->contains("report") && !sample.is_null())
                RenameSide((*match)["report"], sample, (*club)["id"]);
        }
        return Reply::FromJson(reply);
    });
}

} // namespace Quorvela::DevServer
