#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

using UnixClock = std::function<std::int64_t()>;

// "public/connect": the world's reply for the token. A token the world does not name gets the world's
// default reply (the new user) with that token's own user identifier and creation time. A club's "staff"
// is the list `hiredStaff` gives for its id, so the login and "club/get-staff" agree.
using HiredStaff = std::function<std::vector<int>(std::int64_t club)>;
// `clubLogin` runs at each login of a token with a club, before the reply is answered.
using ClubLogin = std::function<void(std::int64_t club)>;
// Whether the world's own login reply for the token has a club (a sample account's, not a created one).
bool HasWorldClub(const ApiRouter& router, const std::string& token);

void RegisterLoginEndpoints(ApiRouter& router, LoginState& state, UnixClock now, HiredStaff hiredStaff = {},
                            ClubLogin clubLogin = {});

} // namespace Quorvela::DevServer
