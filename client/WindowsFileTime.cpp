/*
 * Converts between clock times and file time text by moving the epoch and scaling between seconds
 * and 100 ns units.
 */
#include "client/WindowsFileTime.h"

namespace Quorvela {
namespace {
constexpr std::int64_t kFileTimeEpochOffset =
    -WindowsFileTime::ZeroInUnixSeconds; // seconds from 1601 to 1970
constexpr std::int64_t kFileTimeUnitsPerSecond = 10000000;
} // namespace

std::string WindowsFileTime::FromTime(std::chrono::system_clock::time_point time) {
    // One microsecond is ten units; the start of 1970 becomes "116444736000000000".
    const auto units =
        std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count() * 10;
    return std::to_string(units + kFileTimeEpochOffset * kFileTimeUnitsPerSecond);
}

std::optional<std::int64_t> WindowsFileTime::ToUnixSeconds(const std::string& text) {
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // The division drops fractions of a second: "116444736015000000" gives 1.
    return std::stoll(text) / kFileTimeUnitsPerSecond - kFileTimeEpochOffset;
}

} // namespace Quorvela
