/*
 * Formats whole numbers for display texts.
 */
#include "ui/widgets/NumberText.h"

#include <fmt/core.h>

#include <algorithm>

namespace VEY::Brackwell {

std::string WithThousands(std::int64_t number) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Goes from right to left, so earlier commas don't shift later places: 1234567 gets them at 4,
    // then 1. For -123 the loop stops at once, leaving no comma after the sign.
    for (int at = static_cast<int>(text.size()) - kGroup; at > firstDigit; at -= kGroup)
        text.insert(at, 1, ',');
    return text;
}

std::string MinutesAndSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace VEY::Brackwell
