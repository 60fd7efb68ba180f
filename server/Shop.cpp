#include "server/Shop.h"

#include "server/Database.h"
#include "server/Players.h"
#include "server/PriceList.h"
#include "trust/Vouchers.h"

namespace VEY::Brackwell::Server {
namespace {

// The game's way of saying that no wait for an episode is running.
constexpr DateTime kNoWait = MakeDate(2069, 1, 1);

// Before an account's first sync its coins are still on the device, and any balance in a reply would wipe
// them out. This is the error after which the game keeps a paid pack and tries again.
constexpr ShopError kNotSynchronisedYet = ShopError::ServerError;

std::optional<std::int16_t> CoinsIn(ShopProduct pack) {
    switch (pack) {
        case ShopProduct::coinspack1: return 10;
        case ShopProduct::coinspack2: return 50;
        case ShopProduct::coinspack3: return 100;
        case ShopProduct::coinspack4: return 200;
        case ShopProduct::coinspack5: return 500;
        default: return std::nullopt;
    }
}

bool IsSoldAlready(Database& database, const BuyItemData& item) {
    return database
        .Number(R"(SELECT 1 FROM item_purchases WHERE (account, requested, item, boost, amount, episode)
                              = (?1, ?2, ?3, ?4, ?5, ?6))",
                item.FBUserId, item.BuyRequestDate, item.ItemType, item.BoostType, item.Amount,
                item.EpisodeId)
        .has_value();
}

ShopError CheckEpisode(Database& database, const PriceList& prices, const BuyItemData& item) {
    const auto unlocked =
        database.Number("SELECT last_unlocked FROM accounts WHERE id = ?1", item.FBUserId).value();
    if (item.EpisodeId <= unlocked) return ShopError::EpisodeAlreadyUnlocked;
    if (item.EpisodeId > unlocked + 1 || item.EpisodeId > prices.EpisodeCount()) {
        return ShopError::NoEpisodeAvailableToUnlock;
    }
    return ShopError::None;
}

ShopError Sell(Database& database, const PriceList& prices, const BuyItemData& item, bool ifCharged) {
    Players players(database);
    const std::optional<std::int32_t> coins = players.Coins(item.FBUserId);
    if (!coins) return kNotSynchronisedYet;
    if (IsSoldAlready(database, item)) return ShopError::None;
    if (ifCharged) return ShopError::ItemNotFound;
    const std::optional<std::int16_t> price = prices.PriceOf(item);
    if (!price) return ShopError::ItemNotFound;
    const bool isEpisode = item.ItemType == ShopItemType::EpisodeUnlock;
    if (isEpisode) {
        if (const ShopError error = CheckEpisode(database, prices, item); error != ShopError::None)
            return error;
    }
    if (*coins < *price) return ShopError::NotEnoughCoins;

    players.AddCoins(item.FBUserId, -*price);
    database.Run("INSERT INTO item_purchases VALUES (?1, ?2, ?3, ?4, ?5, ?6)", item.FBUserId,
                 item.BuyRequestDate, item.ItemType, item.BoostType, item.Amount, item.EpisodeId);
    if (isEpisode) {
        database.Run("UPDATE accounts SET last_unlocked = ?2, unlock_date = ?3 WHERE id = ?1", item.FBUserId,
                     item.EpisodeId, kNoWait);
    }
    return ShopError::None;
}

bool HasValidReceipt(const BoughtCoinsData& request) {
    const std::string& receipt =
        request.Store == Store::GooglePlay ? request.PurchaseToken : request.ReceiptData;
    return Trust::ProvesPurchase(receipt, ToString(request.ProductId), request.TransactionID);
}

// Whom a pack is for. An offline player whom an account has taken over has both.
struct Buyer {
    ShopError error = ShopError::None;
    std::int64_t account = kNoAccount;
    std::int64_t offlinePlayer = 0;
    // The offline player, taken over by this account, whose send of the pack the device never heard back.
    std::int64_t unansweredFor = 0;
};

Buyer FindBuyer(Players& players, const BoughtCoinsData& request, DateTime now) {
    if (request.FBUserId == kNoAccount) {
        const auto offline = players.FindOfflinePlayer(request.OfflineUserId, request.OfflineUserIdKey);
        if (!offline) return {ShopError::UserNotFoundOrInvalidKey};
        return {.account = offline->takenOverBy, .offlinePlayer = offline->id};
    }
    if (!IsValidToken(request.FBAccessToken, request.FBUserId, now)) return {ShopError::InvalidFBToken};
    if (!players.Coins(request.FBUserId)) return {kNotSynchronisedYet};
    Buyer buyer{.account = request.FBUserId};
    if (request.OfflineUserId != 0) {
        const auto offline = players.FindOfflinePlayer(request.OfflineUserId, request.OfflineUserIdKey);
        if (offline && offline->takenOverBy == buyer.account) buyer.unansweredFor = offline->id;
    }
    return buyer;
}

// False if the transaction has been counted. One case is let through a second time: an offline player never
// saw the reply, signed in, and the account now asks again, naming that offline player. Those coins reached
// neither the device nor the account. Without that name the device had the coins, and its sign-in has
// brought them to the account.
bool RecordPayment(Database& database, const std::string& transaction, const Buyer& buyer, int coins,
                   DateTime now) {
    return database
        .Number(R"(
        INSERT INTO payments VALUES (?1, ?2, ?3, ?4, ?5)
        ON CONFLICT DO UPDATE SET account = ?2
            WHERE account = 0 AND offline_player = ?6
            AND ?2 = (SELECT account FROM offline_players WHERE id = offline_player)
        RETURNING 1)",
                transaction, buyer.account, buyer.offlinePlayer, coins, ToString(now), buyer.unansweredFor)
        .has_value();
}

// What a transaction has brought so far, to whom, and by which send.
struct Payment {
    std::int64_t account = kNoAccount;
    std::int64_t offlinePlayer = 0;
    std::string creditedBy;

    // The coins went to the account, if there was one, and else to the offline player's device.
    bool WentTo(const Buyer& buyer) const {
        return account != kNoAccount ? account == buyer.account : offlinePlayer == buyer.offlinePlayer;
    }
};

Payment FindPayment(Database& database, const std::string& transaction) {
    Rows row = database.Query(R"(SELECT account, offline_player, coalesce(send, '')
                                 FROM payments LEFT JOIN payment_sends USING (transaction_id)
                                 WHERE transaction_id = ?1)",
                              transaction);
    row.Next();
    return {row.Number(0), row.Number(1), row.Text(2)};
}

}  // namespace

BuyItemResponse SellItem(Database& database, const PriceList& prices, const BuyItemData& request,
                         DateTime now, bool ifCharged) {
    if (!IsValidToken(request.FBAccessToken, request.FBUserId, now))
        return {.Error = ShopError::InvalidFBToken};
    const ShopError error = Sell(database, prices, request, ifCharged);
    return {.Success = error == ShopError::None,
            .CoinsRemaining = Players(database).Coins(request.FBUserId).value_or(0),
            .Error = error};
}

BoughtCoinsResponse CreditPack(Database& database, const BoughtCoinsData& request, std::string_view send,
                               DateTime now) {
    Players players(database);
    const Buyer buyer = FindBuyer(players, request, now);
    if (buyer.error != ShopError::None) return {buyer.error};
    const std::optional<std::int16_t> coins = CoinsIn(request.ProductId);
    if (!coins) return {ShopError::WrongProductId};
    if (!HasValidReceipt(request)) return {ShopError::InvalidPayload};

    if (RecordPayment(database, request.TransactionID, buyer, *coins, now)) {
        if (buyer.account != kNoAccount) players.AddCoins(buyer.account, *coins);
        database.Run("INSERT OR REPLACE INTO payment_sends VALUES (?1, ?2)", request.TransactionID, send);
        return {ShopError::None, players.Coins(buyer.account).value_or(0), *coins};
    }
    // A proxy or the game's HTTP client can send a request again, unseen, when the connection dies before the
    // reply. That copy gets the first one's answer. A later send from the game comes to another address.
    const Payment payment = FindPayment(database, request.TransactionID);
    const bool isCopy = !send.empty() && send == payment.creditedBy && payment.WentTo(buyer);
    return {isCopy ? ShopError::None : ShopError::PaymentIdAlreadyConfirmed,
            players.Coins(buyer.account).value_or(0), *coins};
}

}  // namespace VEY::Brackwell::Server
