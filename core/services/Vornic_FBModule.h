#pragma once
#include "platform/engine/Log.h"
#include "platform/services/SocialNetwork.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// The thin wrapper around the social network's login and app requests. The application object holds
// the run's one module (Shared()). Each client that needs a result sets the callbacks it wants just
// before it calls the module; they stay set until the next client replaces them.
//
// The service may complete on threads of its own: every completion is handed to the main thread
// (platform::MainThreadQueue) and runs there only while the module exists. Tokens and the network's
// user id are never logged.
class Vornic_FBModule {
public:
    using FaceBookLoginEvent = std::function<void(const std::string& token)>;
    using FaceBookEvent = std::function<void()>;
    using RequestCallback = std::function<void(const platform::SocialNetwork::Result&)>;

    // The module's log lines; off unless set.
    static inline bool DEBUG = false;

    // The run's module, made on first use.
    static Vornic_FBModule& Shared();

    Vornic_FBModule();
    Vornic_FBModule(const Vornic_FBModule&) = delete;
    Vornic_FBModule& operator=(const Vornic_FBModule&) = delete;

    // With the access-token text after a successful log-in.
    FaceBookLoginEvent OnFBLogIn;
    // When a log-in ends without an access token (failed, cancelled, or no token given).
    FaceBookEvent OnFBLoginFail;
    // When the service has finished initialising.
    FaceBookEvent OnFBInit;
    // When this platform has no such service.
    FaceBookEvent OnFBInitNoToken;
    // Object id of gift requests.
    std::string giftId;

    // Starts the service once; fbAppId is not used (the service reads its own configuration). When it
    // is already initialised nothing happens and OnFBInit is not raised.
    void Vornic_FBInitialize(const std::string& fbAppId = {}, const std::string& giftID = {});
    void Vornic_InitCallback();
    // Log-in with the read permission "public_profile"; the result goes to AuthCallback.
    void Vornic_FBLogin();
    void AuthCallback(const platform::SocialNetwork::Result& result);
    void Vornic_LogOut();
    bool Vornic_FBIsInitialized() const;
    bool Vornic_FBIsLoggedIn() const;
    // The service holds an access token whose text is not empty.
    bool CheckAccessToken() const;
    std::optional<std::string> GetToken() const;
    void Activate();
    // The game's time stands still while the service's own screen covers it.
    static void Vornic_OnHideGame(bool isGameShown);

    void Vornic_FBFriendsRequest(const std::vector<std::string>& recipients, const std::string& message,
                                 RequestCallback callback);
    void Vornic_FBGiftRequest(const std::vector<std::string>& recipients, RequestCallback callback);
    void Vornic_FBChallangeRequest(const std::vector<std::string>& recipients, RequestCallback callback);

    // "Vornic_FB:" and each value's text followed by a blank, while DEBUG is on.
    template <class... Values> static void Log(const Values&... values) {
        if (!DEBUG)
            return;
        std::string line = "Vornic_FB:";
        ((AppendValue(line, values), line += ' '), ...);
        platform::Log::Info(line);
    }

private:
    static void AppendValue(std::string& line, const std::string& value) { line += value; }
    static void AppendValue(std::string& line, const char* value) { line += value ? value : "null"; }
    static void AppendValue(std::string& line, bool value) { line += value ? "true" : "false"; }

    void SendRequest(platform::SocialNetwork::AppRequest request, RequestCallback callback);
    void RaiseLoginFail();

    // Alive as long as the module; completions queued for the main thread check it.
    std::shared_ptr<int> alive_;
};

} // namespace Quorvela
