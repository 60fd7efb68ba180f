/*
 * Sends the player's message to the server, together with details of their progress, device and
 * account, in the address of a single GET request. SendFeedback first saves the email if it looks
 * like one, then composes the whole query, and only then starts the coroutine that sends it. Texts
 * are cut to a byte limit before they are escaped, which bounds the length of the address. The
 * reply decides what the player sees: a server fault and a lost connection have different
 * messages, and a maintenance notice is shown by the common check.
 */
#include "progress/online/Feedback.h"

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "platform/Device.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/online/ServerRequest.h"
#include "progress/shop/PurchaseManager.h"

namespace VEY::Brackwell {
namespace {

// Cutting comes first. Done after escaping, it could split a sequence such as %26 and leave a
// broken address.
std::string Escaped(std::string_view text, std::size_t mostBytes = Feedback::kMostFieldBytes) {
    return Platform::EscapeUrl(Feedback::CutTo(mostBytes, text));
}

// An ampersand becomes %26 and then %2526, five bytes for one. A message of 1200 bytes can thus
// take up to 6000.
std::string EscapedTwice(std::string_view text, std::size_t mostBytes = Feedback::kMostFieldBytes) {
    return Platform::EscapeUrl(Escaped(text, mostBytes));
}

/// It holds the token and what the player typed. Never log it: the log is sent in error reports.
std::string Query(const std::string& email, const std::string& message, int permission) {
    const GameControllerScript& game = *GameControllerScript::Inst;
    const FacebookManager& social = *FacebookManager::Inst;
    const Platform::Device& device = Game::Services().device;

    std::string query = fmt::format("?UserId={}", game.ServerUserId());
    // The token is added only during a session, so a signed-out player's query has no UserToken at
    // all.
    if (social.IsLoggedIn()) query += "&UserToken=" + Platform::EscapeUrl(social.GetAccessTokenString());
    query += fmt::format("&LastCompletedLocationId={}", game.LocationsState->LastCompletedLocationId);
    query += "&UserName=" + EscapedTwice(social.FullName);
    query += "&Email=" + EscapedTwice(email);
    query += "&Message=" + EscapedTwice(message, Feedback::kMostMessageBytes);
    query += fmt::format("&Coins={}", game.GetCoins());
    query += "&Version=" + Escaped(AppConfig::Version());
    query += "&Platform=" + Escaped(ToString(device.kind));
    query += "&Store=" + Escaped(ToString(PurchaseManager::GetStore()));
    query += "&Device=" + Escaped(device.model + "-" + device.name);
    return query + fmt::format("&Permission={}", permission);
}

void HandleTransportError(const ServerRequest& request) {
    const LangData& texts = LangResources::Data();
    EventLogger::Inst->LogError("SendFeedbackCourutine() " + request.Error());
    // A server fault means that the server was reached, so the connection status stays as it is.
    // Only the other branch sets it to Offline.
    if (request.IsServerFault()) {
        Api::LogError("SendFeedbackCourutine() Server error: {}", request.Error());
        Screens::Tell(texts.ServerError_Caption, texts.ServerError_Text);
    } else {
        if (!Api::IsConnectionProblem(request.Error()))
            Api::LogError("SendFeedbackCourutine() error: {}", request.Error());
        Screens::Tell(texts.ConnectionIssue_Caption, texts.ConnectionIssue_Text);
        Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
    }
    Api::LogWarning("SendFeedbackCourutine() WWW error: {}", request.Error());
}

// Takes the query by value: the coroutine outlives the call that started it, and a reference to
// the caller's temporary would dangle after the first wait.
Routine SendFeedbackCourutine(std::string query) {
    const ServerRequest request = ServerRequest::Get("Feedback.ashx" + query);
    Api::LogDebug("SendFeedbackCourutine() URL: {}", request.Address());
    co_await request.Finished();

    if (request.Failed()) {
        HandleTransportError(request);
    } else if (!Api::WWWVerifyMaintenance(request, /*showWindow=*/true)) {
        Api::LogDebug("SendFeedbackCourutine() successful, recieved text message: {}", request.Excerpt());
    }
}

}  // namespace

std::string_view Feedback::CutTo(std::size_t bytes, std::string_view text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. The loop looks at the
    // first byte left out and steps back while it is one of these. Cutting "aé", which is 61 C3
    // A9, to 2 bytes meets A9, steps back to 1 and gives "a". A text that fits is returned whole.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

void GameControllerScript::SendFeedback(const std::string& email, const std::string& message,
                                        int permission) {
    Api::Log("SendFeedbackCourutine()");
    // A loose test for an @ and a dot anywhere in the text. An address that fails it is not saved,
    // but still travels with the message.
    if (email.find('@') != std::string::npos && email.find('.') != std::string::npos) {
        // Throws if no progress is loaded.
        UserState.value().Email = email;
        ProgressLoader::Inst->SaveUserState();
    }
    Run(SendFeedbackCourutine(Query(email, message, permission)));
}

}  // namespace VEY::Brackwell
