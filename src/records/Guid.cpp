#include "records/Guid.h"

namespace VEY::Brackwell {
namespace {

constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view kDigits = "0123456789abcdef";

// Where each byte's two digits stand in the text.
constexpr std::array<std::uint8_t, 16> kPlaces = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

}  // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != kShape.size()) return std::nullopt;
    Guid guid;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const std::size_t high = kDigits.find(text[kPlaces[i]]);
        const std::size_t low = kDigits.find(text[kPlaces[i] + 1]);
        guid.Bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    // Neither a stray character nor a misplaced hyphen reads back the same.
    if (guid.ToString() != text) return std::nullopt;
    return guid;
}

std::string Guid::ToString() const {
    std::string text(kShape);
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        text[kPlaces[i]] = kDigits[Bytes[i] >> 4];
        text[kPlaces[i] + 1] = kDigits[Bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace VEY::Brackwell
