#pragma once
#include "core/PageState.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <functional>
#include <string>

namespace Quorvela {

// Moves the game over to another account whose login token the server handed out (the two-club chooser,
// the recovery of an existing club). The new token is used for the next login at once, but it replaces
// the token kept on the device only once "public/connect" accepted it: a refused or failed login puts
// the previous token and login state back, so the player is never left with a token that does not log in.
// Tokens never reach a log line. Main thread only.
class AccountSwitch {
public:
    // Reads "data"."token" of the reply; only a non-empty text is taken. Answers whether the login with
    // it was started (false: nothing was changed). onAccepted runs once the login accepted the token.
    static bool SwitchTo(const platform::Json& reply, PageState firstPage, bool alreadyHaveATeamConnect,
                         std::function<void()> onAccepted = nullptr);

    // The reply's "data"."token" when it is a non-empty text, else empty.
    static std::string TokenOf(const platform::Json& reply);

private:
    static void OnLoginResult(bool accepted);
};

} // namespace Quorvela
