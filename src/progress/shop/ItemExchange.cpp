// Buying an item on the server, which holds the coins of a player who is signed in.

#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/online/ServerRequest.h"
#include "progress/online/SyncManager.h"
#include "progress/rules/Shorthands.h"
#include "progress/shop/Buyer.h"
#include "progress/shop/ItemOrder.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

// Counts repeats, not attempts: with the first one, a request is posted at most four times.
constexpr int kMostResends = 3;
constexpr float kResendPauseSeconds = 1;
// Measured from the start of the purchase, so the wait for a sync uses it up too: after a sync of
// 4 seconds, 11 remain.
constexpr std::chrono::seconds kResendPeriod{15};

void TellFailure(const std::string& text) {
    Screens::Tell(LangResources::Data().Str_PurchaseFailed, text);
}

/// Leaves the last of the attempts in `reply`.
Routine Send(BuyItemData request, DateTime dateBuyStarted, std::optional<ServerRequest>& reply) {
    for (int retryCount = 0;; ++retryCount) {
        Api::Log("ItemBuyCourutine() ServerAddress: {}, BuyItemData: {}, retryCount: {}, dateBuyStarted: {}",
                 Api::GetServerUrl(), request.ToString(), retryCount, ToString(dateBuyStarted));
        const DateTime sent = Api::UtcNow();
        // Every attempt posts the same request with the same date, by which the server knows an
        // order that it has charged for. A repeat after a lost reply therefore does not charge
        // twice.
        reply = ServerRequest::Post("BuyItem.ashx", Encode(request));
        co_await reply->Finished();

        const auto took =
            static_cast<int>(std::chrono::round<std::chrono::milliseconds>(Api::UtcNow() - sent).count());
        EventLogger::Inst->LogItemBuyRequestCompleted(request, took);
        Api::Log("ItemBuyCourutine() ShopRequestCompleted after {} ms.", took);
        // Any reply that came through ends the loop, a refusal included; only a failed exchange is
        // repeated.
        if (!reply->Failed()) co_return;

        // A first attempt that fails after 2 seconds is repeated; one that fails after 16 is not,
        // nor is the attempt with retryCount 3. The period is looked at only after a failure, so
        // it does not cut short an attempt that is still running.
        const bool again = retryCount < kMostResends && Api::UtcNow() - dateBuyStarted < kResendPeriod;
        Api::LogWarning("ItemBuyCourutine() BuyItem.ashx www.error: {}, retryCount: {}{}", reply->Error(),
                        retryCount, again ? ", trying again..." : "");
        if (!again) co_return;
        co_await Seconds(kResendPauseSeconds);
    }
}

void ReportTransportError(const ServerRequest& reply) {
    const LangData& texts = LangResources::Data();
    const std::string entry = "ItemBuyCourutine() BuyItem.ashx www.error: " + reply.Error();
    EventLogger::Inst->LogError(entry);
    // A server fault still means that the server was reached, so the connection status is left
    // alone. Other failures mark it as offline.
    if (reply.IsServerFault()) {
        TellFailure(texts.ServerError_Text);
    } else {
        Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
        // Returns before the error log below, so a plain connection problem is recorded by
        // EventLogger alone.
        if (Api::IsConnectionProblem(reply.Error())) return TellFailure(texts.ConnectionIssue_Text);
        Screens::Tell(texts.PurchaseFailedGeneric_Caption, texts.PurchaseFailedGeneric_Text);
    }
    Api::LogError("{}", entry);
}

/// Nothing when the exchange has failed; the player has been told by then.
std::optional<BuyItemResponse> ReadResponse(const ServerRequest& reply) {
    if (reply.Failed()) {
        ReportTransportError(reply);
        return std::nullopt;
    }
    Api::LogDebug("ItemBuyCourutine() www.responseHeaders: {}", reply.ContentType());
    // Maintenance and text replies are sorted out before decoding, since neither holds a purchase
    // record.
    if (Api::WWWVerifyMaintenance(reply, /*showWindow=*/true)) return std::nullopt;
    if (reply.IsText()) {
        Api::LogError("ItemBuyCourutine() unsuccessful, recieved text message: {}", reply.Excerpt());
        TellFailure(LangResources::Data().PurchaseFailedGeneric_Text);
        return std::nullopt;
    }
    // A missing payload and one that does not decode both fall through to the same server error
    // below.
    if (const auto payload = Api::GetWWWIncomingFileHashed(reply)) {
        if (auto response = DecodeReply<BuyItemResponse>(*payload)) return response;
    }
    EventLogger::Inst->LogError("ShopError: No response data.");
    Api::LogError("ItemBuyCourutine() No response data?? ");
    TellFailure(LangResources::Data().ServerError_Text);
    return std::nullopt;
}

}  // namespace

// The order is taken by value because the coroutine goes on after StartItemBuy and its caller have
// returned.
Routine ProgressLoader::ItemBuyCourutine(ItemOrder order) {
    const DateTime dateBuyStarted = Api::UtcNow();
    // Taken before the first wait, so that a second press during the sync already finds a request
    // under way.
    const ShopTicket ticket = Controller().ShopRequestSent();
    order.request.FBUserId = User().FBUserId;
    order.request.FBAccessToken = FacebookManager::Inst->GetAccessTokenString();

    std::optional<ServerRequest> reply;
    co_await Buyer::AwaitSync();
    // A successful reply overwrites the balance, which would lose coins that only this device
    // knows of. If they are still unsynchronised after the wait, nothing is sent, `reply` stays
    // empty and the player is told of the connection.
    const bool canSend = !Buyer::HasUnsyncedCoins();
    // Needs the user id set above, as the order is filed under it. It must come before sending,
    // because it gives the request its date and leaves a record in case the game stops before the
    // reply.
    order.Open(User());
    if (canSend) co_await Send(order.request, dateBuyStarted, reply);
    Controller().ShopRequestCompleted(ticket);

    if (!reply) TellFailure(LangResources::Data().ConnectionIssue_Text);
    const std::optional<BuyItemResponse> response = reply ? ReadResponse(*reply) : std::nullopt;
    // Neither the balance nor the item is for somebody who has signed in since.
    if (response && User().FBUserId == order.request.FBUserId) {
        if (response->Success) {
            Api::Log("ItemBuyCourutine() Success, message: {}", std::string_view(response->Message));
            // Balance, item, then closing. If the game stops after the item is saved but before
            // Close, the date noted by CompleteItemBuy shows that a kept order was already given.
            Controller().SetCoins(response->CoinsRemaining);
            CompleteItemBuy(order);
            co_return order.Close();
        }
        HandleRefusal(order, *response);
    }
    // Reached after every outcome but success, so that the buttons do not stay in their waiting
    // state.
    GUIControllerScript::Inst->WindowsResetWaitButtons(order.request.ItemType);
}

void ProgressLoader::HandleRefusal(const ItemOrder& order, const BuyItemResponse& response) {
    const LangData& texts = LangResources::Data();
    const std::string error = ToString(response.Error);
    const std::string_view message = response.Message;
    Api::LogWarning("ItemBuyCourutine() PurchaseFailed, error: {}, message {}", error, message);
    EventLogger::Inst->LogShopError(response.Error, order.request);

    switch (response.Error) {
        case ShopError::NotEnoughCoins:
            // The server's balance replaces the count that let the purchase through. If 100 coins
            // were shown, the price was 90 and the server holds 40, the next press already falls
            // short on the device.
            Controller().SetCoins(response.CoinsRemaining);
            GUIControllerScript::Inst->ShowBuyCoinsWindow(OpenWindowMethod::OpenNow);
            return;
        case ShopError::ServerError:
            Api::LogError("ItemBuyCourutine() PurchaseFailed ServerError, message: {}", message);
            return TellFailure(texts.ServerError_Text);
        case ShopError::InvalidFBToken:
            TellFailure(texts.PurchaseFailedGeneric_Text);
            Api::LogWarning(
                "ItemBuyCourutine() PurchaseFailed ShopError.InvalidFBToken, refreshing fb token. Error - {} "
                "{}",
                error, message);
            // Only the token is renewed; the purchase is not repeated, so the player has to press
            // again.
            return FacebookManager::Inst->RefreshFbToken();
        case ShopError::EpisodeAlreadyUnlocked:
        case ShopError::NoEpisodeAvailableToUnlock:
            // The server's view of the episodes differs from the device's, so a sync is started
            // and the gate closed without granting anything or showing a failure.
            SyncManager::Inst->SyncProgress(false);
            return LeaveEpisodeGate();
        default:
            TellFailure(texts.PurchaseFailedGeneric_Text);
            return Api::LogError("ItemBuyCourutine() PurchaseFailed - {} {}", error, message);
    }
}

}  // namespace VEY::Brackwell
