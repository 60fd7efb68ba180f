#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/World.h"

namespace VEY {

enum class Severity { Info, Warning, Error };

/// The console, and the place where exceptions end up. For the main thread only.
class Log : public Service {
public:
    static void Write(Severity severity, std::string_view message);

    /// Runs `action`; what it throws is logged as an error and goes no further.
    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            ReportException(failure.what());
        }
    }
    static void ReportException(std::string_view message);

    /// Where lines go instead of standard error. The program that hosts the world sets it.
    std::function<void(Severity, std::string_view)> console;
    /// Told of each exception after it has been written. The game sets it.
    std::function<void(std::string_view)> onException;
};

}  // namespace VEY
