#pragma once

#include <atomic>
#include <chrono>

#include "records/DateTime.h"

namespace VEY::Platform {

using Brackwell::DateTime;
using Brackwell::Ticks;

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

// Reads "2030-01-31T12:00:00Z" or "2030-01-31"; `Brackwell::ToString` writes the first form.
using Brackwell::ParseDateTime;

}  // namespace VEY::Platform
