#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quorvela::DevServer {

// The endpoints of the 3D player card and its item modal, on the club's stock: "player/get-player",
// "club/get-items", "club/get-item", "player/add-item", "player/upgrade-item", "player/destroy-item",
// "transfer/buy" and "transfer/buy-free-agent", and those of the transfer market and scouting that sell
// to the card: "transfer/get", "transfer/search" and "transfer/get-free-agents". Every reply carries
// "user"."credits".
void RegisterPlayerCardEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock);

// An operation on the calling club's state: the club of the request's "token", then the operation's
// "data" or error key, with the club's "user"."credits"; "no_club" for a token without a club.
using ClubOperation = std::function<ClubStock::Result(std::int64_t club, const ApiRequest& request)>;
void RegisterClubEndpoint(ApiRouter& router, LoginState& login, ClubStock& stock, const std::string& endpoint,
                          ClubOperation operation);

} // namespace Quorvela::DevServer
