#pragma once
#include "core/ApiReply.h"
#include "core/DebugLog.h"
#include "core/ResultEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvela {

// The client's only way to the game server's API. A call names an endpoint ("club/get-stadium"), gives
// its parameters and two callbacks; the client adds the common fields ("token", "APP_VERSION",
// "DEVICE_PLATFORM"), sends the request through the installed HTTP client, re-sends it at once after a
// failure as its kind allows (see CallKind), parses the reply as one JSON object, lets the reply hook look
// at it first (it may stop it) and then calls the success callback.
//
// Failures of ordinary calls reach the caller only through the failure event, whose handler (the
// application object) shows popups, reports to the error log and calls the caller's failure callback.
// A silent call raises no failure event; the client then calls its failure callback itself. Every
// callback runs only while its owner exists.
//
// A component on the managers' scene object, one per run; main thread only. Login tokens never appear in
// its log lines.
class APICallManager : public platform::Component {
public:
    enum class Method { POST = 0, GET = 1, PUT = 2, DELETE = 3 };
    enum class ErrorType { CALL_ERROR = 10, PARSE_ERROR = 20, SUCCESS_ERROR = 30 };
    // What a call does on the server, which decides when it may be sent again. A Read is re-sent at once
    // after a transport failure or an error status (at most three times; never after HTTP 403 or 500). A
    // Change (buy, sell, claim, every setting, live orders: whatever alters the server's state) is re-sent
    // only when the attempt surely never reached the server; once it may have reached it, a lost reply is
    // a failure whose outcome is unknown (Request::outcomeUnknown), so the caller loads the state again
    // rather than risk carrying the order out twice. A reply that is not the server's own answer (a
    // gateway's 502, 503 or 504, a body that is no JSON object) leaves a Change's outcome unknown as well;
    // only a JSON answer under the server's own status is its refusal. The login and the store validation are
    // never re-sent.
    enum class CallKind { Read, Change };
    // Reads are the endpoints whose action asks ("get…", "search", "is-…", "suggest-build", "refresh");
    // every other endpoint counts as a Change, the safe side for one not yet known here.
    static CallKind KindOf(std::string_view endpoint);
    // Asked after every order whose outcome is unknown: its reply's user block carries the balance, which
    // the reply checks put in the session and the top bar, so they never show credits the order spent.
    static constexpr char BALANCE_RELOAD_CALL[] = "user/refresh";
    // "CALL_ERROR", "PARSE_ERROR", "SUCCESS_ERROR".
    static const char* ErrorTypeName(ErrorType type);

    // Form fields, in order.
    struct Form {
        platform::HttpFields fields;
        // Adds the field, or replaces the value of a field of that name.
        void AddField(const std::string& name, const std::string& value);
    };

    class Request;
    // Gets the reply; a callback taking a platform::JsonValue reads it with no Json document built.
    using SuccessCallback = platform::OwnedCallback<const ApiReply&>;
    using SuccessRequestCallback = platform::OwnedCallback<Request&>;
    // Gets the failure text of the request's last failed attempt; empty when no attempt failed.
    using FailCallback = platform::OwnedCallback<const std::string&>;

    // One server call, alive while an attempt runs and while a failure handler holds it.
    class Request {
    public:
        // The web request of the attempt in flight (its id with the HTTP client).
        platform::HttpRequestId UWRequest = 0;
        Method method = Method::POST;
        std::string apiFunction;
        // The parameters, after the common fields were added.
        std::optional<platform::HttpFields> dictionary;
        std::optional<platform::Json> json;
        std::optional<Form> form;
        bool getTexture = false;
        // The downloaded picture of a picture request, as its file's bytes.
        std::optional<std::vector<std::uint8_t>> texture;
        bool silent = false;
        // Re-sends done so far.
        int count = 0;
        // A Change that failed after it may have reached the server: the server may have carried it out
        // even though no reply says so.
        bool outcomeUnknown = false;
        // Loads again what the call may have changed; run after the failure callback when the outcome
        // is unknown (see AfterLostReply).
        platform::OwnedCallback<> OnLostReply;
        // The reply as Json, once a reader asked for it as Json.
        std::optional<platform::Json> response;
        SuccessCallback OnSuccess;
        SuccessRequestCallback OnSuccessRequest;
        FailCallback OnFail;
        // HTTP status of the last attempt; 0 when no reply arrived.
        int code = 0;
        std::exception_ptr exception;
        // Failure text of the last failed attempt.
        std::optional<std::string> error;
        // The reply of the last attempt (status line, headers, text).
        platform::HttpResponse reply;

        // The base address and the endpoint; for GET followed by "?" and the escaped parameters.
        std::string url() const;
        // The reply text of the last attempt.
        const std::string& text() const { return reply.body; }

        // Add the common fields and store the body.
        void setData(platform::HttpFields map);
        void setData(platform::Json object);
        void setData(Form formData);
        static Form DictionaryToWWWData(const platform::HttpFields& map);

        // Calls the failure callback with the text (when it is set and its owner exists), then, when the
        // outcome is unknown, OnLostReply and, for an order, the balance's reload (BALANCE_RELOAD_CALL).
        void CallOnFail(const std::optional<std::string>& text) const;
        // A player's order: a Change posted with its failures shown (silent calls are the game's own
        // reports and syncs, GETs are no orders).
        bool IsOrder() const;

    private:
        friend class APICallManager;
        std::string baseUrl_;
        std::string platform_;
        // A Change's endpoint and parameters, and how many of its attempts wait for a reply: a like
        // order does not go out beside it (see OrderUnderWay).
        std::string orderKey_;
        int attemptsWaiting_ = 0;
    };

    using ApiDataEvent = ResultEvent<const ApiReply&, Request&>;
    using ApiErrorEvent = platform::Event<ErrorType, std::shared_ptr<Request>>;

    // Enables the "[API]" log lines.
    static inline bool DEBUG = false;
    // Reply hook: called for every parsed reply before the success callback; false stops the reply.
    static ApiDataEvent OnApiData;
    // Failure event, raised for failures of calls that are not silent.
    static ApiErrorEvent OnApiError;

    static APICallManager& Instance();
    static bool IsInstantiated();
    // The login token every request carries (the session cache's ApiToken). It is held here, with the
    // client that sends it and keeps it out of the log, so the client needs nothing above it.
    static std::string& LoginToken();

    // Config::API_URL() followed by "/".
    const std::string& APICallurl() const { return apiCallUrl_; }
    // Config::APP_VERSION as decimal text.
    const std::string& APPVersion() const { return appVersion_; }

    // --- Call forms: each starts the request at once ---
    void Post(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
              FailCallback onFail);
    void PostSilent(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                    FailCallback onFail);
    void PostNoRepost(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                      FailCallback onFail);
    void Post(const std::string& url, SuccessCallback onSuccess, FailCallback onFail);
    void PostSilent(const std::string& url, SuccessCallback onSuccess, FailCallback onFail);
    template <class F>
    requires std::same_as<std::remove_cvref_t<F>, Form>
    void Post(F&& form, const std::string& url, SuccessCallback onSuccess, FailCallback onFail) {
        PostForm(Form(std::forward<F>(form)), url, std::move(onSuccess), std::move(onFail));
    }
    // JSON calls go out as HTTP PUT, silent, with re-sends; both forms are the same operation.
    template <class J>
    requires std::same_as<std::remove_cvref_t<J>, platform::Json>
    void PostSilent(J&& json, const std::string& url, SuccessCallback onSuccess, FailCallback onFail) {
        PutJson(platform::Json(std::forward<J>(json)), url, std::move(onSuccess), std::move(onFail));
    }
    template <class J>
    requires std::same_as<std::remove_cvref_t<J>, platform::Json>
    void Post(J&& json, const std::string& url, SuccessCallback onSuccess, FailCallback onFail) {
        PutJson(platform::Json(std::forward<J>(json)), url, std::move(onSuccess), std::move(onFail));
    }
    void Get(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
             FailCallback onFail);
    void Get(const std::string& url, SuccessCallback onSuccess, FailCallback onFail);
    void GetNoReget(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                    FailCallback onFail);
    // The success callback gets the request; the reply is neither parsed nor passed to the reply hook.
    void Get(platform::HttpFields data, const std::string& url, SuccessRequestCallback onSuccessRequest,
             FailCallback onFail);
    // The reply is downloaded as a picture into the request's texture.
    void GetTexture(platform::HttpFields data, const std::string& url,
                    SuccessRequestCallback onSuccessRequest, FailCallback onFail);

    // While a failure callback runs: whether its call's outcome is unknown, so a caller puts back what it
    // showed only on the server's own refusal (the reload of AfterLostReply follows an unknown one).
    static bool FailedOutcomeUnknown();

    // One order per tap, for every button at once: an order (Request::IsOrder) made while a
    // like one (the same endpoint and parameters) still waits for its reply is a second tap, and is not
    // sent; its callbacks never run, as the first call's answer updates the screen. Answers whether
    // such an order is under way.
    bool OrderUnderWay(const Request& request) const;

    // The next call made through this client runs `reload` when its reply is lost after it may have
    // reached the server (Request::outcomeUnknown), once the failure is reported, so the screen shows what
    // the server holds rather than what the caller guessed. The rule for every state-changing call:
    //     api.AfterLostReply({owner, [this] { Load(); }}).Post(fields, "club/hire-staff", …);
    APICallManager& AfterLostReply(platform::OwnedCallback<> reload);

    // --- Building blocks ---
    // A new request with the path, method, callbacks and silent flag set and each given body filled
    // through setData (the path first, so the token rule sees it). Not sent.
    std::shared_ptr<Request> createRequest(Method method, const std::string& url,
                                           std::optional<platform::HttpFields> dictionary,
                                           std::optional<platform::Json> json, std::optional<Form> form,
                                           SuccessCallback onSuccess, FailCallback onFail, bool silent);
    // Builds the web request and starts its wait task (also for every re-send).
    void StartWaitForRequest(std::shared_ptr<Request> request);

    void SetPlatform(const std::string& platformName) { platform_ = platformName; }
    // "DEVICE_PLATFORM": the platform text set, else the runtime platform's name.
    std::string GetPlatform() const;
    static int GetResponseCode(const platform::HttpResponse& response) { return response.status; }

    // A caught failure's message, and its description (type and message) where a managed runtime would
    // give a stack trace; empty for no failure.
    static std::string FailureMessage(const std::exception_ptr& failure);
    static std::string FailureTrace(const std::exception_ptr& failure);

    // Asks the probe address and answers whether it completed without failure. Nothing happens without a
    // callback.
    void CheckInternetConnection(std::function<void(bool)> onCheck);
    // The probe address: a setting, by default the game server's "/generate_204" (an empty 204 reply).
    const std::string& ProbeAddress() const { return probeAddress_; }
    void SetProbeAddress(std::string address) { probeAddress_ = std::move(address); }

    // "[API]" lines while DEBUG is on; token values are masked and a line is cut after kLongestLogLine bytes.
    template <class... Values> static void Log(const Values&... values) {
        if (DEBUG)
            WriteLine(false, LogLine(values...));
    }
    template <class... Values> static void LogError(const Values&... values) {
        if (DEBUG)
            WriteLine(true, LogLine(values...));
    }

    static constexpr std::size_t kLongestLogLine = 4096;

    // Transport failures re-send at most this many times.
    static constexpr int _maxRepostCount = 3;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PostForm(Form form, const std::string& url, SuccessCallback onSuccess, FailCallback onFail);
    void PutJson(platform::Json json, const std::string& url, SuccessCallback onSuccess, FailCallback onFail);
    void Send(std::shared_ptr<Request> request);

    platform::Task WaitForRequest(std::shared_ptr<Request> request, platform::HttpRequest http);
    platform::Task Probe(std::function<void(bool)> onCheck);
    void ReplyPath(const std::shared_ptr<Request>& request);
    void FailurePath(const std::shared_ptr<Request>& request);
    // The failure event for an ordinary call; the caller's failure callback for a silent one.
    static void RaiseError(ErrorType type, const std::shared_ptr<Request>& request);
    // "[API]" and each value's text followed by one blank.
    template <class... Values> static std::string LogLine(const Values&... values) {
        std::string line = "[API]";
        ((DebugLog::AppendText(line, values), line += ' '), ...);
        return line;
    }
    static void WriteLine(bool error, const std::string& line);
    // The line with the value of every token field the request sent masked.
    static std::string MaskSentTokens(const Request& request, std::string line);

    std::string apiCallUrl_;
    std::string appVersion_;
    std::string platform_;
    std::string probeAddress_;
    // AfterLostReply's reload, taken by the next request made.
    platform::OwnedCallback<> nextLostReply_;
    // The Changes sent whose attempts may still run (see OrderUnderWay).
    std::vector<std::weak_ptr<Request>> orders_;
};

} // namespace Quorvela
