/*
 * Keeps the latest log entries and carries work from other threads to the main one. Append,
 * Entries and the queue behind OnMainThread share one mutex, and BeginFrame runs what was queued.
 * The constructor publishes the ring for Current(), and the destructor withdraws it.
 */
#include "progress/LogRing.h"

#include <atomic>

#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// Other threads cannot ask the world, whose list of services may be growing.
std::atomic<LogRing*> current = nullptr;

}  // namespace

LogRing& LogRing::Current() {
    LogRing* ring = current;
    return ring ? *ring : World::Use<LogRing>();
}

LogRing::LogRing() {
    current = this;
}

LogRing::~LogRing() {
    World::Use<Log>().onException = nullptr;
    current = nullptr;
}

void LogRing::Append(std::string text, VeyLogType type) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back({Api::UtcNow(), std::move(text), type});
    // Each call adds one entry, so dropping one is enough: the 201st pushes out the oldest.
    if (entries_.size() > kCapacity) entries_.pop_front();
}

std::vector<VeyLogData> LogRing::Entries() const {
    const std::scoped_lock lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

void LogRing::OnMainThread(std::function<void()> action) {
    if (std::this_thread::get_id() == mainThread_) return action();
    const std::scoped_lock lock(mutex_);
    forMainThread_.push_back(std::move(action));
}

void LogRing::RequestReport() const {
    if (!reporter) return;
    try {
        sendReport();
    } catch (const std::exception& failure) {
        // Not through Log::Guard, which would ask for another report.
        Log::Write(Severity::Error, fmt::format("SendErrorReport() failed: {}", failure.what()));
    }
}

void LogRing::BeginFrame() {
    std::unique_lock lock(mutex_);
    // Taken out whole and run unlocked, because an action that calls Append() would otherwise wait
    // for a mutex its own thread holds.
    const auto actions = std::exchange(forMainThread_, {});
    lock.unlock();
    for (const auto& action : actions) action();
}

}  // namespace VEY::Brackwell
