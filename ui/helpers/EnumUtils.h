#pragma once
#include "ui/helpers/EnumNames.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvela {

// Reading enumerations from text (page names from the server, stored choices). T needs EnumNames<T>.
struct EnumUtils {
    // The member whose name equals the input, both trimmed, without regard to case; none for an empty
    // input or no match.
    template <class T> static std::optional<T> Parse(std::string_view input) {
        static_assert(std::is_enum_v<T>, "Generic Type 'T' must be an Enum");
        std::string wanted = Upper(Trim(input));
        if (wanted.empty())
            return std::nullopt;
        for (const auto& m : EnumNames<T>::members)
            if (Upper(Trim(m.name)) == wanted)
                return m.value;
        return std::nullopt;
    }

    // The exact member name (case matters) or a decimal number; on any failure def.
    template <class T> static T ParseNotNull(std::string_view s, T def) {
        static_assert(std::is_enum_v<T>, "Generic Type 'T' must be an Enum");
        for (const auto& m : EnumNames<T>::members)
            if (m.name == s)
                return m.value;
        using U = std::underlying_type_t<T>;
        U number{};
        const char* begin = s.data();
        const char* end = begin + s.size();
        if (begin != end && *begin == '+')
            ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, number);
        if (begin != end && ec == std::errc() && ptr == end)
            return static_cast<T>(number);
        return def;
    }
    // The same, with the member of value 0 on failure.
    template <class T> static T ParseNotNull(std::string_view s) {
        return ParseNotNull<T>(s, static_cast<T>(0));
    }

private:
    static std::string_view Trim(std::string_view text) {
        auto blank = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        };
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && blank(text.back()))
            text.remove_suffix(1);
        return text;
    }
    // Member names are ASCII, so the invariant upper case of their letters is enough.
    static std::string Upper(std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return out;
    }
};

} // namespace Quorvela
