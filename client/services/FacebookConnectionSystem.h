#pragma once
#include "platform/engine/Json.h"

#include <functional>
#include <string>

namespace Quorvela {

// Links the account to a social-network login so the club can be restored on another device, and
// unlinks it on this device. The flow: log in to the network, check that the network account is not
// another player's ("public/get-facebook-user"), link it ("user/connect-facebook"), then log in again
// with the token the server answers, or let the manager choose between two clubs. One link at a time
// (the token in progress and the module's callbacks are shared). Main thread only.
class FacebookConnectionSystem {
public:
    using FacebookDoneEvent = std::function<void()>;

    // The network's name shown in the two-club chooser.
    static constexpr char SOCIAL_NETWORK_NAME[] = "Facebook";

    // Raised when a connect or disconnect has finished; the settings screen sets it to its refresh.
    static inline FacebookDoneEvent onFacebookDone;
    // The access token of the link in progress.
    static inline std::string provisionalToken;

    static void FacebookConnect();
    // Unlinks on this device only: the server's link and the session's network id stay.
    static void FacebookDisconnect();

    // The steps of the flow, in order.
    static void CheckUserAndFacebookToken();
    static void OnCheckFBUser(const platform::Json& reply);
    static void TeamAvailableToConnect(const std::string& token);
    static void OnGetFBTeamToken(const platform::Json& reply);
    static void OnGetDoubleUsers(const platform::Json& reply);
    static void OnFail(const std::string& error);

private:
    static void RaiseDone();
};

} // namespace Quorvela
