/*
 * Keeps the device's login token in one store object picked by platform, and passes each result to
 * the listener the client has set. UseStore ties the store's two callbacks to OnLoaded and
 * OnSaved, so LoadToken and SaveToken go out through the store and come back through those relays.
 * The settings store answers within the same call, so a listener has to be in place before the
 * load or save starts. With no store installed, loads and saves are still answered, with an error
 * status.
 */
#include "client/startup/TokenStores.h"

#include "client/AppManager.h"
#include "client/startup/PlatformTokenStores.h"
#include "core/Guid.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"

namespace Quorvela::VornicGames {

namespace {
// The function passed in puts the slot and both static flags back together, so IsInitiated cannot
// stay true for a store that is gone.
std::unique_ptr<TokenStores>& Slot() {
    return platform::Singleton<std::unique_ptr<TokenStores>>([](std::unique_ptr<TokenStores>& slot) {
        slot.reset();
        TokenStores::IsInitiated = false;
        TokenStores::DEBUG = false;
    });
}

// There is no default case, so a compiler can warn when a new status is missing here; "?" is left
// for values outside the enum.
const char* StatusName(TokenStatus status) {
    switch (status) {
    case TokenStatus::SUCCESS:
        return "SUCCESS";
    case TokenStatus::NO_TOKEN:
        return "NO_TOKEN";
    case TokenStatus::LOAD_ERROR:
        return "LOAD_ERROR";
    case TokenStatus::SAVE_ERROR:
        return "SAVE_ERROR";
    }
    return "?";
}
} // namespace

void TokenStore::Log(const std::string& line) const {
    if (debug_)
        platform::Log::Info("[GS] " + line + " ");
}

void PlayerPrefsTokenStore::LoadToken() {
    const std::string value = platform::Settings::GetString(PLAYER_PREF_GAMESERVICE_UUID);
    // An empty setting counts as no token. Token() keeps what it held before, since only the
    // success path sets it.
    if (value.empty()) {
        Log("no token stored");
        Answer(OnPlatformTokenLoaded(), TokenStatus::NO_TOKEN, "");
        return;
    }
    // Set before the answer, so a listener that reads Token() already finds the loaded value.
    SetTokenValue(value);
    Answer(OnPlatformTokenLoaded(), TokenStatus::SUCCESS, value);
}

void PlayerPrefsTokenStore::SaveToken(const std::string& token) {
    platform::Settings::SetString(PLAYER_PREF_GAMESERVICE_UUID, token);
    // The login depends on this key: it goes to disk now, not at the end of the run.
    if (!platform::Settings::Save()) {
        // A token the next start would not find makes a second account: it is forgotten unused, and the
        // next load finds no token and saves a new one.
        platform::Settings::DeleteKey(PLAYER_PREF_GAMESERVICE_UUID);
        platform::Log::Error("token store: the login token could not be saved");
        Answer(OnPlatformTokenSaved(), TokenStatus::SAVE_ERROR, "");
        return;
    }
    SetTokenValue(token);
    Answer(OnPlatformTokenSaved(), TokenStatus::SUCCESS, token);
}

TokenStores& TokenStores::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TokenStores>();
    return *slot;
}

void TokenStores::Init(bool debug, Platforms subPlatform) {
    // Init(true, Platforms::STEAM), for example, records GOOGLE_PLAY and gets the settings store;
    // another kind of store has to be put in with UseStore. DEBUG is set first because UseStore
    // copies it into the store.
    PlatForm = subPlatform == Platforms::AMAZON ? Platforms::AMAZON : Platforms::GOOGLE_PLAY;
    DEBUG = debug;
    UseStore(StoreFor(PlatForm));
}

std::unique_ptr<ITokenStore> TokenStores::StoreFor(Platforms platform) {
    switch (platform) {
    case Platforms::GAMEROOM:
        return std::make_unique<FacebookTokenStore>(Vornic_FBModule::Shared());
    case Platforms::WEBGL:
        return std::make_unique<WebGLTokenStore>(Vornic_FBModule::Shared());
    case Platforms::STEAM:
        // Without an AppManager the store is built with a null module instead of asking for the
        // instance.
        return std::make_unique<SteamTokenStore>(AppManager::IsInstantiated()
                                                      ? AppManager::Instance().steamModule
                                                      : nullptr);
    case Platforms::ICLOUD:
        return std::make_unique<AppleKeyChainTokenStore>();
    case Platforms::WINDOWS:
        return std::make_unique<WindowsTokenStore>();
    case Platforms::NONE:
    case Platforms::GOOGLE_PLAY:
    case Platforms::ENGINE:
    case Platforms::AMAZON:
        break;
    }
    return std::make_unique<PlayerPrefsTokenStore>();
}

void TokenStores::UseStore(std::unique_ptr<ITokenStore> store) {
    store_ = std::move(store);
    if (!store_)
        return;
    // Capturing this works because this object owns the store. The callbacks go in before Init, so
    // an answer given during Init is relayed too.
    store_->SetOnPlatformTokenLoaded(
        [this](TokenStatus status, const std::string& token) { OnLoaded(status, token); });
    store_->SetOnPlatformTokenSaved(
        [this](TokenStatus status, const std::string& token) { OnSaved(status, token); });
    store_->Init();
    store_->SetDEBUG(DEBUG);
    IsInitiated = true;
}

void TokenStores::Authenticate(std::function<void(bool)> callback) {
    if (store_)
        store_->Authenticate(std::move(callback));
    else if (callback)
        callback(false);
}

std::string TokenStores::GetUserName() {
    return store_ ? store_->GetUserName() : std::string();
}

// Without a store the status is LOAD_ERROR and not NO_TOKEN, so a client can tell a failed load
// from a device that has no token yet.
void TokenStores::LoadToken() {
    if (store_)
        store_->LoadToken();
    else
        OnLoaded(TokenStatus::LOAD_ERROR, "");
}

void TokenStores::SetToken(const std::string& token) {
    if (store_)
        store_->SetToken(token);
}

// Taken by value because an empty token is replaced in place; the listener then receives the
// generated one on success.
void TokenStores::SaveToken(std::string token) {
    if (token.empty())
        token = GenerateToken();
    if (store_)
        store_->SaveToken(token);
    else
        OnSaved(TokenStatus::SAVE_ERROR, "");
}

void TokenStores::UnlockAchievement(Achievements achievement) {
    if (store_)
        store_->UnlockAchievement(achievement);
}

bool TokenStores::IsAuthenticated() const {
    return store_ && store_->IsAuthenticated();
}

std::string TokenStores::GenerateToken() {
    return Guid::NewGuid();
}

void TokenStores::Log(const std::string& line) {
    if (DEBUG)
        platform::Log::Info("[GS] " + line + " ");
}

// The relays log the status only: the token is the account's credential.
void TokenStores::OnLoaded(TokenStatus status, const std::string& token) {
    Log(std::string("Loadedlocal ") + StatusName(status) + (token.empty() ? " (no token)" : " (token)") +
        (OnTokenLoaded ? "" : " no listener"));
    // A copy: the listener may set the next listener while it runs.
    if (auto listener = OnTokenLoaded)
        listener(status, token);
}

void TokenStores::OnSaved(TokenStatus status, const std::string& token) {
    Log(std::string("Savedlocal ") + StatusName(status) + (token.empty() ? " (no token)" : " (token)") +
        (OnTokenSaved ? "" : " no listener"));
    // Copied for the same reason as in OnLoaded.
    if (auto listener = OnTokenSaved)
        listener(status, token);
}

} // namespace Quorvela::VornicGames
