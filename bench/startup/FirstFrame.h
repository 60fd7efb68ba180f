#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

/// Tells the program that started this one when the first frame was presented, and ends at once: what the
/// system then takes to tear the process down is no part of its start.
[[noreturn]] inline void ReportFirstFrameAndEnd() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
