#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool useGameSignIn = false;
    bool requestIdToken = true;
};

struct GoogleSignInResult {
    enum class Status { Succeeded, Canceled, Faulted };
    Status status = Status::Canceled;
    // Succeeded: the account's id token and who signed in.
    std::string idToken;
    std::string displayName;
    std::string email;
    std::string familyName;
    std::string userId;
    // Faulted: the first inner error's status code and message; hasInnerError false when the error had
    // none, and then errorMessage holds the whole error.
    bool hasInnerError = false;
    int errorCode = 0;
    std::string errorMessage;
};

// Google sign-in on the device. Completions may run on any thread, the service's own included.
class GoogleSignIn {
public:
    using Completion = std::function<void(const GoogleSignInResult&)>;

    virtual ~GoogleSignIn() = default;
    virtual void SetConfiguration(const GoogleSignInConfiguration& configuration) = 0;
    // The interactive sign-in (the account picker).
    virtual void SignIn(Completion completion) = 0;
    // The same without any screen.
    virtual void SignInSilently(Completion completion) = 0;
    virtual void SignOut() = 0;
    // Revokes the app's access to the account.
    virtual void Disconnect() = 0;

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static GoogleSignIn& Installed();
    static void Install(std::shared_ptr<GoogleSignIn> service);
};

// A machine without Google sign-in: every sign-in reports cancelled, as if the player closed the picker.
class LocalGoogleSignIn : public GoogleSignIn {
public:
    void SetConfiguration(const GoogleSignInConfiguration&) override {}
    void SignIn(Completion completion) override;
    void SignInSilently(Completion completion) override;
    void SignOut() override {}
    void Disconnect() override {}
};

// Records what it is asked and keeps the completions; tests finish them, from any thread they like.
class FakeGoogleSignIn : public GoogleSignIn {
public:
    void SetConfiguration(const GoogleSignInConfiguration& c) override { configurations.push_back(c); }
    void SignIn(Completion completion) override {
        calls.push_back("signin");
        pending.push_back(std::move(completion));
    }
    void SignInSilently(Completion completion) override {
        calls.push_back("silent");
        pending.push_back(std::move(completion));
    }
    void SignOut() override { calls.push_back("signout"); }
    void Disconnect() override { calls.push_back("disconnect"); }

    // Finishes the oldest sign-in still waiting; false when none is.
    bool Complete(const GoogleSignInResult& result) {
        if (pending.empty())
            return false;
        auto completion = std::move(pending.front());
        pending.erase(pending.begin());
        if (completion)
            completion(result);
        return true;
    }

    std::vector<GoogleSignInConfiguration> configurations;
    std::vector<std::string> calls;
    std::vector<Completion> pending;
};

} // namespace platform
