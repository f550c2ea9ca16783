#pragma once
#include "client/FailureReport.h"
#include "client/PushRouting.h"
#include "client/WindowsFileTime.h"
#include "client/services/Vornic_PushNotifications.h"
#include "client/startup/ReloginBackoff.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/PageState.h"
#include "platform/engine/Component.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"
#include "shop/store/ShopManager.h"
#include "ui/navigation/PageOptions.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {
class Vornic_FBModule;
class Vornic_Steam;
} // namespace Quorvela

namespace Quorvela {

// The application object: one per run, on the managers' scene object. It carries out the application-wide
// checks of every server reply (ReplyChecks: deprecated version, maintenance, error keys, the user block,
// staff messages) and holds the failure handler of every server call that is not silent (popups, the return
// to the connecting page after a 403, the server's error log), plus the small services they use.
//
// It also starts the application once the start-up steps are done, watches the network, checks for a
// long absence on resume, validates store purchases and routes push messages.
class AppManager : public platform::Component {
public:
    static constexpr PageState HOME_PAGE = PageState::MANAGER_HUB;
    static constexpr PageState LOGIN_PAGE = PageState::CONNECTING;

    static AppManager& Instance();
    static bool IsInstantiated();

    // The page login opens first; EMPTY means HOME_PAGE.
    PageState FirstPageAfterLogin = PageState::EMPTY;
    PageOptionEntries FirstPageOptionsAfterLogin;
    // The slide that page opens on (a push's "s"); empty for its first slide.
    std::string FirstPageSlideAfterLogin;

    // The social-network wrapper of login and settings: the run's one module.
    static Vornic_FBModule& faceBookModule();
    // The Steam build's module, on the application object's scene object from its creation.
    Vornic_Steam* steamModule = nullptr;

    // --- Start-up ---
    // Turns true once, in StartApp.
    bool AppStarted = false;
    bool IsInTestingMode = false;
    static constexpr char PLAYERPREF_APP_RESUME[] = "appresumex";
    static constexpr double NETWORK_CHECK_SECONDS = 5.0;
    static constexpr std::int64_t RESUME_CALL_AFTER_SECONDS = 1800;
    // Runs once: shows the connecting page and starts the outside services, each guarded.
    void StartApp();
    void GoToLoginPage();
    // After login, once the club is loaded.
    void RegisterPushNotifications();
    // When the user record arrives.
    void InitOffersManager();
    // Unloads every resource nothing references; the page manager runs it after page switches.
    platform::Task ReleaseMemory();
    void CheckAppResume();
    void OnAppResume() { CheckAppResume(); }
    // The one handler of the disconnected event, raised every 5 seconds while the device is offline.
    std::function<void()> OnCheckNetworkDisconnected;
    // "appresumex" text for a point in time, and back (WindowsFileTime).
    static std::string ToWindowsFileTime(std::chrono::system_clock::time_point time) {
        return WindowsFileTime::FromTime(time);
    }
    static std::optional<std::int64_t> FromWindowsFileTime(const std::string& text) {
        return WindowsFileTime::ToUnixSeconds(text);
    }

    // --- Purchases ---
    // The handler of ShopManager::OnPurchaseProcess: validates the receipt with the game server.
    using Receipt = ShopManager::Receipt;
    void ProcessPurchase(const Receipt& receipt, const platform::StoreProduct& purchasedProduct);
    void OnReceiptVerificationSuccess(const platform::Json& data,
                                      const platform::StoreProduct& purchasedProduct);
    void OnReceipVerificationError(const std::string& error);

    // --- Push messages ---
    using PushData = PushRouting::Data;
    using PushPageOptions = PushRouting::PageOptions;
    void OnPushMessageReceived(const Vornic_PushNotifications::Message& message);
    void ProcessPushMessage(bool clicked, const std::optional<std::string>& title,
                            const std::optional<std::string>& body, const std::optional<PushData>& data);
    // The push rules (PushRouting) under their documented names.
    static PageState GetPageStateFromPushData(const std::optional<PushData>& data) {
        return PushRouting::PageOf(data);
    }
    static PushPageOptions GetPageOptionsFromPushData(const std::optional<PushData>& data) {
        return PushRouting::OptionsOf(data);
    }
    static std::optional<std::string> PushText(const std::optional<std::string>& text,
                                               const std::optional<std::string>& key,
                                               const std::optional<std::vector<std::string>>& args) {
        return PushRouting::Text(text, key, args);
    }

    // The standard error popup: the error overlay with the text and an "Okay" button; with
    // redirectToHome the manager hub opens when it is closed.
    void PopErrorMessage(const std::string& error, bool redirectToHome);
    // The device reaches a network (mobile data or a local network).
    bool IsNetworkStateConnected() const;

    // --- Application-wide reply checks (the game-API client's reply hook) ---
    // Carries out ReplyChecks' verdict. True lets the reply pass to the caller's success callback; false
    // stops it.
    bool OnApiCallData(platform::JsonValue data, APICallManager::Request& request);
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
    static const std::vector<std::string_view>& ReportedHeaderNames() {
        return FailureReport::ReportedHeaderNames();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void AfterProbe(bool probeSucceeded, const std::shared_ptr<APICallManager::Request>& request);
    void ShowNoConnection();
    void ShowNotEnoughCredits();
    void SendErrorLogSimpleText(const std::string& type, const std::string& message);
    void PostSilently(const std::string& endpoint, platform::HttpFields fields);

    ResultEvent<const platform::Json&, APICallManager::Request&>::Handle dataHandle_ = 0;
    platform::EventHandle errorHandle_ = 0;
    platform::EventHandle pushHandle_ = 0;
    double networkTimer_ = 0;
    ReloginBackoff reloginBackoff_;
    platform::DeviceInfo::Reachability lastReachability_ = platform::DeviceInfo::Reachability::NotReachable;
};

} // namespace Quorvela
