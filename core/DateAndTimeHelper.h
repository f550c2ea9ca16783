#pragma once
#include "platform/engine/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvela {

// Server times (Unix seconds, UTC) and countdowns (seconds left) as numbers and texts. "Now" is always
// the engine's clock. Second counts are truncated toward zero.
//
// Points in time that the client keeps as text (in the settings store) are written by UtcTimeToText and
// read by UtcTimeFromText, in one invariant form (ISO 8601 UTC, "2026-01-01T12:00:00Z"), so a change of
// language, locale or time zone never makes a stored time unreadable.
class DateAndTimeHelper {
public:
    static constexpr std::int64_t MINUTE_IN_SECONDS = 60;
    static constexpr std::int64_t HOUR_IN_SECONDS = 3600;
    static constexpr std::int64_t DAY_IN_SECONDS = 86400;

    enum class TimeConvertOptionsEnum {
        TimeToday = 1,
        DayNumber = 2,
        MonthOnly = 3,
        MonthAbbrOnly = 4,
        DateMonth = 5,
        DateMonthAbbr = 6,
        DateMonthAbbrYear = 7,
        DateMonthAbbrYearAbbar = 8,
        HourMinuteDateMonthYear = 9,
    };

    enum class NewUserTimeSpan {
        NEWER_THAN_MINUTES_30 = 0,
        NEWER_THAN_HOUR_1 = 1,
        NEWER_THAN_HOUR_4 = 2,
        NEWER_THAN_HOUR_90 = 3,
        NEWER_THAN_DAYS_1 = 4,
        NEWER_THAN_DAYS_2 = 5,
        NEWER_THAN_DAYS_7 = 6,
        NEWER_THAN_DAYS_14 = 7,
        NEWER_THAN_DAYS_50 = 8,
    };

    // Unix seconds of now.
    static std::int64_t CurrentDateTimeInSeconds();
    // The moment minus now, in seconds: positive for a moment later than now.
    static std::int64_t TimeDifferenceDates(std::int64_t startDateInSeconds);
    // Now minus a UTC time, in seconds.
    static std::int64_t TimeLapsedFromDateTimeInSeconds(platform::SystemTimePoint fromTime);
    // Whole days from the moment to now. With checkIfNextDay, a count of 0 or less becomes 1 when now
    // falls on another day of the month (UTC) than the moment.
    static std::int64_t DaysLapsedSinceDate(std::int64_t firstDateInSeconds, bool checkIfNextDay);
    // Seconds from local now to 23:59:59 of the local today.
    static std::int64_t TimeUntilEndOfTodayInSeconds();

    // Countdown clock: "0" below 1 second, "m:ss" under an hour, "h:mm:ss" from an hour on.
    static std::string SecondsToHours(std::int64_t secondsLeft);
    // Whole hours, or "0" below 1 second.
    static std::string SecondsToHoursOnly(std::int64_t secondsLeft);
    // Minutes within the hour, or "0" below 1 second.
    static std::string SecondsToMinutesOnly(std::int64_t secondsLeft);

    // The translation of "Misc/Time/Months/<English month name>" (".abbr" appended when abbreviated) for
    // the calendar month of date as given; the empty text when the term has none.
    static std::string TranslatedMonthNameFromDateTime(platform::SystemTimePoint date, bool isAbbreviated);
    // A Unix time as local date text in the chosen form; the empty text for a number that is no option.
    // capitalizeMonthLetters makes the first character upper case and the rest lower case.
    static std::string TimeConverter(std::int64_t seconds, TimeConvertOptionsEnum timeConversionSelected,
                                     bool capitalizeMonthLetters);

    // Whether the local date of the first question in this run is 24 or 25 December; kept for the run.
    static bool IsChristmas();

    static std::int64_t GetNewUserTimeSpanInSeconds(NewUserTimeSpan span);
    // Whether the user was created (DataManager::CREATED_DATE) at most the span ago; false before the
    // login has stored the creation time.
    static bool IsNewUser(NewUserTimeSpan span);
    // The user's creation time that IsNewUser measures from: Unix seconds, 0 until the login stores it.
    // The session cache answers it as CREATED_DATE; it is held here so the helper needs nothing above it.
    static std::int64_t& UserCreatedDate();

    // A UTC time as stored text: whole seconds, "YYYY-MM-DDTHH:MM:SSZ".
    static std::string UtcTimeToText(platform::SystemTimePoint utc);
    // The UTC time of a stored text in exactly that form; nothing for any other text.
    static std::optional<platform::SystemTimePoint> UtcTimeFromText(std::string_view text);
};

} // namespace Quorvela
