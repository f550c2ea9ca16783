/*
 * Answers the calls that set a manager's name or country and those that settle which of two
 * accounts a player keeps. Each handler checks its fields in a fixed order, the login token first,
 * and the first one that fails ends the call with its own ApiError. The two setters then hand
 * their value to LoginState; the account picks store nothing and look only at the fixed table of
 * sample accounts. The setters hold LoginState by reference, so it has to outlive the router's
 * handlers.
 */
#include "devserver/AccountEndpoints.h"

#include <array>
#include <utility>

namespace Quorvela::DevServer {
namespace {

platform::Json Success() {
    return {{"data", {{"success", true}}}, {"error", nullptr}};
}

// A remembered setting: the login token and one non-empty form field.
Reply Remember(const ApiRequest& request, const char* field,
               const std::function<void(const std::string&, const std::string&)>& keep) {
    const auto token = request.Field("token");
    if (!token || token->empty())
        return Reply::ApiError(200, "missing_token");
    const auto value = request.Field(field);
    // The error names the field: a call without "country" answers "missing_country". Past this
    // check both strings are non-empty, which keep may rely on.
    if (!value || value->empty())
        return Reply::ApiError(200, std::string("missing_") + field);
    keep(*token, *value);
    return Reply::FromJson(Success());
}

// The handler keeps outsideField as a bare pointer and reads it at request time, so callers must
// pass text that lives as long as the router, such as the string literals below.
void RegisterSelect(ApiRouter& router, const char* endpoint, const char* outsideField) {
    router.Register(endpoint, [outsideField](const ApiRequest& request) {
        const auto token = request.Field("token");
        if (!token || token->empty())
            return Reply::ApiError(200, "missing_token");
        const auto outside = request.Field(outsideField);
        if (!outside || outside->empty())
            return Reply::ApiError(200, std::string("missing_") + outsideField);
        const auto selected = request.Field("selected_user_id");
        // A missing selected_user_id and an id outside the table both leave chosen empty, so one
        // check answers "user_not_found" for both.
        const std::string chosen = selected ? SampleAccountToken(*selected) : std::string();
        if (chosen.empty())
            return Reply::ApiError(200, "user_not_found");
        return Reply::FromJson({{"data", {{"token", chosen}}}, {"error", nullptr}});
    });
}

// The google twins name the account given up instead of the one chosen: its login token and user id, which
// must be a sample account's. Nothing is kept; the client logs in again with the token it chose.
void RegisterDisconnect(ApiRouter& router, const char* endpoint) {
    router.Register(endpoint, [](const ApiRequest& request) {
        const auto token = request.Field("token");
        if (!token || token->empty())
            return Reply::ApiError(200, "missing_token");
        const auto discarded = request.Field("disconnect_token");
        if (!discarded || discarded->empty())
            return Reply::ApiError(200, "missing_disconnect_token");
        const auto userId = request.Field("disconnect_user_id");
        // The absent id is tested first because the lookup dereferences it.
        if (!userId || SampleAccountToken(*userId).empty())
            return Reply::ApiError(200, "user_not_found");
        return Reply::FromJson(Success());
    });
}

} // namespace

// Compares the id as text, so it must match exactly: "100001" finds its token, "0100001" finds
// nothing. Callers read an empty result as an unknown account, so a row added here needs a
// non-empty token.
std::string SampleAccountToken(const std::string& userId) {
    // The accounts of the sample world (README, "Login tokens of the sample world").
    static const std::array<std::pair<const char*, const char*>, 8> accounts = {{
        {"100001", "d0d0c1ab-0000-4000-8000-000000000001"},
        {"100002", "d0d0e3e3-0000-4000-8000-000000000002"},
        {"100003", "d0d0a7a7-0000-4000-8000-000000000003"},
        {"100004", "d0d0f1f1-0000-4000-8000-000000000004"},
        {"100005", "d0d0b0b0-0000-4000-8000-000000000005"},
        {"100007", "d0d05a1e-0000-4000-8000-000000000007"},
        {"100009", "d0d0c0c0-0000-4000-8000-000000000009"},
        {"100011", "d0d0c0c0-0000-4000-8000-000000000011"},
    }};
    for (const auto& [id, token] : accounts)
        if (userId == id)
            return token;
    return {};
}

void RegisterAccountEndpoints(ApiRouter& router, LoginState& state) {
    router.Register("user/set-manager-name", [&state](const ApiRequest& request) {
        return Remember(request, "manager_name", [&state](const std::string& token, const std::string& name) {
            state.SetManagerName(token, name);
        });
    });
    router.Register("user/set-country", [&state](const ApiRequest& request) {
        return Remember(request, "country", [&state](const std::string& token, const std::string& country) {
            state.SetManagerCountry(token, country);
        });
    });
    RegisterSelect(router, "user/select-from-double-users-facebook", "facebook_token");
    RegisterSelect(router, "user/select-from-double-users-firebase", "firebase_token");
    RegisterDisconnect(router, "user/select-from-double-users-google");
    RegisterDisconnect(router, "user/reconnect-google");
}

} // namespace Quorvela::DevServer
