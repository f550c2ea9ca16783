#include "platform/net/HttpClient.h"

#include <cctype>

namespace platform {

namespace {
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameNameIgnoringCase(key, name)) return value;
    return std::nullopt;
}

std::string HttpResponse::FailureText() const {
    if (error != HttpTransportError::None) return errorMessage.empty() ? HttpTransportErrorName(error) : errorMessage;
    if (status >= 400 || status == 0) return statusLine.empty() ? "HTTP " + std::to_string(status) : statusLine;
    return {};
}

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    }
    return "GET";
}

const char* HttpTransportErrorName(HttpTransportError error) {
    switch (error) {
    case HttpTransportError::None: return "none";
    case HttpTransportError::Refused: return "connection refused";
    case HttpTransportError::TimedOut: return "timed out";
    case HttpTransportError::Tls: return "TLS failure";
    case HttpTransportError::Truncated: return "reply truncated";
    case HttpTransportError::Other: return "transport failure";
    }
    return "transport failure";
}

} // namespace platform
