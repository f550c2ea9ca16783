#pragma once
#include "ui/modals/ModalType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvela {

// The rules of the hub's login-gift panel, as values in and values out.
namespace LoginGiftRules {

// What the panel shows for a gift type.
enum class Picture { LAYOUT, SUPER_RARE_CHEST, EPIC_CHEST, CANISTER_EPIC, CANISTER_LEGENDARY };
Picture PictureFor(const std::string& giftType, bool counting);

// The login-reward modal of a gift type; none for a type outside the five.
std::optional<ModalType> ModalFor(const std::string& giftType);

// The timer text: hours only from an hour on, minutes then in two digits ("1:05:09", "5:09", "0:00").
std::string TimerText(std::int64_t seconds);

// Whether the day-5-to-11 modal opens: no stored date (or one that is no number), a day passed since it
// (a change of the UTC calendar day counts), or the seventh day with nothing left to wait.
bool Day11ModalDue(const std::string& storedDate, int day, std::int64_t timeLeft);

} // namespace LoginGiftRules
} // namespace Quorvela
