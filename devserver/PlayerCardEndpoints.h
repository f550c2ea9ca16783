#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

// The endpoints of the 3D player card and its item modal, on the club's stock: "player/get-player",
// "club/get-items", "club/get-item", "player/add-item", "player/upgrade-item", "player/destroy-item",
// "transfer/buy" and "transfer/buy-free-agent", and those of the transfer market and scouting that sell
// to the card: "transfer/get", "transfer/search" and "transfer/get-free-agents". Every reply carries
// "user"."credits".
void RegisterPlayerCardEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock);

} // namespace Quorvela::DevServer
