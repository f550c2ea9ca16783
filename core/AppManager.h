#pragma once
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/PageState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/net/HttpClient.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// The application object: one per run, on the managers' scene object. It holds the application-wide
// checks of every server reply (deprecated version, maintenance, error keys, the user block, staff
// messages) and the failure handler of every server call that is not silent (popups, the return to the
// connecting page after a 403, the server's error log), plus the small services they use.
//
// This is the part of the application object that the game-API pipeline needs; the start-up sequence
// adds the rest (starting the application, the network watch, pause and resume, push routing).
class AppManager : public platform::Component {
public:
    static constexpr PageState HOME_PAGE = PageState::MANAGER_HUB;
    static constexpr PageState LOGIN_PAGE = PageState::CONNECTING;

    static AppManager& Instance();
    static bool IsInstantiated();

    // The page login opens first; EMPTY means HOME_PAGE.
    PageState FirstPageAfterLogin = PageState::EMPTY;

    // The standard error popup: the error overlay with the text and an "Okay" button; with
    // redirectToHome the manager hub opens when it is closed.
    void PopErrorMessage(const std::string& error, bool redirectToHome);
    // The device reaches a network (mobile data or a local network).
    bool IsNetworkStateConnected() const;

    // --- Application-wide reply checks (the game-API client's reply hook) ---
    // True lets the reply pass to the caller's success callback; false stops it.
    bool OnApiCallData(const platform::Json& data, APICallManager::Request& request);
    // Shows the staff message of a transfer that no longer exists (a test operation).
    void TestTransferError();

    // --- Failure reporting ---
    void OnApiCallError(APICallManager::ErrorType type, std::shared_ptr<APICallManager::Request> request);
    // Posts "public/log-error" with the failed request's address, the error id, the time, the failure,
    // the reply and a few of its headers. Needs a loaded club; any failure drops the report silently.
    void SendErrorLog(const std::string& errorid, APICallManager::ErrorType type,
                      const APICallManager::Request& request, const std::exception_ptr& ex);
    // Posts "public/log-error" with the type and the values' texts, each followed by one blank. Needs a
    // loaded club; without one the report is dropped.
    template <class... Values> void SendErrorLogSimple(const std::string& type, const Values&... values) {
        std::string message;
        ((DebugLog::AppendText(message, values), message += ' '), ...);
        SendErrorLogSimpleText(type, message);
    }
    // Reports a character that no font or sprite sheet holds ("public/log-char-error").
    void TMPFallbackFailReport(int unicode);

    // The reply headers an error report carries (compared without regard to case); cookies and other
    // headers stay out of it.
    static const std::vector<std::string_view>& ReportedHeaderNames();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AfterProbe(bool probeSucceeded, const std::shared_ptr<APICallManager::Request>& request);
    void ShowNoConnection();
    void ShowNotEnoughCredits();
    void SendErrorLogSimpleText(const std::string& type, const std::string& message);
    void PostSilently(const std::string& endpoint, platform::HttpFields fields);
    static std::string ReportedHeaders(const platform::HttpResponse& reply);

    ResultEvent<const platform::Json&, APICallManager::Request&>::Handle dataHandle_ = 0;
    platform::EventHandle errorHandle_ = 0;
};

} // namespace Quorvela
