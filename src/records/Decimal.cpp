/*
 * Brings price text into one plain form: no plus sign, commas or leading zeros, and at least one
 * digit before the point. Equality compares that text, so "1.5" and "1.50" differ.
 */
#include "records/Decimal.h"

#include <algorithm>

namespace VEY::Brackwell {
namespace {

// The largest whole part that a 96-bit decimal holds.
constexpr std::string_view kLargest = "79228162514264337593543950335";

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Commas are erased from the whole part further down, so a leading one has to be refused while
    // it can still be seen. One after the point fails AllDigits.
    if (text.starts_with(',')) return std::nullopt;

    const std::size_t point = text.find('.');
    const std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
    std::string whole(text.substr(0, point));
    std::erase(whole, ',');
    if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

    // A whole part of zeros becomes empty here and gets a single "0" back below, as ".5" does to
    // become "0.5". The size check needs the zeros gone, since digit strings compare like numbers
    // only at equal length.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() > kLargest.size() || (whole.size() == kLargest.size() && whole > kLargest)) {
        return std::nullopt;
    }

    Decimal number;
    number.text_ =
        (negative ? "-" : "") + (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
    return number;
}

}  // namespace VEY::Brackwell
