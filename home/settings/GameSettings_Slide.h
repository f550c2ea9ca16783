#pragma once
#include "client/services/GooglePlayGames.h"

#include <string>

namespace Quorvela {

// The account slide of the settings screen. For now only the state it shares with the account modals:
// the game-service link and the token last read from the game-service store.
class GameSettings_Slide {
public:
    // The login token last loaded from the game-service token store; empty unless that path ran.
    static inline std::string loadedToken;
    // The game-service link is made.
    static inline bool isConnectedGoogle = false;

    // Hands the token to the game-service store and waits for its save to finish. However often it is
    // called, one handler waits: a finished save reloads the page once.
    static void SaveTokenGoogle(const std::string& token);
    // A finished save: on SUCCESS the wait ends, the link counts as made and the page reloads.
    static void OnGoogleTokenSaved(GooglePlayGames::TokenStatus status, const std::string& token);
};

} // namespace Quorvela
