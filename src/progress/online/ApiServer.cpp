// Signatures, and what the game believes of its connection to the server.
#include <algorithm>

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/online/Screens.h"
#include "progress/online/ServerRequest.h"
#include "trust/Digest.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

using enum ConnectionToServerStatus;

constexpr std::string_view kMaintenance = "Maintenance";

// Starts as Offline, so IsConnectedToServer() says no until some reply has proved otherwise.
struct Connection : Service {
    ConnectionToServerStatus status = Offline;
};

Routine CheckConnectionToServerCourutine() {
    const ServerRequest request = ServerRequest::Get("TestConnection.ashx");
    Api::LogDebug("CheckConnectionToServerCourutine() Checking connection... url: {}", request.Address());
    co_await request.Finished();

    if (request.Failed()) {
        // A server that answers with a fault or a 404 is worth an error in the log; a plain lack
        // of connection gets only the debug line below. The status becomes Offline either way.
        if (request.IsServerFault() || request.Error().find("404") != std::string::npos)
            Api::LogError("CheckConnectionToServerCourutine() www.error: {}", request.Error());
        Api::ConnectionStatusRefresh(Offline);
        Api::LogDebug("CheckConnectionToServerCourutine() No connection to server. www.error: {}",
                      request.Error());
        co_return;
    }
    if (request.Says("OK")) {
        Api::ConnectionStatusRefresh(Connected);
    } else if (request.Says(kMaintenance)) {
        Api::ConnectionStatusRefresh(ServerMaintenance);
    } else {
        // An unknown answer leaves the status as it was before the check.
        Api::LogError("CheckConnectionToServerCourutine() www.text response is not handled: {}!",
                      request.Excerpt());
    }
    Api::LogDebug("CheckConnectionToServerCourutine() Connection to server is working.");
}

}  // namespace

// Uses the same secret with which GetWWWIncomingFileHashed() verifies replies, so both directions
// depend on one key.
Bytes Api::HashDataFile(ByteView payload) {
    return Trust::Sign(AppConfig::VeyClientCommSecret(), payload);
}

std::optional<Bytes> Api::GetWWWIncomingFileHashed(const ServerRequest& reply) {
    const ByteView message = reply.Body();
    Log("GetWWWIncomingFileHashed() Data from server length: {}", message.size());
    // A body shorter than the digest cannot contain one, so it is turned away before Verify().
    // Callers get nullopt both for this and for a digest that does not match.
    if (message.size() < Trust::kDigestSize) {
        LogError(
            "GetWWWIncomingFileHashed() No Data in incoming file. Request: {}; fileData.Length: {}; "
            "fileData: {}",
            reply.Address(), message.size(), reply.Excerpt());
        return std::nullopt;
    }
    // The result is a copy with its own storage, so it may outlive the reply.
    if (const auto payload = Trust::Verify(AppConfig::VeyClientCommSecret(), message))
        return Bytes(payload->begin(), payload->end());

    LogError("GetWWWIncomingFileHashed() Invalid hash in server response! Request: {}; hashData.length: {}",
             reply.Address(), Trust::kDigestSize);
    return std::nullopt;
}

// True means that the reply holds no data and the caller should stop. Any other reply that arrived
// proves the connection and sets Connected; a failed request leaves the status for the caller to
// judge.
bool Api::WWWVerifyMaintenance(const ServerRequest& reply, bool showWindow) {
    // Only a text counts: an announcement or a name within a record may hold the word too.
    if (!reply.Says(kMaintenance)) {
        if (!reply.Failed()) ConnectionStatusRefresh(Connected);
        return false;
    }
    ConnectionStatusRefresh(ServerMaintenance);
    LogWarning("WWWVerifyMaintenance() server is in Maintenance mode.");
    if (showWindow) {
        Screens::Tell(LangResources::Data().ServerMaintenace_Caption,
                      LangResources::Data().ServerMaintenace_Text);
        GUIControllerScript::Inst->CloseWindow(GUIControllerScript::FeedbackThankYouName);
    }
    return true;
}

// Looks for each phrase anywhere in the error, so a longer message around it still matches. The
// comparison is case-sensitive.
bool Api::IsConnectionProblem(std::string_view error) {
    constexpr std::string_view kProblems[] = {Platform::kCannotResolveHost, Platform::kCannotConnect,
                                              "CONNECTION_FAILURE", "No Internet Connection",
                                              Platform::kRequestTimeout};
    return std::ranges::any_of(kProblems, [error](std::string_view problem) {
        return error.find(problem) != std::string_view::npos;
    });
}

ConnectionToServerStatus Api::GetConnectionStatus() {
    return World::Use<Connection>().status;
}

void Api::ConnectionStatusRefresh(ConnectionToServerStatus status) {
    World::Use<Connection>().status = status;
}

// Answers from the last known status without asking the server, so it can lag behind the real
// connection. With `showWindow` the player is told the reason for a no; a yes opens nothing.
bool Api::IsConnectedToServer(bool showWindow) {
    const ConnectionToServerStatus status = GetConnectionStatus();
    const LangData& texts = LangResources::Data();
    if (showWindow && status == Offline)
        Screens::Tell(texts.ConnectionIssue_Caption, texts.ConnectionIssue_Text);
    if (showWindow && status == ServerMaintenance)
        Screens::Tell(texts.ServerMaintenace_Caption, texts.ServerMaintenace_Text);
    return status == Connected;
}

// Returns without the answer. The status changes only once the request has finished, so reading it
// right after this call still gives the old one.
void Api::CheckConnectionToServer() {
    GameControllerScript::Inst->StartCourutineMB(CheckConnectionToServerCourutine());
}

}  // namespace VEY::Brackwell
