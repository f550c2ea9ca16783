#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

// The account settings and the pick between two accounts:
// "user/set-manager-name" {"manager_name"} and "user/set-country" {"country"} remember the value for
// the login token, and later "public/connect" replies for that token show it;
// "user/select-from-double-users-facebook" {"facebook_token", "selected_user_id"} and "-firebase"
// {"firebase_token", "selected_user_id"} answer the login token of the sample world's account with that
// user id.
void RegisterAccountEndpoints(ApiRouter& router, LoginState& state);

// The sample world's login token of a user id; empty for an id the world has no account for.
std::string SampleAccountToken(const std::string& userId);

} // namespace Quorvela::DevServer
