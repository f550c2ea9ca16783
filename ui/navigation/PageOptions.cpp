/*
 * Reads typed values back out of an option bag whose entries may hold numbers, texts, booleans or
 * JSON. The text and number getters go through TextOf, so GetInt gives 7 for a stored 7 and for a
 * stored text "7". GetBool and GetObject skip that step and need the exact stored type.
 */
#include "ui/navigation/PageOptions.h"

#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "platform/engine/SceneObject.h"

#include <charconv>
#include <cstdio>

namespace Quorvela {
namespace {

// The whole text must be the number: "12a", " 7" and an empty text give nothing, as does a value
// too large for N. from_chars takes no leading plus, so "+5" has it stepped over first.
template <class N> std::optional<N> ParseDecimal(const std::string& text) {
    N value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

// Writes the shortest text that reads back as the same double: 2.0 becomes "2", which GetInt
// accepts, while 2.5 makes GetInt give its default.
std::string FloatText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

PageOptions& PageOptions::Remove(const std::string& key) {
    entries_.erase(key);
    return *this;
}

std::optional<std::string> PageOptions::TextOf(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return std::nullopt;
    // any_cast matches the exact type, so each number type needs its own test; a type not listed
    // ends as an empty text, not as absent.
    const std::any& v = it->second;
    if (auto* s = std::any_cast<std::string>(&v))
        return *s;
    if (auto* b = std::any_cast<bool>(&v))
        return *b ? "True" : "False";
    if (auto* i = std::any_cast<int>(&v))
        return std::to_string(*i);
    if (auto* l = std::any_cast<long>(&v))
        return std::to_string(*l);
    if (auto* ll = std::any_cast<long long>(&v))
        return std::to_string(*ll);
    if (auto* u = std::any_cast<unsigned>(&v))
        return std::to_string(*u);
    if (auto* f = std::any_cast<float>(&v))
        return FloatText(*f);
    if (auto* d = std::any_cast<double>(&v))
        return FloatText(*d);
    if (auto* j = std::any_cast<platform::Json>(&v))
        return JsonRead::TextOf(*j);
    // A record or other object has no text form of its own.
    return std::string();
}

std::string PageOptions::GetString(const std::string& key, const std::string& def) const {
    auto text = TextOf(key);
    return text ? *text : def;
}

int PageOptions::GetInt(const std::string& key, int def) const {
    auto text = TextOf(key);
    if (!text)
        return def;
    return ParseDecimal<int>(*text).value_or(def);
}

int PageOptions::GetInt(const std::string& key, int def, int least, int most) const {
    const int value = GetInt(key, def);
    // An absent key sends def through the check too; a def outside the range is still what comes
    // back.
    try {
        return InRange(key, value, least, most);
    } catch (const ParseError&) {
        return def;
    }
}

std::int64_t PageOptions::GetLong(const std::string& key, std::int64_t def) const {
    auto text = TextOf(key);
    if (!text)
        return def;
    return ParseDecimal<std::int64_t>(*text).value_or(def);
}

bool PageOptions::GetBool(const std::string& key) const {
    return GetObject<bool>(key, false);
}

PageOptions& PageOptions::SetCurrentSlide() {
    if (PageManager::IsInstantiated()) {
        // Without a manager or a current slide, the name remembered before stays.
        if (auto* slide = PageManager::Instance()->CurrentPageInfo().Slide.Get())
            slideWithHierarchyName_ = slide->GetSceneObject().Name();
    }
    return *this;
}

} // namespace Quorvela
