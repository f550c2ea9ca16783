#pragma once
#include "client/startup/TokenStores.h"
#include "platform/engine/Json.h"
#include "platform/services/CredentialStores.h"

#include <optional>

#include <memory>
#include <string>

namespace Quorvela {
class Vornic_FBModule;
class Vornic_Steam;
}

namespace Quorvela::VornicGames {

// The stores of the platforms that keep the login token elsewhere than in the settings store. Each
// answers every load and save through its callbacks, since the connecting slide waits for the answer.
// The registry installs the one of its platform (TokenStores::StoreFor).

// Stores whose answers come from the game server; a reply arriving after the store is gone is dropped.
class ServerTokenStore : public TokenStore {
public:
    void Init() override {}
    // These platforms have no sign-in step of their own.
    void Authenticate(std::function<void(bool)> callback) override { AuthenticateAtOnce(callback); }
    std::string GetUserName() override { return {}; }
    std::string GetUserId() override { return {}; }
    // The server keeps the account: a save has nothing to store.
    void SaveToken(const std::string& token) override;
    void UnlockAchievement(Achievements) override {}

protected:
    std::weak_ptr<int> Owner() const { return alive_; }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The social network's account finds the token: sign in with the network, then ask the server for the
// token of that network account ("public/get-facebook-user"). No token there means a new account; a
// failed sign-in or request answers LOAD_ERROR, so that the player retries rather than losing the club
// to a new token.
class FacebookTokenStore : public ServerTokenStore {
public:
    explicit FacebookTokenStore(Vornic_FBModule& module) : module_(module) {}
    void LoadToken() override;
    void SetToken(const std::string& token) override { SetTokenValue(token); }

protected:
    // The web build uses an access token the network already holds instead of signing in again.
    virtual bool UseHeldAccessToken() const { return false; }

private:
    void SignIn();
    void AskServer(const std::string& accessToken);
    void OnReply(const platform::Json& reply);

    Vornic_FBModule& module_;
};

// The web build's store: as the social-network one.
class WebGLTokenStore : public FacebookTokenStore {
public:
    using FacebookTokenStore::FacebookTokenStore;

protected:
    bool UseHeldAccessToken() const override { return true; }
};

// Steam's account finds the token: the server answers it for the request's common fields
// ("public/get-steam-user"). The Steam module is kept, not called.
class SteamTokenStore : public ServerTokenStore {
public:
    explicit SteamTokenStore(Vornic_Steam* module) : module_(module) {}
    void LoadToken() override;
    void SetToken(const std::string&) override {}
    Vornic_Steam* Module() const { return module_; }

private:
    void OnReply(const platform::Json& reply);

    Vornic_Steam* module_;
};

// Stores that keep the token in a credential store of the device or the platform account; a device
// without that store finds no token and cannot save one.
class CredentialTokenStore : public TokenStore {
public:
    static constexpr char CREDENTIAL_NAME[] = "token_store_uuid";

    // The store is looked up at each use, so that one installed later is the one asked.
    using StoreLookup = platform::CredentialStore& (*)();
    explicit CredentialTokenStore(StoreLookup store) : store_(store) {}
    void Init() override {}
    void Authenticate(std::function<void(bool)> callback) override { AuthenticateAtOnce(callback); }
    std::string GetUserName() override { return {}; }
    std::string GetUserId() override { return {}; }
    void LoadToken() override;
    void SetToken(const std::string& token) override { SetTokenValue(token); }
    void SaveToken(const std::string& token) override;
    void UnlockAchievement(Achievements) override {}

protected:
    StoreLookup store_;
};

// The Apple keychain.
class AppleKeyChainTokenStore : public CredentialTokenStore {
public:
    AppleKeyChainTokenStore();
};

// The Windows credential locker, with the Windows build's fixed user.
class WindowsTokenStore : public CredentialTokenStore {
public:
    WindowsTokenStore();
    std::string GetUserName() override { return "default windows user"; }
    std::string GetUserId() override { return "0000"; }
    // The locker's read; none on a device without it.
    std::optional<std::string> GetCredentialFromLocker() const { return store_().Read(CREDENTIAL_NAME); }
};

} // namespace Quorvela::VornicGames
