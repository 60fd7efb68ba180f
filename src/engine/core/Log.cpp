/*
 * Sends lines to the host's console if one is set, else to standard error, and then tells the
 * listener of exceptions.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

namespace VEY {

void Log::Write(Severity severity, std::string_view message) {
    if (const auto& console = World::Use<Log>().console) return console(severity, message);

    // Indexed by `Severity`, so it must keep that enum's order.
    constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(severity)], message);
}

void Log::ReportException(std::string_view message) {
    Write(Severity::Error, message);
    if (const auto& listener = World::Use<Log>().onException) listener(message);
}

}  // namespace VEY
