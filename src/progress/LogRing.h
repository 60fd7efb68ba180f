#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AppConfig.h"
#include "engine/core/Log.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {

/// The state behind `Api`'s log: the latest entries, and the way to the console and to error reports.
class LogRing : public Service {
public:
    static constexpr std::size_t kCapacity = 200;

    /// The running game's. The first call makes it, so that one must come from the main thread.
    static LogRing& Current();

    LogRing();
    ~LogRing() override;

    void Append(std::string text, VeyLogType type);
    std::vector<VeyLogData> Entries() const;
    /// At once on the main thread; from any other, at the start of the next frame.
    void OnMainThread(std::function<void()> action);
    void RequestReport() const;

    void BeginFrame() override;

    LogLevel consoleLevel = AppConfig::LoggingLevel;
    Ref<Component> reporter;
    std::function<void()> sendReport;

private:
    const std::thread::id mainThread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::deque<VeyLogData> entries_;
    std::vector<std::function<void()>> forMainThread_;
};

}  // namespace VEY::Brackwell
