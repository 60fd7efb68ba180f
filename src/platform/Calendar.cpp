/*
 * Reads the system clock, rounded down to a whole tick.
 */
#include "platform/Calendar.h"

namespace VEY::Platform {

using namespace std::chrono;

DateTime SystemCalendar::Now() const {
    return floor<Ticks>(system_clock::now());
}

}  // namespace VEY::Platform
