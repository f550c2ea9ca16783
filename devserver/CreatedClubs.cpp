/*
 * Copies the clubs that new managers create from the login state into the shared club directory. A
 * watch on the router follows four endpoints, builds the club's current record from the request's
 * token, then updates the directory's entry of the same id or appends a new one. The reply is not
 * consulted, only the login state.
 */
#include "devserver/CreatedClubs.h"

#include "devserver/LoginEndpoints.h"
#include "devserver/SponsorContracts.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>

namespace Quorvela::DevServer {

using platform::Json;

std::optional<Json> CreatedClub(const ApiRouter& router, const LoginState& login, const std::string& token) {
    const Json* club = login.ClubFor(token);
    // The id must be an integer because the watch below reads it as one without a test of its own.
    if (!club || !club->is_object() || !(*club).contains("id") || !(*club)["id"].is_number_integer() ||
        HasWorldClub(router, token))
        return std::nullopt;
    Json record = *club;
    if (const std::string* name = login.ManagerNameFor(token))
        record["manager_name"] = *name;
    if (const std::string* country = login.ManagerCountryFor(token))
        record["manager_country"] = *country;
    return record;
}

void KeepCreatedClubs(ApiRouter& router, LoginState& login, Json& directory) {
    // The router, the login state and the directory outlive the watch.
    router.AddWatch([&router, &login, &directory](const ApiRequest& request, const Reply&) {
        static constexpr std::array kFollowed = {"public/create-club", "user/set-manager-name",
                                                 "user/set-country", "user/change-franchise"};
        if (std::find(kFollowed.begin(), kFollowed.end(), request.endpoint) == kFollowed.end() ||
            !directory.is_array())
            return;
        const auto club = CreatedClub(router, login, request.Field("token").value_or(""));
        if (!club)
            return;
        const std::int64_t id = (*club)["id"].get<std::int64_t>();
        // An id already present is updated in place, so a repeated request adds no second record.
        // A key the login record lacks leaves the directory's value as it was.
        for (auto& record : directory)
            if (record.is_object() && record.value("id", std::int64_t{0}) == id) {
                // The directory's record keeps what other endpoints wrote into it (a sponsor contract).
                for (const char* key : {"franchise_id", "manager_name", "manager_country"})
                    if (club->contains(key))
                        record[key] = (*club)[key];
                return;
            }
        // Reached by any of the four endpoints while the id is still absent, not by a creation
        // alone.
        directory.push_back(
            SponsorContracts::CountingFrom(*club, static_cast<std::int64_t>(std::time(nullptr))));
    });
}

} // namespace Quorvela::DevServer
