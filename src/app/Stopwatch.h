#pragma once

#include <chrono>

namespace VEY::Brackwell {

/// Measures work done within one frame, for the log. Nothing that decides the game may depend on it.
class Stopwatch {
public:
    long Milliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace VEY::Brackwell
