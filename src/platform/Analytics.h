#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Pending.h"

namespace VEY::Platform {

using EventValue = std::variant<std::int32_t, float, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

// Two sinks for usage events. Neither reports a failure: the game must not depend on them.
class Analytics {
public:
    virtual ~Analytics() = default;

    // The built-in sink, which is always ready.
    virtual void CustomEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCrashMetadata(std::string_view key, std::string_view value) = 0;

    // The analytics service, for use once this check has yielded true. Its error is the status's name.
    virtual Pending<bool> CheckServiceDependencies() = 0;
    virtual void ServiceEvent(std::string_view name, const TextParameters& parameters) = 0;
    virtual void SetServiceUserId(std::string_view id) = 0;
    virtual void SetServiceUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace VEY::Platform
