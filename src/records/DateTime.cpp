/*
 * Writes instants as UTC text in whole seconds and reads them back. ParseDateTime checks its own
 * result through ToString, so the format there and kShape have to change together.
 */
#include "records/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace VEY::Brackwell {

using namespace std::chrono;

int YearOf(DateTime time) {
    return static_cast<int>(year_month_day(floor<days>(time)).year());
}

std::string ToString(DateTime time) {
    // Flooring, unlike a cast, rounds down before 1970 too, so the time of day left over is never
    // negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    // Ten characters, the length of a bare date, get midnight appended, so one shape serves both
    // forms.
    const std::string full = std::string(text) + (text.size() == kShape.find('T') ? "T00:00:00Z" : "");
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    if (!std::ranges::equal(full, kShape, fits)) return std::nullopt;

    const auto number = [&](std::size_t at) {
        int value = 0;
        std::from_chars(full.data() + at, full.data() + full.size(), value);
        return value;
    };
    // The year 0000 would read back unchanged, so it takes the kMinDate bound to refuse it.
    const DateTime time = MakeDate(number(0), number(5), number(8)) + hours(number(11)) +
                          minutes(number(14)) + seconds(number(17));
    // A 31 April or a 25th hour spills over, and so does not read back the same.
    if (time < kMinDate || ToString(time) != full) return std::nullopt;
    return time;
}

}  // namespace VEY::Brackwell
