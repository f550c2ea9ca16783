#include "devserver/LoginEndpoints.h"

#include "platform/engine/JsonParse.h"

#include <map>
#include <optional>

namespace Quorvela::DevServer {
namespace {

// The manager name and nationality the token's user set since, in the login reply's club.
void ShowSettings(const LoginState& state, const std::string& token, platform::Json& reply) {
    if (!reply.contains("data") || !reply["data"].is_object() || !reply["data"].contains("club") ||
        !reply["data"]["club"].is_object())
        return;
    platform::Json& club = reply["data"]["club"];
    if (const std::string* name = state.ManagerNameFor(token))
        club["manager_name"] = *name;
    if (const std::string* country = state.ManagerCountryFor(token))
        club["manager_country"] = *country;
}

// The login token and a franchise id of at most nine digits; the refusal when either is wrong.
std::optional<Reply> ReadTokenAndFranchise(const ApiRequest& request, std::string& token,
                                           std::string& franchise) {
    const auto tokenField = request.Field("token");
    if (!tokenField || tokenField->empty())
        return Reply::ApiError(200, "missing_token");
    const auto franchiseField = request.Field("franchise_id");
    if (!franchiseField || franchiseField->empty() ||
        franchiseField->find_first_not_of("0123456789") != std::string::npos || franchiseField->size() > 9)
        return Reply::ApiError(200, "invalid_franchise");
    token = *tokenField;
    franchise = *franchiseField;
    return std::nullopt;
}

// The tutorial's place after each tutorial call that succeeded: the first step of the next part of the
// tutorial, as a later login resumes it. The investor's gift is its last step.
std::optional<LoginState::TutorialPlace> TutorialPlaceAfter(const std::string& endpoint) {
    static const std::map<std::string, LoginState::TutorialPlace> after = {
        {"public/create-club", {2, 1}},
        {"tutorial/draw-dna", {2, 2}},
        {"tutorial/build", {2, 3}},
        {"tutorial/set-full-lineup", {2, 4}},
        {"tutorial/finish-match-step", {3, 1}},
        {"tutorial/upgrade-facility", {3, 2}},
        {"tutorial/hire-staff", {3, 3}},
        {"tutorial/sign-sponsor", {3, 4}},
    };
    const auto it = after.find(endpoint);
    return it == after.end() ? std::nullopt : std::optional(it->second);
}

bool Succeeded(const Reply& reply) {
    if (reply.status != 200 || reply.contentType != "application/json")
        return false;
    const platform::Json body = platform::ParseJson(reply.body, false);
    return body.is_object() && (!body.contains("error") || body["error"].is_null());
}

// A new user's tutorial moves on with the tutorial calls the server carries out, so that a later login
// resumes it where it stands (a client closed in the middle of it would otherwise end it early).
void FollowTheTutorial(ApiRouter& router, LoginState& state) {
    router.AddWatch([&state](const ApiRequest& request, const Reply& reply) {
        const bool ends = request.endpoint == "tutorial/claim-investor-gift" ||
                          request.endpoint == "tutorial/finish-tutorial";
        const auto next = TutorialPlaceAfter(request.endpoint);
        if (!ends && !next)
            return;
        const auto token = request.Field("token");
        if (!token || token->empty() || !Succeeded(reply))
            return;
        if (ends) {
            state.EndTutorial(*token);
            return;
        }
        const LoginState::TutorialPlace* now = state.TutorialFor(*token);
        if (request.endpoint == "public/create-club" ? !now : now && *now < *next)
            state.SetTutorial(*token, *next);
    });
}

} // namespace

bool HasWorldClub(const ApiRouter& router, const std::string& token) {
    const World::Found found =
        router.GetWorld().Find(ApiRequest{"POST", "public/connect", {{"token", token}}, std::nullopt});
    if (!found.reply || !found.chosenByValue)
        return false;
    const platform::Json& reply = *found.reply;
    return reply.contains("data") && reply["data"].is_object() && reply["data"].contains("club") &&
           reply["data"]["club"].is_object();
}

void RegisterLoginEndpoints(ApiRouter& router, LoginState& state, UnixClock now, HiredStaff hiredStaff,
                            ClubLogin clubLogin) {
    FollowTheTutorial(router, state);
    // The router and the state outlive the handler; the functions are its own copies.
    router.Register("public/connect", [&, now, hiredStaff, clubLogin](const ApiRequest& request) {
        const auto token = request.Field("token");
        if (!token || token->empty())
            return Reply::ApiError(200, "missing_token");
        const World::Found found = router.GetWorld().Find(request);
        if (!found.reply)
            return router.WorldReply(request);
        platform::Json reply = *found.reply;
        if (!found.chosenByValue && reply.contains("data") && reply["data"].is_object() &&
            reply["data"].contains("user") && reply["data"]["user"].is_object()) {
            const LoginState::User& user = state.UserFor(*token, now());
            reply["data"]["user"]["id"] = user.id;
            reply["data"]["user"]["created"] = user.created;
            if (const platform::Json* club = state.ClubFor(*token)) {
                // The user has created a club since: an existing club from now on.
                reply["data"]["new_user"] = false;
                reply["data"]["club"] = *club;
                if (const LoginState::TutorialPlace* place = state.TutorialFor(*token)) {
                    platform::Json& tutorial = reply["data"]["tutorial"];
                    if (!tutorial.is_object())
                        tutorial = platform::Json::object();
                    tutorial["part"] = place->part;
                    tutorial["step"] = place->step;
                    if (!tutorial.contains("version"))
                        tutorial["version"] = 2;
                } else {
                    reply["data"].erase("tutorial");
                }
            }
        }
        if (found.chosenByValue && reply.contains("data") && reply["data"].is_object() &&
            reply["data"].contains("club") && reply["data"]["club"].is_object())
            // A sample account's club moved to another franchise since.
            if (const platform::Json* club = state.ClubFor(*token))
                reply["data"]["club"] = *club;
        if (hiredStaff && reply.contains("data") && reply["data"].is_object() &&
            reply["data"].contains("staff") && reply["data"].contains("club") &&
            reply["data"]["club"].is_object() && reply["data"]["club"].contains("id") &&
            reply["data"]["club"]["id"].is_number_integer())
            reply["data"]["staff"] = hiredStaff(reply["data"]["club"]["id"].get<std::int64_t>());
        // What the club is owed at a start of the game is paid before the reply answers its balance.
        if (clubLogin && reply.contains("data") && reply["data"].is_object() &&
            reply["data"].contains("club") && reply["data"]["club"].is_object() &&
            reply["data"]["club"].contains("id") && reply["data"]["club"]["id"].is_number_integer())
            clubLogin(reply["data"]["club"]["id"].get<std::int64_t>());
        ShowSettings(state, *token, reply);
        return Reply::FromJson(reply);
    });

    // "public/create-club": the world's club, made the token's own. Later logins with the token show it.
    router.Register("public/create-club", [&router, &state, now](const ApiRequest& request) {
        std::string token, franchise;
        if (auto refused = ReadTokenAndFranchise(request, token, franchise))
            return std::move(*refused);
        // One club a manager: a second would leave the first without its manager.
        if (state.ClubFor(token) || HasWorldClub(router, token))
            return Reply::ApiError(200, "club_exists");
        const World::Found found = router.GetWorld().Find(request);
        if (!found.reply)
            return router.WorldReply(request);
        platform::Json reply = *found.reply;
        if (!reply.contains("data") || !reply["data"].is_object() || !reply["data"].contains("club") ||
            !reply["data"]["club"].is_object())
            return Reply::FromJson(reply);
        const LoginState::User& user = state.UserFor(token, now());
        platform::Json& club = reply["data"]["club"];
        club["id"] = state.NextClubId();
        club["user_id"] = user.id;
        club["franchise_id"] = std::stoi(franchise);
        if (reply["data"].contains("user") && reply["data"]["user"].is_object()) {
            reply["data"]["user"]["id"] = user.id;
            reply["data"]["user"]["created"] = user.created;
        }
        state.SetClub(token, club);
        return Reply::FromJson(reply);
    });

    // "user/change-franchise": the token's club moved to the franchise, remembered for later logins.
    router.Register("user/change-franchise", [&router, &state](const ApiRequest& request) {
        std::string token, franchise;
        if (auto refused = ReadTokenAndFranchise(request, token, franchise))
            return std::move(*refused);
        platform::Json club;
        if (const platform::Json* own = state.ClubFor(token)) {
            club = *own;
        } else {
            // A sample account's club, as its login shows it.
            const World::Found found = router.GetWorld().Find(
                ApiRequest{"POST", "public/connect", {{"token", token}}, std::nullopt});
            if (!found.reply || !found.reply->contains("data") || !(*found.reply)["data"].is_object() ||
                !(*found.reply)["data"].contains("club") || !(*found.reply)["data"]["club"].is_object())
                return Reply::ApiError(200, "no_club");
            club = (*found.reply)["data"]["club"];
        }
        club["franchise_id"] = std::stoi(franchise);
        state.SetClub(token, club);
        return Reply::FromJson({{"data", {{"success", true}, {"club", club}}}, {"error", nullptr}});
    });
}

} // namespace Quorvela::DevServer
