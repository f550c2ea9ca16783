#pragma once
#include <string_view>

namespace Quorvela {

template <class T> struct EnumMember {
    T value;
    std::string_view name;
};

// The members of an enumeration by name, for parsing and printing. Specialise with a
// `static constexpr EnumMember<T> members[]` for each enumeration read from text.
template <class T> struct EnumNames;

// The member's name, or empty for a value that is no member.
template <class T> std::string_view EnumName(T value) {
    for (const auto& m : EnumNames<T>::members)
        if (m.value == value)
            return m.name;
    return {};
}

} // namespace Quorvela
