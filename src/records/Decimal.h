#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VEY::Brackwell {

// An exact price. The game only passes prices on, so it is kept as text and has no arithmetic.
class Decimal {
public:
    // Reads a number such as "4.99" or "-1,200.50", whatever the player's locale.
    static std::optional<Decimal> Parse(std::string_view text);

    // With a point and no grouping; trailing zeros are kept.
    const std::string& ToString() const { return text_; }

    bool operator==(const Decimal&) const = default;

private:
    std::string text_ = "0";
};

}  // namespace VEY::Brackwell
