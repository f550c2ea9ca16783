#pragma once
#include "platform/engine/Event.h"

#include <string>

namespace Quorvela {

// The game-service helper: keeps the login token in the game service's saved games
// (platform::GameSavedGames). On a device without the game service it is switched off: it is not
// available, authenticating, loading and saving do nothing and there is no user. Tokens are never
// logged.
class GooglePlayGames {
public:
    enum class TokenStatus { SUCCESS = 0, NO_TOKEN = 1, LOAD_ERROR = 2, SAVE_ERROR = 3 };
    // The saved game that holds the token.
    static constexpr char SAVEGAME_GOOGLEPLAY_TOKEN[] = "pellar_token";

    static GooglePlayGames& Instance();
    // The device has the game service.
    static bool IsAvailable();
    static bool IsPlayServicesAvailable() { return IsAvailable(); }

    // Raised when a token load or save finishes, with its status and the token.
    platform::Event<TokenStatus, const std::string&> OnTokenLoaded;
    platform::Event<TokenStatus, const std::string&> OnTokenSaved;

    std::string Token;
    bool IsAuthenticated = false;
    bool IsInitiated = false;
    bool DEBUG = false;

    void Init(bool debug);
    // Signs in to the game service; nothing happens without it.
    void Authenticate();
    void LoadToken();
    void SaveToken(const std::string& token);
    std::string GetUserName() const { return {}; }
    std::string GetUserId() const { return {}; }
    void SetToken(const std::string& token) { Token = token; }
    void SetNotAuthenticated();
    // After the account is wiped: where the game service is there and signed in, its token is cleared,
    // the sign-in ends and an empty token is saved. Without the service nothing happens.
    static void ClearSignIn();

private:
    // "[GOOGLEPLAYGAMES]" lines while debugging. Never give it a token.
    void Log(const std::string& line) const;
};

} // namespace Quorvela
