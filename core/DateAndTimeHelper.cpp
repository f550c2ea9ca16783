#include "core/DateAndTimeHelper.h"

#include "core/SafeArithmetic.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Culture.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/Localization.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace Quorvela {
namespace {
using namespace std::chrono;

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

platform::SystemTimePoint Now() {
    return platform::Clock::Current().UtcNow();
}

std::int64_t Seconds(system_clock::duration span) {
    return duration_cast<seconds>(span).count();
}

// The clock counts in units far finer than seconds, which hold about 292 years either way: a server
// time is clamped to 1970 plus or minus 120 years, so it converts and its distance to now (or to any
// other clamped time) stays within the clock's range.
constexpr std::int64_t kFarthestUnixSeconds = 120LL * 366 * 86400;
static_assert(2 * kFarthestUnixSeconds < duration_cast<seconds>(system_clock::duration::max()).count());

platform::SystemTimePoint FromUnix(std::int64_t unixSeconds) {
    const auto clamped = std::clamp(unixSeconds, -kFarthestUnixSeconds, kFarthestUnixSeconds);
    return platform::SystemTimePoint(duration_cast<system_clock::duration>(seconds(clamped)));
}

std::string TwoDigits(long value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

// The device's culture, for changing letter case.
platform::Culture DeviceCulture() {
    const auto* language = platform::Language::ByName(platform::DeviceInfo::SystemLanguage());
    return platform::Culture(language ? language->locale : "en_GB");
}

// Length of the UTF-8 sequence that starts the text (1 for a stray byte).
std::size_t FirstCharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size());
}

struct ChristmasCache {
    bool computed = false;
    bool answer = false;
};

ChristmasCache& Christmas() {
    return platform::Singleton<ChristmasCache>([](ChristmasCache& cache) { cache = {}; });
}

// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size())
        return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    auto result = std::from_chars(text.data() + at, text.data() + at + digits, value);
    return result.ec == std::errc();
}
} // namespace

std::int64_t DateAndTimeHelper::CurrentDateTimeInSeconds() {
    return Seconds(Now().time_since_epoch());
}

std::int64_t DateAndTimeHelper::TimeDifferenceDates(std::int64_t startDateInSeconds) {
    return Seconds(FromUnix(startDateInSeconds) - Now());
}

std::int64_t DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(platform::SystemTimePoint fromTime) {
    return Seconds(Now() - fromTime);
}

std::int64_t DateAndTimeHelper::DaysLapsedSinceDate(std::int64_t firstDateInSeconds, bool checkIfNextDay) {
    const auto first = FromUnix(firstDateInSeconds);
    const auto now = Now();
    const std::int64_t days = duration_cast<std::chrono::days>(now - first).count();
    if (days <= 0 && checkIfNextDay) {
        const year_month_day today{floor<std::chrono::days>(now)};
        const year_month_day then{floor<std::chrono::days>(first)};
        if (today.day() != then.day())
            return 1;
    }
    return days;
}

std::int64_t DateAndTimeHelper::TimeUntilEndOfTodayInSeconds() {
    const auto localNow = platform::Clock::Current().LocalNow();
    const auto endOfToday = floor<days>(localNow) + days(1) - seconds(1);
    return Seconds(endOfToday - localNow);
}

std::string DateAndTimeHelper::SecondsToHours(std::int64_t secondsLeft) {
    if (secondsLeft < 1)
        return "0";
    const auto h = secondsLeft / HOUR_IN_SECONDS;
    const auto m = secondsLeft % HOUR_IN_SECONDS / MINUTE_IN_SECONDS;
    const auto s = secondsLeft % MINUTE_IN_SECONDS;
    if (h >= 1)
        return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    return std::to_string(m) + ":" + TwoDigits(s);
}

std::string DateAndTimeHelper::SecondsToHoursOnly(std::int64_t secondsLeft) {
    if (secondsLeft < 1)
        return "0";
    return std::to_string(secondsLeft / HOUR_IN_SECONDS);
}

std::string DateAndTimeHelper::SecondsToMinutesOnly(std::int64_t secondsLeft) {
    if (secondsLeft < 1)
        return "0";
    return std::to_string(secondsLeft % HOUR_IN_SECONDS / MINUTE_IN_SECONDS);
}

std::string DateAndTimeHelper::TranslatedMonthNameFromDateTime(platform::SystemTimePoint date,
                                                               bool isAbbreviated) {
    const year_month_day ymd{floor<days>(date)};
    std::string term = std::string("Misc/Time/Months/") + kMonths[static_cast<unsigned>(ymd.month()) - 1];
    if (isAbbreviated)
        term += ".abbr";
    return platform::Localization::Instance().TranslateOrEmpty(term, true);
}

std::string DateAndTimeHelper::TimeConverter(std::int64_t seconds,
                                             TimeConvertOptionsEnum timeConversionSelected,
                                             bool capitalizeMonthLetters) {
    const auto local = FromUnix(seconds) + platform::Clock::Current().LocalOffset();
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss clock{floor<std::chrono::seconds>(local - day)};
    const std::string hourMinute =
        TwoDigits(clock.hours().count()) + ":" + TwoDigits(clock.minutes().count());
    const std::string d = std::to_string(static_cast<unsigned>(ymd.day()));
    const int year = static_cast<int>(ymd.year());
    const std::string yy = TwoDigits(((year % 100) + 100) % 100);
    auto month = [&local] { return TranslatedMonthNameFromDateTime(local, false); };
    auto mon = [&local] { return TranslatedMonthNameFromDateTime(local, true); };

    std::string text;
    switch (timeConversionSelected) {
    case TimeConvertOptionsEnum::TimeToday:
        text = hourMinute;
        break;
    case TimeConvertOptionsEnum::DayNumber:
        text = d;
        break;
    case TimeConvertOptionsEnum::MonthOnly:
        text = month();
        break;
    case TimeConvertOptionsEnum::MonthAbbrOnly:
        text = mon();
        break;
    case TimeConvertOptionsEnum::DateMonth:
        text = d + ". " + month();
        break;
    case TimeConvertOptionsEnum::DateMonthAbbr:
        text = d + ". " + mon();
        break;
    case TimeConvertOptionsEnum::DateMonthAbbrYear:
        text = d + ". " + mon() + " " + std::to_string(year);
        break;
    case TimeConvertOptionsEnum::DateMonthAbbrYearAbbar:
        text = d + ". " + mon() + " " + yy;
        break;
    case TimeConvertOptionsEnum::HourMinuteDateMonthYear:
        text = hourMinute + " - " + d + ". " + mon() + " 20" + yy;
        break;
    default:
        break;
    }
    if (capitalizeMonthLetters && !text.empty()) {
        const auto culture = DeviceCulture();
        const auto first = FirstCharacterLength(text);
        text = culture.ToUpper(std::string_view(text).substr(0, first)) +
               culture.ToLower(std::string_view(text).substr(first));
    }
    return text;
}

bool DateAndTimeHelper::IsChristmas() {
    auto& cache = Christmas();
    if (!cache.computed) {
        const year_month_day today{floor<days>(platform::Clock::Current().LocalNow())};
        cache.answer = today.month() == December && (today.day() == day(24) || today.day() == day(25));
        cache.computed = true;
    }
    return cache.answer;
}

std::int64_t DateAndTimeHelper::GetNewUserTimeSpanInSeconds(NewUserTimeSpan span) {
    switch (span) {
    case NewUserTimeSpan::NEWER_THAN_HOUR_1:
        return 3600;
    case NewUserTimeSpan::NEWER_THAN_HOUR_4:
        return 14400;
    case NewUserTimeSpan::NEWER_THAN_HOUR_90:
        return 324000;
    case NewUserTimeSpan::NEWER_THAN_DAYS_1:
        return 86400;
    case NewUserTimeSpan::NEWER_THAN_DAYS_2:
        return 172800;
    case NewUserTimeSpan::NEWER_THAN_DAYS_7:
        return 604800;
    case NewUserTimeSpan::NEWER_THAN_DAYS_14:
        return 1209600;
    case NewUserTimeSpan::NEWER_THAN_DAYS_50:
        return 4320000;
    default:
        return 1800;
    }
}

std::int64_t& DateAndTimeHelper::UserCreatedDate() {
    return platform::Singleton<std::int64_t>([](std::int64_t& created) { created = 0; });
}

bool DateAndTimeHelper::IsNewUser(NewUserTimeSpan span) {
    return SaturatedSub(CurrentDateTimeInSeconds(), UserCreatedDate()) <= GetNewUserTimeSpanInSeconds(span);
}

std::string DateAndTimeHelper::UtcTimeToText(platform::SystemTimePoint utc) {
    const auto whole = floor<seconds>(utc);
    const auto day = floor<days>(whole);
    const year_month_day ymd{day};
    const hh_mm_ss clock{whole - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

std::optional<platform::SystemTimePoint> DateAndTimeHelper::UtcTimeFromText(std::string_view text) {
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    int y, mo, d, h, mi, s;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
        return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return platform::SystemTimePoint(sys_days(date) + hours(h) + minutes(mi) + seconds(s));
}

} // namespace Quorvela
