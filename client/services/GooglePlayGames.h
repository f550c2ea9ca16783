#pragma once
#include "platform/engine/Event.h"

#include <string>

namespace Quorvela {

// The game-service token store. This build has no game service: saving keeps nothing and never
// answers, and there is no user name. The event is there for the screens that wait on a save.
class GooglePlayGames {
public:
    enum class TokenStatus { SUCCESS = 0, NO_TOKEN = 1, LOAD_ERROR = 2, SAVE_ERROR = 3 };

    static GooglePlayGames& Instance();

    // Raised when a token save finishes, with its status and the token.
    platform::Event<TokenStatus, const std::string&> OnTokenSaved;

    void SaveToken(const std::string&) {}
    std::string GetUserName() const { return {}; }
};

} // namespace Quorvela
