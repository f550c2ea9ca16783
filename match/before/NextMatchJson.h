#pragma once
#include "core/Extensions.h"
#include "core/JsonRead.h"

#include "platform/engine/Json.h"

#include <string>
#include <string_view>

namespace Quorvela::next_match_json {

// Loose reads of the next-match reply, which the hub draws from whatever parts it has.

// The object member, or an empty object when it is missing or no object.
inline const platform::Json& ObjectOf(const platform::Json& parent, std::string_view key) {
    static const platform::Json empty = platform::Json::object();
    const platform::Json* value = parent.is_object() ? JsonRead::Present(parent, key) : nullptr;
    return value && value->is_object() ? *value : empty;
}

// The member converted, or the fallback when it is missing or does not convert.
template <class T> T Read(const platform::Json& object, std::string_view key, T fallback) {
    if (!object.is_object())
        return fallback;
    try {
        JsonRead::Field(object, key, fallback);
    } catch (const ParseError&) {
    }
    return fallback;
}

// A member as text ("" when missing or null).
inline std::string TextAt(const platform::Json& object, std::string_view key) {
    const platform::Json* value = object.is_object() ? JsonRead::Present(object, key) : nullptr;
    return value ? JsonRead::TextOf(*value) : std::string();
}

// "data"."match" of a reply; null when there is none.
inline const platform::Json* ReplyMatch(const platform::Json& reply) {
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    const platform::Json* data = JsonRead::Present(reply, "data");
    return data && data->is_object() ? JsonRead::Present(*data, "match") : nullptr;
}

// A countdown label's text: the time in place of "[countdown]"; a text without the placeholder shows no
// time at first and the time after a blank once the seconds run.
inline std::string CountdownText(const std::string& text, const std::string& time, bool running) {
    if (text.find("[countdown]") != std::string::npos)
        return Extensions::ReplaceAll(text, "[countdown]", time);
    return running ? text + " " + time : text;
}

} // namespace Quorvela::next_match_json
