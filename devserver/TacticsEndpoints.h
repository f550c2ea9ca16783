#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"
#include "devserver/SquadLineUps.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

// The club a token plays with: the club its user created, else the club the world's "public/connect"
// reply gives that token; none for a user without a club.
std::optional<std::int64_t> ClubOfToken(const ApiRouter& router, const LoginState& login,
                                        const std::string& token);

// "tactics/get-tactics" answers the club's squad, tactics and finals from its line-up;
// "tactics/set-players-pos" moves one or two players of it; "tactics/set-mentality",
// "tactics/set-attacking-style" and "tactics/set-focus-side" store the value its tactics then show;
// "player/get-players" answers the same squad with the club's number of squad slots, or, for a
// "club_id" of another club in the directory (see ClubEndpoints), that club's squad.
void RegisterTacticsEndpoints(ApiRouter& router, LoginState& login, SquadLineUps& squads,
                              const platform::Json* clubDirectory = nullptr);

} // namespace Quorvela::DevServer
