#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <chrono>

namespace Quorvela::DevServer {

// "tutorial/get-fake-match": the world's tutorial match, its home side played by the token's own club
// (a created one or a sample account's) under its own name, manager and kit, the report's events of
// that side its own. With a feed paced faster than a second a message (a scripted run) the minutes of
// plain play come without their line, which the client passes five times as fast.
void RegisterTutorialMatch(ApiRouter& router, LoginState& login, std::chrono::milliseconds pace);

// A match side (a match reply's club with its players) made the given club: its identity, names, manager
// and kit, and its players' club. What the side plays (players, strength, cards) stays.
platform::Json PlayedAs(platform::Json side, const platform::Json& club);

} // namespace Quorvela::DevServer
