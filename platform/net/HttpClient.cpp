/*
 * Keeps the one client the game sends through and ties its Poll to the engine's frame loop, and
 * holds the plain helpers for replies and for names of methods, errors and statuses. Install is
 * the single place where the client and its two frame hooks change, so they are set and dropped
 * together. The hooks look the client up again on each call instead of holding it. The helpers
 * share no state.
 */
#include "platform/net/HttpClient.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Singleton.h"

#include <cctype>

namespace platform {

namespace {
struct InstalledClient {
    std::shared_ptr<HttpClient> client;
    // Both hook ids are 0 while nothing is hooked, and mean something only to the engine whose
    // generation is stored beside them.
    Engine::HookId hook = 0;
    Engine::HookId repliesHook = 0;
    std::uint64_t engineGeneration = 0;
};
InstalledClient& TheInstalled() {
    // The reset goes through Install(nullptr), so the frame hooks are taken out along with the
    // client.
    return Singleton<InstalledClient>([](InstalledClient&) { HttpClient::Install(nullptr); });
}
} // namespace

void HttpClient::Install(std::shared_ptr<HttpClient> client) {
    auto& installed = TheInstalled();
    // The old ids are removed only from the engine that issued them. In a later engine the same
    // number could belong to somebody else's hook.
    if (installed.hook && Engine::HasCurrent() &&
        Engine::Current().Generation() == installed.engineGeneration) {
        Engine::Current().RemoveFrameHook(installed.hook);
        Engine::Current().RemoveFrameHook(installed.repliesHook);
    }
    installed.hook = 0;
    installed.repliesHook = 0;
    installed.client = std::move(client);
    // Without a current engine the client is kept but not hooked, so its completions wait until
    // someone calls Poll or installs it again under an engine.
    if (installed.client && Engine::HasCurrent()) {
        auto& engine = Engine::Current();
        installed.engineGeneration = engine.Generation();
        // The lambda captures nothing, so a hook does not keep a replaced client alive and does
        // nothing once none is installed.
        auto poll = [] {
            if (auto* c = TheInstalled().client.get())
                c->Poll();
        };
        installed.hook = engine.AddFrameHook(FramePhase::Network, poll);
        installed.repliesHook = engine.AddFrameHook(FramePhase::Replies, poll);
    }
}

HttpClient* HttpClient::Installed() {
    return TheInstalled().client.get();
}

namespace {
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

// An absent header gives nullopt, while one present with an empty value gives an empty string.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameNameIgnoringCase(key, name))
            return value;
    return std::nullopt;
}

// The transport error comes first, as a truncated reply may also carry a status. Status 503
// without a status line gives "HTTP 503", and status 302 gives an empty text because it is no
// failure.
std::string HttpResponse::FailureText() const {
    if (error != HttpTransportError::None)
        return errorMessage.empty() ? HttpTransportErrorName(error) : errorMessage;
    if (status >= 400 || status == 0)
        return statusLine.empty() ? "HTTP " + std::to_string(status) : statusLine;
    return {};
}

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number.
    return "GET";
}

const char* HttpTransportErrorName(HttpTransportError error) {
    switch (error) {
    case HttpTransportError::None:
        return "none";
    case HttpTransportError::Refused:
        return "connection refused";
    case HttpTransportError::TimedOut:
        return "timed out";
    case HttpTransportError::Tls:
        return "TLS failure";
    case HttpTransportError::Truncated:
        return "reply truncated";
    case HttpTransportError::Other:
        return "transport failure";
    }
    return "transport failure";
}

const char* HttpReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "";
    }
}

} // namespace platform
