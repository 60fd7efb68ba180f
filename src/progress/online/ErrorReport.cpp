// The error reports of `EventLogger`. Nothing here may log an error, which would ask for another report.
#include "app/GameControllerScript.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/ServerRequest.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {
namespace {

// An automatic report 99 seconds after the last one is dropped, and one exactly 100 seconds after
// it goes out.
constexpr std::chrono::seconds kAutomaticReportInterval{100};

ReportErrorData ComposeReport(bool manual) {
    const GameControllerScript& game = *GameControllerScript::Inst;
    // This marker must be added before LogsList is read below, or the manual report would leave
    // without it.
    if (manual)
        Api::AddToLogList(fmt::format("Manual report, User: {}", game.ServerUserId()), VeyLogType::Log);

    ReportErrorData report{.UserId = game.ServerUserId(),
                           .LogsList = Api::LogList(),
                           .Device = Api::GetDeviceData(false),
                           .CurrentLocation = static_cast<std::int16_t>(game.CurrentLocation()),
                           .CurrentEpisode = static_cast<std::int16_t>(game.CurrentEpisode()),
                           .ManualReport = manual,
                           .GameStatus = game.GameStatus()};
    // The component may be absent and the name still unread. UserName then keeps its default and
    // the report is sent all the same.
    const Ref<FacebookManager> social = FacebookManager::Inst;
    if (social && !social->FullName.empty()) report.UserName = social->FullName;
    return report;
}

Routine SendErrorReportCoroutine(bool manual) {
    // The report is composed in full before the first wait, so it shows the game and its log as
    // they were when sending began, not when the server answers.
    const ServerRequest request =
        ServerRequest::Post("ReportError.ashx", EncodeEnveloped(ComposeReport(manual)));
    co_await request.Finished();

    if (request.Failed()) {
        Api::LogWarning("SendErrorReportCoroutine() failed, Error: {}", request.Error());
    } else if (request.Says("success")) {
        Api::LogDebug("SendErrorReportCoroutine() success, response: {}", request.Excerpt());
    } else {
        Api::LogWarning("SendErrorReportCoroutine() failed, response: {}", request.Excerpt());
    }
}

}  // namespace

void EventLogger::SendErrorReport(bool manualSend) {
    const DateTime now = Api::UtcNow();
    // Only automatic reports are held back. A manual one passes at any time.
    if (!manualSend && now - LastErrorSentTime < kAutomaticReportInterval) return;
    // The time is taken before the server has answered, so a failed attempt uses up the interval
    // too. A manual report also moves it: sent at second 50, it holds automatic ones back until
    // second 150.
    LastErrorSentTime = now;
    Run(SendErrorReportCoroutine(manualSend));
}

}  // namespace VEY::Brackwell
