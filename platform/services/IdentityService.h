#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The identity service that turns a Google id token into an account of its own.
class IdentityService {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailableUpdating,
        UnavailableOther
    };

    struct User {
        std::string displayName;
        std::string email;
        std::string userId;
    };
    struct SignInResult {
        enum class Status { Succeeded, Canceled, Faulted };
        Status status = Status::Canceled;
        User user;
        std::string error;
    };
    // The signed-in user's token, or none when the request failed.
    struct TokenResult {
        std::optional<std::string> token;
        std::string error;
    };

    virtual ~IdentityService() = default;
    // Completions of all three may run on any thread, the service's own included.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) = 0;
    virtual void SignInWithGoogleIdToken(const std::string& idToken,
                                         std::function<void(const SignInResult&)> completion) = 0;
    virtual void GetUserToken(bool forceRefresh, std::function<void(const TokenResult&)> completion) = 0;
    virtual void SignOut() = 0;

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static IdentityService& Installed();
    static void Install(std::shared_ptr<IdentityService> service);
};

const char* DependencyStatusName(IdentityService::DependencyStatus status);

// A machine without the identity service: it answers, but nobody can sign in to it.
class LocalIdentityService : public IdentityService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) override;
    void SignInWithGoogleIdToken(const std::string&,
                                 std::function<void(const SignInResult&)> completion) override;
    void GetUserToken(bool, std::function<void(const TokenResult&)> completion) override;
    void SignOut() override {}
};

// Records what it is asked and keeps the completions; tests finish them, from any thread they like.
class FakeIdentityService : public IdentityService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) override {
        calls.push_back("check");
        pendingChecks.push_back(std::move(completion));
    }
    void SignInWithGoogleIdToken(const std::string& idToken,
                                 std::function<void(const SignInResult&)> completion) override {
        calls.push_back("signin");
        idTokens.push_back(idToken);
        pendingSignIns.push_back(std::move(completion));
    }
    void GetUserToken(bool forceRefresh, std::function<void(const TokenResult&)> completion) override {
        calls.push_back(forceRefresh ? "token:refresh" : "token");
        pendingTokens.push_back(std::move(completion));
    }
    void SignOut() override { calls.push_back("signout"); }

    std::vector<std::string> calls;
    std::vector<std::string> idTokens;
    std::vector<std::function<void(DependencyStatus)>> pendingChecks;
    std::vector<std::function<void(const SignInResult&)>> pendingSignIns;
    std::vector<std::function<void(const TokenResult&)>> pendingTokens;
};

} // namespace platform
