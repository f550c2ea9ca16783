/*
 * Loads and saves the login token through a social network, the game server or a credential store,
 * and reports each outcome as a status with a token. The server-backed stores turn replies into
 * that status, while the credential stores answer within the call. NO_TOKEN means the lookup
 * worked and found nothing, whereas LOAD_ERROR means the result is unknown; the two must stay
 * distinct, because a missing token leads to a new account.
 */
#include "client/startup/PlatformTokenStores.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/engine/Log.h"
#include "session/DataManager.h"

namespace Quorvela::VornicGames {

using platform::Json;

namespace {
// The "data"."token" of a reply as text, or none.
std::optional<std::string> TokenOf(const Json& reply) {
    // A reply lacking either level gives none, which the callers treat as an account without a
    // token.
    const Json* data = JsonRead::Present(reply, "data");
    const Json* token = data ? JsonRead::Present(*data, "token") : nullptr;
    if (!token)
        return std::nullopt;
    return JsonRead::TextOf(*token);
}
} // namespace

void ServerTokenStore::SaveToken(const std::string& token) {
    Answer(OnPlatformTokenSaved(), TokenStatus::SUCCESS, token);
}

void FacebookTokenStore::LoadToken() {
    if (module_.Vornic_FBIsInitialized()) {
        SignIn();
        return;
    }
    // Both handlers are set before initialising, so an answer given during that call is not
    // missed. The module is only referenced and may outlive this store, so each handler checks the
    // owner before it touches any member.
    module_.OnFBInit = [this, owner = Owner()] {
        if (owner.expired())
            return;
        // The store's own choice is tested first, so a store that does not use held tokens goes
        // straight to sign-in.
        if (UseHeldAccessToken() && module_.CheckAccessToken())
            AskServer(module_.GetToken().value_or(""));
        else
            SignIn();
    };
    module_.OnFBInitNoToken = [this, owner = Owner()] {
        if (owner.expired())
            return;
        Log("the social network is not on this device");
        Answer(OnPlatformTokenLoaded(), TokenStatus::LOAD_ERROR, "");
    };
    module_.Vornic_FBInitialize();
}

void FacebookTokenStore::SignIn() {
    // Set before the login call for the same reason as the initialisation handlers; a new sign-in
    // replaces the handlers of the one before.
    module_.OnFBLogIn = [this, owner = Owner()](const std::string& accessToken) {
        if (!owner.expired())
            AskServer(accessToken);
    };
    module_.OnFBLoginFail = [this, owner = Owner()] {
        if (owner.expired())
            return;
        Log("social-network sign-in failed");
        Answer(OnPlatformTokenLoaded(), TokenStatus::LOAD_ERROR, "");
    };
    module_.Vornic_FBLogin();
}

void FacebookTokenStore::AskServer(const std::string& accessToken) {
    // Stored before the request, so the access token stays available to the session even when the
    // request fails.
    DataManager::Instance().FacebookToken = accessToken;
    APICallManager::Instance().PostNoRepost(
        {{"facebook_token", accessToken}}, "public/get-facebook-user",
        APICallManager::SuccessCallback(Owner(), [this](const Json& reply) { OnReply(reply); }),
        APICallManager::FailCallback(Owner(), [this](const std::string&) {
            Log("no answer to the account check");
            Answer(OnPlatformTokenLoaded(), TokenStatus::LOAD_ERROR, "");
        }));
}

void FacebookTokenStore::OnReply(const Json& reply) {
    const auto token = TokenOf(reply);
    if (!token) {
        Answer(OnPlatformTokenLoaded(), TokenStatus::NO_TOKEN, "");
        return;
    }
    // Kept before answering, so a callback that reads the store already finds the token.
    SetTokenValue(*token);
    Answer(OnPlatformTokenLoaded(), TokenStatus::SUCCESS, *token);
}

void SteamTokenStore::LoadToken() {
    APICallManager::Instance().PostNoRepost(
        {}, "public/get-steam-user",
        APICallManager::SuccessCallback(Owner(), [this](const Json& reply) { OnReply(reply); }),
        APICallManager::FailCallback(Owner(), [this](const std::string& failure) {
            platform::Log::Info("OnLoadTokenFail!!!!!!!!!!! :" + failure);
            // Without an answer the player retries; a new token would start a second account.
            Answer(OnPlatformTokenLoaded(), TokenStatus::LOAD_ERROR, "");
        }));
}

// An "error" is tested before the token, so a reply carrying both counts as a failure. Only a
// reply with neither reports NO_TOKEN.
void SteamTokenStore::OnReply(const Json& reply) {
    if (JsonRead::Present(reply, "error")) {
        Answer(OnPlatformTokenLoaded(), TokenStatus::LOAD_ERROR, "");
        return;
    }
    if (const auto token = TokenOf(reply))
        Answer(OnPlatformTokenLoaded(), TokenStatus::SUCCESS, *token);
    else
        Answer(OnPlatformTokenLoaded(), TokenStatus::NO_TOKEN, "");
}

void CredentialTokenStore::LoadToken() {
    const auto kept = store_().Read(CREDENTIAL_NAME);
    // An empty entry counts as no token, the same as a missing one.
    if (!kept || kept->empty()) {
        Log("no token kept");
        Answer(OnPlatformTokenLoaded(), TokenStatus::NO_TOKEN, "");
        return;
    }
    SetTokenValue(*kept);
    Answer(OnPlatformTokenLoaded(), TokenStatus::SUCCESS, *kept);
}

void CredentialTokenStore::SaveToken(const std::string& token) {
    // The write comes first: if it fails, the value held in memory stays as it was and the answer
    // carries an empty token.
    if (!store_().Write(CREDENTIAL_NAME, token)) {
        platform::Log::Error("token store: the login token could not be kept");
        Answer(OnPlatformTokenSaved(), TokenStatus::SAVE_ERROR, "");
        return;
    }
    SetTokenValue(token);
    Answer(OnPlatformTokenSaved(), TokenStatus::SUCCESS, token);
}

// The lambda has no captures, so it converts to the plain function pointer that StoreLookup is;
// adding a capture would stop this compiling.
AppleKeyChainTokenStore::AppleKeyChainTokenStore()
    : CredentialTokenStore([]() -> platform::CredentialStore& { return platform::KeyChain::Installed(); }) {}

WindowsTokenStore::WindowsTokenStore()
    : CredentialTokenStore(
          []() -> platform::CredentialStore& { return platform::CredentialLocker::Installed(); }) {}

} // namespace Quorvela::VornicGames
