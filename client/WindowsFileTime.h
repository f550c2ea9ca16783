#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Quorvela {

// The Windows file time the settings store keeps the last resume in ("appresumex"): 100 ns units since
// 1601, written as decimal text. Values in and out, no clock of its own.
class WindowsFileTime {
public:
    // The file time 0 (1 January 1601) in seconds since 1970.
    static constexpr std::int64_t ZeroInUnixSeconds = -11644473600;

    static std::string FromTime(std::chrono::system_clock::time_point time);
    // Seconds since 1970 of such a text; nullopt for text that is no decimal number of at most 19 digits.
    static std::optional<std::int64_t> ToUnixSeconds(const std::string& text);
};

} // namespace Quorvela
