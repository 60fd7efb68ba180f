#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VEY::Brackwell {

// A 16-byte identifier, its bytes in the order in which its text shows them.
struct Guid {
    std::array<std::uint8_t, 16> Bytes{};

    // Reads exactly what ToString writes.
    static std::optional<Guid> Parse(std::string_view text);

    // 32 lowercase hexadecimal digits, grouped 8-4-4-4-12.
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid{}; }

    bool operator==(const Guid&) const = default;
};

}  // namespace VEY::Brackwell
