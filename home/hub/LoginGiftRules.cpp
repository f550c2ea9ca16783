/*
 * Turns a gift type, a number of seconds or a stored date into what the login-gift panel shows or
 * opens. The functions keep no state and do not call one another.
 */
#include "home/hub/LoginGiftRules.h"

#include "core/DateAndTimeHelper.h"

#include <charconv>

namespace Quorvela::LoginGiftRules {

Picture PictureFor(const std::string& giftType, bool counting) {
    // Tested before counting, so this type keeps its picture with or without a running timer.
    if (giftType == "day11")
        return Picture::CANISTER_LEGENDARY;
    if (!counting)
        return Picture::LAYOUT;
    if (giftType == "day1" || giftType == "day2")
        return Picture::SUPER_RARE_CHEST;
    if (giftType == "day3")
        return Picture::EPIC_CHEST;
    if (giftType == "day4")
        return Picture::CANISTER_EPIC;
    return Picture::LAYOUT;
}

std::optional<ModalType> ModalFor(const std::string& giftType) {
    if (giftType == "day1")
        return ModalType::LOGIN_REWARD_DAY_1;
    if (giftType == "day2" || giftType == "day3" || giftType == "day4")
        return ModalType::LOGIN_REWARD_2_TO_4;
    if (giftType == "day11")
        return ModalType::LOGIN_REWARD_5_TO_11;
    return std::nullopt;
}

// Negative input counts as 0. For 3909 seconds, hours is 1, minutes is 5 and the rest is ":09",
// giving "1:05:09"; 309 seconds gives "5:09".
std::string TimerText(std::int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    const auto two = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::string rest = ":" + two(seconds % 60);
    if (hours > 0)
        return std::to_string(hours) + ":" + two(minutes) + rest;
    return std::to_string(minutes) + rest;
}

bool Day11ModalDue(const std::string& storedDate, int day, std::int64_t timeLeft) {
    if (day == 7 && timeLeft == 0)
        return true;
    std::int64_t stored = 0;
    const auto* end = storedDate.data() + storedDate.size();
    // The whole text must be a number: "12a" stops before the end and counts as no date, so the
    // modal is due.
    const auto [at, error] = std::from_chars(storedDate.data(), end, stored);
    if (storedDate.empty() || error != std::errc() || at != end)
        return true;
    return DateAndTimeHelper::DaysLapsedSinceDate(stored, true) > 0;
}

} // namespace Quorvela::LoginGiftRules
