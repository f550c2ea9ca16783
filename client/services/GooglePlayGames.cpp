/*
 * Keeps one login token in memory and in a saved game, and reports the outcome of loads and saves
 * through events. Each operation first asks whether the service is available and returns without
 * raising an event when it is not.
 */
#include "client/services/GooglePlayGames.h"

#include "platform/engine/Log.h"
#include "platform/engine/Singleton.h"
#include "platform/services/CredentialStores.h"

#include <memory>

namespace Quorvela {

GooglePlayGames& GooglePlayGames::Instance() {
    auto& slot = platform::Singleton<std::unique_ptr<GooglePlayGames>>([](auto& held) { held.reset(); });
    // The object is created on first use and again after a reset, so a reference should not be
    // kept across one.
    if (!slot)
        slot = std::make_unique<GooglePlayGames>();
    return *slot;
}

bool GooglePlayGames::IsAvailable() {
    return platform::GameSavedGames::Installed().Available();
}

void GooglePlayGames::Log(const std::string& line) const {
    if (DEBUG)
        platform::Log::Info("[GOOGLEPLAYGAMES] " + line);
}

void GooglePlayGames::Init(bool debug) {
    DEBUG = debug;
    // Logged between the two assignments: the line obeys the new debug setting but shows the
    // earlier state, so a first Init prints "false".
    Log(std::string("INIT GOOGLE PLAY GAMES ") + (IsInitiated ? "true" : "false"));
    IsInitiated = true;
}

void GooglePlayGames::Authenticate() {
    if (!IsAvailable())
        return;
    IsAuthenticated = true;
}

void GooglePlayGames::LoadToken() {
    if (!IsAvailable())
        return;
    const auto saved = platform::GameSavedGames::Installed().Read(SAVEGAME_GOOGLEPLAY_TOKEN);
    // An empty saved token, as ClearSignIn writes it, counts as none; Token keeps its value then.
    if (!saved || saved->empty()) {
        Log("no token saved");
        OnTokenLoaded.Invoke(TokenStatus::NO_TOKEN, "");
        return;
    }
    Token = *saved;
    OnTokenLoaded.Invoke(TokenStatus::SUCCESS, Token);
}

void GooglePlayGames::SaveToken(const std::string& token) {
    if (!IsAvailable())
        return;
    if (!platform::GameSavedGames::Installed().Write(SAVEGAME_GOOGLEPLAY_TOKEN, token)) {
        platform::Log::Error("game service: the login token could not be saved");
        OnTokenSaved.Invoke(TokenStatus::SAVE_ERROR, "");
        return;
    }
    // Set only after a successful write, so a failed save leaves the previous token in memory.
    Token = token;
    OnTokenSaved.Invoke(TokenStatus::SUCCESS, token);
}

void GooglePlayGames::SetNotAuthenticated() {
    IsAuthenticated = false;
    IsInitiated = false;
}

void GooglePlayGames::ClearSignIn() {
    auto& games = Instance();
    if (!IsAvailable() || !games.IsAuthenticated)
        return;
    games.Token.clear();
    games.SetNotAuthenticated();
    // SaveToken does not look at IsAuthenticated, so it still works after the sign-in has ended.
    games.SaveToken("");
}

} // namespace Quorvela
