/*
 * Takes a paid pack to the server in a loop of attempts that share the state of a single
 * PackConfirmation. An attempt loads the ledger, waits for an identity, notes an offline player's
 * pack as owed, posts the request and sorts the reply into credit, refusal or resend. Handlers ask
 * for a resend through resendAfter_ and report coins through coinsCredited_, and the routine that
 * runs the loop reads both. The store's confirmation must come after the coins are saved, since
 * until then the store hands the pack over again.
 */
#include "progress/shop/PackConfirmation.h"

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/EventLogger.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/Screens.h"
#include "progress/online/ServerRequest.h"
#include "progress/online/SyncManager.h"
#include "progress/shop/Buyer.h"
#include "progress/shop/PackLedger.h"
#include "progress/shop/Prices.h"
#include "progress/shop/Receipt.h"
#include "trust/Digest.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/shop/ItemBoughtWindowScript.h"

namespace VEY::Brackwell {

namespace {

constexpr float kSecondsAfterError = 600;
constexpr float kSecondsAfterMaintenance = 240;
/// The address differs each time, so that no cache on the way answers it.
constexpr int kAddressVariants = 99999;

GameControllerScript& Controller() {
    return *GameControllerScript::Inst;
}

bool HasIdentity() {
    return Controller().IsOnlineUser() ? Buyer::IsSignedIn() : Buyer::HasOfflineId();
}

/// Sent again later in this run.
void TellNotCompleted() {
    const LangData& texts = LangResources::Data();
    Screens::Tell(texts.CoinPurchaseNotCompleted_Caption, texts.CoinPurchaseNotCompleted_Text);
}

void TellWhatIsLeft(PackConfirmation::Refusal refusal) {
    const LangData& texts = LangResources::Data();
    if (refusal == PackConfirmation::Refusal::ForNow) {
        Screens::Tell(texts.CoinPurchaseNotCompleted_Caption, texts.CoinPurchaseNextStart_Text);
    } else {
        Screens::Tell(texts.CoinPurchaseRefused_Caption, texts.CoinPurchaseRefused_Text);
    }
}

}  // namespace

PackConfirmation::PackConfirmation(Platform::Purchase purchase, bool isPurchaseRetry, ShopTicket ticket,
                                   PackLedger& ledger)
    : purchase_(std::move(purchase)), isPurchaseRetry(isPurchaseRetry), ticket_(ticket), ledger_(ledger) {}

Routine PackConfirmation::ProcessPurchaseCourutine(Platform::Purchase purchase, bool isPurchaseRetry,
                                                   ShopTicket ticket, PackLedger& ledger) {
    // Lives in the coroutine's own frame, so the members that Attempt uses last across its waits.
    // The purchase is held by value for the same reason; the ledger is a reference and must
    // outlive the routine.
    PackConfirmation confirmation(std::move(purchase), isPurchaseRetry, ticket, ledger);
    while (true) {
        co_await confirmation.Attempt();
        // Attempt has exits before its own release. This call covers them, and does nothing if the
        // ticket is already gone.
        confirmation.ReleaseShop();
        // Taken out and emptied in one step, so an attempt that sets no new delay ends the loop. A
        // delay of 0 is still a delay and leads to another attempt.
        const std::optional<float> wait = std::exchange(confirmation.resendAfter_, std::nullopt);
        if (!wait) break;
        co_await Seconds(*wait);
        // From the second attempt on, Postpone, GiveUp and CloseShopWindow see this flag and leave
        // the player's screen alone.
        confirmation.isPurchaseRetry = true;
    }
    if (confirmation.coinsCredited_ == 0) co_return;
    co_await Until([] { return Controller().GameStatus() != GameStatus::Loading; });
    ItemBoughtWindowScript::OpenForCoins(confirmation.coinsCredited_);
    confirmation.CloseShopWindow();
}

Routine PackConfirmation::Attempt() {
    const std::string& productId = purchase_.product.id;
    Api::Log("ProcessPurchaseCourutine() handling purchase - item: {}, isPurchaseRetry: {}", productId,
             Api::Flag(isPurchaseRetry));
    const CoinPack* pack = FindCoinPack(productId);
    if (!pack)
        co_return Api::LogError("ProcessPurchaseCourutine() boughtItemId: {} is not implemented!", productId);
    // Without the ledger there is no telling whether this pack was already credited, so nothing is
    // sent until it can be read.
    if (!ledger_.Load()) {
        Postpone(kSecondsAfterError);
        co_return CloseShopWindow();
    }
    // Sent again after a sign-in, it would be credited to the account as well.
    if (ledger_.IsSettled(purchase_.transactionId)) co_return ConfirmToStore();

    // Built anew for each attempt, so that the ids of a player who has since signed in or out do
    // not linger in it.
    request_ = DescribePurchase(purchase_, *pack);
    co_await AwaitIdentity();
    if (!PrepareRequest()) co_return Postpone(kSecondsAfterError);

    EventLogger::Inst->LogProcessPurchase(request_, purchase_.product, isPurchaseRetry);
    const std::string endpoint =
        fmt::format("BoughtCoins.ashx?r={}", Random::ForShow().Range(0, kAddressVariants));
    const Bytes payload = Encode(request_);
    Api::Log("ProcessPurchaseCourutine() Sending purchase info to server... url: {}{}, hashedData.Length: {}",
             Api::GetServerUrl(), endpoint, Trust::kDigestSize + payload.size());
    const ServerRequest reply = ServerRequest::Post(endpoint, payload);
    co_await reply.Finished();
    ReleaseShop();
    HandleReply(reply);
}

// The ticket is given back before the wait for an identity, which may last as long as the player
// stays signed out and would keep the shop waiting all that time.
Routine PackConfirmation::AwaitIdentity() {
    if (!HasIdentity()) {
        if (Controller().IsOnlineUser()) {
            Api::LogWarning(
                "ProcessPurchaseCourutine() User is not logged in yet! Will continue after FB login. Item: "
                "{}",
                purchase_.product.id);
        } else {
            Api::LogError("ProcessPurchaseCourutine() TempUserId is not assigned!");
        }
        ReleaseShop();
        co_await Until(HasIdentity);
        if (Controller().IsOnlineUser()) {
            Api::Log(
                "ProcessPurchaseCourutine() FB login finally occured. Continuing with purchase handling. "
                "Item: {}",
                purchase_.product.id);
        }
    }
    co_await Buyer::AwaitSync();
}

bool PackConfirmation::PrepareRequest() {
    // Checked again because the identity can change during AwaitSync. On false no request leaves,
    // and Attempt postpones.
    if (!HasIdentity() || Buyer::HasUnsyncedCoins()) return false;
    const UserState& user = *Controller().UserState;
    if (Controller().IsOnlineUser()) {
        request_.FBUserId = user.FBUserId;
        request_.FBAccessToken = FacebookManager::Inst->GetAccessTokenString();
        // Sent before a sign-in and never answered: the server credits the account only if it is told so,
        // since a device that had the coins has brought them to the account with its sign-in.
        const OfflineSender sender = ledger_.SenderOf(purchase_.transactionId);
        request_.OfflineUserId = sender.id;
        request_.OfflineUserIdKey = sender.key;
        return true;
    }
    request_.OfflineUserId = user.OfflineUserId;
    request_.OfflineUserIdKey = user.OfflineUserIdKey;
    // Read before MarkOwed, which would make the answer true every time. On a first send it is
    // false; if the reply is lost, the next attempt finds the note and gets true, so
    // PaymentIdAlreadyConfirmed then means coins that never arrived here.
    sentBefore_ = ledger_.IsOwed(purchase_.transactionId);
    // The note must be on disk before the request leaves: if the game stops before the reply, it
    // tells the next run that the pack was sent.
    return ledger_.MarkOwed(purchase_.transactionId, {user.OfflineUserId, user.OfflineUserIdKey});
}

void PackConfirmation::HandleReply(const ServerRequest& reply) {
    if (reply.Failed()) {
        if (reply.IsServerFault()) {
            Api::LogError("ProcessPurchaseCourutine() Internal server Error: {}", reply.Error());
        } else {
            Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
        }
        Api::LogWarning("ProcessPurchaseCourutine() WWW error: {}", reply.Error());
        Postpone(kSecondsAfterError);
        return CloseShopWindow();
    }
    if (Api::WWWVerifyMaintenance(reply, /*showWindow=*/false)) {
        Api::LogWarning(
            "ProcessPurchaseCourutine() Server is currently in maintenance, will try to send this request "
            "later.");
        return Postpone(kSecondsAfterMaintenance);
    }
    Api::LogDebug("ProcessPurchaseCourutine() contentType: {}", reply.ContentType());
    if (reply.ContentType().empty()) Api::LogWarning("ProcessPurchaseCourutine() contentType is empty!");
    if (reply.IsText()) {
        Api::LogError("ProcessPurchaseCourutine() unsuccessful, recieved text message: {}", reply.Excerpt());
        TellWhatIsLeft(Refusal::ForNow);
        return CloseShopWindow();
    }
    // A payload that fails its check or does not decode falls through to the end, counts as no
    // data and is sent again in ten minutes.
    if (const auto payload = Api::GetWWWIncomingFileHashed(reply)) {
        if (const auto response = DecodeReply<BoughtCoinsResponse>(*payload))
            return HandleResponse(*response);
    }
    Api::LogError("ProcessPurchaseCourutine() No data recieved from server!");
    Postpone(kSecondsAfterError);
}

void PackConfirmation::HandleResponse(const BoughtCoinsResponse& response) {
    // The request keeps the FBUserId it was sent with, so a difference means that the player
    // changed while the reply was on its way. The 0 makes the loop start over at once with a
    // request for the present player.
    if (Controller().UserState->FBUserId != request_.FBUserId) {
        // Somebody has signed in since, and this is not their balance. The server sorts it out.
        resendAfter_ = 0;
        return;
    }
    const std::string error = ToString(response.Error);
    // ServerError is sent again in this run. The refusals go to GiveUp, which leaves resendAfter_
    // empty and so ends the loop without confirming to the store.
    switch (response.Error) {
        case ShopError::None:
            Api::LogDebug("ProcessPurchaseCourutine() Successful purchase confirmation");
            return Credit(response);
        case ShopError::PaymentIdAlreadyConfirmed: return HandleAlreadyConfirmed(response);
        case ShopError::ServerError:
            Api::LogError("ProcessPurchaseCourutine() PurchaseFailed - {}", error);
            Postpone(kSecondsAfterError);
            return CloseShopWindow();
        case ShopError::ItemNotFound:
        case ShopError::WrongProductId:
            Api::LogError("ProcessPurchaseCourutine() PurchaseFailed - {}", error);
            return GiveUp(Refusal::ForNow);
        case ShopError::UserNotFoundOrInvalidKey:
            Api::LogError("ProcessPurchaseCourutine() PurchaseFailed - {}, OfflineUserId: {}", error,
                          request_.OfflineUserId);
            return GiveUp(Refusal::ForGood);
        // The receipt is the store's, and comes again as it is.
        case ShopError::InvalidPayload: return GiveUp(Refusal::ForGood);
        default: return GiveUp(Refusal::ForNow);
    }
}

// The server has the payment on record, so the question is where the coins are. A signed-in player
// gets them through the sync. Otherwise an earlier send from this device means that its reply was
// lost, and they are credited now; without one, the pack is settled and no coins are given.
void PackConfirmation::HandleAlreadyConfirmed(const BoughtCoinsResponse& response) {
    Api::LogWarning("ProcessPurchaseCourutine() This purchase was already confirmed!");
    if (Controller().IsOnlineUser()) {
        SyncManager::Inst->SyncProgress(false);
        ledger_.MarkSettled(purchase_.transactionId);
    } else if (sentBefore_) {
        return Credit(response);
    } else {
        ledger_.MarkSettled(purchase_.transactionId);
    }
    ConfirmToStore();
    CloseShopWindow();
}

void PackConfirmation::Credit(const BoughtCoinsResponse& response) {
    // Confirming before this save would lose the pack if the save failed, because the store would
    // no longer hand it over.
    if (!ledger_.Credit(purchase_.transactionId, response)) {
        Postpone(kSecondsAfterError);
        return CloseShopWindow();
    }
    EventLogger::Inst->LogPurchaseSuccesful(response, request_);
    ConfirmToStore();
    coinsCredited_ = response.Amount;
}

void PackConfirmation::ConfirmToStore() const {
    Game::Services().store.ConfirmPendingPurchase(purchase_.transactionId);
}

void PackConfirmation::ReleaseShop() {
    // The ticket is emptied as it is handed back, so the shop's wait ends once however many exits
    // call this.
    if (ticket_ != ShopTicket{}) Controller().ShopRequestCompleted(std::exchange(ticket_, {}));
}

void PackConfirmation::CloseShopWindow() const {
    if (!isPurchaseRetry) GUIControllerScript::Inst->CloseWindow("GetCoins");
}

void PackConfirmation::Postpone(float seconds) {
    if (!isPurchaseRetry) TellNotCompleted();
    resendAfter_ = seconds;
}

// For this run: the store still holds the pack, and hands it over again at the next start.
void PackConfirmation::GiveUp(Refusal refusal) const {
    if (!isPurchaseRetry) TellWhatIsLeft(refusal);
    CloseShopWindow();
}

}  // namespace VEY::Brackwell
