/*
 * Checks the game's time handling: countdown texts, time differences, dates in the player's
 * language, the Christmas and new user decisions, and the text form in which times are stored. The
 * fixture supplies a world whose clock and local offset the tests set by hand, so no result
 * depends on the real time. Differences, day counts and stored texts work in UTC, while displayed
 * dates, the end of the day and Christmas follow the local offset. Some answers are kept in
 * singletons, which matters where one test asks more than once.
 */
#include "core/DateAndTimeHelper.h"
#include "core/Config.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Singletons.h"
#include "session/DataManager.h"
#include "tests/support/TestWorld.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

using namespace Quorvela;
using namespace std::chrono;
using Options = DateAndTimeHelper::TimeConvertOptionsEnum;
using Span = DateAndTimeHelper::NewUserTimeSpan;
namespace fs = std::filesystem;

namespace {
// sys_days counts the days since 1 January 1970, so the result is UTC whatever the time zone of
// the machine. The date has to exist, as it is not checked.
platform::SystemTimePoint Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
}
std::int64_t UnixOf(platform::SystemTimePoint t) {
    return duration_cast<seconds>(t.time_since_epoch()).count();
}

// A world with a small English table of month names of its own.
struct DateAndTimeHelperTest : ::testing::Test {
    testing_support::TestWorld world;
    fs::path originalResources = platform::Resources::Folder();

    DateAndTimeHelperTest() {
        // Loaded while the original resources folder is still in place, since the one made below
        // has no build settings.
        Config::LoadSettings();
        fs::path resources = world.DataFolder() / "resources";
        fs::create_directories(resources / "i18n");
        // Only March and December have terms. Tests use April to show what happens when a month
        // has none.
        std::ofstream(resources / "i18n" / "English.json") << R"({
            "Misc/Time/Months/March": "March", "Misc/Time/Months/March.abbr": "MAR",
            "Misc/Time/Months/December": "December", "Misc/Time/Months/December.abbr": "Dec"
        })";
        platform::Resources::SetFolder(resources);
    }
    ~DateAndTimeHelperTest() override { platform::Resources::SetFolder(originalResources); }
};
} // namespace

TEST(DateAndTimeHelperCountdownTest, SecondsToHours) {
    // Zero and negative times show a plain 0. Hours appear only from 3600 on and do not roll over
    // into days: 172799 is 47 * 3600 + 59 * 60 + 59, hence 47:59:59.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-5, "0"},
        {1, "0:01"},
        {59, "0:59"},
        {65, "1:05"},
        {605, "10:05"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3661, "1:01:01"},
        {3725, "1:02:05"},
        {36000, "10:00:00"},
        {172799, "47:59:59"},
        {172800, "48:00:00"},
    };
    for (auto [seconds, expected] : cases)
        EXPECT_EQ(DateAndTimeHelper::SecondsToHours(seconds), expected) << seconds;
}

// The minutes are what is left after the full hours, not the total: 7199 seconds give 1 and 59.
// The hours run past a day, so 90000 seconds give 25.
TEST(DateAndTimeHelperCountdownTest, HoursOnlyAndMinutesOnly) {
    const struct {
        std::int64_t seconds;
        const char* hours;
        const char* minutes;
    } cases[] = {
        {-1, "0", "0"},   {0, "0", "0"},    {59, "0", "0"},    {3599, "0", "59"},
        {3600, "1", "0"}, {3660, "1", "1"}, {7199, "1", "59"}, {90000, "25", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateAndTimeHelper::SecondsToHoursOnly(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(DateAndTimeHelper::SecondsToMinutesOnly(c.seconds), c.minutes) << c.seconds;
    }
}

TEST_F(DateAndTimeHelperTest, NowAndDifferencesComeFromTheClockTruncated) {
    // The half second shows how fractions are dropped. Differences are cut toward zero, so a
    // result moves closer to now on either side of it.
    const auto now = Utc(2026, 3, 10, 10) + milliseconds(500);
    world.Clock().SetUtc(now);
    const auto whole = UnixOf(Utc(2026, 3, 10, 10));
    EXPECT_EQ(DateAndTimeHelper::CurrentDateTimeInSeconds(), whole);
    EXPECT_EQ(DateAndTimeHelper::TimeDifferenceDates(whole + 10), 9);   // 9.5 s ahead
    EXPECT_EQ(DateAndTimeHelper::TimeDifferenceDates(whole - 10), -10); // 10.5 s behind
    EXPECT_EQ(DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(Utc(2026, 3, 10, 9)), 3600);
    // 11:00 is 3599.5 seconds ahead, which is cut to -3599 and not rounded to -3600.
    EXPECT_EQ(DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(Utc(2026, 3, 10, 11)), -3599);
    world.Clock().Advance(2.0);
    EXPECT_EQ(DateAndTimeHelper::CurrentDateTimeInSeconds(), whole + 2);
}

TEST_F(DateAndTimeHelperTest, TimesAtTheEndsOfA64BitNumberStayOnTheirSideOfNow) {
    world.Clock().SetUtc(Utc(2026, 3, 10, 10));
    // Subtracting now from such a number, or turning it into the finer ticks of the clock, can
    // overflow and flip the sign. The checks ask only for the right side of now and a distance of
    // more than 50 years, not for an exact value.
    const std::int64_t far = std::numeric_limits<std::int64_t>::max();
    const std::int64_t past = std::numeric_limits<std::int64_t>::min();
    const std::int64_t decades = 50LL * 365 * 86400;
    EXPECT_GT(DateAndTimeHelper::TimeDifferenceDates(far), decades);
    EXPECT_LT(DateAndTimeHelper::TimeDifferenceDates(past), -decades);
    EXPECT_GT(DateAndTimeHelper::DaysLapsedSinceDate(past, true), 50 * 365);
    EXPECT_LT(DateAndTimeHelper::DaysLapsedSinceDate(far, false), -50 * 365);
    EXPECT_FALSE(DateAndTimeHelper::TimeConverter(far, Options::DateMonthAbbrYear, false).empty());
    // UserCreatedDate gives a reference, so the creation time can be set directly. A user this old
    // must not count as new even for a span of 50 days.
    DateAndTimeHelper::UserCreatedDate() = past;
    EXPECT_FALSE(DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_DAYS_50));
}

TEST_F(DateAndTimeHelperTest, DaysLapsedSinceDate) {
    const struct {
        platform::SystemTimePoint now, then;
        // With false, full periods of 24 hours are counted, so 47 hours are 1 day. With true, the
        // UTC dates count too, and 2 hours across midnight are already 1 day. A time one day ahead
        // gives -1 with false but 1 with true.
        bool checkIfNextDay;
        std::int64_t expected;
    } cases[] = {
        {Utc(2026, 3, 10, 1), Utc(2026, 3, 9, 23), true, 1}, // 2 hours ago, the previous UTC day
        {Utc(2026, 3, 10, 1), Utc(2026, 3, 9, 23), false, 0},
        {Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 10), true, 0}, // 2 hours ago, the same UTC day
        {Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 10), false, 0},
        {Utc(2026, 3, 10, 12), Utc(2026, 3, 7, 12), true, 3},
        {Utc(2026, 3, 10, 11), Utc(2026, 3, 8, 12), false, 1}, // 47 hours
        {Utc(2026, 3, 10, 12), Utc(2026, 3, 11, 12), false, -1},
        {Utc(2026, 3, 10, 12), Utc(2026, 3, 11, 12), true, 1},
    };
    for (const auto& c : cases) {
        world.Clock().SetUtc(c.now);
        EXPECT_EQ(DateAndTimeHelper::DaysLapsedSinceDate(UnixOf(c.then), c.checkIfNextDay), c.expected)
            << UnixOf(c.then) << " " << c.checkIfNextDay;
    }
}

TEST_F(DateAndTimeHelperTest, TimeUntilEndOfTodayUsesLocalTime) {
    world.Clock().SetUtc(Utc(2026, 3, 10, 20));
    // The day ends at 23:59:59 and not at midnight, hence the second less: from 20:00 there are
    // 14399 seconds left.
    EXPECT_EQ(DateAndTimeHelper::TimeUntilEndOfTodayInSeconds(), 4 * 3600 - 1);
    world.Clock().SetLocalOffset(hours(2));
    EXPECT_EQ(DateAndTimeHelper::TimeUntilEndOfTodayInSeconds(), 2 * 3600 - 1);
    world.Clock().SetLocalOffset(hours(5)); // local time is already tomorrow, 01:00
    EXPECT_EQ(DateAndTimeHelper::TimeUntilEndOfTodayInSeconds(), 23 * 3600 - 1);
}

TEST_F(DateAndTimeHelperTest, MonthNamesAreTranslatedTerms) {
    EXPECT_EQ(DateAndTimeHelper::TranslatedMonthNameFromDateTime(Utc(2026, 3, 1), false), "March");
    EXPECT_EQ(DateAndTimeHelper::TranslatedMonthNameFromDateTime(Utc(2026, 3, 31, 23), true), "MAR");
    // April has no term in the fixture's table, and the result is an empty text rather than the
    // key or the English name.
    EXPECT_EQ(DateAndTimeHelper::TranslatedMonthNameFromDateTime(Utc(2026, 4, 1), false), "");
}

TEST_F(DateAndTimeHelperTest, TimeConverterForms) {
    world.Clock().SetLocalOffset(hours(1));
    const auto when = UnixOf(Utc(2026, 3, 5, 9, 7)); // 10:07 local
    const struct {
        // A plain int, so that the table can also hold 0, 10 and -1. Numbers without a form of
        // their own give an empty text.
        int option;
        // Applies to the finished text as a whole: its first character is raised and the rest
        // lowered. MAR becomes Mar, but in "5. MAR" the first character is the digit, so the month
        // ends up as mar.
        bool capitalise;
        const char* expected;
    } cases[] = {
        {1, false, "10:07"},
        {2, false, "5"},
        {3, false, "March"},
        {4, false, "MAR"},
        {4, true, "Mar"},
        {5, false, "5. March"},
        {6, false, "5. MAR"},
        {6, true, "5. mar"},
        {7, false, "5. MAR 2026"},
        {8, false, "5. MAR 26"},
        {9, false, "10:07 - 5. MAR 2026"},
        {0, false, ""},
        {0, true, ""},
        {10, true, ""},
        {-1, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateAndTimeHelper::TimeConverter(when, static_cast<Options>(c.option), c.capitalise),
                  c.expected)
            << c.option << " " << c.capitalise;
}

TEST_F(DateAndTimeHelperTest, TimeConverterShowsTheLocalDate) {
    world.Clock().SetLocalOffset(hours(2));
    const auto lateInMarch = UnixOf(Utc(2026, 3, 31, 23, 30));
    // 23:30 UTC is 01:30 on 1 April at this offset, so the day changes along with the hour. The
    // month has no term here, which leaves two blanks before the year.
    EXPECT_EQ(DateAndTimeHelper::TimeConverter(lateInMarch, Options::HourMinuteDateMonthYear, false),
              "01:30 - 1.  2026");
    world.Clock().SetLocalOffset(hours(-1));
    const auto newYear = UnixOf(Utc(2027, 1, 1, 0, 30));
    // One hour back from 00:30 on 1 January 2027 is still 31 December 2026, so the year shown goes
    // back too.
    EXPECT_EQ(DateAndTimeHelper::TimeConverter(newYear, Options::DateMonthAbbrYearAbbar, false),
              "31. Dec 26");
    // The offset of -1 still applies and turns midnight of 2 March into the evening of the 1st.
    // The short year keeps its leading zero.
    EXPECT_EQ(
        DateAndTimeHelper::TimeConverter(UnixOf(Utc(2005, 3, 2)), Options::DateMonthAbbrYearAbbar, false),
        "1. MAR 05");
}

TEST_F(DateAndTimeHelperTest, IsChristmasIsDecidedOnceARun) {
    world.Clock().SetUtc(Utc(2026, 12, 23, 23, 30));
    world.Clock().SetLocalOffset(hours(1)); // already the 24th locally
    EXPECT_TRUE(DateAndTimeHelper::IsChristmas());
    // The 27th would be false if it were decided now. The answer is still true because the first
    // call fixed it.
    world.Clock().SetUtc(Utc(2026, 12, 27));
    EXPECT_TRUE(DateAndTimeHelper::IsChristmas());
}

TEST_F(DateAndTimeHelperTest, IsChristmasOnlyOnTheTwoDays) {
    const std::pair<platform::SystemTimePoint, bool> cases[] = {
        {Utc(2026, 12, 23, 12), false}, {Utc(2026, 12, 24), true},  {Utc(2026, 12, 25, 23, 59, 59), true},
        {Utc(2026, 12, 26), false},     {Utc(2026, 11, 24), false},
    };
    for (auto [now, expected] : cases) {
        // Drops the answer kept from the case before. Without this, the false of the first case
        // would hold for the rest.
        platform::Singletons::ResetAll();
        world.Clock().SetUtc(now);
        EXPECT_EQ(DateAndTimeHelper::IsChristmas(), expected) << UnixOf(now);
    }
}

TEST_F(DateAndTimeHelperTest, NewUserSpans) {
    // The spans do not grow with their numbers: 3 is 324000 seconds, or 90 hours, and so longer
    // than 4 with its single day. Numbers outside 0 to 8 fall back to the 1800 seconds of span 0.
    const std::pair<int, std::int64_t> spans[] = {
        {0, 1800},   {1, 3600},    {2, 14400},   {3, 324000}, {4, 86400}, {5, 172800},
        {6, 604800}, {7, 1209600}, {8, 4320000}, {9, 1800},   {-1, 1800},
    };
    for (auto [span, seconds] : spans)
        EXPECT_EQ(DateAndTimeHelper::GetNewUserTimeSpanInSeconds(static_cast<Span>(span)), seconds) << span;
}

TEST_F(DateAndTimeHelperTest, IsNewUserMeasuresFromTheCreationTime) {
    // Without a creation time the user is not new, even for the longest span.
    EXPECT_FALSE(DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_DAYS_50)); // no creation time yet
    const auto now = DateAndTimeHelper::CurrentDateTimeInSeconds();
    // The limit itself still counts: at an age of exactly 1800 seconds the user is new, at 1801 no
    // longer.
    DataManager::Instance().SetCreatedDate(now - 1800);
    EXPECT_TRUE(DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_MINUTES_30));
    DataManager::Instance().SetCreatedDate(now - 1801);
    EXPECT_FALSE(DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_MINUTES_30));
    EXPECT_TRUE(DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_HOUR_1));
}

TEST_F(DateAndTimeHelperTest, StoredTimesUseOneInvariantForm) {
    // The 900 milliseconds are dropped, not rounded up, so the text ends in 05 and parsing it
    // gives the whole second.
    const auto moment = Utc(2026, 1, 1, 12, 0, 5) + milliseconds(900);
    EXPECT_EQ(DateAndTimeHelper::UtcTimeToText(moment), "2026-01-01T12:00:05Z");
    EXPECT_EQ(DateAndTimeHelper::UtcTimeFromText("2026-01-01T12:00:05Z"), Utc(2026, 1, 1, 12, 0, 5));

    // The device's language and time zone do not change the text.
    world.Clock().SetLocalOffset(hours(-7));
    platform::DeviceInfo::SetSystemLanguage("Arabic");
    EXPECT_EQ(DateAndTimeHelper::UtcTimeToText(moment), "2026-01-01T12:00:05Z");

    // The last second of a year, a leap day and the start of the Unix count, whose value of 0 must
    // not be taken for a missing time.
    for (auto t : {Utc(1999, 12, 31, 23, 59, 59), Utc(2028, 2, 29), Utc(1970, 1, 1)})
        EXPECT_EQ(DateAndTimeHelper::UtcTimeFromText(DateAndTimeHelper::UtcTimeToText(t)), t);
}

TEST_F(DateAndTimeHelperTest, OtherTextsDoNotParse) {
    // Only the exact form that UtcTimeToText writes is accepted. The list covers a missing or
    // lower-case Z, an offset in its place, fractions, fields that are too short and dates or
    // hours that do not exist. In "+026" a sign fills one of the four year places, which a lenient
    // number reader would let through.
    for (const char* text :
         {"", "2026-01-01 12:00:00", "2026-01-01T12:00:00", "2026-02-30T00:00:00Z", "2026-01-01T24:00:00Z",
          "2026-01-01T12:60:00Z", "2026-01-01T12:00:00+01:00", "1/1/2026 12:00:00 PM", "2026-1-01T12:00:00Z",
          "+026-01-01T12:00:00Z", "2026-01-01T12:00:00.5Z", "2026-01-01T12:00:00z"})
        EXPECT_FALSE(DateAndTimeHelper::UtcTimeFromText(text)) << text;
}

TEST_F(DateAndTimeHelperTest, ElapsedTimeFromAStoredText) {
    world.Clock().SetUtc(Utc(2026, 5, 1, 10));
    const auto stored = DateAndTimeHelper::UtcTimeToText(platform::Clock::Current().UtcNow());
    // The stored text holds whole seconds and the start was a whole second, so 300.4 seconds later
    // the result is cut to 300.
    world.Clock().Advance(300.4);
    auto parsed = DateAndTimeHelper::UtcTimeFromText(stored);
    // The value is dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(*parsed), 300);
}
