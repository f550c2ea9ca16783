#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/FriendlyMatches.h"
#include "devserver/FriendsState.h"
#include "devserver/LoginState.h"
#include "devserver/SquadLineUps.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace Quorvela::DevServer {

// The clubs another manager can open: world/clubs/clubs.json, {"clubs": [club record, ...]}, each
// record as "club/get-club" answers it. A missing or damaged file gives no clubs (reported).
platform::Json LoadClubDirectory(const std::string& worldDir, std::string& error);
// The directory's record of a club, or null.
const platform::Json* DirectoryClub(const platform::Json& directory, std::int64_t clubId);

// "club/get-club" answers a directory club with the first robot of its squad as best player;
// "user/get-friends", "user/add-friend" and "user/delete-friend" keep the token's friends (a manager of
// a directory club); "match/create-friendly" starts a friendly against a directory club.
void RegisterClubEndpoints(ApiRouter& router, LoginState& login, SquadLineUps& squads, FriendsState& friends,
                           FriendlyMatches& friendlies, const platform::Json& directory);

} // namespace Quorvela::DevServer
