#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <optional>
#include <string>

namespace Quorvela::DevServer {

// Every club "public/create-club" makes joins the club directory as its login record, so each endpoint
// that looks a club up there (the club page, its sponsor, fixtures, history and records) answers the new
// club as itself (its first sponsor deal runs out as many seconds after the creation as the record
// says); the manager's name, nationality and franchise set since follow it there.
void KeepCreatedClubs(ApiRouter& router, LoginState& login, platform::Json& directory);

// The login record of the token's created club with the manager's name and nationality set since; none
// for a token without one (a sample account's club lives in the world's files).
std::optional<platform::Json> CreatedClub(const ApiRouter& router, const LoginState& login,
                                          const std::string& token);

} // namespace Quorvela::DevServer
