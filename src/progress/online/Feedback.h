#pragma once

#include <cstddef>
#include <string_view>

/// Feedback travels in an address, where a byte may grow to five and the server takes 8 KiB in all.
namespace VEY::Brackwell::Feedback {

inline constexpr std::size_t kMostMessageBytes = 1200;
/// For each of the other texts.
inline constexpr std::size_t kMostFieldBytes = 100;

/// As many whole UTF-8 characters of `text` as fit.
std::string_view CutTo(std::size_t bytes, std::string_view text);

}  // namespace VEY::Brackwell::Feedback
