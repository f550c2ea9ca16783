/*
 * Refuses numbers outside a range with a log line and a ParseError, and reads keyed counts that
 * fall back instead of throwing.
 */
#include "core/JsonRange.h"

#include "core/ParseError.h"
#include "platform/engine/Log.h"

#include <string>

namespace Quorvela {

namespace {
// std::to_string writes six decimals: 0.5 comes as "0.500000" and ends as "0.5". For 100 the
// decimal point stops the cut, so the zeros of 100 itself stay.
std::string Number(double n) {
    std::string text = std::to_string(n);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
} // namespace

void RefuseOutOfRange(std::string_view key, double least, double most) {
    const std::string why = "\"" + std::string(key) + "\": outside " + Number(least) + " to " + Number(most);
    // Logged before the throw, because NumberInRange swallows the exception and would leave no
    // trace of the refusal.
    platform::Log::Warning("Refused from the server: " + why);
    throw ParseError(why);
}

int CountOr(const platform::Json& object, std::string_view key, int fallback) {
    if (!object.is_object())
        return fallback;
    const platform::Json* value = JsonRead::Member(object, key);
    if (!value || value->is_null())
        return fallback;
    return NumberInRange<int>(*value, key, -kMostCount, kMostCount).value_or(fallback);
}

} // namespace Quorvela
