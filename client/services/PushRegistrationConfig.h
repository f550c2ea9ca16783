#pragma once
#include <string>

namespace Quorvela {

// Where the push-registration service lives: a setting, like the game server's address. The first
// non-empty text wins: SetDomain (the command line), the environment's QUORVELA_PUSH, the build settings'
// "VORNIC_NOTIFICATIONS_DOMAIN" (resources/config/build.json). Read once per run.
//
// The service's API token travels in every post, so an address is used only when it is https, or plain
// http to this machine (the local stand-in servers); any other is refused and reported once.
class PushRegistrationConfig {
public:
    // Scheme and host, e.g. "https://push.quorvela.example".
    static void SetDomain(const std::string& domain);
    // The scheme and host in use; empty when none is set or it was refused.
    static std::string Domain();
    // Domain() + "/api/"; empty when there is no usable domain.
    static std::string PushURL();
    // https, or http to 127.0.0.1, localhost or [::1].
    static bool IsAcceptable(const std::string& domain);
};

} // namespace Quorvela
