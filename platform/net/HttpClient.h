#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Json.h"

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete };

// Name/value pairs kept in the caller's order (query and form fields, headers).
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // Address without a query string; GET and DELETE append the fields as one.
    std::string url;
    // GET and DELETE: the query string. POST and PUT without a JSON body: the form-encoded body.
    HttpFields fields;
    // When set, sent as the body with "Content-Type: application/json" (the game sends these as PUT).
    std::optional<Json> json;
    HttpFields headers;
    // Unset: the client's settings apply.
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> totalTimeout;
    // The reply is a picture; for now its bytes are handed back undecoded in the body.
    bool downloadImage = false;
    // The request goes out once, on a connection opened for it and closed after it. A client that
    // reuses connections may otherwise repeat a request on its own when the reused one turns out dead,
    // which a caller that counts its attempts cannot allow.
    bool freshConnection = false;
};

enum class HttpTransportError {
    None,      // a reply arrived (it may still carry an error status)
    Refused,   // no connection was made (refused, unknown host, or no answer within the connect time-out)
    TimedOut,  // the total time-out ran out after the request went out
    Tls,       // handshake or certificate failure, before the request went out
    Truncated, // the connection ended before the whole reply arrived
    Other,
};

struct HttpResponse {
    // 0 when no reply arrived.
    int status = 0;
    // The reply's first line without its line break, e.g. "HTTP/1.1 403 Forbidden".
    std::string statusLine;
    HttpFields headers;
    // The body's bytes exactly as received.
    std::string body;
    HttpTransportError error = HttpTransportError::None;
    std::string errorMessage;

    const std::string& Text() const { return body; }
    std::vector<std::uint8_t> Bytes() const { return {body.begin(), body.end()}; }
    // First header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
    // A reply arrived and its status is below 400.
    bool Succeeded() const { return error == HttpTransportError::None && status > 0 && status < 400; }
    // The request surely never reached the server (no connection, or no secure one, was made), so sending
    // it again cannot carry it out twice. Any other failure may have reached it.
    bool SurelyUndelivered() const {
        return error == HttpTransportError::Refused || error == HttpTransportError::Tls;
    }
    // Readable reason of a failure: the transport's message, or the status line of an error status.
    std::string FailureText() const;
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// Sends requests without blocking; completions run only inside Poll(), on the thread that calls it (the
// engine calls it twice a frame on the main thread, before and after the component updates). A
// cancelled request never calls back.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Returns the request's id (never 0). The callback may be empty.
    virtual HttpRequestId Send(HttpRequest request, HttpCallback callback) = 0;
    virtual void Cancel(HttpRequestId id) = 0;
    virtual void Poll() = 0;
    // Requests sent and neither completed nor cancelled.
    virtual std::size_t InFlight() const = 0;

    // The client the game sends through: the program installs the real one, tests a fake. Installing
    // hooks its Poll into the current frame loop; null uninstalls.
    static void Install(std::shared_ptr<HttpClient> client);
    static HttpClient* Installed();
};

const char* HttpMethodName(HttpMethod method);
const char* HttpTransportErrorName(HttpTransportError error);
// The usual reason phrase of a status ("Forbidden" for 403); empty when unknown.
const char* HttpReasonPhrase(int status);

} // namespace platform
