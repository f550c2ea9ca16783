#pragma once
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvela {

// Enumerations the server sends as member names ("LEAGUE", "dmcl"). The records upper-case the text and
// look for the member of exactly that name; a decimal number is taken as the value it states. Anything
// else gives the value 0 of the enumeration.
class MemberName {
public:
    static std::string Upper(std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return out;
    }

    // namesByValue[v] is the name of the member with value v; an empty name stands for no member.
    template <class T, std::size_t N>
    static T Parse(std::string_view text, const std::array<std::string_view, N>& namesByValue) {
        static_assert(std::is_enum_v<T>);
        if (text.empty())
            return static_cast<T>(0);
        for (std::size_t value = 0; value < N; ++value)
            // The first letter tells most names apart before a whole comparison.
            if (namesByValue[value].size() == text.size() && namesByValue[value][0] == text[0] &&
                namesByValue[value] == text)
                return static_cast<T>(value);
        const char* begin = text.data();
        const char* end = begin + text.size();
        if (*begin == '+')
            ++begin;
        std::underlying_type_t<T> number{};
        auto [stop, error] = std::from_chars(begin, end, number);
        if (begin != end && error == std::errc() && stop == end)
            return static_cast<T>(number);
        return static_cast<T>(0);
    }
};

} // namespace Quorvela
