#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// The signed-in account of the login reply. The session cache keeps it for the whole run. Unguarded: a value
// that does not convert throws ParseError to the caller.
class User {
public:
    std::int64_t id = 0;
    std::string managerName;
    // Premium credits at login; the session cache refreshes its own balance from every reply.
    std::int64_t credits = 0;
    std::string picture;
    // The server's language code, and the same language under the localisation package's name.
    std::string language;
    std::string localisationLanguage;
    std::string facebookId;
    std::string firebaseId;
    bool googlePlay = false;
    bool hasPurchasedStarterPack = false;
    bool hasCompletedTutorial = false;
    // Unix seconds.
    std::int64_t userCreated = 0;
    bool hasGottenRetentionRewards = false;
    bool hasStartedRetentionFlow = false;

    static std::shared_ptr<User> UserFromToken(const platform::Json& userdata);
    // After a successful rename in the settings.
    void SetManagerName(std::string name) { managerName = std::move(name); }
    void SetHasPurchasedStarterPack(bool val) { hasPurchasedStarterPack = val; }
};

} // namespace Quorvela
