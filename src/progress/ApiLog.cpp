/*
 * Sends every log entry to the ring, and passes it on to the engine's log when the console level
 * allows. Entries join the ring on the calling thread, while printing is handed to OnMainThread.
 * Errors written through WriteError, and exceptions caught by the engine, also request a report.
 */
#include "progress/Api.h"
#include "progress/LogRing.h"

namespace VEY::Brackwell {
namespace {

void HandleException(std::string_view condition) {
    // Without a stack trace: the engine's message names the component and its object instead.
    Api::AddToLogList(fmt::format("Unhandled Exception: {}, stackTrace: ", condition), VeyLogType::Exception);
    LogRing::Current().RequestReport();
}

}  // namespace

void Api::Init() {
    LogRing::Current();
    World::Use<VEY::Log>().onException = HandleException;
}

void Api::Write(LogLevel level, VeyLogType type, std::string text) {
    LogRing& ring = LogRing::Current();
    if (ring.consoleLevel >= level) {
        const Severity severity = type == VeyLogType::Warning ? Severity::Warning : Severity::Info;
        // Captures a copy, because the text itself is moved into the ring below.
        ring.OnMainThread([severity, text] { VEY::Log::Write(severity, text); });
    }
    ring.Append(std::move(text), type);
}

void Api::WriteError(std::string text) {
    LogRing& ring = LogRing::Current();
    // Appended before the report is requested, so that the report can include this very entry. The
    // request is made even when the console level hides the error.
    ring.Append(text, VeyLogType::Error);
    ring.OnMainThread([&ring, text = std::move(text)] {
        ring.RequestReport();
        if (ring.consoleLevel >= LogLevel::Error) VEY::Log::ReportException(text);
    });
}

void Api::LogNamedError(std::string_view log, std::string_view name, std::string_view reason) {
    LogRing& ring = LogRing::Current();
    const std::string text = fmt::format("{} :: {}: {}", name, reason, log);
    ring.Append(text, VeyLogType::Error);
    if (ring.consoleLevel >= LogLevel::Error)
        ring.OnMainThread([text] { VEY::Log::Write(Severity::Error, text); });
}

void Api::AddToLogList(std::string log, VeyLogType type) {
    LogRing::Current().Append(std::move(log), type);
}

std::vector<VeyLogData> Api::LogList() {
    return LogRing::Current().Entries();
}

void Api::OnErrorReportRequested(Ref<Component> owner, std::function<void()> send) {
    LogRing& ring = LogRing::Current();
    // A later call replaces both the owner and its callback.
    ring.reporter = owner;
    ring.sendReport = std::move(send);
}

}  // namespace VEY::Brackwell
