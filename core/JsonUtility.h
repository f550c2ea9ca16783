#pragma once
#include "core/JsonRead.h"
#include "platform/engine/Json.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvela {

// The guard before every read of a server reply's field, and two list builders over JSON arrays.
//
// A token that is "not there" is an absent reference (null pointer, which is what looking up a missing
// key gives) or a JSON null. Every other kind counts as there: "", 0, false, [] and {} included.
class JsonUtility {
public:
    static bool NotNull(const platform::Json* token) { return token != nullptr && !token->is_null(); }
    static bool NotNull(const platform::Json& token) { return !token.is_null(); }
    // The member of an object by key, or null when the token is no object or has no such member.
    static const platform::Json* Find(const platform::Json& token, std::string_view key);
    // NotNull(Find(token, key)).
    static bool NotNull(const platform::Json& token, std::string_view key) {
        return NotNull(Find(token, key));
    }

    // Each element of an array converted to T, in order, none skipped. Throws the JSON library's
    // type_error when the token is no array or an element does not convert. A number where a whole one
    // belongs converts by JsonRead's one rule (1e300 or 2^40 for an int is refused as ParseError).
    template <class T> static std::vector<T> CreateArray(const platform::Json& token) {
        const auto& elements = token.get_ref<const platform::Json::array_t&>();
        std::vector<T> result;
        result.reserve(elements.size());
        for (const auto& element : elements)
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
                result.push_back(element.is_number() ? JsonRead::As<T>(element) : element.get<T>());
            else
                result.push_back(element.get<T>());
        return result;
    }
    template <class T> static std::vector<T> CreateList(const platform::Json& token) {
        return CreateArray<T>(token);
    }
};

} // namespace Quorvela
