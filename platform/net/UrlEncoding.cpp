#include "platform/net/UrlEncoding.h"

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

} // namespace platform
