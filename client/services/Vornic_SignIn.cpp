/*
 * Signs the user in in two stages and reports a token to the callback kept by SignIn. The three
 * public ways in meet in StartGoogleSignIn; its completion, OnAuthenticationFinished, sets the
 * signed-in flag, tells the listeners and passes the Google id token to the identity service,
 * whose success leads through OnIdentitySignedIn to a token request and CallBack. InitSignIn has
 * to come first: it fills in the client id and starts the check that sets IsInitialized, without
 * which the path stops after the Google stage.
 */
#include "client/services/Vornic_SignIn.h"
#include "platform/engine/ComponentSlot.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/services/ServiceCallbacks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Weak.h"
#include "platform/services/IdentityService.h"

namespace Quorvela {

platform::Event<bool> Vornic_SignIn::OnSignInChange;

namespace {
platform::ComponentSlot<Vornic_SignIn>& TheInstance() {
    // The flags, the user name and the event are static and outlive a component, so the reset
    // clears them together with the slot; otherwise a fresh component would start with the old
    // one's signed-in state and listeners.
    return platform::Singleton<platform::ComponentSlot<Vornic_SignIn>>([](auto& instance) {
        instance.Reset();
        Vornic_SignIn::SignedIn = false;
        Vornic_SignIn::IsInitialized = false;
        Vornic_SignIn::UserName.clear();
        Vornic_SignIn::OnSignInChange.Clear();
    });
}

} // namespace

Vornic_SignIn& Vornic_SignIn::Instance() {
    return TheInstance().GetOrCreate("Vornic_SignIn");
}

bool Vornic_SignIn::IsInstantiated() {
    return TheInstance().Alive();
}

void Vornic_SignIn::Awake() {
    // The result of the claim is ignored: a component that finds the slot taken stays and still
    // reads its client id.
    TheInstance().Claim(*this, platform::SlotTaken::Stay);
    webClientId = WebClientIdSetting();
}

std::string Vornic_SignIn::WebClientIdSetting() {
    // A settings file that is absent or not an object, a missing key and a value that is not text
    // all end in the empty string.
    return AskGuarded("Sign-in", "web client id", std::string(), [] {
        const auto build = platform::Resources::LoadJson(BUILD_SETTINGS);
        if (!build || !build->is_object())
            return std::string();
        const auto it = build->find(WEB_CLIENT_ID_KEY);
        return it != build->end() && it->is_string() ? JsonRead::TextOf(*it) : std::string();
    });
}

std::weak_ptr<const void> Vornic_SignIn::Owner() {
    return WeakThis<Vornic_SignIn>().Lock();
}

void Vornic_SignIn::InitSignIn() {
    // This is where the client id enters the configuration, so a later change to webClientId has
    // no effect until InitSignIn runs again.
    configuration_.webClientId = webClientId;
    configuration_.requestIdToken = true;
    RunGuarded("Sign-in", "start-up", [&] {
        platform::IdentityService::Installed().CheckAndFixDependencies(
            OnMainThread(Owner(), [](platform::IdentityService::DependencyStatus status) {
                if (status == platform::IdentityService::DependencyStatus::Available) {
                    IsInitialized = true;
                    return;
                }
                platform::Log::Error(
                    std::string("Sign-in: could not resolve the identity service's dependencies: ") +
                    platform::DependencyStatusName(status));
            }));
    });
}

// The callback is stored before the start, so a completion finds the new one even if it comes at
// once.
void Vornic_SignIn::SignIn(SignInCallback callback) {
    signInCallback_ = std::move(callback);
    StartGoogleSignIn(false, false);
}

void Vornic_SignIn::OnSignInSilently() {
    StartGoogleSignIn(true, false);
}

void Vornic_SignIn::OnGamesSignIn() {
    StartGoogleSignIn(false, true);
}

// Both switches are written on each start, so a games sign-in leaves nothing behind for the next
// ordinary one. Games sign-in gives useGameSignIn true and requestIdToken false; the other two
// ways give the reverse.
void Vornic_SignIn::StartGoogleSignIn(bool silently, bool gamesSignIn) {
    configuration_.useGameSignIn = gamesSignIn;
    configuration_.requestIdToken = !gamesSignIn;
    RunGuarded("Sign-in", "Google sign-in start", [&] {
        auto& google = platform::GoogleSignIn::Installed();
        google.SetConfiguration(configuration_);
        auto finished = OnMainThread(Owner(), [this](const platform::GoogleSignInResult& result) {
            OnAuthenticationFinished(result);
        });
        if (silently)
            google.SignInSilently(std::move(finished));
        else
            google.SignIn(std::move(finished));
    });
}

void Vornic_SignIn::OnAuthenticationFinished(const platform::GoogleSignInResult& result) {
    RunGuarded("Sign-in", "Google sign-in", [&] {
        using Status = platform::GoogleSignInResult::Status;
        if (result.status == Status::Faulted) {
            if (result.hasInnerError)
                DebugLog::Log("Google sign-in failed:", result.errorCode, result.errorMessage);
            else
                DebugLog::Log("Google sign-in failed:", result.errorMessage);
            return;
        }
        if (result.status == Status::Canceled) {
            DebugLog::Log("Canceled");
            return;
        }
        // The flag is set before the listeners run, so they can read it. They hear of the Google
        // stage alone, even when the identity service is not ready. A listener that throws leaves
        // this guarded block, and the identity stage is then not started.
        SignedIn = true;
        OnSignInChange(true);
        if (!IsInitialized) {
            DebugLog::Log("Google sign-in done, but the identity service is not ready");
            return;
        }
        SignInWithIdentityService(result.idToken);
    });
}

void Vornic_SignIn::SignInWithIdentityService(const std::string& idToken) {
    using Result = platform::IdentityService::SignInResult;
    platform::IdentityService::Installed().SignInWithGoogleIdToken(
        idToken, OnMainThread(Owner(), [this](const Result& result) {
            // The completion runs after the caller's guard has ended, so it needs a guard of its
            // own.
            RunGuarded("Sign-in", "identity-service sign-in", [&] {
                if (result.status == Result::Status::Canceled) {
                    DebugLog::Log("Identity-service sign-in was cancelled");
                    CallBack(std::nullopt);
                } else if (result.status == Result::Status::Faulted) {
                    DebugLog::Log("Identity-service sign-in failed:", result.error);
                    CallBack(std::nullopt);
                } else {
                    OnIdentitySignedIn(result.user.displayName);
                }
            });
        }));
}

void Vornic_SignIn::OnIdentitySignedIn(const std::string& displayName) {
    UserName = displayName;
    DebugLog::Log("Identity-service sign-in done");
    using Token = platform::IdentityService::TokenResult;
    platform::IdentityService::Installed().GetUserToken(
        false, OnMainThread(Owner(), [this](const Token& result) {
            RunGuarded("Sign-in", "token request", [&] {
                if (!result.token) {
                    DebugLog::Log("The identity service gave no token:", result.error);
                    return;
                }
                CallBack(result.token);
            });
        }));
}

// The callback is kept after the call because silent and games sign-in use it too. Before the
// first SignIn there is none, and calling an empty std::function would throw.
void Vornic_SignIn::CallBack(const std::optional<std::string>& token) {
    if (signInCallback_)
        signInCallback_(token);
}

void Vornic_SignIn::SignOut() {
    RunGuarded("Sign-in", "sign-out", [] {
        platform::GoogleSignIn::Installed().SignOut();
        platform::IdentityService::Installed().SignOut();
    });
    // This stands outside the guard above, so the flag is cleared and the listeners are told even
    // when a service fails to sign out.
    SignedIn = false;
    RunGuarded("Sign-in", "sign-out listeners", [] { OnSignInChange(false); });
}

void Vornic_SignIn::OnDisconnect() {
    RunGuarded("Sign-in", "disconnect", [] { platform::GoogleSignIn::Installed().Disconnect(); });
}

} // namespace Quorvela
