#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace VEY::Brackwell {

/// How the log names a content file that cannot be used, beside the words of whoever found out: its path in
/// the asset folder, then what is wrong, which for bytes that are not the record expected says at which
/// offset decoding broke.
inline std::string ContentFault(std::string_view path, std::string_view why) {
    return fmt::format("{}: {}", path, why);
}

}  // namespace VEY::Brackwell
