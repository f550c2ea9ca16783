#include "core/SecretMask.h"

#include "platform/net/UrlEncoding.h"

#include <cctype>

namespace Quorvela {
namespace {
constexpr char kMasked[] = "***";

void ReplaceAll(std::string& text, std::string_view what) {
    if (what.empty())
        return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 3))
        text.replace(at, what.size(), kMasked);
}

bool IsTokenKey(std::string_view item) {
    const std::string_view key = item.substr(0, item.find('='));
    return key == "token";
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether text[at..] starts with "token" in any letter case and the name it ends began at a delimiter.
bool TokenNameEndsAt(std::string_view text, std::size_t at, std::size_t& nameStart) {
    static constexpr std::string_view kName = "token";
    if (at + kName.size() > text.size())
        return false;
    for (std::size_t i = 0; i < kName.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != kName[i])
            return false;
    nameStart = at;
    while (nameStart > 0 && IsNameChar(text[nameStart - 1]))
        --nameStart;
    return true;
}

// "...token=value" in a query or form: the value up to "&" or a blank becomes "***".
std::string MaskFields(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t nameStart = 0;
        if (!TokenNameEndsAt(text, at, nameStart) || at + 5 >= text.size() || text[at + 5] != '=')
            continue;
        if (nameStart > 0 && !(text[nameStart - 1] == '?' || text[nameStart - 1] == '&' ||
                               std::isspace(static_cast<unsigned char>(text[nameStart - 1]))))
            continue;
        std::size_t valueEnd = at + 6;
        while (valueEnd < text.size() && text[valueEnd] != '&' &&
               !std::isspace(static_cast<unsigned char>(text[valueEnd])))
            ++valueEnd;
        out.append(text.substr(copied, at + 6 - copied));
        out += kMasked;
        copied = valueEnd;
        at = valueEnd == 0 ? 0 : valueEnd - 1;
    }
    out.append(text.substr(copied));
    return out;
}

// "...token": "value" in JSON: the text value becomes "***".
std::string MaskMembers(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t nameStart = 0;
        if (!TokenNameEndsAt(text, at, nameStart) || nameStart == 0 || text[nameStart - 1] != '"' ||
            at + 5 >= text.size() || text[at + 5] != '"')
            continue;
        std::size_t i = at + 6;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i >= text.size() || text[i] != ':')
            continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i >= text.size() || text[i] != '"')
            continue;
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size())
            continue;
        out.append(text.substr(copied, i + 1 - copied));
        out += kMasked;
        copied = end;
        at = end;
    }
    out.append(text.substr(copied));
    return out;
}
} // namespace

std::string SecretMask::Mask(std::string_view text, std::string_view secret) {
    std::string masked(text);
    // Very short secrets would mask ordinary text; real login tokens are GUIDs.
    if (secret.size() >= 4) {
        ReplaceAll(masked, secret);
        ReplaceAll(masked, platform::EscapeUrlComponent(secret));
    }
    return MaskMembers(MaskFields(masked));
}

std::string SecretMask::StripTokenFromUrl(std::string_view url) {
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos)
        return std::string(url);
    std::string_view rest = url.substr(query + 1);
    std::string_view fragment;
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash);
        rest = rest.substr(0, hash);
    }
    std::string kept;
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view item = rest.substr(0, amp);
        if (!item.empty() && !IsTokenKey(item)) {
            if (!kept.empty())
                kept += '&';
            kept += item;
        }
        if (amp == std::string_view::npos)
            break;
        rest.remove_prefix(amp + 1);
    }
    std::string result(url.substr(0, query));
    if (!kept.empty())
        result += "?" + kept;
    result += fragment;
    return result;
}

} // namespace Quorvela
