#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace platform {

using SystemTimePoint = std::chrono::system_clock::time_point;

// The only source of time for the whole program: the frame loop reads real time from it and every
// "now" of the game comes from it, so tests can drive time with a FakeClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
    virtual SystemTimePoint UtcNow() const = 0;
    // Local time minus UTC at the current moment.
    virtual std::chrono::seconds LocalOffset() const = 0;
    // IANA name of the device's time zone ("Europe/Lisbon"), or "UTC" when unknown.
    virtual std::string TimeZoneName() const = 0;

    SystemTimePoint LocalNow() const { return UtcNow() + LocalOffset(); }

    static Clock& Current();
    // Installs a clock for the whole program (tests install a FakeClock); null restores the system clock.
    static void SetCurrent(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
public:
    double MonotonicSeconds() const override;
    SystemTimePoint UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;
    std::string TimeZoneName() const override;
};

// A clock that moves only when told to.
class FakeClock : public Clock {
public:
    // Starts at 2026-01-01 12:00:00 UTC unless told otherwise.
    FakeClock();
    double MonotonicSeconds() const override { return monotonic_; }
    SystemTimePoint UtcNow() const override;
    std::chrono::seconds LocalOffset() const override { return offset_; }
    std::string TimeZoneName() const override { return zone_; }

    void Advance(double seconds);
    void SetUtc(SystemTimePoint utc);
    void SetLocalOffset(std::chrono::seconds offset) { offset_ = offset; }
    void SetTimeZoneName(std::string zone) { zone_ = std::move(zone); }

private:
    double monotonic_ = 0.0;
    SystemTimePoint utcAtZero_;
    std::chrono::seconds offset_{0};
    std::string zone_ = "UTC";
};

} // namespace platform
