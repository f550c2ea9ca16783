#include "platform/i18n/Culture.h"

#include "platform/engine/Log.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

// ICU's own readers of a locale's data, each key inherited from the locale's parents as the formatter
// inherits it. Exported by the library but declared only in its internal headers; the version suffix
// urename.h adds to both names keeps a build from linking against another ICU.
U_CAPI UResourceBundle* U_EXPORT2 ures_getByKeyWithFallback(const UResourceBundle* resB, const char* inKey,
                                                            UResourceBundle* fillIn, UErrorCode* status);
U_CAPI const UChar* U_EXPORT2 ures_getStringByKeyWithFallback(const UResourceBundle* resB, const char* inKey,
                                                              int32_t* len, UErrorCode* status);

namespace platform {

namespace {

icu::Locale ReadLocale(std::string_view id) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = id.find('-') != std::string_view::npos
                             ? icu::Locale::forLanguageTag(icu::StringPiece(id.data(), id.size()), status)
                             : icu::Locale(std::string(id).c_str());
    if (U_FAILURE(status) || locale.isBogus() || id.empty()) {
        Log::Warning("Culture: unknown locale \"" + std::string(id) + "\", using the root rules");
        return icu::Locale::getRoot();
    }
    return locale;
}

// The number of decimals an "N" format asks for, or none when the format is of another kind.
std::optional<int> DecimalsOf(std::string_view format) {
    if (format.empty() || (format[0] != 'n' && format[0] != 'N'))
        return std::nullopt;
    std::string_view digits = format.substr(1);
    if (digits.empty())
        return 2;
    if (digits.size() > 2)
        return std::nullopt;
    int decimals = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return decimals;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// A number as decimal digits: the value is 0.digits x 10^point ("1234" with point 2 is 12.34). No digits
// stand for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    static Decimal Of(std::int64_t value) {
        Decimal number;
        number.negative = value < 0;
        // The magnitude as unsigned, so the most negative value keeps every digit.
        std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
        if (magnitude != 0)
            number.digits = std::to_string(magnitude);
        number.point = static_cast<int>(number.digits.size());
        return number;
    }
    // The shortest digits that read back as the value, as the number formatter rounds from.
    static Decimal Of(double value) {
        Decimal number;
        number.negative = std::signbit(value);
        if (value == 0)
            return number;
        char text[64];
        const auto written =
            std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
        const std::string_view all(text, static_cast<std::size_t>(written.ptr - text));
        const std::size_t e = all.find('e');
        for (char c : all.substr(0, e))
            if (c != '.')
                number.digits += c;
        int exponent = 0;
        std::string_view power = all.substr(e + 1);
        if (!power.empty() && power[0] == '+')
            power.remove_prefix(1);
        std::from_chars(power.data(), power.data() + power.size(), exponent);
        number.point = exponent + 1;
        return number;
    }

    // Rounds to that many decimals, halves away from zero.
    void Round(int decimals) {
        const long keep = static_cast<long>(point) + decimals;
        if (keep < 0) {
            digits.clear();
            return;
        }
        if (keep >= static_cast<long>(digits.size()))
            return;
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[i - 1];
            }
        }
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }
};

// A culture's decimal numbers written without ICU's number formatter, whose code and data filled about
// 1 MB of the client's memory from the first price a screen shows. The separators, the minus sign and
// the group sizes come from the locale's data; a locale whose number pattern holds anything more
// (a prefix, a suffix, a pattern of its own for negatives) is left to the formatter.
struct PlainNumbers {
    std::string decimal;
    std::string group;
    std::string minus;
    std::size_t primary = 3;
    std::size_t secondary = 3;

    // None when the locale's data lacks one of them; the formatter then writes its numbers.
    static std::optional<PlainNumbers> Read(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        const char* name = locale.getBaseName();
        icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, name && *name ? name : "root", &status));
        auto table = [&status](const UResourceBundle* from, const char* key) {
            return icu::LocalUResourceBundlePointer(ures_getByKeyWithFallback(from, key, nullptr, &status));
        };
        auto elements = table(bundle.getAlias(), "NumberElements");
        auto latin = table(elements.getAlias(), "latn");
        auto symbols = table(latin.getAlias(), "symbols");
        auto patterns = table(latin.getAlias(), "patterns");
        auto text = [&status](const UResourceBundle* from, const char* key) {
            int32_t length = 0;
            const UChar* chars = ures_getStringByKeyWithFallback(from, key, &length, &status);
            return U_SUCCESS(status) ? ToUtf8(icu::UnicodeString(false, chars, length)) : std::string();
        };
        PlainNumbers plain;
        plain.decimal = text(symbols.getAlias(), "decimal");
        plain.group = text(symbols.getAlias(), "group");
        plain.minus = text(symbols.getAlias(), "minusSign");
        const std::string pattern = text(patterns.getAlias(), "decimalFormat");
        if (U_FAILURE(status) || plain.decimal.empty() || plain.minus.empty() || !plain.ReadGroups(pattern))
            return std::nullopt;
        return plain;
    }

    // The group sizes of a pattern such as "#,##0.###" or "#,##,##0.###"; false for a pattern of
    // another form. Without a group separator in the pattern, thousands are grouped by three.
    bool ReadGroups(std::string_view pattern) {
        const std::size_t dot = pattern.find('.');
        const std::string_view whole = pattern.substr(0, dot);
        if (whole.empty() || whole.find_first_not_of("#0,") != std::string_view::npos)
            return false;
        if (dot != std::string_view::npos &&
            pattern.substr(dot + 1).find_first_not_of("#0") != std::string_view::npos)
            return false;
        std::vector<std::size_t> sizes;
        std::size_t from = 0;
        for (std::size_t comma = whole.find(','); comma != std::string_view::npos;
             comma = whole.find(',', from)) {
            sizes.push_back(comma - from);
            from = comma + 1;
        }
        sizes.push_back(whole.size() - from);
        if (sizes.back() == 0)
            return false;
        if (sizes.size() >= 2)
            primary = secondary = sizes.back();
        if (sizes.size() >= 3 && sizes[sizes.size() - 2] != 0)
            secondary = sizes[sizes.size() - 2];
        return true;
    }

    // The number with exactly `decimals` decimals, or with up to that many when `trim` drops the
    // trailing zeros.
    std::string Write(Decimal number, int decimals, bool trim) const {
        number.Round(decimals);
        const bool zero = number.digits.empty();
        std::string whole;
        for (int i = 0; i < number.point; ++i)
            whole += static_cast<std::size_t>(i) < number.digits.size()
                         ? number.digits[static_cast<std::size_t>(i)]
                         : '0';
        if (whole.empty())
            whole = "0";
        std::string fraction;
        for (int i = number.point; i < number.point + decimals; ++i)
            fraction += i >= 0 && static_cast<std::size_t>(i) < number.digits.size()
                            ? number.digits[static_cast<std::size_t>(i)]
                            : '0';
        if (trim)
            while (!fraction.empty() && fraction.back() == '0')
                fraction.pop_back();
        std::string out = number.negative && !zero ? minus : std::string();
        // Groups from the right: the first of `primary` digits, the others of `secondary`.
        std::vector<std::size_t> cuts;
        if (whole.size() > primary) {
            std::size_t at = whole.size() - primary;
            cuts.push_back(at);
            while (at > secondary) {
                at -= secondary;
                cuts.push_back(at);
            }
        }
        std::size_t from = 0;
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
            out.append(whole, from, *cut - from);
            out += group;
            from = *cut;
        }
        out.append(whole, from, std::string::npos);
        if (!fraction.empty())
            out += decimal + fraction;
        return out;
    }
};

} // namespace

struct Culture::Impl {
    std::string id;
    icu::Locale locale;
    icu::Locale numberLocale;
    // Made at the first comparison: collation data is large and most screens never sort a text.
    mutable std::unique_ptr<icu::Collator> collator;
    mutable bool collatorTried = false;
    mutable std::map<int, icu::number::LocalizedNumberFormatter> fixed;
    mutable std::optional<icu::number::LocalizedNumberFormatter> general;
    mutable std::set<std::string, std::less<>> reportedFormats;
    mutable std::optional<PlainNumbers> plain;
    mutable bool plainTried = false;

    explicit Impl(std::string_view localeId) : locale(ReadLocale(localeId)), numberLocale(locale) {
        id = locale.getName();
        // Numbers are always written with Latin digits, as the game's texts around them expect.
        UErrorCode status = U_ZERO_ERROR;
        numberLocale.setKeywordValue("numbers", "latn", status);
        if (U_FAILURE(status))
            numberLocale = locale;
    }

    const icu::Collator* Collator() const {
        if (!collatorTried) {
            collatorTried = true;
            UErrorCode status = U_ZERO_ERROR;
            collator.reset(icu::Collator::createInstance(locale, status));
            if (U_FAILURE(status)) {
                Log::Warning("Culture: no collation for \"" + id + "\", sorting by code point");
                collator.reset();
            }
        }
        return collator.get();
    }

    icu::number::UnlocalizedNumberFormatter Base() const {
        return icu::number::NumberFormatter::with()
            .grouping(UNUM_GROUPING_ON_ALIGNED)
            .roundingMode(UNUM_ROUND_HALFUP)
            .sign(UNUM_SIGN_NEGATIVE);
    }

    const PlainNumbers* Plain() const {
        if (!plainTried) {
            plainTried = true;
            plain = PlainNumbers::Read(numberLocale);
        }
        return plain ? &*plain : nullptr;
    }

    // The decimals a format asks for; another format is logged once and gets the default's.
    std::optional<int> Decimals(std::string_view format) const {
        std::optional<int> decimals = DecimalsOf(format);
        if (!decimals && reportedFormats.insert(std::string(format)).second)
            Log::Warning("Culture: unsupported number format \"" + std::string(format) + "\"");
        return decimals;
    }

    template <class Number> std::string Format(Number value, std::string_view format) const {
        const std::optional<int> decimals = Decimals(format);
        const bool finite = std::isfinite(static_cast<double>(value));
        if (const PlainNumbers* numbers = Plain(); numbers && finite)
            return numbers->Write(Decimal::Of(value), decimals.value_or(kDefaultDecimals), !decimals);
        UErrorCode status = U_ZERO_ERROR;
        auto number = [&] {
            if constexpr (std::is_same_v<Number, double>)
                return Formatter(decimals).formatDouble(value, status);
            else
                return Formatter(decimals).formatInt(value, status);
        }();
        return Finish(number, status);
    }
    // Up to three decimals for a format of another kind.
    static constexpr int kDefaultDecimals = 3;

    const icu::number::LocalizedNumberFormatter& Formatter(std::optional<int> decimals) const {
        if (decimals) {
            auto it = fixed.find(*decimals);
            if (it == fixed.end())
                it = fixed
                         .emplace(*decimals, Base()
                                                 .precision(icu::number::Precision::fixedFraction(*decimals))
                                                 .locale(numberLocale))
                         .first;
            return it->second;
        }
        if (!general)
            general =
                Base().precision(icu::number::Precision::maxFraction(kDefaultDecimals)).locale(numberLocale);
        return *general;
    }

    std::string Finish(const icu::number::FormattedNumber& number, UErrorCode& status) const {
        icu::UnicodeString text = number.toString(status);
        if (U_FAILURE(status)) {
            Log::Error(std::string("Culture: number formatting failed: ") + u_errorName(status));
            return {};
        }
        return ToUtf8(text);
    }
};

Culture::Culture(std::string_view localeId) : impl_(std::make_unique<Impl>(localeId)) {}
Culture::~Culture() = default;
Culture::Culture(Culture&&) noexcept = default;
Culture& Culture::operator=(Culture&&) noexcept = default;

const std::string& Culture::LocaleId() const {
    return impl_->id;
}

std::string Culture::FormatNumber(double value, std::string_view format) const {
    return impl_->Format(value, format);
}

std::string Culture::FormatNumber(std::int64_t value, std::string_view format) const {
    return impl_->Format(value, format);
}

std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toUpper(impl_->locale));
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toLower(impl_->locale));
}

bool Culture::SortOrderLoaded() const {
    return impl_->collatorTried;
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    if (const icu::Collator* collator = impl_->Collator()) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result =
            collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status))
            return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace platform
