/*
 * Keeps the one clock the program reads, and implements the system-backed clock and the
 * hand-driven one. The holder creates a SystemClock on first use, and SetCurrent swaps it. A
 * replaced clock dies with its last owner, so a reference from Current() must not be kept across
 * SetCurrent.
 */
#include "platform/engine/Clock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

Clock& Clock::Current() {
    return *Installed();
}

void Clock::SetCurrent(std::shared_ptr<Clock> clock) {
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

double SystemClock::MonotonicSeconds() const {
    // Fixed at the first call and shared by all SystemClock objects, so installing a fresh one
    // does not set the seconds back.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SystemTimePoint SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::LocalOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string SystemClock::TimeZoneName() const {
    // A leading colon is allowed in TZ and is not part of the name: ":Europe/Lisbon" gives
    // "Europe/Lisbon".
    if (const char* tz = std::getenv("TZ"); tz && *tz)
        return *tz == ':' ? std::string(tz + 1) : std::string(tz);
    std::ifstream file("/etc/timezone");
    std::string name;
    if (file && std::getline(file, name) && !name.empty())
        return name;
    std::error_code ec;
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        auto text = target.string();
        auto pos = text.find("zoneinfo/");
        // Nine is the length of "zoneinfo/", so "/usr/share/zoneinfo/Europe/Lisbon" yields
        // "Europe/Lisbon".
        if (pos != std::string::npos)
            return text.substr(pos + 9);
    }
    return "UTC";
}

FakeClock::FakeClock() {
    using namespace std::chrono;
    utcAtZero_ = sys_days{year{2026} / January / 1} + hours{12};
}

SystemTimePoint FakeClock::UtcNow() const {
    return utcAtZero_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(monotonic_));
}

void FakeClock::Advance(double seconds) {
    if (seconds > 0)
        monotonic_ += seconds;
}

void FakeClock::SetUtc(SystemTimePoint utc) {
    // Time already advanced is taken off, so UtcNow() returns exactly `utc` now: after 30 seconds
    // of Advance, the zero point is utc - 30 s.
    utcAtZero_ = utc - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(monotonic_));
}

} // namespace platform
