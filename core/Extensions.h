#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvela {

// The members of an enumeration, for stepping through it with Extensions::Next. An enumeration that is
// stepped specialises this with `static constexpr std::array values{...}` (any order).
template <class E> struct EnumMembers;

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

// Text and list helpers shared by every subsystem.
class Extensions {
public:
    // Wraps "DNA", " I " and "AI" (in that order, every occurrence, case exact) in <uppercase> tags, so
    // text styles that change letter case still show them in capitals.
    static std::string AllCapsWordCorrector(std::string_view text);

    // The text with every occurrence of `what` replaced by `with`, left to right; a replacement is not
    // searched again.
    static std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

    // The shortest decimal text without exponent that reads back as the same number ("12.5", "3"), as
    // numbers go into analytics parameters.
    static std::string DecimalText(double value);

    // Whether toCheck occurs in source; OrdinalIgnoreCase folds ASCII letters only.
    static bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison);

    // A new list holding each element's Clone(), in order. An absent element, or a clone that is no T,
    // throws std::invalid_argument; a clone that answers nothing gives an absent entry.
    template <class T>
    static std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> result;
        result.reserve(list.size());
        for (const auto& element : list) {
            if (!element)
                throw std::invalid_argument("Clone: the list holds an absent element");
            auto copy = element->Clone();
            if (!copy) {
                result.push_back(nullptr);
                continue;
            }
            auto typed = std::dynamic_pointer_cast<T>(copy);
            if (!typed)
                throw std::invalid_argument("Clone: an element's clone is of another type");
            result.push_back(std::move(typed));
        }
        return result;
    }

    // The member after src in ascending order of the members' numbers, the first after the last. A value
    // that is no member also answers the first member.
    template <class E> static E Next(E src) {
        auto members = std::vector<E>(std::begin(EnumMembers<E>::values), std::end(EnumMembers<E>::values));
        std::sort(members.begin(), members.end(), [](E a, E b) {
            using U = std::underlying_type_t<E>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        auto it = std::find(members.begin(), members.end(), src);
        if (it == members.end() || std::next(it) == members.end())
            return members.front();
        return *std::next(it);
    }
};

} // namespace Quorvela
