/*
 * Passes log-in, log-out, token questions and app requests to the installed social network, and
 * turns its answers into the callbacks that clients have set. Calls go out inside RunGuarded or
 * AskGuarded, so a failing service ends in a log line or a fallback answer. Completions come back
 * through OnMainThread, bound to alive_. A log-in passes from Vornic_FBLogin to AuthCallback,
 * which reads the token and raises OnFBLogIn or OnFBLoginFail. These callbacks are read only when
 * raised, so one replaced during a log-in receives that log-in's result.
 */
#include "core/services/Vornic_FBModule.h"

#include "core/services/ServiceCallbacks.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"

namespace Quorvela {

namespace {
constexpr char kGiftTitle[] = "A gift for you";
constexpr char kGiftMessage[] = "I sent you a gift in Quorvela. Come and open it!";
constexpr char kChallengeTitle[] = "Quorvela challenge";
constexpr char kChallengeMessage[] = "Think your robots can beat mine? Come and play Quorvela!";

// The function given to Singleton empties the slot and turns DEBUG off, after which Shared()
// builds a new module. Emptying the slot also destroys alive_, so completions still queued for the
// old module are dropped, and references taken from Shared() before are no longer valid.
std::unique_ptr<Vornic_FBModule>& SharedSlot() {
    return platform::Singleton<std::unique_ptr<Vornic_FBModule>>([](std::unique_ptr<Vornic_FBModule>& slot) {
        slot.reset();
        Vornic_FBModule::DEBUG = false;
    });
}

} // namespace

Vornic_FBModule& Vornic_FBModule::Shared() {
    auto& slot = SharedSlot();
    if (!slot)
        slot = std::make_unique<Vornic_FBModule>();
    return *slot;
}

// The number is never read; only the ownership counts. The module must stay the sole owner,
// because a completion holding a shared copy would keep alive_ valid after the module is gone.
Vornic_FBModule::Vornic_FBModule() : alive_(std::make_shared<int>(0)) {}

// giftId is replaced before the service is asked, even when it is already initialised. A call
// without giftID therefore clears the id that later gift requests carry.
void Vornic_FBModule::Vornic_FBInitialize(const std::string&, const std::string& giftID) {
    giftId = giftID;
    RunGuarded("Social network", "initialise", [&] {
        auto& network = platform::SocialNetwork::Installed();
        if (network.IsInitialized())
            return;
        const auto outcome =
            network.Init(OnMainThread(alive_, [this] { Vornic_InitCallback(); }),
                         OnMainThread(alive_, [](bool isGameShown) { Vornic_OnHideGame(isGameShown); }));
        // Raised directly, before Vornic_FBInitialize returns, whereas OnFBInit arrives later
        // through the main-thread queue. OnFBInitNoToken must be set before the call.
        if (outcome == platform::SocialNetwork::InitOutcome::NotImplemented) {
            Log("no social network on this platform");
            if (OnFBInitNoToken)
                OnFBInitNoToken();
        }
    });
}

// Runs from the queue, outside the guard in Vornic_FBInitialize, so a throwing OnFBInit needs this
// guard of its own.
void Vornic_FBModule::Vornic_InitCallback() {
    Log("initialised");
    RunGuarded("Social network", "init callback", [&] {
        if (OnFBInit)
            OnFBInit();
    });
}

// Guards itself because AuthCallback also calls it before entering its own guarded step.
void Vornic_FBModule::RaiseLoginFail() {
    RunGuarded("Social network", "log-in failure", [&] {
        if (OnFBLoginFail)
            OnFBLoginFail();
    });
}

void Vornic_FBModule::Vornic_FBLogin() {
    RunGuarded("Social network", "log-in", [&] {
        platform::SocialNetwork::Installed().LogInWithReadPermissions(
            {"public_profile"}, OnMainThread(alive_, [this](const platform::SocialNetwork::Result& result) {
                AuthCallback(result);
            }));
    });
}

// The error text is tested first, so a result that is both failed and cancelled is logged as
// failed.
void Vornic_FBModule::AuthCallback(const platform::SocialNetwork::Result& result) {
    if (!result.error.empty()) {
        Log("log-in failed:", result.error);
        RaiseLoginFail();
        return;
    }
    if (result.cancelled) {
        Log("log-in cancelled");
        RaiseLoginFail();
        return;
    }
    if (result.rawResult.empty()) {
        Log("log-in gave an empty result");
        RaiseLoginFail();
        return;
    }
    RunGuarded("Social network", "log-in result", [&] {
        auto& network = platform::SocialNetwork::Installed();
        network.ActivateApp();
        const auto token = network.CurrentAccessToken();
        // Log checks DEBUG too; testing it here saves joining the list. Two permissions "a" and
        // "b" give "a,b", the first one taking no comma.
        if (token && DEBUG) {
            std::string permissions;
            for (const auto& permission : token->permissions)
                permissions += (permissions.empty() ? "" : ",") + permission;
            Log("logged in; permissions:", permissions);
        }
        if (!token || token->tokenString.empty()) {
            // Linking with an empty token would only be refused by the server.
            Log("log-in gave no access token");
            RaiseLoginFail();
            return;
        }
        if (OnFBLogIn)
            OnFBLogIn(token->tokenString);
    });
}

void Vornic_FBModule::Vornic_LogOut() {
    RunGuarded("Social network", "log-out", [] { platform::SocialNetwork::Installed().LogOut(); });
}

// False means either not initialised or that asking failed; the two differ only in the log.
bool Vornic_FBModule::Vornic_FBIsInitialized() const {
    return AskGuarded("Social network", "initialised flag", false,
                      [] { return platform::SocialNetwork::Installed().IsInitialized(); });
}

bool Vornic_FBModule::Vornic_FBIsLoggedIn() const {
    return AskGuarded("Social network", "logged-in flag", false,
                      [] { return platform::SocialNetwork::Installed().IsLoggedIn(); });
}

bool Vornic_FBModule::CheckAccessToken() const {
    const auto token = GetToken();
    return token && !token->empty();
}

// No token and a failed question both give nullopt. A token with empty text comes back as an empty
// string, which is why CheckAccessToken tests for both.
std::optional<std::string> Vornic_FBModule::GetToken() const {
    return AskGuarded("Social network", "access token", std::optional<std::string>(),
                      []() -> std::optional<std::string> {
                          const auto token = platform::SocialNetwork::Installed().CurrentAccessToken();
                          if (!token)
                              return std::nullopt;
                          return token->tokenString;
                      });
}

void Vornic_FBModule::Activate() {
    RunGuarded("Social network", "app activation",
               [] { platform::SocialNetwork::Installed().ActivateApp(); });
}

// Hiding sets the scale to 0 and showing sets it to 1, whatever it was before.
void Vornic_FBModule::Vornic_OnHideGame(bool isGameShown) {
    platform::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void Vornic_FBModule::SendRequest(platform::SocialNetwork::AppRequest request, RequestCallback callback) {
    RunGuarded("Social network", "app request", [&] {
        platform::SocialNetwork::Installed().SendAppRequest(
            request, OnMainThread(alive_, [callback = std::move(callback)](
                                              const platform::SocialNetwork::Result& result) {
                // The callback runs after SendRequest has returned, so the outer guard no longer
                // covers it. An empty callback is allowed: the request is still sent and its
                // result dropped.
                if (callback)
                    RunGuarded("Social network", "app request callback", [&] { callback(result); });
            }));
    });
}

void Vornic_FBModule::Vornic_FBFriendsRequest(const std::vector<std::string>& recipients,
                                              const std::string& message, RequestCallback callback) {
    platform::SocialNetwork::AppRequest request;
    request.message = message;
    request.recipients = recipients;
    SendRequest(std::move(request), std::move(callback));
}

void Vornic_FBModule::Vornic_FBGiftRequest(const std::vector<std::string>& recipients,
                                           RequestCallback callback) {
    platform::SocialNetwork::AppRequest request;
    request.message = kGiftMessage;
    request.recipients = recipients;
    request.title = kGiftTitle;
    request.actionType = "send";
    // Taken at the moment of the call, so Vornic_FBInitialize has to store the id first.
    request.objectId = giftId;
    SendRequest(std::move(request), std::move(callback));
}

void Vornic_FBModule::Vornic_FBChallangeRequest(const std::vector<std::string>& recipients,
                                                RequestCallback callback) {
    platform::SocialNetwork::AppRequest request;
    request.message = kChallengeMessage;
    request.recipients = recipients;
    request.title = kChallengeTitle;
    SendRequest(std::move(request), std::move(callback));
}

} // namespace Quorvela
