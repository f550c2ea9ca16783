/*
 * Holds the client's application-wide reactions to server replies and failures, network loss,
 * purchases, pause and resume, and push messages. Awake claims the single instance and OnEnable
 * subscribes it to the API and push events; StartApp later adds the purchase handler and starts
 * the services. Replies go through OnApiCallData, which can stop one before its caller sees it.
 * Failures go through OnApiCallError, which may wait for a connectivity probe and finish in
 * AfterProbe. Session state is shared through DataManager, and popup texts are logged instead when
 * there is no overlay to show them.
 */
#include "client/AppManager.h"
#include "client/PendingPurchases.h"
#include "client/ReplyChecks.h"

#include "model/LiveMatch.h"

#include "client/services/OffersManager.h"
#include "client/services/Vornic_Analytics.h"
#include "client/services/Vornic_SignIn.h"
#include "client/startup/LoginManager.h"
#include "core/Alerts.h"
#include "core/Config.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/Guid.h"
#include "core/JsonRead.h"
#include "core/JsonUtility.h"
#include "core/ManagerHost.h"
#include "core/ParseError.h"
#include "core/SecretMask.h"
#include "core/services/Vornic_FBModule.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/ShopSection.h"
#include "shop/store/ShopManager.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/TopAppBar.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/Clock.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Localization.h"

namespace Quorvela {

using platform::Json;
using Request = APICallManager::Request;
using ErrorType = APICallManager::ErrorType;

namespace {

// The tutorial's page changes reach the application object and the page manager.
class TutorialNavigation final : public TutorialManager::Navigation {
public:
    // Only stores the page. ProcessPushMessage writes the same field for a push clicked before the
    // club is loaded, so the later writer decides the page.
    void SetFirstPageAfterLogin(PageState page) override {
        AppManager::Instance().FirstPageAfterLogin = page;
    }
    void ShowPage(PageState page, bool addHistory) override {
        PageManager::Navigate(page, nullptr, addHistory, 0);
    }
};

// The constant's value is never read. Its initialiser runs during static initialisation and
// installs the navigation object as a side effect.
[[maybe_unused]] const bool kTutorialNavigationSet = [] {
    // A function-local static lives until the program ends, so the pointer stored in
    // TutorialManager does not dangle once the lambda has returned.
    static TutorialNavigation navigation;
    TutorialManager::navigation = &navigation;
    return true;
}();

// The staff and error overlay; a run without one (tools, tests without screens) logs what it would show.
FeedbackModal* OverlayOrLog(const std::string& shown) {
    // The result may be null, and then the text has already been logged. Callers therefore test
    // the pointer and need no fallback of their own.
    auto* overlay = FeedbackModal::Instance();
    if (!overlay)
        platform::Log::Info(shown);
    return overlay;
}

FeedbackModal* ErrorOverlay(const std::string& text, bool redirectToHome) {
    return OverlayOrLog("error popup" + std::string(redirectToHome ? " (to home)" : "") + ": " + text);
}

FeedbackModal* StaffOverlay(const std::string& button, const std::string& text, StaffType staff) {
    return OverlayOrLog("staff message from " + std::to_string(static_cast<int>(staff)) + ": " + text + " [" +
                        button + "]");
}

// The shop on its credit packs.
void OpenCreditsShop() {
    auto data = std::make_shared<ModalData>();
    // The section travels as a plain int in the modal data, hence the cast from the enum.
    data->shopSection = static_cast<int>(ShopSection::SectionType::CREDITS);
    ModalManager::Open(ModalType::SHOP, std::move(data));
}

// The one slot that Instance(), IsInstantiated(), Awake and OnEnable share. The lambda given to
// Singleton is what empties it.
platform::ComponentSlot<AppManager>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<AppManager>>([](auto& instance) { instance.Reset(); });
}

// Returns an empty string for a term without a translation, so callers that must show something
// test for empty and choose another text.
std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// Reads the token at the moment of the call, so text is masked with the session's current token.
// Request and reply text must pass through here before it is logged.
std::string Masked(std::string_view text) {
    return SecretMask::Mask(text, DataManager::Instance().ApiToken);
}

// The maintenance text: one term, or several joined by "||", each translated.
std::string MaintenanceMessage(const std::string& text) {
    // This default stays in place when the server sent no text.
    std::string message = Tr("Game/Temporarily down for maintenance");
    // "A||B" is cut at every single bar: "A" is kept, the empty piece between the two bars is
    // skipped, and "B" is kept. A text with only a lone "|", such as "A|B", does not enter this
    // branch and is looked up whole as one term.
    if (text.find("||") != std::string::npos) {
        std::vector<std::string> pieces;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t bar = text.find('|', start);
            const std::size_t end = bar == std::string::npos ? text.size() : bar;
            if (end > start)
                pieces.push_back(text.substr(start, end - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        // Reached when the text consists of bars only, for example "||"; it is then shown as it
        // came.
        if (pieces.empty()) {
            message = text;
        } else {
            message.clear();
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    message += "\n \n";
                message += Tr(pieces[i]);
            }
        }
    } else if (!text.empty()) {
        message = Tr(text);
    }
    // Catches a single term that has no translation, so that the popup does not come up blank.
    if (message.empty())
        message = Tr("Game/Temporarily down for maintenance");
    return message;
}

} // namespace

AppManager& AppManager::Instance() {
    return ManagerHost::Instance(TheInstance(), "AppManager");
}

// Asks the slot alone, without going through ManagerHost as Instance() does.
bool AppManager::IsInstantiated() {
    return TheInstance().Alive();
}

Vornic_FBModule& AppManager::faceBookModule() {
    return Vornic_FBModule::Shared();
}

void AppManager::Awake() {
    // The manager can also be created where no engine runs, so the frame rate is set only when
    // there is one.
    if (platform::Engine::HasCurrent())
        platform::Engine::Current().SetTargetFrameRate(30);
    // Only the component that wins the slot goes on. A duplicate adds no Steam module and does not
    // overwrite the resume stamp.
    if (!ManagerHost::Claim(TheInstance(), *this))
        return;
    steamModule = GetSceneObject().AddComponent<Vornic_Steam>();
    // Stamps the start of the run. CheckAppResume measures from here until a resume reply moves
    // the stamp, so returning soon after start makes no call.
    platform::Settings::SetString(PLAYERPREF_APP_RESUME,
                                  ToWindowsFileTime(platform::Clock::Current().UtcNow()));
    APICallManager::DEBUG = Config::DEBUG();
}

void AppManager::OnEnable() {
    // A component that did not get the slot must not subscribe, or every reply, failure and push
    // message would be handled twice.
    if (!TheInstance().Holds(*this))
        return;
    // The API and push events are static and can outlive this component, so the handlers hold it
    // weakly.
    auto self = WeakThis<AppManager>();
    // This handler answers whether the reply may go on to its caller, which a bound callback cannot carry:
    // with the manager gone, replies pass.
    // The reply is read as a view: no Json document is built for the checks.
    dataHandle_ = APICallManager::OnApiData.Add([self](platform::JsonValue data, Request& request) {
        auto* app = self.Get();
        return app ? app->OnApiCallData(data, request) : true;
    });
    errorHandle_ =
        APICallManager::OnApiError.Add(platform::OwnedCallback<ErrorType, std::shared_ptr<Request>>(
            self, [this](ErrorType type, std::shared_ptr<Request> request) {
                OnApiCallError(type, std::move(request));
            }));
    if (Config::ANDROID_STORE() == Config::ANDROID_STORES::AMAZON)
        APICallManager::Instance().SetPlatform("Android Amazon");
    pushHandle_ = Vornic_PushNotifications::OnMessage.Add(
        platform::OwnedCallback<const Vornic_PushNotifications::Message&>(
            self,
            [this](const Vornic_PushNotifications::Message& message) { OnPushMessageReceived(message); }));
}

void AppManager::OnDisable() {
    // Only the static events are touched here: this also runs while everything is being torn down.
    APICallManager::OnApiData.Remove(dataHandle_);
    APICallManager::OnApiError.Remove(errorHandle_);
    Vornic_PushNotifications::OnMessage.Remove(pushHandle_);
    // Zero marks the handles as unused until the next OnEnable fills them again.
    dataHandle_ = 0;
    errorHandle_ = 0;
    pushHandle_ = 0;
}

void AppManager::PopErrorMessage(const std::string& error, bool redirectToHome) {
    if (auto* overlay = ErrorOverlay(error, redirectToHome))
        overlay->ShowError(error, redirectToHome);
}

// Connected means one of the two named kinds of reachability; anything else counts as offline. It
// says nothing about whether the server answers, which is why OnApiCallError also uses a probe.
bool AppManager::IsNetworkStateConnected() const {
    const auto reach = platform::DeviceInfo::InternetReachability();
    return reach == platform::DeviceInfo::Reachability::ViaCarrierDataNetwork ||
           reach == platform::DeviceInfo::Reachability::ViaLocalAreaNetwork;
}

// --- Application-wide reply checks ---

bool AppManager::OnApiCallData(platform::JsonValue data, Request& request) {
    // The reply written again and masked costs about a third of reading it: only when it is printed.
    if (DebugLog::DEBUG())
        DebugLog::Log("On API call data", request.apiFunction, Masked(data.dump()));
    // The check only produces a verdict; the screens and the session are changed below. A stop is
    // handled first and returns, while an error action falls through, so the same reply can still
    // update the session and show its message.
    const ReplyChecks::Verdict verdict = ReplyChecks::Check(data, request.apiFunction);
    using Stop = ReplyChecks::Stop;
    using ErrorAction = ReplyChecks::ErrorAction;

    switch (verdict.stop) {
    case Stop::DeprecatedVersion:
        // The caller will not see a stopped reply and so cannot take the loading overlay down
        // itself.
        PageManager::HideLoadingOverlay();
        PopErrorMessage(Tr("Game/This version of the game is deprecated"), false);
        return false;
    case Stop::Maintenance: {
        PageManager::HideLoadingOverlay();
        const std::string message = MaintenanceMessage(verdict.maintenanceText);
        if (auto* overlay = StaffOverlay(Tr("Misc/Buttons/Okay"), message, StaffType::SECRETARY)) {
            overlay->ShowStaff(Tr("Misc/Buttons/Okay"), message, StaffType::SECRETARY, true);
            overlay->ToggleStaffButton(false);
        }
        // The stopped reply does not reach the login's own handler, so a login that failed because
        // of maintenance is told here.
        if (verdict.loginFailed)
            LoginManager::Instance().OnFail("backup");
        return false;
    }
    case Stop::None:
        break;
    }

    switch (verdict.error) {
    case ErrorAction::CreditsShopUnlessOpen:
        // An open shop is left as it is, whatever section it shows, but the buyer still gets the
        // message about missing credits.
        if (ModalManager::CurrentType() != ModalType::SHOP)
            OpenCreditsShop();
        ShowNotEnoughCredits();
        break;
    case ErrorAction::CreditsShop:
        OpenCreditsShop();
        ShowNotEnoughCredits();
        break;
    case ErrorAction::TransferGone:
        // The card shows a transfer that is gone, so it is hidden before the message offers a new
        // search.
        GameCardManager::Hide();
        TestTransferError();
        break;
    case ErrorAction::SkipTutorial:
        TutorialManager::SkipTutorial();
        break;
    case ErrorAction::None:
        break;
    }

    // The absent parts of a reply with a user are treated differently: missing credits leave the
    // old amount, missing live matches clear the list, and a missing menu is passed to the alerts
    // as null.
    if (verdict.hasUser) {
        auto& session = DataManager::Instance();
        if (verdict.credits) {
            session.Credits = *verdict.credits;
            // Replies can arrive before the page manager or its top bar exists. The amount is
            // stored either way; only the redraw is skipped.
            if (auto* pages = PageManager::Instance(); pages && pages->topBar)
                pages->topBar->UpdateCredits();
        }
        if (verdict.liveMatches)
            session.LiveMatches = LiveMatch::LiveMatchesFromToken(*verdict.liveMatches);
        else
            session.LiveMatches.reset();
        Alerts::UpdateAlerts(verdict.menu ? &*verdict.menu : nullptr);
    }

    if (verdict.message) {
        if (DebugLog::DEBUG())
            DebugLog::Log("MESSAGE: " + Masked(data.Find("message")->dump()));
        const auto& message = *verdict.message;
        // "Okay" is the fallback, kept when the message names no button term or when its term has
        // no translation.
        std::string button = Tr("Misc/Buttons/Okay");
        if (message.buttonTerm) {
            std::string translated = Tr(*message.buttonTerm);
            if (!translated.empty())
                button = std::move(translated);
        }
        // A term takes precedence over the literal text, and the text is not used as a fallback if
        // the term's translation is empty.
        const std::string text = message.term ? Tr(*message.term) : message.text;
        if (auto* overlay = StaffOverlay(button, text, message.staff))
            overlay->ShowStaff(button, text, message.staff, true);
    }
    // True lets the reply go on to its caller, even after an error action or a message was handled
    // here.
    return true;
}

void AppManager::ShowNotEnoughCredits() {
    const std::string button = Tr("Misc/Buttons/Okay");
    const std::string text = Tr("Staff/Staff_modals/We do not have credits for this transaction");
    if (auto* overlay = StaffOverlay(button, text, StaffType::FINANCIAL_DIRECTOR))
        overlay->ShowStaff(button, text, StaffType::FINANCIAL_DIRECTOR, true);
}

// Uses the ShowStaff form that also takes a page: the transfer market, with run_search_again set
// to "true" in its options.
void AppManager::TestTransferError() {
    const std::string button = Tr("Misc/Refresh");
    const std::string text = Tr("Game/Error/An Error occured when loading");
    if (auto* overlay = StaffOverlay(button, text, StaffType::FINANCIAL_DIRECTOR))
        overlay->ShowStaff(button, text, StaffType::FINANCIAL_DIRECTOR, PageState::PLAYERS_TRANSFER_MARKET,
                           PageOptions::GetInstance("run_search_again", "true"), true);
}

// --- Failure reporting ---

void AppManager::OnApiCallError(ErrorType type, std::shared_ptr<Request> request) {
    if (!request)
        return;
    DebugLog::LogError("API CALL ERROR >>", APICallManager::ErrorTypeName(type),
                       Masked(request->error.value_or("")));
    // Done before the cases divide, because each of them may bring up a popup or leave the failure
    // to the caller.
    PageManager::HideLoadingOverlay();

    // Being offline outranks the error type: whatever failed, the player reads about the
    // connection, no error report is posted, and the caller's failure callback runs at once.
    if (!IsNetworkStateConnected()) {
        DebugLog::LogError("network state error");
        ShowNoConnection();
        request->CallOnFail(request->error);
        return;
    }

    switch (type) {
    case ErrorType::CALL_ERROR: {
        // The popup (or the return to login) comes once the probe has answered.
        APICallManager::Instance().CheckInternetConnection(platform::OwnedCallback<bool>(
            WeakThis(), [this, request](bool probeSucceeded) { AfterProbe(probeSucceeded, request); }));
        break;
    }
    case ErrorType::PARSE_ERROR:
    case ErrorType::SUCCESS_ERROR: {
        // The same id goes into the server's log and into the popup, so a player who quotes "E ID"
        // can be matched to the report. The report reads the clock again, so its time may be
        // slightly later than the shown T.
        const std::string errorId = Guid::NewGuid();
        const std::string time = DateAndTimeHelper::UtcTimeToText(platform::Clock::Current().UtcNow());
        SendErrorLog(errorId, type, *request, request->exception);
        // A request with its own failure handler decides what the player sees; the general popup
        // is only for requests without one.
        if (request->OnFail) {
            request->CallOnFail(request->error);
        } else {
            PageManager::HideLoadingOverlay();
            PopErrorMessage(Tr("Game/Error/Sorry") + "\n" + Tr("Game/Error/An Error occured when loading") +
                                "\n\n<size=18>E ID: " + errorId + "\nT: " + time + "</size>",
                            false);
            // A change answered by no reply of the server's still loads its state again.
            if (request->outcomeUnknown)
                request->CallOnFail(request->error);
        }
        break;
    }
    }
}

// Second half of the CALL_ERROR case. The request's failure callback was held back until now, so
// it runs after the popup or the navigation, on every path through here.
void AppManager::AfterProbe(bool probeSucceeded, const std::shared_ptr<Request>& request) {
    if (probeSucceeded) {
        bool forbidden = false;
        // The failed request's body may be empty, HTML or cut short. A parse error must not
        // escape, or the popup and the failure callback below would be skipped.
        try {
            const Json reply = platform::ParseJson(request->text());
            // The status is compared as text, so {"status": 403} leads to a new login, while a
            // reply without a status gets the ordinary popup.
            if (const Json* status = JsonUtility::Find(reply, "status"))
                forbidden = JsonRead::TextOf(*status) == "403";
        } catch (const std::exception&) {
            // A reply that is no JSON is an ordinary failure.
        }
        if (forbidden) {
            // The server no longer accepts this session: log in again, keeping everything else. A server
            // that refuses every session is asked again ever more slowly.
            LoginManager::Instance().IsConnected = false;
            // Both login fields are set before the navigation, so the connecting page finds them
            // in place when it opens.
            LoginManager::Instance().ReloginWaitSeconds =
                reloginBackoff_.Next(platform::Time::RealTimeSinceStart());
            PageManager::Navigate(PageState::CONNECTING, nullptr, false, 0);
        } else {
            PopErrorMessage(Tr("Game/Error/Oops") + "\n" + Tr("Game/Error/An Error occured when loading"),
                            false);
        }
    } else {
        DebugLog::LogError("connectivity probe failed: no connection");
        ShowNoConnection();
    }
    request->CallOnFail(request->error);
}

void AppManager::ShowNoConnection() {
    PopErrorMessage(Tr("Game/Error/No Connection") + "\n" + Tr("Game/Error/This game requires connection"),
                    false);
}

// Reports one failed request for the session's user and club. With no club in the session it
// returns without sending anything, so failures before that point are not posted.
void AppManager::SendErrorLog(const std::string& errorid, ErrorType type, const Request& request,
                              const std::exception_ptr& ex) {
    try {
        auto& session = DataManager::Instance();
        if (!session.Club())
            return;
        PostSilently("public/log-error", FailureReport::Fields({.errorId = errorid,
                                                                .type = type,
                                                                .request = request,
                                                                .error = ex,
                                                                .timeUtc = DateAndTimeHelper::UtcTimeToText(
                                                                    platform::Clock::Current().UtcNow()),
                                                                .userId = session.UserID(),
                                                                .clubId = session.CLUBID(),
                                                                .loginToken = session.ApiToken}));
    } catch (const std::exception&) {
        // An error report never causes another failure.
    }
}

// The variant for failures without a request behind them. It has the same club condition, and it
// masks the message itself because no FailureReport is built here.
void AppManager::SendErrorLogSimpleText(const std::string& type, const std::string& message) {
    try {
        auto& session = DataManager::Instance();
        if (!session.Club())
            return;
        PostSilently("public/log-error", {{"type", type},
                                          {"user_id", session.UserID()},
                                          {"club_id", std::to_string(session.CLUBID())},
                                          {"error_message", Masked(message)}});
    } catch (const std::exception&) {
        // An error report never causes another failure.
    }
}

// Unlike the two reports above it needs no club, since it sends only the code point; a missing
// character can turn up on the login screen too.
void AppManager::TMPFallbackFailReport(int unicode) {
    PostSilently("public/log-char-error", {{"unicode", std::to_string(unicode)}});
    platform::Log::Error("Error: SearchFallbackForSprite No fallback found, return null. unicode: " +
                         std::to_string(unicode));
}

// Shared exit of the three reports. It builds the request and starts it directly, passing null
// where other requests carry their callbacks, so no screen waits for the outcome.
void AppManager::PostSilently(const std::string& endpoint, platform::HttpFields fields) {
    auto& api = APICallManager::Instance();
    api.StartWaitForRequest(api.createRequest(APICallManager::Method::POST, endpoint, std::move(fields),
                                              std::nullopt, std::nullopt, nullptr, nullptr, true));
}

// --- Start-up ---

void AppManager::GoToLoginPage() {
    PageManager::Navigate(PageState::CONNECTING, nullptr, false, 0);
}

void AppManager::StartApp() {
    // A second call must do nothing: adding the purchase handler again would send each purchase
    // for validation twice.
    if (AppStarted)
        return;
    GoToLoginPage();
    AppStarted = true;
    Alerts::CheckForcedAlertsCriteria();
    ShopManager::Instance().OnPurchaseProcess.Add(
        platform::OwnedCallback<const Receipt&, const platform::StoreProduct&>(
            WeakThis(), [this](const Receipt& receipt, const platform::StoreProduct& product) {
                ProcessPurchase(receipt, product);
            }));
    // Each service starts in its own try block, so a failing one is logged and the next still
    // starts.
    try {
        Vornic_Analytics::Instance().Init(Config::DEBUG());
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Attribution start-up failed: ") + e.what());
    }
    try {
        Vornic_SignIn::Instance().InitSignIn();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Sign-in start-up failed: ") + e.what());
    }
    // Only stores the debug flag: nothing to guard.
    Vornic_PushNotifications::Instance().Init(Config::DEBUG());
}

void AppManager::RegisterPushNotifications() {
    try {
        auto& push = Vornic_PushNotifications::Instance();
        // Only Google Play builds register for remote messages, and that needs the session's user
        // id. Local notifications are set up for every store.
        if (Config::ANDROID_STORE() == Config::ANDROID_STORES::GOOGLEPLAY)
            push.Register(Config::VORNIC_NOTIFICATIONS_API_TOKEN(), DataManager::Instance().UserID(),
                          Config::APP_VERSION);
        push.InitLocalNotifications();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Push register error ") + e.what());
    }
}

void AppManager::InitOffersManager() {
    try {
        OffersManager::Instance().Init(OffersManager::Providers::IronSource);
    } catch (const std::exception& e) {
        DebugLog::LogError(std::string("init OFFERS error: ") + e.what());
    }
}

// Requests the unload and then gives up one frame, so a caller that awaits this goes on no earlier
// than the next frame.
platform::Task AppManager::ReleaseMemory() {
    platform::Resources::UnloadUnused();
    co_await platform::NextFrame();
}

// Adds up frame times and looks at the network only once the sum exceeds NETWORK_CHECK_SECONDS,
// not every frame.
void AppManager::Update() {
    networkTimer_ += platform::Time::DeltaTime();
    if (networkTimer_ <= NETWORK_CHECK_SECONDS)
        return;
    // The timer restarts at zero instead of carrying the excess over, so after one very long frame
    // there is a single check and not a burst of them.
    networkTimer_ = 0;
    const auto reach = platform::DeviceInfo::InternetReachability();
    // Calls a copy of the handler, so the handler may replace or clear the field while it runs.
    const auto raise = [this] {
        if (auto handler = OnCheckNetworkDisconnected)
            handler();
    };
    // This branch covers changes, including a switch between mobile data and local network, which
    // is logged as connected.
    if (lastReachability_ != reach) {
        lastReachability_ = reach;
        if (reach == platform::DeviceInfo::Reachability::NotReachable) {
            DebugLog::Log("<color=#ff00ff>Disconnected!</color>");
            raise();
        } else {
            DebugLog::Log("<color=#ccff00>Connected!</color>");
        }
    }
    // Runs on every check and not just on a change, so a handler that was set during a lasting
    // outage still hears of it.
    if (reach == platform::DeviceInfo::Reachability::NotReachable)
        raise();
}

// Leaving the app may log the length of the first session; coming back may ask the server for the
// resume state.
void AppManager::OnApplicationPause(bool paused) {
    if (!paused) {
        CheckAppResume();
        return;
    }
    auto& session = DataManager::Instance();
    if (session.LOGIN_FIRST_SESSION() && !session.FIRST_SESSION_LENGTH()) {
        // The difference is in seconds and its sign does not matter: 90 seconds in either
        // direction gives 1.5 minutes.
        const double minutes =
            std::abs(static_cast<double>(DateAndTimeHelper::TimeDifferenceDates(session.CREATED_DATE()))) /
            60.0;
        Vornic_Analytics::Instance().LogFirebaseAnalyticsEvent("First Session Lenght", "minutes",
                                                               Extensions::DecimalText(minutes));
        // Set after the event was logged, so that later pauses in the same first session do not
        // log it again.
        session.SetFirstSessionLenght(true);
    }
}

void AppManager::CheckAppResume() {
    if (!DataManager::Instance().IsLoggedIn)
        return;
    // Missing or unreadable counts as a stamp of 0: long ago.
    const auto stamp = FromWindowsFileTime(platform::Settings::GetString(PLAYERPREF_APP_RESUME));
    // Zero in Windows file time is the start of 1601, so the difference below comes out as
    // centuries and the call is made.
    const std::int64_t stampSeconds = stamp ? *stamp : WindowsFileTime::ZeroInUnixSeconds;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 platform::Clock::Current().UtcNow().time_since_epoch())
                                 .count();
    // The time counts from the stamp, which moves at start-up and on a successful resume reply,
    // not at the moment of pausing. Several short breaks can therefore add up to a call.
    if (now - stampSeconds < RESUME_CALL_AFTER_SECONDS)
        return;
    APICallManager::Instance().Post(
        {{"ignore", "ignore"}, {"type", "resume"}}, "user/get-resume",
        APICallManager::SuccessCallback(WeakThis<AppManager>(),
                                        [](const Json&) {
                                            // Written only on success: after a failed call the old
                                            // stamp stays, and the next return to the app tries
                                            // again.
                                            platform::Settings::SetString(
                                                PLAYERPREF_APP_RESUME,
                                                ToWindowsFileTime(platform::Clock::Current().UtcNow()));
                                        }),
        nullptr);
}

// --- Purchases ---

void AppManager::ProcessPurchase(const Receipt& receipt, const platform::StoreProduct& purchasedProduct) {
    // Entry point for a purchase the store delivers, whether new or repeated. This test comes
    // before the loading overlay, because no reply would follow to take the overlay down.
    auto& pending = PendingPurchases::Instance();
    if (!pending.MaySend(purchasedProduct.transactionID)) {
        platform::Log::Warning("store: a purchase of " + purchasedProduct.id + " the server refused " +
                               std::to_string(PendingPurchases::kMaxRefusals) +
                               " times is not sent again; it stays pending with the store");
        return;
    }
    // Stays up until one of the two callbacks below hides it.
    PageManager::ShowLoadingOverlay();
    // The receipt and its payload are the buyer's proof of payment: they go to the server only.
    DebugLog::Log("Proccess Purchase:", "(withheld)");
    platform::Log::Info("store: validating a purchase of " + purchasedProduct.id + "; " +
                        std::to_string(pending.Pending()) + " pending");
    // The reply arrives long after this method has returned, so the callbacks hold the manager
    // weakly and the success callback takes its own copy of the product.
    auto self = WeakThis<AppManager>();
    // The store's transaction id stays the same each time the store delivers the purchase again, so
    // the server can tell a delivery it granted from a receipt sent twice.
    APICallManager::Instance().PostNoRepost(
        {{"payload", ShopManager::ReceiptEntry(receipt, "Payload")},
         {"platform", ShopManager::PlatformName(ShopManager::GetStorePlatform(&receipt))},
         {"localized_price", purchasedProduct.metadata.localizedPrice},
         {"iso_currency_code", purchasedProduct.metadata.isoCurrencyCode},
         {"transaction_id", purchasedProduct.transactionID}},
        "shop/validate-payment",
        APICallManager::SuccessCallback(self,
                                        [this, purchasedProduct](const Json& data) {
                                            OnReceiptVerificationSuccess(data, purchasedProduct);
                                        }),
        APICallManager::FailCallback(self,
                                     [this](const std::string& error) { OnReceipVerificationError(error); }));
}

// Handles three outcomes: accepted, where the store and the pending list are told; not accepted,
// where the purchase stays pending and the refusal may be counted; and unknown, where it throws.
void AppManager::OnReceiptVerificationSuccess(const Json& data,
                                              const platform::StoreProduct& purchasedProduct) {
    // The reply carries no receipt; it can be logged.
    DebugLog::Log("ON receipt verify", data.dump());
    // Comes before the throw below, so even an unusable reply does not leave the loading overlay
    // standing.
    PageManager::HideLoadingOverlay();
    const Json* reply = JsonRead::Present(data, "data");
    // Without "data" nothing is known about the purchase: it stays pending in the store, and the
    // failure handling reports the reply to the error log before it reaches the error callback.
    if (!reply)
        throw ParseError("the validation reply has no \"data\"");
    const Json* purchase = JsonRead::Present(*reply, "purchase");
    const Json* success = purchase ? JsonRead::Present(*purchase, "success") : nullptr;
    // Only a JSON boolean true counts as accepted. The text "true", the number 1 or a missing
    // field goes on to the not accepted part, since confirming ends the store's redelivery of the
    // purchase.
    if (success && success->is_boolean() && JsonRead::As<bool>(*success)) {
        if (const Json* rewards = JsonRead::Present(*purchase, "rewards"))
            ModalHelper::PopRewardsModal(*rewards);
        // The store is confirmed first and the pending list second, both only after the server has
        // accepted the purchase.
        ShopManager::Instance().ConfirmPurchase(purchasedProduct);
        PendingPurchases::Instance().Confirmed(purchasedProduct.transactionID);
        return;
    }
    // Not accepted: the purchase stays pending with the store, and the buyer reads why.
    const Json* error = JsonRead::Present(data, "error");
    // A refusal counts only if the server said something about the purchase. {"data": {}} without
    // an error leaves the count alone, while {"data": {"purchase": {"success": false}}} adds to
    // it. MaySend consults this record when the store delivers the purchase again.
    if (purchase || error)
        PendingPurchases::Instance().Refused(purchasedProduct.transactionID);
    const std::string text = error ? JsonRead::TextOf(*error) : std::string("unsuccessfull");
    platform::Log::Info("store: the server did not accept a purchase of " + purchasedProduct.id + ": " +
                        text);
    PopErrorMessage(text + "\n" + Tr("Game/Shop/If you have problems"), false);
}

// Counts no refusal: a failed call says nothing about the receipt, so the purchase may be sent
// again.
void AppManager::OnReceipVerificationError(const std::string& error) {
    PageManager::HideLoadingOverlay();
    // An unreadable reply comes without a failure text; an empty popup would tell the buyer nothing.
    if (error.empty())
        PopErrorMessage(Tr("Game/Error/Sorry") + "\n" + Tr("Game/Shop/If you have problems"), false);
    else
        PopErrorMessage(error, false);
}

// --- Push messages ---

void AppManager::OnPushMessageReceived(const Vornic_PushNotifications::Message& message) {
    // Title and body are each worked out from the plain text, the localisation key and its
    // arguments, and either can end up without a value.
    const auto title = PushText(message.Title, message.TitleLocalizationKey, message.TitleLocalizationArgs);
    const auto body = PushText(message.Body, message.BodyLocalizationKey, message.BodyLocalizationArgs);
    // The data as one object, in the message's order; a message without data logs null.
    std::optional<Json> data;
    if (message.Data) {
        data = Json::object();
        for (const auto& [key, value] : *message.Data)
            (*data)[key] = value;
    }
    DebugLog::Log("Push received", title.value_or(""), body.value_or(""), data);
    ProcessPushMessage(message.Clicked, title, body, message.Data);
}

// A message that was not clicked is shown in the staff overlay, with a page to go to if its data
// names one. A clicked one navigates straight away, or leaves its target for after the login.
void AppManager::ProcessPushMessage(bool clicked, const std::optional<std::string>& title,
                                    const std::optional<std::string>& body,
                                    const std::optional<PushData>& data) {
    // EMPTY means that the data leads to no page.
    const PageState page = GetPageStateFromPushData(data);
    DebugLog::Log("Process Push message", clicked, static_cast<int>(page));
    if (!clicked) {
        PushPageOptions options;
        if (page != PageState::EMPTY)
            options = GetPageOptionsFromPushData(data);
        // Each part that is present ends its own line: title "Hi" and body "Play" give
        // "Hi\nPlay\n", and a missing title leaves no blank line.
        std::string text;
        if (title && !title->empty())
            text += *title + "\n";
        if (body && !body->empty())
            text += *body + "\n";
        const std::string button =
            Tr(page != PageState::EMPTY ? "Misc/Buttons/Proceed" : "Misc/Buttons/Thanks");
        // The page goes along even when it is EMPTY. Options are passed as null when there are
        // neither entries nor a slide.
        if (auto* overlay = StaffOverlay(button, text, StaffType::ROBOT_CONSTRUCTOR))
            overlay->ShowStaff(button, text, StaffType::ROBOT_CONSTRUCTOR, page,
                               options.entries.empty() && options.slide.empty() ? nullptr : options.Bag(),
                               false);
        return;
    }
    if (page == PageState::EMPTY)
        return;
    // LoginManager is asked for its state only if it already exists; a click that launches the app
    // can arrive before it does.
    const bool loginExists = LoginManager::IsInstantiated;
    const bool clubLoaded = loginExists && LoginManager::Instance().IsClubLoaded;
    DebugLog::Log("Push Clicked", loginExists, clubLoaded, static_cast<int>(page));
    PushPageOptions options = GetPageOptionsFromPushData(data);
    if (clubLoaded) {
        PageManager::Navigate(page, options.Bag(), true, 0);
    } else {
        // Until the club is loaded the target page could not show its data, so page, entries and
        // slide are kept in the FirstPage fields. All three are replaced together, so nothing from
        // an earlier click mixes with this one.
        FirstPageOptionsAfterLogin = std::move(options.entries);
        FirstPageSlideAfterLogin = std::move(options.slide);
        FirstPageAfterLogin = page;
    }
}

} // namespace Quorvela
