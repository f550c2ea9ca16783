#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The social network's login and app-request service. Completions may run on any thread, the
// service's own included.
class SocialNetwork {
public:
    struct AccessToken {
        std::string tokenString;
        std::string userId;
        std::vector<std::string> permissions;
    };
    // A login or an app request: cancelled, failed with an error text, or done with the service's raw
    // answer (which may be empty).
    struct Result {
        bool cancelled = false;
        std::string error;
        std::string rawResult;
    };
    struct AppRequest {
        std::string message;
        std::vector<std::string> recipients;
        std::optional<std::string> title;
        // "send", "askfor" or "turn" when set.
        std::optional<std::string> actionType;
        std::optional<std::string> objectId;
    };
    enum class InitOutcome { Started, NotImplemented };

    virtual ~SocialNetwork() = default;
    // Starts the service. onHideGame is told false while the service's own screen covers the game and
    // true when the game shows again. NotImplemented: this platform has no such service, and neither
    // callback runs.
    virtual InitOutcome Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const Result&)> completion) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SendAppRequest(const AppRequest& request, std::function<void(const Result&)> completion) = 0;

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static SocialNetwork& Installed();
    static void Install(std::shared_ptr<SocialNetwork> service);
};

// A machine without the social network: it starts, nobody is logged in and every login or request is
// reported cancelled.
class LocalSocialNetwork : public SocialNetwork {
public:
    InitOutcome Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const Result&)> completion) override;
    void LogOut() override {}
    std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void ActivateApp() override {}
    void SendAppRequest(const AppRequest& request, std::function<void(const Result&)> completion) override;

private:
    bool initialized_ = false;
};

// Records what it is asked and keeps the completions; tests finish them, from any thread they like.
class FakeSocialNetwork : public SocialNetwork {
public:
    InitOutcome Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        calls.push_back("init");
        pendingInit = std::move(onInitComplete);
        hideGame = std::move(onHideGame);
        return implemented ? InitOutcome::Started : InitOutcome::NotImplemented;
    }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const Result&)> completion) override {
        calls.push_back("login");
        requestedPermissions = permissions;
        pendingLogins.push_back(std::move(completion));
    }
    void LogOut() override {
        calls.push_back("logout");
        loggedIn = false;
    }
    std::optional<AccessToken> CurrentAccessToken() const override { return accessToken; }
    void ActivateApp() override { calls.push_back("activate"); }
    void SendAppRequest(const AppRequest& request, std::function<void(const Result&)> completion) override {
        calls.push_back("request");
        requests.push_back(request);
        pendingRequests.push_back(std::move(completion));
    }

    // Finishes start-up as the service would: initialised, then the init-complete callback.
    void CompleteInit() {
        initialized = true;
        if (pendingInit)
            pendingInit();
    }
    // Finishes the oldest login still waiting; false when none is.
    bool CompleteLogin(const Result& result) {
        if (pendingLogins.empty())
            return false;
        auto completion = std::move(pendingLogins.front());
        pendingLogins.erase(pendingLogins.begin());
        if (completion)
            completion(result);
        return true;
    }

    bool implemented = true;
    bool initialized = false;
    bool loggedIn = false;
    std::optional<AccessToken> accessToken;
    std::vector<std::string> calls;
    std::vector<std::string> requestedPermissions;
    std::function<void()> pendingInit;
    std::function<void(bool)> hideGame;
    std::vector<std::function<void(const Result&)>> pendingLogins;
    std::vector<AppRequest> requests;
    std::vector<std::function<void(const Result&)>> pendingRequests;
};

} // namespace platform
