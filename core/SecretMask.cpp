#include "core/SecretMask.h"

#include "platform/engine/Singleton.h"
#include "platform/net/UrlEncoding.h"

#include <algorithm>
#include <vector>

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
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Whether a field or member name has "token" in it, in any letter case ("token", "fb_token_id").
bool NameHoldsToken(std::string_view name) {
    static constexpr std::string_view kName = "token";
    for (std::size_t at = 0; at + kName.size() <= name.size(); ++at) {
        std::size_t i = 0;
        while (i < kName.size() && std::tolower(static_cast<unsigned char>(name[at + i])) == kName[i])
            ++i;
        if (i == kName.size())
            return true;
    }
    return false;
}

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// "...token...=value" in a query or form: the value up to "&" or a blank becomes "***".
std::string MaskFields(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && !(text[at - 1] == '?' || text[at - 1] == '&' || IsBlank(text[at - 1])))
            continue;
        std::size_t nameEnd = at;
        while (nameEnd < text.size() && IsNameChar(text[nameEnd]))
            ++nameEnd;
        if (nameEnd == at || nameEnd >= text.size() || text[nameEnd] != '=' ||
            !NameHoldsToken(text.substr(at, nameEnd - at)))
            continue;
        std::size_t valueEnd = nameEnd + 1;
        while (valueEnd < text.size() && text[valueEnd] != '&' && !IsBlank(text[valueEnd]))
            ++valueEnd;
        out.append(text.substr(copied, nameEnd + 1 - copied));
        out += kMasked;
        copied = valueEnd;
        at = valueEnd - 1;
    }
    out.append(text.substr(copied));
    return out;
}

// The end of the JSON text that opens at `open` (a quote): just past its closing quote, or npos.
std::size_t StringEnd(std::string_view text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); i += text[i] == '\\' ? 2 : 1)
        if (text[i] == '"')
            return i + 1;
    return std::string_view::npos;
}

// "...token...": value in JSON: a text value's content, or a number or word value, becomes "***".
std::string MaskMembers(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    std::size_t at = text.find('"');
    while (at != std::string_view::npos) {
        const std::size_t keyEnd = StringEnd(text, at);
        if (keyEnd == std::string_view::npos)
            break;
        std::size_t i = keyEnd;
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        if (i >= text.size() || text[i] != ':' || !NameHoldsToken(text.substr(at + 1, keyEnd - at - 2))) {
            at = text.find('"', keyEnd);
            continue;
        }
        ++i;
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        std::size_t valueStart = i;
        std::size_t valueEnd = i;
        if (i < text.size() && text[i] == '"') {
            valueEnd = StringEnd(text, i);
            if (valueEnd == std::string_view::npos)
                break;
            ++valueStart;
            --valueEnd;
        } else {
            while (valueEnd < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[valueEnd])) || text[valueEnd] == '-' ||
                    text[valueEnd] == '+' || text[valueEnd] == '.'))
                ++valueEnd;
        }
        const std::string_view word = text.substr(valueStart, valueEnd - valueStart);
        if (valueEnd > valueStart && word != "null" && word != "true" && word != "false") {
            out.append(text.substr(copied, valueStart - copied));
            out += kMasked;
            copied = valueEnd;
        }
        at = text.find('"', valueEnd + (valueEnd < text.size() && text[valueEnd] == '"' ? 1 : 0));
    }
    out.append(text.substr(copied));
    return out;
}
} // namespace

namespace {
std::vector<std::string>& Remembered() {
    return platform::Singleton<std::vector<std::string>>([](std::vector<std::string>& all) { all.clear(); });
}
} // namespace

void SecretMask::Remember(std::string_view secret) {
    auto& all = Remembered();
    if (!secret.empty() && std::find(all.begin(), all.end(), secret) == all.end())
        all.emplace_back(secret);
}

std::string SecretMask::Mask(std::string_view text, std::string_view secret) {
    std::string masked(text);
    const auto hide = [&masked](std::string_view value) {
        // Very short secrets would mask ordinary text; real login tokens are GUIDs.
        if (value.size() >= 4) {
            ReplaceAll(masked, value);
            ReplaceAll(masked, platform::EscapeUrlComponent(value));
        }
    };
    hide(secret);
    for (const auto& remembered : Remembered())
        hide(remembered);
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
