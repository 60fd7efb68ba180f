#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VEY::Platform {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The date and time in UTC. Any thread may ask, so that a server in the same process can share it.
class Calendar {
public:
    virtual ~Calendar() = default;
    virtual DateTime Now() const = 0;
};

class SystemCalendar final : public Calendar {
public:
    DateTime Now() const override;
};

// Stands still until it is moved.
class VirtualCalendar final : public Calendar {
public:
    explicit VirtualCalendar(DateTime start) : now_(start) {}

    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(std::chrono::duration<double> time) { now_ = Now() + std::chrono::round<Ticks>(time); }

private:
    std::atomic<DateTime> now_;
};

// Both use the form "2030-01-31T12:00:00Z".
std::optional<DateTime> ParseDateTime(std::string_view text);
std::string FormatDateTime(DateTime time);

}  // namespace VEY::Platform
