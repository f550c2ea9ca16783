#include "platform/i18n/Culture.h"

#include "platform/engine/Log.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <charconv>
#include <map>
#include <optional>
#include <set>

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

    const icu::number::LocalizedNumberFormatter& Formatter(std::string_view format) const {
        if (auto decimals = DecimalsOf(format)) {
            auto it = fixed.find(*decimals);
            if (it == fixed.end())
                it = fixed
                         .emplace(*decimals, Base()
                                                 .precision(icu::number::Precision::fixedFraction(*decimals))
                                                 .locale(numberLocale))
                         .first;
            return it->second;
        }
        if (reportedFormats.insert(std::string(format)).second)
            Log::Warning("Culture: unsupported number format \"" + std::string(format) + "\"");
        if (!general)
            general = Base().precision(icu::number::Precision::maxFraction(3)).locale(numberLocale);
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
    UErrorCode status = U_ZERO_ERROR;
    auto number = impl_->Formatter(format).formatDouble(value, status);
    return impl_->Finish(number, status);
}

std::string Culture::FormatNumber(std::int64_t value, std::string_view format) const {
    UErrorCode status = U_ZERO_ERROR;
    auto number = impl_->Formatter(format).formatInt(value, status);
    return impl_->Finish(number, status);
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
