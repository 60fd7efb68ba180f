#pragma once

#include "platform/Analytics.h"
#include "platform/faults/FaultPlan.h"
#include "platform/local/NextFrame.h"

namespace VEY::Platform {

class Calendar;
class Files;

// Writes both sinks to one file, a line of JSON for each call: {"time", "kind", "name", "values"}.
// When the file outgrows its cap, its older half goes. Every line is a whole event: a line torn by a game
// that ended while it wrote is dropped before the next one is added.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::string_view kFile = "platform/analytics.jsonl";
    static constexpr std::size_t kSizeCap = 256 << 10;

    FileAnalytics(Files& data, const Calendar& calendar, NextFrame& nextFrame, FaultPlan<std::string>& faults)
        : data_(data), calendar_(calendar), nextFrame_(nextFrame), faults_(faults) {}

    void CustomEvent(std::string_view name, const EventParameters& parameters) override;
    void SetUserId(std::string_view id) override;
    void SetCrashMetadata(std::string_view key, std::string_view value) override;
    Pending<bool> CheckServiceDependencies() override;
    void ServiceEvent(std::string_view name, const TextParameters& parameters) override;
    void SetServiceUserId(std::string_view id) override;
    void SetServiceUserProperty(std::string_view name, std::string_view value) override;

private:
    void Record(std::string_view kind, std::string_view name, const EventParameters& values);
    void RecordValue(std::string_view kind, std::string_view name, std::string_view value);
    void DropOlderHalf();
    void DropTornTail();

    Files& data_;
    const Calendar& calendar_;
    NextFrame& nextFrame_;
    FaultPlan<std::string>& faults_;
    // Until the first event of a run, and after any that failed, the file may end in a torn line.
    bool tailWhole_ = false;
};

}  // namespace VEY::Platform
