/*
 * Checks how Culture writes numbers, maps case and sorts, first against spelled-out strings and
 * then against ICU's own number formatter over a grid of locales, values and decimal counts. The
 * strings pin down the bytes a reader would see, while the grid reaches combinations too many to
 * list. Tests that provoke or count warnings swap the log sink through a small guard, which has to
 * exist before the culture whose warnings it should catch.
 */
#include "platform/i18n/Culture.h"
#include "platform/engine/Log.h"
#include "platform/i18n/Language.h"

#include <gtest/gtest.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using platform::Culture;

// U+202F NARROW NO-BREAK SPACE, the French group separator.
const std::string kNnbsp = "\xE2\x80\xAF";

// Collects the warnings logged while it lives.
struct Warnings {
    // The sink captures this, so the object must stay where it was built; a copy would leave the
    // sink writing to the first one.
    Warnings()
        : previous(platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
              // Lines of other levels are swallowed, so the tests count warnings alone.
              if (level == platform::LogLevel::Warning)
                  lines.emplace_back(text);
          })) {}
    // The destructor body runs before the members are destroyed, so no line can reach a dead
    // vector. Nested guards have to end in reverse order, as each puts back the sink it found.
    ~Warnings() { platform::Log::SetSink(previous); }
    // Stands before the member whose initializer installs the sink: members are built in
    // declaration order, so the vector is ready for the first line.
    std::vector<std::string> lines;
    platform::Log::Sink previous;
};

// A digit after "n" or "N" fixes the number of decimals, and a bare "N" means two, so 12.5 becomes
// "12.50".
TEST(CultureTest, NumberFormatsByCulture) {
    struct Case {
        const char* locale;
        double value;
        const char* format;
        // Owns its text, because the French rows join their pieces at run time and a plain pointer
        // would outlive the result.
        std::string expected;
    };
    // A carry can lengthen a number: 999.9996 at three decimals rounds up through every digit to
    // 1000.000 and then needs a separator. The sign is decided after rounding: -0.004 at two
    // decimals is zero and loses it, while -0.5 at none becomes -1 and keeps it.
    const Case cases[] = {
        {"en_GB", 1234567.891, "n0", "1,234,568"},
        {"en_GB", 1234567.891, "n1", "1,234,567.9"},
        {"en_GB", 1234567.891, "n2", "1,234,567.89"},
        {"en_GB", 1234567.891, "n3", "1,234,567.891"},
        {"en_GB", 1234567.891, "N1", "1,234,567.9"},
        {"en_GB", 1234567.891, "N2", "1,234,567.89"},
        {"en_GB", 12.5, "N", "12.50"},
        {"en_GB", 999.9996, "n3", "1,000.000"},
        {"en_GB", 0.5, "n0", "1"}, // halves go away from zero
        {"en_GB", 2.5, "n0", "3"},
        {"en_GB", -0.5, "n0", "-1"},
        {"en_GB", 2.345, "n2", "2.35"},
        {"en_GB", -0.004, "n2", "0.00"}, // no "-0.00"
        {"en_GB", -1234.5, "n0", "-1,235"},
        {"en_GB", 999, "n0", "999"},
        {"de_DE", 1234567.891, "n0", "1.234.568"},
        {"de_DE", 1234567.891, "n1", "1.234.567,9"},
        {"de_DE", 1234567.891, "n2", "1.234.567,89"},
        {"de_DE", 1234567.891, "n3", "1.234.567,891"},
        {"de_DE", -1234.5, "N1", "-1.234,5"},
        {"de-DE", 0.125, "N2", "0,13"},
        {"fr_FR", 1234567.891, "n0", "1" + kNnbsp + "234" + kNnbsp + "568"},
        {"fr_FR", 1234567.891, "n2", "1" + kNnbsp + "234" + kNnbsp + "567,89"},
        {"fr_FR", -1234.5, "n1", "-1" + kNnbsp + "234,5"},
        {"fr_FR", 0.5, "N1", "0,5"},
        {"es_ES", 1234, "n0", "1.234"}, // four digits are grouped too
        {"pl_PL", 1234, "n0",
         "1\xC2\xA0"
         "234"},
        {"ar_QA", 1234.5, "n2", "1,234.50"}, // Latin digits
        {"tr_TR", 1234.5, "n1", "1.234,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Culture(c.locale).FormatNumber(c.value, c.format), c.expected)
            << c.locale << " " << c.value << " " << c.format;
}

// What ICU's number formatter writes for the same culture and format, as the culture promises.
template <class Number> std::string FormatterWrites(const char* locale, Number value, const int* decimals) {
    icu::Locale latin(locale);
    // Each ICU call does nothing once this holds a failure, so one check at the end covers them
    // all. "failed" then differs from anything the culture writes.
    UErrorCode status = U_ZERO_ERROR;
    // Without this, locales such as fa_IR and bn_BD would write their own digits.
    latin.setKeywordValue("numbers", "latn", status);
    // These options mirror the culture's rules: four-digit numbers are grouped even where the
    // locale would leave them whole, halves go away from zero, and a negative zero gets no sign.
    auto formatter = icu::number::NumberFormatter::with()
                         .grouping(UNUM_GROUPING_ON_ALIGNED)
                         .roundingMode(UNUM_ROUND_HALFUP)
                         .sign(UNUM_SIGN_NEGATIVE)
                         .precision(decimals ? icu::number::Precision::fixedFraction(*decimals)
                                             : icu::number::Precision::maxFraction(3))
                         .locale(latin);
    // The branch is chosen at compile time, so a whole number reaches ICU as an integer and loses
    // no digits in a double.
    auto number = [&] {
        if constexpr (std::is_same_v<Number, double>)
            return formatter.formatDouble(value, status);
        else
            return formatter.formatInt(value, status);
    }();
    std::string out;
    number.toString(status).toUTF8String(out);
    return U_SUCCESS(status) ? out : "failed";
}

// The numbers are written without the formatter; every culture of the game, the root rules and a few
// with other group sizes and signs write each kind of number (halves, carries, tiny and huge values, the
// extremes of a whole number) exactly as the formatter does.
TEST(CultureTest, NumbersMatchTheFormatterInEveryLanguage) {
    Warnings quiet;
    // 4.35, 1.005 and 9.995 are decimal halves whose nearest doubles lie just below them, so they
    // tell rounding the decimal text from rounding the binary value.
    const double values[] = {0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.345,
                             0.125,
                             -0.004,
                             999,
                             999.9996,
                             1000,
                             1234.5,
                             -1234.5,
                             12345678.9,
                             0.1,
                             1.0 / 3,
                             99999.995,
                             1e15,
                             1.5e17,
                             1e21,
                             123456789012.345,
                             5e-324,
                             0.0005,
                             -999999.5,
                             4.35,
                             1.005,
                             9.995,
                             100000,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. The smallest value has no positive
    // counterpart in 64 bits, so a plain negation would overflow.
    const std::int64_t wholes[] = {0,
                                   7,
                                   -42,
                                   1000,
                                   -1000000000,
                                   9007199254740993,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    // Ten decimals force long padding: 0.5 needs nine zeros after its 5.
    const int decimalCounts[] = {0, 1, 2, 3, 10};
    // Beside the game's: groups of two after the first three, a separator of its own for money-like
    // texts, signs with direction marks.
    std::vector<std::string> locales{"root", "hi_IN", "en_IN", "de_CH", "fa_IR", "he_IL", "bn_BD"};
    for (const auto& language : platform::Language::All())
        locales.emplace_back(language.locale);
    for (const auto& locale : locales) {
        // "root" is only a label for failure messages; the culture gets an empty id. One culture
        // serves the whole grid, so state left by one format would show in the next.
        Culture culture(locale == "root" ? "" : locale);
        // An empty id gives ICU's root locale, while a null pointer would give the default locale
        // of the process.
        const char* id = locale == "root" ? "" : locale.c_str();
        for (double value : values) {
            for (int decimals : decimalCounts)
                EXPECT_EQ(culture.FormatNumber(value, "n" + std::to_string(decimals)),
                          FormatterWrites(id, value, &decimals))
                    << locale << " " << value << " n" << decimals;
            // "x" is no known format, so the culture falls back to at most three decimals without
            // padding, which a null count asks of ICU.
            EXPECT_EQ(culture.FormatNumber(value, "x"), FormatterWrites(id, value, nullptr))
                << locale << " " << value;
        }
        for (std::int64_t value : wholes) {
            for (int decimals : decimalCounts)
                EXPECT_EQ(culture.FormatNumber(value, "n" + std::to_string(decimals)),
                          FormatterWrites(id, value, &decimals))
                    << locale << " " << value << " n" << decimals;
        }
    }
}

// A detour through double would turn the first number into one ending in 992.
TEST(CultureTest, IntegersKeepEveryDigit) {
    Culture english("en_GB");
    EXPECT_EQ(english.FormatNumber(std::int64_t{9007199254740993}, "n0"), "9,007,199,254,740,993");
    EXPECT_EQ(english.FormatNumber(std::int64_t{-1000000000}, "n3"), "-1,000,000,000.000");
    EXPECT_EQ(english.FormatNumber(1500, "n1"), "1,500.0");
    EXPECT_EQ(Culture("de_DE").FormatNumber(-42L, "n0"), "-42");
}

// Three warnings for four calls: "x2" is reported at its first use only, then "n100" and the empty
// format once each.
TEST(CultureTest, OtherFormatsAreReportedOnceAndStillWritten) {
    Warnings warnings;
    Culture german("de_DE");
    EXPECT_EQ(german.FormatNumber(1234.56789, "x2"), "1.234,568");
    EXPECT_EQ(german.FormatNumber(1234.5, "x2"), "1.234,5");
    EXPECT_EQ(german.FormatNumber(std::int64_t{7}, "n100"), "7");
    EXPECT_EQ(german.FormatNumber(7.0, ""), "7");
    // Stops the test here on a wrong count, before the first line is read from a vector that may
    // be empty.
    ASSERT_EQ(warnings.lines.size(), 3u);
    EXPECT_NE(warnings.lines[0].find("\"x2\""), std::string::npos);
}

// Results can differ in length from the input: "straße" gains a letter, and "istanbul" gains a
// byte under Turkish rules.
TEST(CultureTest, CaseFollowsTheCulture) {
    struct Case {
        const char* locale;
        bool upper;
        std::string input, expected;
    };
    // The literal with the sharp s is split because the "e" after it would be read as part of the
    // hex escape.
    const Case cases[] = {
        {"en_GB", true, "istanbul", "ISTANBUL"},
        {"tr_TR", true, "istanbul", "\xC4\xB0STANBUL"},               // dotted capital I
        {"tr_TR", false, "I\xC5\x9EIK", "\xC4\xB1\xC5\x9F\xC4\xB1k"}, // "IŞIK" to "ışık"
        {"en_GB", false, "I\xC5\x9EIK", "i\xC5\x9Fik"},
        {"de_DE", true,
         "stra\xC3\x9F"
         "e",
         "STRASSE"},
        {"el_GR", true, "\xCE\xAC\xCE\xBB\xCF\x86\xCE\xB1",
         "\xCE\x91\xCE\x9B\xCE\xA6\xCE\x91"}, // accent dropped
        {"en_GB", true, "<sprite=1> 100", "<SPRITE=1> 100"},
        {"en_GB", true, "", ""},
    };
    for (const auto& c : cases) {
        Culture culture(c.locale);
        EXPECT_EQ(c.upper ? culture.ToUpper(c.input) : culture.ToLower(c.input), c.expected)
            << c.locale << " " << c.input;
    }
    EXPECT_EQ(Culture("en_GB").ToUpper("a\xFF"
                                       "b"),
              "A\xEF\xBF\xBD"
              "B"); // a broken byte becomes U+FFFD
}

TEST(CultureTest, CollationSortsByTheCulture) {
    std::vector<std::string> names = {"Zebra", "\xC3\x84pfel", "apfel", "B\xC3\xA4r", "Apfel", "zebra"};
    // std::sort does not keep equal elements in order, so the expected lists hold only if Less
    // also tells "apfel" from "Apfel".
    auto sorted = [&](const Culture& culture) {
        auto copy = names;
        std::sort(copy.begin(), copy.end(),
                  [&](const std::string& a, const std::string& b) { return culture.Less(a, b); });
        return copy;
    };
    // German puts the umlaut with its letter; lower case before upper case when only case differs.
    EXPECT_EQ(sorted(Culture("de_DE")),
              (std::vector<std::string>{"apfel", "Apfel", "\xC3\x84pfel", "B\xC3\xA4r", "zebra", "Zebra"}));
    // Swedish sorts "Ä" after "Z".
    EXPECT_EQ(sorted(Culture("sv_SE")),
              (std::vector<std::string>{"apfel", "Apfel", "B\xC3\xA4r", "zebra", "Zebra", "\xC3\x84pfel"}));

    // The sort order's data is loaded by the first comparison, not by making the culture or formatting.
    Culture english("en_GB");
    // Formatting comes before the check, so that the check covers it as well as construction.
    EXPECT_EQ(english.FormatNumber(1234, "n0"), "1,234");
    EXPECT_FALSE(english.SortOrderLoaded());
    EXPECT_LT(english.Compare("a", "B"), 0); // not byte order, where "B" < "a"
    EXPECT_TRUE(english.SortOrderLoaded());
    EXPECT_GT(english.Compare("b", "A"), 0);
    EXPECT_EQ(english.Compare("same", "same"), 0);
}

TEST(CultureTest, UnknownLocaleUsesRootRules) {
    Warnings warnings;
    // The constructor itself logs the warning, so the collector is set up first.
    Culture culture("");
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(culture.FormatNumber(1234.5, "n2"), "1,234.50");
    EXPECT_EQ(culture.ToUpper("i"), "I");
}

} // namespace
