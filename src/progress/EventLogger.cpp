// How events reach the two sinks. The events themselves are in EventLoggerEvents.cpp.
#include "progress/EventLogger.h"

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "progress/Api.h"
#include "progress/shop/PurchaseManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(EventLogger);

namespace {

// In seconds of real time, counted separately for each event from the moment it was raised.
constexpr double kLongestWaitForService = 60;
/// The status that the service's check gives when it is ready; any other is named by the check.
constexpr std::string_view kServiceAvailable = "Available";

Platform::Analytics& Analytics() {
    return Game::Services().analytics;
}

// The service takes only text, so each value is formatted from whichever type it holds: the number
// 3 becomes "3".
Platform::TextParameters DictionaryToServiceParameters(const Platform::EventParameters& parameters) {
    Platform::TextParameters texts;
    for (const auto& [key, value] : parameters) {
        texts.emplace_back(key, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
    return texts;
}

}  // namespace

void EventLogger::OnCreate() {
    // The first instance wins; a later one registers nothing and starts no check.
    if (Inst) return;
    Inst = this;
    // Registered before the check starts, since a failed check logs an error, and that asks for a
    // report.
    Api::OnErrorReportRequested(this, [this] { SendErrorReport(false); });
    Api::Log("EventLogger.OnCreate() Initializing the analytics service");
    Run(WaitForAnalyticsServiceCourutine());
}

Routine EventLogger::WaitForAnalyticsServiceCourutine() {
    Api::LogDebug("WaitForAnalyticsServiceCourutine() waiting for the analytics service");
    const Platform::Pending<bool> check = Analytics().CheckServiceDependencies();
    // Even a prompt answer waits a frame, for the other managers to be there.
    do {
        co_await NextFrame();
    } while (!check.IsDone());

    // Exactly one of the two flags is set, once, and neither is cleared here afterwards.
    if (!check.Value()) {
        AnalyticsServiceFailed = true;
        Api::LogError(
            "CheckServiceDependencies() Could not resolve all dependencies of the analytics service: {}",
            check.Error());
        co_return;
    }
    // Must precede the properties below, which reach the service only once this flag is set.
    AnalyticsServiceReady = true;
    Api::Log("CheckServiceDependencies() Analytics service initialization done: {}", kServiceAvailable);
    Api::Log("WaitForAnalyticsServiceCourutine() done waiting for the analytics service");
    SetAnalyticsUserProperty("Store", ToString(PurchaseManager::GetStore()));
    SetAnalyticsUserProperty("GameStatus", ToString(GameControllerScript::Inst->GameStatus()));
}

void EventLogger::LogCustomEvent(std::string_view name, const Platform::EventParameters& parameters) {
    // The built-in sink gets the event at once, whatever the state of the service.
    Analytics().CustomEvent(name, parameters);
    if (AnalyticsServiceFailed) return;
    // The name and parameters are copied into strings of their own, because the coroutine may run
    // on long after the caller's views are gone.
    Run(LogAnalyticsServiceEventCourutine(std::string(name), DictionaryToServiceParameters(parameters)));
}

// Each event waits in its own coroutine, polling once a frame; if the service is ready already, it
// is sent without waiting. Only the ready flag ends the wait early, so an event raised before a
// failed check is dropped with a warning after its 60 seconds.
Routine EventLogger::LogAnalyticsServiceEventCourutine(std::string name,
                                                       Platform::TextParameters parameters) {
    const double raised = Time::RealNow();
    while (!AnalyticsServiceReady) {
        if (Time::RealNow() - raised > kLongestWaitForService) {
            Api::LogWarning(
                "Event {} cannot be logged: the analytics service's dependency check was not completed or "
                "was "
                "unsuccessful.",
                name);
            co_return;
        }
        co_await NextFrame();
    }
    Analytics().ServiceEvent(name, parameters);
}

// Crash metadata is set in every case, even before an instance exists. The user id has its own
// call in the service; other names become ordinary user properties.
void EventLogger::SetAnalyticsUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    Analytics().SetCrashMetadata(propertyName, propertyValue);
    if (!Inst || !Inst->AnalyticsServiceReady) return;
    if (propertyName == "UserId") {
        Analytics().SetServiceUserId(propertyValue);
    } else {
        Analytics().SetServiceUserProperty(propertyName, propertyValue);
    }
}

void EventLogger::GALogEvent(std::string_view action, GAEventType value, std::string_view startAction) {
    // Ending a timer that is not running does nothing.
    if (value == GAEventType::TimedFinish) eventTimers.erase(std::string(startAction));
    // emplace does not overwrite: a second start of a running timer logs an error and keeps the
    // first start time.
    if (value == GAEventType::TimedStart && !eventTimers.emplace(action, Api::UtcNow()).second) {
        Api::LogError("GALogEvent() action: {} is already in eventTimers!", action);
    }
}

float EventLogger::GetEventTimeSinceStart(std::string_view startAction) const {
    const auto timer = eventTimers.find(startAction);
    if (timer == eventTimers.end()) return 0;
    // Rounds to the nearest second, so 2.6 seconds give 3 and 0.4 give 0.
    return static_cast<float>(
        std::chrono::round<std::chrono::seconds>(Api::UtcNow() - timer->second).count());
}

}  // namespace VEY::Brackwell
