/*
 * Sends the game's calls to its server and brings each reply back to the caller. The Post, Put and
 * Get variants build a Request through createRequest, which adds the common fields; Send then
 * drops a repeated order, and StartWaitForRequest starts a task that waits for one attempt. A good
 * reply is parsed, offered to OnApiData and handed to the success callback; a failed one is either
 * sent again or reported through RaiseError. The login token, the two events and the one live
 * client are shared by all calls. Sending belongs on the main thread, and a lost-reply handler
 * must be set just before the call it is meant for.
 */
#include "core/APICallManager.h"

#include "core/ApiLoadingOverlay.h"
#include "core/Config.h"
#include "core/ManagerHost.h"
#include "core/SecretMask.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/JsonDocument.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/net/UrlEncoding.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Quorvela {

// OnApiData's handler may hold a reply back from the call's own callback by returning false.
// OnApiError receives the failures of calls that are not silent.
APICallManager::ApiDataEvent APICallManager::OnApiData;
APICallManager::ApiErrorEvent APICallManager::OnApiError;

namespace {

// The slot's reset also clears the debug switch and both events, so listeners do not outlive the
// client they were registered for.
platform::ComponentSlot<APICallManager>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<APICallManager>>([](auto& instance) {
        instance.Reset();
        APICallManager::DEBUG = false;
        APICallManager::OnApiData.Clear();
        APICallManager::OnApiError.Clear();
    });
}

} // namespace

// Returned by reference, so the token is set through this call. Empty means not logged in.
// AddCommonFields copies it into a request when that request gets its data, so a later login does
// not alter requests already built.
std::string& APICallManager::LoginToken() {
    return platform::Singleton<std::string>([](std::string& token) { token.clear(); });
}

namespace {

// Replaces the value in place when the name exists, so a name set this way keeps its position and
// is not doubled: setting token=b in {token=a, x=1} gives {token=b, x=1}.
void SetField(platform::HttpFields& fields, const std::string& name, const std::string& value) {
    for (auto& [key, existing] : fields) {
        if (key == name) {
            existing = value;
            return;
        }
    }
    fields.emplace_back(name, value);
}

// The character goes through unsigned char because std::tolower is undefined for the negative
// values a plain char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Calls that must never reach the server twice: the login and the store's purchase validation.
bool NeverResent(const std::string& endpoint) {
    return endpoint == "public/connect" || endpoint == "shop/validate-payment";
}

// Whether a failed attempt may be sent again, by the call's kind.
bool MayResend(const APICallManager::Request& request) {
    // These cases are tested before the kind of call, so a 403 or 500 ends even a Read after its
    // first attempt.
    if (request.code == 403 || request.code == 500 || NeverResent(request.apiFunction))
        return false;
    // Repeating a Read changes nothing on the server. A Change goes out again only when the
    // transport is sure the server did not get it; otherwise the work could be done twice.
    return APICallManager::KindOf(request.apiFunction) == APICallManager::CallKind::Read ||
           request.reply.SurelyUndelivered();
}

// Whether a failed attempt's reply is the game server's own answer: a JSON object under a status the
// server sets itself. A gateway's status (the server behind it may have done the work), a page or an empty
// body, and a lost reply are not.
bool ServersOwnAnswer(const platform::HttpResponse& reply) {
    // The status is tested before the body, so a JSON object sent under a 502 still does not count
    // as the server's answer.
    if (reply.error != platform::HttpTransportError::None || reply.status == 502 || reply.status == 503 ||
        reply.status == 504)
        return false;
    try {
        const platform::JsonDocument parsed = platform::ReadJson(reply.body, false);
        return !parsed.is_discarded() && parsed.Root().is_object();
    } catch (const std::exception&) {
        return false;
    }
}

// What one attempt waits for.
struct Attempt {
    // Shared by the client's callback, which fills it, and the waiting task, which watches done.
    bool done = false;
    platform::HttpResponse response;
};

// Without a client the attempt is completed on the spot with an error and id 0, so the waiting
// task goes on to its normal failure handling instead of waiting for a reply that cannot come.
platform::HttpRequestId SendAttempt(platform::HttpRequest http, const std::shared_ptr<Attempt>& attempt) {
    platform::HttpClient* client = platform::HttpClient::Installed();
    if (!client) {
        attempt->response.error = platform::HttpTransportError::Other;
        attempt->response.errorMessage = "no HTTP client is installed";
        attempt->done = true;
        return 0;
    }
    // The callback holds its own share of the attempt, so a reply arriving after the waiting task
    // has ended still writes to live memory. The response is stored before done is set, because
    // done is what lets the waiter read it.
    return client->Send(std::move(http), [attempt](const platform::HttpResponse& response) {
        attempt->response = response;
        attempt->done = true;
    });
}

// Cancels the web request when its wait task ends before the reply (the client was destroyed).
struct CancelUnfinished {
    platform::HttpClient* client;
    platform::HttpRequestId id;
    std::shared_ptr<Attempt> attempt;
    // The installed client is compared with the one that took the request, so a stale pointer is
    // not called and an id is not cancelled on a client that did not issue it. Id 0 means nothing
    // was sent.
    ~CancelUnfinished() {
        if (!attempt->done && client && id != 0 && platform::HttpClient::Installed() == client)
            client->Cancel(id);
    }
};

// Only the text is lowered, so the searched word must be given in lower case.
std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t from = 0) {
    // The sum is compared, not a difference of sizes, because the sizes are unsigned and
    // subtracting would wrap when the text is shorter than the word.
    for (std::size_t at = from; at + what.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < what.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == what[i];
        if (same)
            return at;
    }
    return std::string::npos;
}

// A reply page reduced to its text for the log: the head element replaced by "[HEAD REMOVED]", every
// tag (on one line) removed, and no indentation or blank lines.
std::string ReduceHtml(const std::string& text) {
    std::string reduced = text;
    // Cuts from the first "<head" to the last "/head>", whose length is the 6 added to last. In
    // "<head>x</head>y" head is 0 and last is 8, so 14 characters are replaced and "[HEAD
    // REMOVED]y" remains. Without a closing tag the text stays whole.
    if (const std::size_t head = FindIgnoringCase(reduced, "<head"); head != std::string::npos) {
        std::size_t last = std::string::npos;
        for (std::size_t at = FindIgnoringCase(reduced, "/head>", head + 6); at != std::string::npos;
             at = FindIgnoringCase(reduced, "/head>", at + 1))
            last = at;
        if (last != std::string::npos)
            reduced.replace(head, last + 6 - head, "[HEAD REMOVED]");
    }
    std::string untagged;
    for (std::size_t at = 0; at < reduced.size(); ++at) {
        if (reduced[at] == '<') {
            // The search stops at a line break as well as at '>', so a lone '<' in running text
            // does not swallow the following lines: "<b>hi</b>" becomes "hi", while in "a < b"
            // followed by a line break the '<' is kept. Finding close also proves that at + 1 is
            // inside the text.
            const std::size_t close = reduced.find_first_of(">\n", at + 2);
            if (close != std::string::npos && reduced[close] == '>' && reduced[at + 1] != '\n') {
                at = close;
                continue;
            }
        }
        untagged += reduced[at];
    }
    std::string out;
    // While at a line start, white space is skipped, and that includes further line breaks. This
    // is how blank lines vanish: "a", two breaks, two spaces and "b" become "a", one break and
    // "b".
    bool lineStart = true;
    for (char c : untagged) {
        if (lineStart && std::isspace(static_cast<unsigned char>(c)))
            continue;
        out += c;
        lineStart = c == '\n';
    }
    return out;
}

// The demangled name is allocated with malloc, so it is copied into the string first and then
// freed here. If demangling fails the raw type name is used, and freeing the null pointer does
// nothing.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace

// Judges by the last path segment: "tournament/get-world-tour" gives "get-world-tour", a Read, and
// "tournament/claim-world-tour-reward" is a Change. An unknown name counts as a Change, the
// cautious choice, because that limits re-sending. An endpoint that alters state must therefore
// not get a name that matches here, or a failed attempt may be repeated.
APICallManager::CallKind APICallManager::KindOf(std::string_view endpoint) {
    const std::size_t slash = endpoint.rfind('/');
    const std::string_view action = slash == std::string_view::npos ? endpoint : endpoint.substr(slash + 1);
    const bool asks = action.starts_with("get") || action.starts_with("is-") || action == "search" ||
                      action == "suggest-build" || action == "refresh";
    return asks ? CallKind::Read : CallKind::Change;
}

const char* APICallManager::ErrorTypeName(ErrorType type) {
    switch (type) {
    case ErrorType::CALL_ERROR:
        return "CALL_ERROR";
    case ErrorType::PARSE_ERROR:
        return "PARSE_ERROR";
    case ErrorType::SUCCESS_ERROR:
        return "SUCCESS_ERROR";
    }
    return "CALL_ERROR";
}

// An exception_ptr can be inspected only by throwing it again, hence the local try. A null pointer
// gives an empty text, and something not derived from std::exception gives a fixed one.
std::string APICallManager::FailureMessage(const std::exception_ptr& failure) {
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Like FailureMessage, with the type in front. Since e is a reference to a polymorphic class,
// typeid gives the type actually thrown, not std::exception.
std::string APICallManager::FailureTrace(const std::exception_ptr& failure) {
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// --- Form and Request ---

void APICallManager::Form::AddField(const std::string& name, const std::string& value) {
    SetField(fields, name, value);
}

// Copies the fields in order without merging equal names; the common fields were already set in
// the map by setData.
APICallManager::Form APICallManager::Request::DictionaryToWWWData(const platform::HttpFields& map) {
    Form form;
    for (const auto& [key, value] : map)
        form.fields.emplace_back(key, value);
    return form;
}

// The complete address with its query, as FailurePath logs it. StartWaitForRequest does not use
// it: there the address and the fields go to the HTTP client separately. A GET's query contains
// the token, so the text needs masking before it is logged.
std::string APICallManager::Request::url() const {
    std::string address = baseUrl_ + apiFunction;
    if (method == Method::GET) {
        address += '?';
        if (dictionary)
            address += platform::EncodeFields(*dictionary);
    }
    return address;
}

namespace {
// The common fields, in their order; no "token" before login.
template <class SetFn>
void AddCommonFields(const std::string& platformText, bool logMissingToken, SetFn set) {
    // The setter is a parameter so that field lists, JSON objects and forms share one rule. Each
    // setter overwrites, so once logged in the session's token replaces one the caller supplied
    // under the same name; before login the caller's own token stays.
    const std::string& token = APICallManager::LoginToken();
    if (!token.empty())
        set("token", token);
    else if (logMissingToken)
        DebugLog::LogError("No token on API CALL error");
    set("APP_VERSION", std::to_string(Config::APP_VERSION));
    set("DEVICE_PLATFORM", platformText);
}
} // namespace

// Endpoints starting with "public", in either case, are expected to run before login, so a missing
// token is not logged for them.
void APICallManager::Request::setData(platform::HttpFields map) {
    AddCommonFields(platform_, !Lower(apiFunction).starts_with("public"),
                    [&](const char* name, const std::string& value) { SetField(map, name, value); });
    // The form is built before the map is moved away. Both then hold the same fields: a POST sends
    // the form, a GET the dictionary.
    form = DictionaryToWWWData(map);
    dictionary = std::move(map);
}

// Null counts as an empty object, so a call without a body still carries the common fields.
// Another non-object, such as an array, has no place for named fields and throws, which reaches
// the caller of PutJson before anything is sent.
void APICallManager::Request::setData(platform::Json object) {
    if (object.is_null())
        object = platform::Json::object();
    if (!object.is_object())
        throw std::invalid_argument("the JSON body of \"" + apiFunction + "\" is not an object");
    AddCommonFields(platform_, true,
                    [&](const char* name, const std::string& value) { object[name] = value; });
    json = std::move(object);
}

// Fills only the form and leaves the dictionary unset, so a GET's parameters have to come in as a
// field map instead.
void APICallManager::Request::setData(Form formData) {
    AddCommonFields(platform_, true,
                    [&](const char* name, const std::string& value) { formData.AddField(name, value); });
    form = std::move(formData);
}

namespace {
// Holds the outcome of the failure being handled, and is set only while CallOnFail runs a failure
// callback.
bool& FailingOutcomeUnknown() {
    return platform::Singleton<bool>([](bool& unknown) { unknown = false; });
}
} // namespace

// Meaningful only inside a failure callback; outside one it gives false.
bool APICallManager::FailedOutcomeUnknown() {
    return FailingOutcomeUnknown();
}

// The steps after OnFail do not depend on it: with its owner gone the state and the balance are
// still loaded again. The balance call is silent and so is no order itself, which means its own
// failure cannot set off another balance call.
void APICallManager::Request::CallOnFail(const std::optional<std::string>& text) const {
    if (OnFail && OnFail.OwnerGone()) {
        DebugLog::Log("failure callback of", apiFunction, "dropped: its owner is gone");
    } else if (OnFail) {
        // The previous value is put back by a destructor, so it returns even when OnFail throws,
        // and a failure handled inside another one leaves the outer one's answer intact.
        const bool outer = std::exchange(FailingOutcomeUnknown(), outcomeUnknown);
        struct Restore {
            bool value;
            ~Restore() { FailingOutcomeUnknown() = value; }
        } restore{outer};
        OnFail(text.value_or(std::string()));
    }
    // After the failure's own handling, so the state loaded again is what the screen ends on.
    if (outcomeUnknown && OnLostReply) {
        DebugLog::Log("reply of", apiFunction, "lost: loading its state again");
        OnLostReply();
    }
    // Whatever the order was, it may have spent or paid credits.
    if (outcomeUnknown && IsOrder() && IsInstantiated())
        Instance().PostSilent(BALANCE_RELOAD_CALL, nullptr, nullptr);
}

// PutJson builds its requests as silent, so these are not orders either and are not checked for
// duplicates.
bool APICallManager::Request::IsOrder() const {
    return method == Method::POST && !silent && KindOf(apiFunction) == CallKind::Change;
}

// Applies once, to the next request created, whatever that is, because createRequest takes the
// handler out. Chain the call directly: AfterLostReply(reload).Post(...).
APICallManager& APICallManager::AfterLostReply(platform::OwnedCallback<> reload) {
    nextLostReply_ = std::move(reload);
    return *this;
}

// --- The client ---

APICallManager& APICallManager::Instance() {
    return ManagerHost::Instance(TheInstance(), "APICallManager");
}

bool APICallManager::IsInstantiated() {
    return TheInstance().Alive();
}

// An instance that does not get the slot stops before its addresses are set. The slash is added
// here, so endpoints are written without a leading one.
void APICallManager::Awake() {
    if (!ManagerHost::Claim(TheInstance(), *this))
        return;
    apiCallUrl_ = Config::API_URL() + "/";
    appVersion_ = std::to_string(Config::APP_VERSION);
    probeAddress_ = Config::API_DOMAIN() + "/generate_204";
}

void APICallManager::OnDestroy() {
    TheInstance().Release(*this);
}

// A non-empty platform_ overrides the device's own name. The result is copied into each request
// when it is created.
std::string APICallManager::GetPlatform() const {
    return platform_.empty() ? platform::DeviceInfo::RuntimePlatformName() : platform_;
}

void APICallManager::Post(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                          FailCallback onFail) {
    Send(createRequest(Method::POST, url, std::move(data), std::nullopt, std::nullopt, std::move(onSuccess),
                       std::move(onFail), false));
}

// Silent does more than hide the failure from OnApiError: the call is not an order, so identical
// silent posts may run side by side.
void APICallManager::PostSilent(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                                FailCallback onFail) {
    Send(createRequest(Method::POST, url, std::move(data), std::nullopt, std::nullopt, std::move(onSuccess),
                       std::move(onFail), true));
}

void APICallManager::PostNoRepost(platform::HttpFields data, const std::string& url,
                                  SuccessCallback onSuccess, FailCallback onFail) {
    auto request = createRequest(Method::POST, url, std::move(data), std::nullopt, std::nullopt,
                                 std::move(onSuccess), std::move(onFail), false);
    // Starting at the limit makes the first failure final in FailurePath.
    request->count = _maxRepostCount;
    Send(std::move(request));
}

void APICallManager::Post(const std::string& url, SuccessCallback onSuccess, FailCallback onFail) {
    Send(createRequest(Method::POST, url, std::nullopt, std::nullopt, std::nullopt, std::move(onSuccess),
                       std::move(onFail), false));
}

void APICallManager::PostSilent(const std::string& url, SuccessCallback onSuccess, FailCallback onFail) {
    Send(createRequest(Method::POST, url, std::nullopt, std::nullopt, std::nullopt, std::move(onSuccess),
                       std::move(onFail), true));
}

void APICallManager::PostForm(Form form, const std::string& url, SuccessCallback onSuccess,
                              FailCallback onFail) {
    Send(createRequest(Method::POST, url, std::nullopt, std::nullopt, std::move(form), std::move(onSuccess),
                       std::move(onFail), false));
}

// The method passed here is POST, but a request with a JSON body is sent as PUT by
// StartWaitForRequest.
void APICallManager::PutJson(platform::Json json, const std::string& url, SuccessCallback onSuccess,
                             FailCallback onFail) {
    Send(createRequest(Method::POST, url, std::nullopt, std::move(json), std::nullopt, std::move(onSuccess),
                       std::move(onFail), true));
}

void APICallManager::Get(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                         FailCallback onFail) {
    Send(createRequest(Method::GET, url, std::move(data), std::nullopt, std::nullopt, std::move(onSuccess),
                       std::move(onFail), false));
}

void APICallManager::Get(const std::string& url, SuccessCallback onSuccess, FailCallback onFail) {
    // An empty map is passed instead of none so that setData creates the dictionary. A GET sends
    // its dictionary, so without one the token and the other common fields would be left out.
    Get(platform::HttpFields{}, url, std::move(onSuccess), std::move(onFail));
}

void APICallManager::GetNoReget(platform::HttpFields data, const std::string& url, SuccessCallback onSuccess,
                                FailCallback onFail) {
    auto request = createRequest(Method::GET, url, std::move(data), std::nullopt, std::nullopt,
                                 std::move(onSuccess), std::move(onFail), false);
    request->count = _maxRepostCount;
    Send(std::move(request));
}

// The callback receives the whole Request. Such a reply does not go through ReplyPath, so it is
// neither parsed as JSON nor offered to OnApiData.
void APICallManager::Get(platform::HttpFields data, const std::string& url,
                         SuccessRequestCallback onSuccessRequest, FailCallback onFail) {
    auto request = createRequest(Method::GET, url, std::move(data), std::nullopt, std::nullopt, nullptr,
                                 std::move(onFail), false);
    request->OnSuccessRequest = std::move(onSuccessRequest);
    Send(std::move(request));
}

void APICallManager::GetTexture(platform::HttpFields data, const std::string& url,
                                SuccessRequestCallback onSuccessRequest, FailCallback onFail) {
    auto request = createRequest(Method::GET, url, std::move(data), std::nullopt, std::nullopt, nullptr,
                                 std::move(onFail), false);
    request->OnSuccessRequest = std::move(onSuccessRequest);
    // Makes StartWaitForRequest ask for an image download and WaitForRequest fill texture before
    // the callback runs.
    request->getTexture = true;
    Send(std::move(request));
}

// The endpoint and platform must be set before setData, which reads both. Address, platform and
// fields are fixed here, so a re-sent attempt carries what the first one did.
std::shared_ptr<APICallManager::Request>
APICallManager::createRequest(Method method, const std::string& url,
                              std::optional<platform::HttpFields> dictionary,
                              std::optional<platform::Json> json, std::optional<Form> form,
                              SuccessCallback onSuccess, FailCallback onFail, bool silent) {
    auto request = std::make_shared<Request>();
    request->apiFunction = url;
    request->method = method;
    request->OnSuccess = std::move(onSuccess);
    request->OnFail = std::move(onFail);
    request->silent = silent;
    // Taken out with an exchange so that the handler cannot stick to a later, unrelated call.
    request->OnLostReply = std::exchange(nextLostReply_, {});
    request->baseUrl_ = apiCallUrl_;
    request->platform_ = GetPlatform();
    if (dictionary)
        request->setData(std::move(*dictionary));
    if (json)
        request->setData(std::move(*json));
    if (form)
        request->setData(std::move(*form));
    return request;
}

namespace {
// What makes two orders alike: the method, the endpoint and every parameter sent.
std::string OrderKey(const APICallManager::Request& request) {
    // One line for method and endpoint, then one "name=value" line per field, then the JSON if
    // there is one. The form is preferred because a dictionary would only repeat its fields. Two
    // posts to one endpoint that differ in one value therefore have different keys and may run
    // together.
    std::string key = std::to_string(static_cast<int>(request.method)) + ' ' + request.apiFunction;
    const auto add = [&key](const platform::HttpFields& fields) {
        for (const auto& [name, value] : fields)
            key.append("\n").append(name).append("=").append(value);
    };
    if (request.form)
        add(request.form->fields);
    else if (request.dictionary)
        add(*request.dictionary);
    if (request.json)
        key += "\n" + request.json->dump();
    return key;
}
} // namespace

// The list holds weak pointers and does not keep requests alive. One that is gone, or has no
// attempt waiting, does not block a new order.
bool APICallManager::OrderUnderWay(const Request& request) const {
    const std::string key = OrderKey(request);
    return std::any_of(orders_.begin(), orders_.end(), [&key](const std::weak_ptr<Request>& sent) {
        const auto order = sent.lock();
        return order && order->attemptsWaiting_ > 0 && order->orderKey_ == key;
    });
}

// When an order is dropped as a repeat, neither of its callbacks runs; the answer goes to the
// first order's callbacks. A null request passes through and is ignored by StartWaitForRequest.
void APICallManager::Send(std::shared_ptr<Request> request) {
    platform::MainThread::Check("APICallManager::Send");
    if (request && request->IsOrder()) {
        if (OrderUnderWay(*request)) {
            Log("a second", request->apiFunction, "while the first is under way: not sent");
            return;
        }
        // Finished and destroyed orders are removed before the new one is added, so the list does
        // not grow with every order sent.
        std::erase_if(orders_, [](const std::weak_ptr<Request>& sent) {
            const auto order = sent.lock();
            return !order || order->attemptsWaiting_ == 0;
        });
        // The key is stored before sending because StartWaitForRequest adds the common fields to
        // an order without parameters. A key made from the request afterwards would no longer
        // equal that of an identical new order.
        request->orderKey_ = OrderKey(*request);
        orders_.push_back(request);
    }
    StartWaitForRequest(std::move(request));
}

// Serves first attempts and repeats alike, building a new HTTP request from the stored one each
// time. The body decides first: JSON goes out as PUT whatever the method says.
void APICallManager::StartWaitForRequest(std::shared_ptr<Request> request) {
    if (!request)
        return;
    platform::HttpRequest http;
    http.url = request->baseUrl_ + request->apiFunction;
    // Each attempt is one request on the wire: the re-send rule counts attempts, and a call that is
    // never re-sent (a purchase validation) must not reach the server twice.
    http.freshConnection = true;
    if (request->json) {
        http.method = platform::HttpMethod::Put;
        http.json = *request->json;
        http.headers = {{"Content-Type", "application/json"}};
    } else {
        // A call without parameters gets its common fields here. This also guarantees the form
        // that the POST branch reads. On a repeat the form already exists, so the token is not
        // renewed.
        if (!request->form)
            request->setData(Form{});
        if (request->method == Method::GET) {
            http.method = platform::HttpMethod::Get;
            if (request->dictionary)
                http.fields = *request->dictionary;
            http.downloadImage = request->getTexture;
        } else {
            http.method = platform::HttpMethod::Post;
            http.fields = request->form->fields;
        }
    }
    StartTask(WaitForRequest(std::move(request), std::move(http)));
}

platform::Task APICallManager::WaitForRequest(std::shared_ptr<Request> request, platform::HttpRequest http) {
    // An order is under way while an attempt of it waits for its reply; its callbacks (which may send
    // it again on purpose) run after. A task stopped while it waits ends its wait too.
    struct Waiting {
        Request& request;
        bool waiting = true;
        explicit Waiting(Request& r) : request(r) { ++request.attemptsWaiting_; }
        // May run twice, once by hand after the reply and once from the destructor; the exchange
        // makes sure the count drops by one only.
        void End() {
            if (std::exchange(waiting, false))
                --request.attemptsWaiting_;
        }
        ~Waiting() { End(); }
    } waiting{*request};
    auto attempt = std::make_shared<Attempt>();
    request->UWRequest = SendAttempt(std::move(http), attempt);
    // Declared before the wait, so destroying the suspended task runs its destructor. After a
    // reply done is true and it does nothing.
    CancelUnfinished cancel{platform::HttpClient::Installed(), request->UWRequest, attempt};
    // A named awaitable: this compiler mishandles temporaries with destructors inside co_await when the
    // task is destroyed while it waits.
    const platform::Until replied([attempt] { return attempt->done; });
    co_await replied;
    waiting.End();

    request->reply = std::move(attempt->response);
    request->code = request->reply.status;
    if (!request->reply.Succeeded()) {
        FailurePath(request);
        co_return;
    }
    // If the callback's owner is gone the reply is dropped without a word. An exception from the
    // callback is caught and raised as SUCCESS_ERROR, so it does not escape from the task.
    if (request->OnSuccessRequest) {
        if (request->OnSuccessRequest.OwnerGone())
            co_return;
        if (request->getTexture)
            request->texture = request->reply.Bytes();
        try {
            request->OnSuccessRequest(*request);
        } catch (...) {
            request->exception = std::current_exception();
            RaiseError(ErrorType::SUCCESS_ERROR, request);
            LogError("data succes run error", FailureTrace(request->exception), request->text());
        }
        co_return;
    }
    ReplyPath(request);
}

// Runs in a fixed order: parse, OnApiData, OnSuccess. A failure at one stage is raised and ends
// the run, so OnSuccess sees only JSON objects that the listener has let through.
void APICallManager::ReplyPath(const std::shared_ptr<Request>& request) {
    if (DEBUG)
        WriteLine(false, MaskSentTokens(*request, LogLine("On Data:", request->text())));
    // The document outlives every reader of the reply below.
    platform::JsonDocument parsed;
    try {
        parsed = platform::ReadJson(request->text());
        // Valid JSON of another shape, such as an array, is treated like unreadable text and ends
        // as PARSE_ERROR.
        if (!parsed.Root().is_object())
            throw std::runtime_error("the reply is not a JSON object");
    } catch (...) {
        request->exception = std::current_exception();
        // A change answered by something that is no reply of the server's may have been carried out.
        request->outcomeUnknown = KindOf(request->apiFunction) == CallKind::Change;
        RaiseError(ErrorType::PARSE_ERROR, request);
        LogError("JSON pase error", FailureTrace(request->exception), request->text());
        return;
    }

    const ApiReply reply(parsed.Root(), request->response);
    bool passes = true;
    try {
        // No listener, or a listener that returns no value, lets the reply pass. If it returns
        // false neither callback of the call runs, so the listener has then taken over the reply.
        if (!OnApiData.Empty())
            passes = OnApiData.Invoke(reply, *request).value_or(true);
    } catch (...) {
        request->exception = std::current_exception();
        RaiseError(ErrorType::SUCCESS_ERROR, request);
        LogError("data succes run error", FailureTrace(request->exception), request->text());
        return;
    }
    if (!passes || !request->OnSuccess)
        return;
    if (request->OnSuccess.OwnerGone()) {
        platform::Log::Error("OnSuccess.Target is null");
        ApiLoadingOverlay::Current()->Hide();
        return;
    }
    // An exception here is the caller's, raised after the server has answered, so outcomeUnknown
    // stays unset and no state is loaded again.
    try {
        request->OnSuccess(reply);
    } catch (...) {
        request->exception = std::current_exception();
        LogError("OnSuccess call error: " + FailureTrace(request->exception));
        RaiseError(ErrorType::SUCCESS_ERROR, request);
    }
}

// Decides between another attempt and the final report. Counting from 0 with a limit of 2,
// failures at counts 0 and 1 are repeated and the one at 2 is final, so three attempts at most. A
// Change that timed out after sending ends with its outcome unknown; one refused with a 403 and a
// JSON object does not, because the server itself has answered.
void APICallManager::FailurePath(const std::shared_ptr<Request>& request) {
    request->error = request->reply.FailureText();
    Log("ERROR COUNT:", request->count, " E:", *request->error, "code:", request->code);
    if (request->count >= _maxRepostCount || !MayResend(*request)) {
        // A Change whose attempt may have reached the server without the server's own answer (a lost
        // reply, a gateway's status or page): it may have been carried out.
        request->outcomeUnknown = KindOf(request->apiFunction) == CallKind::Change &&
                                  !request->reply.SurelyUndelivered() && !ServersOwnAnswer(request->reply);
        // The error text and outcomeUnknown are set before this, because CallOnFail reads both.
        RaiseError(ErrorType::CALL_ERROR, request);
        if (Config::DEBUG()) {
            std::string text = request->text();
            if (text.find("<html") != std::string::npos)
                text = ReduceHtml(text);
            WriteLine(true, MaskSentTokens(*request, "WWW Error: " + *request->error +
                                                         "\nUrl:" + request->url() + "text:" + text));
        }
        return;
    }
    Log("Recall", request->count);
    // The same Request goes out again, so its callbacks, fields and count carry over. There is no
    // pause between attempts.
    ++request->count;
    StartWaitForRequest(request);
}

// For a call that is not silent, OnFail is not run here; that is left to the OnApiError listener.
// A silent call whose OnSuccess throws gets its OnFail as well. Exceptions from handlers end here
// as log lines, so they do not reach the waiting task.
void APICallManager::RaiseError(ErrorType type, const std::shared_ptr<Request>& request) {
    try {
        if (!request->silent) {
            OnApiError.Invoke(type, request);
            return;
        }
        // A silent call shows nothing and reports nothing, but its caller still learns that it failed.
        request->CallOnFail(request->error);
    } catch (const std::exception& e) {
        platform::Log::Error("failure handling of \"" + request->apiFunction + "\" failed: " + e.what());
    } catch (...) {
        platform::Log::Error("failure handling of \"" + request->apiFunction + "\" failed");
    }
}

void APICallManager::CheckInternetConnection(std::function<void(bool)> onCheck) {
    if (!onCheck)
        return;
    StartTask(Probe(std::move(onCheck)));
}

// Works without a Request, so the probe carries no token or common fields, is not repeated and
// raises no events. With no client installed the attempt is already done when the wait begins.
platform::Task APICallManager::Probe(std::function<void(bool)> onCheck) {
    auto attempt = std::make_shared<Attempt>();
    platform::HttpRequest http;
    http.method = platform::HttpMethod::Get;
    http.url = probeAddress_;
    const platform::HttpRequestId id = SendAttempt(std::move(http), attempt);
    CancelUnfinished cancel{platform::HttpClient::Installed(), id, attempt};
    // A named awaitable: this compiler mishandles temporaries with destructors inside co_await when the
    // task is destroyed while it waits.
    const platform::Until replied([attempt] { return attempt->done; });
    co_await replied;
    try {
        onCheck(attempt->response.Succeeded());
    } catch (...) {
        // The probe's caller handles its own failures; nothing more to do here.
    }
}

// A field counts as a token when its name contains "token" in any case, so "Token" and
// "access_token" both match. Form, dictionary and JSON are each searched, since a request may have
// any of them filled.
std::string APICallManager::MaskSentTokens(const Request& request, std::string line) {
    // A reply may echo any token the request carried, also one the session does not hold yet (a stored
    // token before login, another account's): each is masked as the login token is.
    const auto maskField = [&line](std::string_view name, const std::string& value) {
        if (!value.empty() && Lower(name).find("token") != std::string::npos)
            line = SecretMask::Mask(line, value);
    };
    if (request.form)
        for (const auto& [name, value] : request.form->fields)
            maskField(name, value);
    if (request.dictionary)
        for (const auto& [name, value] : *request.dictionary)
            maskField(name, value);
    if (request.json && request.json->is_object())
        for (const auto& [name, value] : request.json->items())
            if (value.is_string())
                maskField(name, value.get<std::string>());
    return line;
}

// Masking comes before shortening: a token cut in two at the limit would no longer match and its
// first part would stay readable. The size given at the end is that of the masked line.
void APICallManager::WriteLine(bool error, const std::string& line) {
    std::string masked = SecretMask::Mask(line, LoginToken());
    // Reply bodies can run to megabytes; the start is what a developer reads, and the log stays small.
    if (masked.size() > kLongestLogLine) {
        const std::size_t whole = masked.size();
        masked.resize(kLongestLogLine);
        masked += "... (" + std::to_string(whole) + " bytes in all)";
    }
    platform::Log::Write(error ? platform::LogLevel::Error : platform::LogLevel::Info, masked);
}

} // namespace Quorvela
