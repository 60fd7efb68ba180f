#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VEY::Brackwell {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// An instant in UTC. Beware that DateTime{} is 1970; an unset date is kMinDate.
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// Midnight at the start of that day.
constexpr DateTime MakeDate(int year, unsigned month, unsigned day) {
    return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day));
}

inline constexpr DateTime kMinDate = MakeDate(1, 1, 1);
inline constexpr DateTime kMaxDate = MakeDate(10'000, 1, 1) - Ticks(1);

int YearOf(DateTime time);

// As "2030-01-31T12:00:00Z".
std::string ToString(DateTime time);

// Reads "2030-01-31T12:00:00Z" or "2030-01-31".
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace VEY::Brackwell
