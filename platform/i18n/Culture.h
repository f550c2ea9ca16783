#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The formatting rules of one culture, through ICU: number separators, upper and lower case, sort order.
// Texts are UTF-8 in and out; invalid UTF-8 comes out with U+FFFD in place of the bad bytes.
// Formatters are made on first use and kept, so one culture is used from one thread at a time.
class Culture {
public:
    // An ICU locale id ("de_DE") or a language tag ("de-DE"). An id ICU cannot read is logged and the
    // culture uses ICU's root rules (Latin digits, "," grouping, "." decimals, code-point order).
    explicit Culture(std::string_view localeId = "en_GB");
    ~Culture();
    Culture(Culture&&) noexcept;
    Culture& operator=(Culture&&) noexcept;
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

    // The ICU name of the locale ("de_DE").
    const std::string& LocaleId() const;

    // Writes a number in a numeric format string of the "N" kind: "n0", "n1", "n2", "n3", "N1", "N2"...
    // ("N" or "n", then 0 to 99 decimals; "N" alone has 2). The result has the culture's group and decimal
    // separators, always groups the thousands, has exactly that many decimals, rounds halves away from
    // zero and writes Latin digits in every culture. A value that rounds to zero has no minus sign.
    // Any other format string is logged once and the number is written with the culture's default
    // grouping and up to three decimals.
    std::string FormatNumber(double value, std::string_view format) const;
    std::string FormatNumber(std::int64_t value, std::string_view format) const;
    template <std::integral T> std::string FormatNumber(T value, std::string_view format) const {
        return FormatNumber(static_cast<std::int64_t>(value), format);
    }

    // Case mapping by the culture's rules (Turkish "i" becomes "İ", German "ß" becomes "SS").
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    // Compares two texts in the culture's sort order: negative when a sorts before b, zero when they
    // sort together, positive otherwise. Less() is the same order as a predicate for std::sort.
    int Compare(std::string_view a, std::string_view b) const;
    bool Less(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }
    // Whether the sort order's data is loaded: it is at the first comparison, not before.
    bool SortOrderLoaded() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
