#include "platform/net/UrlEncoding.h"

#include <cctype>
#include <climits>
#include <curl/curl.h>

namespace platform {

std::string EscapeUrlComponent(std::string_view text) {
    if (text.empty())
        return {};
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        return {};
    // libcurl ignores the handle argument of its escape function.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped)
        return {};
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

std::string EncodeFields(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty())
            out += '&';
        out += EscapeUrlComponent(key);
        out += '=';
        out += EscapeUrlComponent(value);
    }
    return out;
}

std::string RequestAddress(const HttpRequest& request) {
    const bool queryFields = request.method == HttpMethod::Get || request.method == HttpMethod::Delete;
    if (!queryFields || request.fields.empty())
        return request.url;
    const char joiner = request.url.find('?') == std::string::npos ? '?' : '&';
    return request.url + joiner + EncodeFields(request.fields);
}

std::string UrlPath(std::string_view url) {
    std::string_view rest = url;
    if (auto scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
        auto slash = rest.find_first_of("/?#");
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
    if (auto end = rest.find_first_of("?#"); end != std::string_view::npos)
        rest = rest.substr(0, end);
    if (rest.empty())
        return "/";
    return std::string(rest);
}

namespace {
// Scheme, host and port of an address (the port filled in from the scheme when absent), all lower
// case; empty when the address does not parse.
std::string OriginOf(CURLU* url) {
    std::string origin;
    for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(url, part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK)
            return {};
        for (const char* c = text; *c; ++c)
            origin += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        origin += '|';
        curl_free(text);
    }
    return origin;
}
} // namespace

bool SameOrigin(std::string_view from, std::string_view to) {
    CURLU* url = curl_url();
    if (!url)
        return false;
    const std::string base(from);
    std::string origin;
    if (curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK)
        origin = OriginOf(url);
    bool same = false;
    // Setting a relative address on a parsed one resolves it against that one, as a browser would.
    const std::string target(to);
    if (!origin.empty() && curl_url_set(url, CURLUPART_URL, target.c_str(), 0) == CURLUE_OK)
        same = OriginOf(url) == origin;
    curl_url_cleanup(url);
    return same;
}

} // namespace platform
