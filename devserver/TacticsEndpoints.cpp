#include "devserver/TacticsEndpoints.h"

#include "devserver/FormFields.h"
#include "devserver/WorldClubs.h"

#include "platform/engine/Log.h"

namespace Quorvela::DevServer {

std::optional<std::int64_t> ClubOfToken(const ApiRouter& router, const LoginState& login,
                                        const std::string& token) {
    auto idOf = [](const platform::Json& club) -> std::optional<std::int64_t> {
        if (club.is_object() && club.contains("id") && club["id"].is_number_integer())
            return club["id"].get<std::int64_t>();
        return std::nullopt;
    };
    if (const platform::Json* club = login.ClubFor(token))
        return idOf(*club);
    ApiRequest connect;
    connect.method = "POST";
    connect.endpoint = "public/connect";
    connect.fields = {{"token", token}};
    const World::Found found = router.GetWorld().Find(connect);
    if (!found.reply || !found.chosenByValue)
        return std::nullopt;
    const platform::Json& reply = *found.reply;
    if (!reply.contains("data") || !reply["data"].is_object() || !reply["data"].contains("club"))
        return std::nullopt;
    return idOf(reply["data"]["club"]);
}

void RegisterTacticsEndpoints(ApiRouter& router, LoginState& login, SquadLineUps& squads,
                              const platform::Json* clubDirectory) {
    auto clubFor = [&router, &login](const ApiRequest& request) -> std::optional<std::int64_t> {
        const auto token = request.Field("token");
        if (!token || token->empty())
            return std::nullopt;
        return ClubOfToken(router, login, *token);
    };
    router.Register("tactics/get-tactics", [clubFor, &squads](const ApiRequest& request) {
        const auto club = clubFor(request);
        if (!club)
            return Reply::ApiError(200, "no_club");
        return Reply::FromJson({{"data", squads.Tactics(*club)}, {"error", nullptr}});
    });
    router.Register(
        "player/get-players", [&router, clubFor, &squads, clubDirectory](const ApiRequest& request) {
            const auto club = clubFor(request);
            if (!club)
                return Reply::ApiError(200, "no_club");
            if (const auto other = request.Field("club_id");
                other && clubDirectory && *other != std::to_string(*club)) {
                const auto id = WholeNumber(other);
                if (id && std::to_string(*id) == *other && WorldClubs::Find(router, *clubDirectory, *id))
                    return Reply::FromJson({{"data", squads.Players(*id)}, {"error", nullptr}});
                return Reply::ApiError(200, "club_not_found");
            }
            return Reply::FromJson({{"data", squads.Players(*club)}, {"error", nullptr}});
        });
    router.Register("tactics/set-players-pos", [clubFor, &squads](const ApiRequest& request) {
        const auto club = clubFor(request);
        if (!club)
            return Reply::ApiError(200, "no_club");
        if (auto error = squads.Move(*club, request.Field("player1_id"), request.Field("player1_pos"),
                                     request.Field("player2_id"), request.Field("player2_pos")))
            return Reply::ApiError(200, *error);
        return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
    });
    // The tutorial's twin stores the same line-up; its "tut_version" changes nothing here.
    for (const char* endpoint : {"tactics/set-full-lineup", "tutorial/set-full-lineup"})
        router.Register(endpoint, [clubFor, &squads](const ApiRequest& request) {
            const auto club = clubFor(request);
            if (!club)
                return Reply::ApiError(200, "no_club");
            if (auto error = squads.SetFullLineUp(*club, request.fields))
                return Reply::ApiError(200, *error);
            return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
        });
    // The tactics settings each store one value of the club's tactics.
    using Setter =
        std::optional<std::string> (SquadLineUps::*)(std::int64_t, const std::optional<std::string>&);
    const struct {
        const char* endpoint;
        const char* field;
        Setter set;
    } settings[] = {{"tactics/set-mentality", "mentality", &SquadLineUps::SetMentality},
                    {"tactics/set-attacking-style", "attacking_style", &SquadLineUps::SetAttackingStyle},
                    {"tactics/set-focus-side", "focus_side", &SquadLineUps::SetFocusSide}};
    // The captain and the set-piece takers each store one squad player of the club's tactics.
    const struct {
        const char* endpoint;
        const char* key;
    } roles[] = {{"tactics/set-captain", "captain"},
                 {"tactics/set-freekick", "freekick"},
                 {"tactics/set-corner", "corners"},
                 {"tactics/set-penalty", "penalty"}};
    for (const auto& role : roles)
        router.Register(role.endpoint, [clubFor, &squads, role](const ApiRequest& request) {
            const auto club = clubFor(request);
            if (!club)
                return Reply::ApiError(200, "no_club");
            if (auto error = squads.SetRole(*club, role.key, request.Field("player_id")))
                return Reply::ApiError(200, *error);
            platform::Log::Info(std::string(role.endpoint) + ": player " +
                                request.Field("player_id").value_or(""));
            return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
        });
    for (const auto& setting : settings)
        router.Register(setting.endpoint, [clubFor, &squads, setting](const ApiRequest& request) {
            const auto club = clubFor(request);
            if (!club)
                return Reply::ApiError(200, "no_club");
            if (auto error = (squads.*setting.set)(*club, request.Field(setting.field)))
                return Reply::ApiError(200, *error);
            return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
        });
}

} // namespace Quorvela::DevServer
