/*
 * Percent-encodes text for URLs and words HTTP statuses as errors.
 */
#include "platform/Http.h"

#include <fmt/format.h>

namespace VEY::Platform {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        if (kUnreserved.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast keeps bytes above 127
            // from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

// Integer division groups the statuses: 204 / 100 is 2, a success.
std::string StatusError(int status) {
    return status / 100 == 2 ? std::string() : fmt::format("HTTP/1.1 {}", status);
}

}  // namespace VEY::Platform
