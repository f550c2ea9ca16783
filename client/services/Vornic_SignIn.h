#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/services/GoogleSignIn.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quorvela {

// Google sign-in followed by the identity service's sign-in with the Google id token. The caller gets
// the identity service's token for the user (to link or find the account on the game server), or none
// when the identity-service step was cancelled or failed; it is not called at all when the Google step
// fails or is cancelled, or while the identity service is not ready.
//
// The services complete on threads of their own; every completion is handed to the main thread
// (platform::MainThreadQueue), so the flags, the event and the caller's callback are touched only there.
// A component on its own scene object "Vornic_SignIn", created on first use and kept for the run.
// Personal data of the signed-in user and tokens are never logged.
class Vornic_SignIn : public platform::Component {
public:
    using SignInCallback = std::function<void(const std::optional<std::string>& token)>;

    static Vornic_SignIn& Instance();

    // The build setting that holds the game's Google sign-in web client id.
    static constexpr char BUILD_SETTINGS[] = "config/build.json";
    static constexpr char WEB_CLIENT_ID_KEY[] = "GOOGLE_WEB_CLIENT_ID";
    // The build setting's value; empty when the build names none.
    static std::string WebClientIdSetting();

    // The game's Google sign-in web client id; from the build setting when the component is made.
    std::string webClientId;

    // The Google step succeeded and no sign-out followed.
    static inline bool SignedIn = false;
    // Raised with true after a successful Google step, with false on sign-out.
    static platform::Event<bool> OnSignInChange;
    static bool IsInstantiated();
    // The identity service passed its dependency check and is ready.
    static inline bool IsInitialized = false;
    // The identity service's display name of the signed-in user.
    static inline std::string UserName;

    // Builds the configuration and starts the identity service's dependency check. A failure is logged.
    void InitSignIn();
    bool IsSignedIn() const { return SignedIn; }
    // The interactive sign-in; a new one replaces the kept callback.
    void SignIn(SignInCallback callback);
    // The same without any screen, for the kept callback.
    void OnSignInSilently();
    // The same with games sign-in and no id token, for the kept callback.
    void OnGamesSignIn();
    void SignOut();
    // Revokes the app's access to the Google account.
    void OnDisconnect();

    const platform::GoogleSignInConfiguration& Configuration() const { return configuration_; }

protected:
    void Awake() override;

private:
    // Completions run only while this component exists.
    std::weak_ptr<const void> Owner();
    void StartGoogleSignIn(bool silently, bool gamesSignIn);
    void OnAuthenticationFinished(const platform::GoogleSignInResult& result);
    void SignInWithIdentityService(const std::string& idToken);
    void OnIdentitySignedIn(const std::string& displayName);
    void CallBack(const std::optional<std::string>& token);

    SignInCallback signInCallback_;
    platform::GoogleSignInConfiguration configuration_;
};

// The Steam build's module: no members and no behaviour; the Steam login-token store keeps it.
class Vornic_Steam : public platform::Component {};

} // namespace Quorvela
