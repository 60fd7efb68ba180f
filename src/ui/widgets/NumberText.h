#pragma once

#include <cstdint>
#include <string>

namespace VEY::Brackwell {

/// As "12,450".
std::string WithThousands(std::int64_t number);

/// The minutes and seconds of a span, as "07:05"; whole hours are left out.
std::string MinutesAndSeconds(std::int64_t seconds);

}  // namespace VEY::Brackwell
