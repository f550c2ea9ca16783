#pragma once
#include "core/SecretMask.h"

#include <functional>
#include <memory>
#include <string>

namespace Quorvela::VornicGames {

// The device's login token lives behind one interface, so that a platform build can keep it with a
// platform account instead of the settings store.
class TokenStores;

enum class TokenStatus { SUCCESS = 0, NO_TOKEN = 1, LOAD_ERROR = 2, SAVE_ERROR = 3 };
enum class Platforms {
    NONE = 0,
    GOOGLE_PLAY = 1,
    ICLOUD = 2,
    WINDOWS = 3,
    WEBGL = 4,
    ENGINE = 5,
    GAMEROOM = 6,
    AMAZON = 7,
    STEAM = 8
};
enum class Achievements {
    WELCOME = 0,
    WIN_IT_ALL = 1,
    WIN_25_TROPHIES = 2,
    WIN_1000_MATCHES = 3,
    DO_1000_TRANSFERS = 4,
    SELL_1000_PLAYERS = 5
};

using TokenCallback = std::function<void(TokenStatus, const std::string&)>;

class ITokenStore {
public:
    virtual ~ITokenStore() = default;
    virtual bool DEBUG() const = 0;
    virtual void SetDEBUG(bool value) = 0;
    virtual void Init() = 0;
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual std::string GetUserName() = 0;
    virtual std::string GetUserId() = 0;
    virtual void LoadToken() = 0;
    virtual void SetToken(const std::string& token) = 0;
    virtual void SaveToken(const std::string& token) = 0;
    virtual void UnlockAchievement(Achievements achievement) = 0;
    virtual const TokenCallback& OnPlatformTokenLoaded() const = 0;
    virtual void SetOnPlatformTokenLoaded(TokenCallback callback) = 0;
    virtual const TokenCallback& OnPlatformTokenSaved() const = 0;
    virtual void SetOnPlatformTokenSaved(TokenCallback callback) = 0;
    virtual const std::string& Token() const = 0;
    virtual void SetTokenValue(const std::string& token) = 0;
    virtual bool IsAuthenticated() const = 0;
};

// The property part every store shares.
class TokenStore : public ITokenStore {
public:
    bool DEBUG() const override { return debug_; }
    void SetDEBUG(bool value) override { debug_ = value; }
    const TokenCallback& OnPlatformTokenLoaded() const override { return onLoaded_; }
    void SetOnPlatformTokenLoaded(TokenCallback callback) override { onLoaded_ = std::move(callback); }
    const TokenCallback& OnPlatformTokenSaved() const override { return onSaved_; }
    void SetOnPlatformTokenSaved(TokenCallback callback) override { onSaved_ = std::move(callback); }
    const std::string& Token() const override { return token_; }
    void SetTokenValue(const std::string& token) override {
        token_ = token;
        SecretMask::Remember(token);
    }
    bool IsAuthenticated() const override { return authenticated_; }

protected:
    // "[GS]" lines while the store's debug flag is set. Never give it a token.
    void Log(const std::string& line) const;
    // The answer of the stores without a sign-in step of their own: authenticated at once.
    void AuthenticateAtOnce(const std::function<void(bool)>& callback) {
        authenticated_ = true;
        if (callback)
            callback(true);
    }
    void Answer(const TokenCallback& callback, TokenStatus status, const std::string& token) const {
        if (callback)
            callback(status, token);
    }

    bool debug_ = false;
    bool authenticated_ = false;

private:
    TokenCallback onLoaded_;
    TokenCallback onSaved_;
    std::string token_;
};

// Keeps the token in the settings store, whose file only its owner may read.
class PlayerPrefsTokenStore : public TokenStore {
public:
    static constexpr char PLAYER_PREF_GAMESERVICE_UUID[] = "token_store_uuid";

    void Init() override {}
    void Authenticate(std::function<void(bool)> callback) override { AuthenticateAtOnce(callback); }
    std::string GetUserName() override { return {}; }
    std::string GetUserId() override { return {}; }
    void LoadToken() override;
    void SetToken(const std::string& token) override { SetTokenValue(token); }
    void SaveToken(const std::string& token) override;
    void UnlockAchievement(Achievements) override {}
};

// The run's one token store and the events its client listens to.
class TokenStores {
public:
    static TokenStores& Instance();
    static inline bool IsInitiated = false;
    static inline bool DEBUG = false;

    // Set by the client before each LoadToken or SaveToken.
    TokenCallback OnTokenLoaded;
    TokenCallback OnTokenSaved;
    Platforms PlatForm = Platforms::NONE;

    // Records Amazon for that sub-platform and Google Play for any other, and installs the store of the
    // recorded platform: the settings-store one on both.
    void Init(bool debug, Platforms subPlatform);
    // The store a platform keeps its token in: the social-network one on the social network's game
    // room, Steam's, the web build's, the keychain on iCloud, Windows' credential locker, and the
    // settings store everywhere else.
    static std::unique_ptr<ITokenStore> StoreFor(Platforms platform);
    // Puts a store in place of the current one, listened to and counted as initialised as by Init
    // (which installs the settings-store one).
    void UseStore(std::unique_ptr<ITokenStore> store);
    void Authenticate(std::function<void(bool)> callback);
    std::string GetUserName();
    void LoadToken();
    void SetToken(const std::string& token);
    // An empty token is replaced by a new one first.
    void SaveToken(std::string token);
    void UnlockAchievement(Achievements achievement);
    bool IsAuthenticated() const;
    ITokenStore* Store() const { return store_.get(); }

    // A new random GUID in lower-case text, 36 characters with hyphens.
    static std::string GenerateToken();
    static void Log(const std::string& line);

private:
    void OnLoaded(TokenStatus status, const std::string& token);
    void OnSaved(TokenStatus status, const std::string& token);
    std::unique_ptr<ITokenStore> store_;
};

} // namespace Quorvela::VornicGames
