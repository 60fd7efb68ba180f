#include "platform/Calendar.h"

#include <fmt/format.h>

#include <cstdio>

namespace VEY::Platform {

using namespace std::chrono;

DateTime SystemCalendar::Now() const {
    return floor<Ticks>(system_clock::now());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    unsigned y = 0, m = 0, d = 0, h = 0, min = 0, s = 0;
    if (std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u", &y, &m, &d, &h, &min, &s) != 6) {
        return std::nullopt;
    }
    const sys_days date = year(static_cast<int>(y)) / month(m) / day(d);
    const DateTime time = date + hours(h % 24) + minutes(min % 60) + seconds(s % 60);
    // Whatever is out of range, such as the 30th of February, comes back as another text.
    if (FormatDateTime(time) != text) return std::nullopt;
    return time;
}

std::string FormatDateTime(DateTime time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace VEY::Platform
