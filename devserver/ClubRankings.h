#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace Quorvela::DevServer {

// The club-strength and manager-reputation rankings: 44 made-up clubs (ids 5601 to 5644) in the regions
// "utk" and "ame" and the caller's club ranked 28th overall. Read-only; values in, values out.
class ClubRankings {
public:
    static constexpr int kClubs = 44;
    static constexpr int kOwnPosition = 27; // from 0

    // {"regions", key: the page of ranked records, "own": the caller's record}; "" is every region.
    static platform::Json Page(const platform::Json& ownClub, const std::string& region, int offset,
                               int limit, const char* key);
    // Adds every ranked club to the club directory as a full club record (on the pattern of the
    // directory's other clubs), so a tapped ranking row opens that club.
    static void AddToDirectory(platform::Json& directory);
};

void RegisterClubRankingEndpoints(ApiRouter& router, LoginState& login, const platform::Json& clubDirectory);

} // namespace Quorvela::DevServer
