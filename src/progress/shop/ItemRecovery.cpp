// Giving an item whose reply was lost: the server may have charged for it, and the player may never ask
// again.

#include "app/GameControllerScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/online/FacebookManager.h"
#include "progress/online/ServerRequest.h"
#include "progress/online/SyncManager.h"
#include "progress/rules/Shorthands.h"
#include "progress/shop/Buyer.h"
#include "progress/shop/ItemOrder.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {

using namespace Rules;

namespace {

constexpr float kLookSeconds = 1;
/// Between two questions, so that a server that is reached but cannot answer is not pressed.
constexpr double kRetrySeconds = 30;
/// For a server that does not know the question. It may be brought up to date, but not often.
constexpr double kOlderServerRetrySeconds = 3600;

bool CanAsk() {
    GameControllerScript& game = Controller();
    return game.UserState && Buyer::IsSignedIn() && !Buyer::HasUnsyncedCoins() &&
           game.AppStartSuccess == AppStartSuccess::Successful && game.GameStatus() != GameStatus::Loading &&
           !game.IsWaitingForShopResponse() && !SyncManager::Inst->IsSyncing();
}

/// After one question of a round, whether the next may follow: the server can still be reached, and the
/// player is the same.
bool MayAskOn(std::int64_t userId) {
    return Api::GetConnectionStatus() == ConnectionToServerStatus::Connected && Buyer::IsSignedIn() &&
           Controller().UserState && User().FBUserId == userId;
}

/// Nothing unless the server has answered. The order stays open for the next try.
std::optional<BuyItemResponse> ReadAnswer(const ServerRequest& reply) {
    if (reply.Failed()) {
        if (!reply.IsServerFault()) Api::ConnectionStatusRefresh(ConnectionToServerStatus::Offline);
        Api::LogWarning("FinishUnfinishedOrder() BuyItem.ashx www.error: {}", reply.Error());
        return std::nullopt;
    }
    if (Api::WWWVerifyMaintenance(reply, /*showWindow=*/false)) return std::nullopt;
    if (reply.IsText()) {
        Api::LogWarning("FinishUnfinishedOrder() recieved text message: {}", reply.Excerpt());
        return std::nullopt;
    }
    if (const auto payload = Api::GetWWWIncomingFileHashed(reply))
        return DecodeReply<BuyItemResponse>(*payload);
    return std::nullopt;
}

}  // namespace

Routine ProgressLoader::WatchUnfinishedOrderCourutine() {
    double nextQuestion = 0;
    double nextTest = 0;
    while (true) {
        co_await Seconds(kLookSeconds);
        if (!CanAsk()) continue;
        const bool connected = Api::GetConnectionStatus() == ConnectionToServerStatus::Connected;
        if (Time::Now() < (connected ? nextQuestion : nextTest)) continue;
        std::vector<ItemOrder> orders = ItemOrder::Unfinished(User());
        if (orders.empty()) {
            nextQuestion = nextTest = Time::Now() + kRetrySeconds;
            continue;
        }
        // So that the question is asked as soon as the server can be reached.
        if (!connected) {
            Api::CheckConnectionToServer();
            nextTest = Time::Now() + kRetrySeconds;
            continue;
        }
        const std::int64_t userId = User().FBUserId;
        const ShopTicket ticket = Controller().ShopRequestSent();
        std::vector<ShopItemType> asked;
        for (ItemOrder& order : orders) {
            asked.push_back(order.request.ItemType);
            co_await FinishUnfinishedOrder(std::move(order));
            // The rest wait for the next round.
            if (serverLacksIfCharged_ || !MayAskOn(userId)) break;
        }
        Controller().ShopRequestCompleted(ticket);
        nextQuestion = Time::Now() + (serverLacksIfCharged_ ? kOlderServerRetrySeconds : kRetrySeconds);
        for (const ShopItemType type : asked) GUIControllerScript::Inst->WindowsResetWaitButtons(type);
    }
}

Routine ProgressLoader::FinishUnfinishedOrder(ItemOrder order) {
    order.request.FBAccessToken = FacebookManager::Inst->GetAccessTokenString();
    Api::Log("FinishUnfinishedOrder() BuyItemData: {}", order.request.ToString());
    const ServerRequest reply = ServerRequest::Post(BuyItemData::kIfChargedEndpoint, Encode(order.request));
    co_await reply.Finished();
    // A server older than the question cannot answer it. The order is kept: the player's own next try has its
    // date, so that server charges for the item once in all.
    if (reply.IsUnknownEndpoint()) {
        if (!std::exchange(serverLacksIfCharged_, true))
            Api::LogWarning("FinishUnfinishedOrder() the server does not know {}, so the order is kept",
                            BuyItemData::kIfChargedEndpoint);
        co_return;
    }
    const std::optional<BuyItemResponse> response = ReadAnswer(reply);
    if (!response || User().FBUserId != order.request.FBUserId) co_return;
    serverLacksIfCharged_ = false;
    Api::ConnectionStatusRefresh(ConnectionToServerStatus::Connected);
    if (response->Success) {
        Api::Log("FinishUnfinishedOrder() charged for, so given now: {}", ToString(order.request.ItemType));
        Controller().SetCoins(response->CoinsRemaining);
        CompleteItemBuy(order);
        co_return order.Close();
    }
    // The player who no longer wants it is not charged; one who does asks again.
    if (response->Error == ShopError::ItemNotFound) {
        Api::Log("FinishUnfinishedOrder() never charged for, so closed: {}",
                 ToString(order.request.ItemType));
        co_return order.Close();
    }
    Api::LogWarning("FinishUnfinishedOrder() PurchaseFailed, error: {}", ToString(response->Error));
}

}  // namespace VEY::Brackwell
