/*
 * Buys items and confirms coin packs against the prices of the small shop, mostly for one account
 * that starts with 50 coins. An order is known by its contents, including its date, and a pack by
 * its transaction, so the helpers decide whether a request is new or a repeat: Item() moves the
 * clock, Confirm() takes a new address and ConfirmCopy() uses the last one again. Coins() then
 * reads the balance from the server, and Dump() shows whether a refusal wrote anything.
 */
#include "server/Database.h"
#include "server/ServerTest.h"
#include "trust/Vouchers.h"

namespace VEY::Brackwell::Server {
namespace {

using namespace std::chrono_literals;

class ShopTest : public ServerTest {
protected:
    // The first sync opens the account and sets its balance. Without it, a purchase ends in
    // ServerError, as beforeFirstSync shows below.
    ShopTest() { Sync(DeltaOf(kHare, 50)); }

    BuyItemData Item(ShopItemType type, BoostType boost, std::int16_t amount, std::uint8_t episode = 0) {
        // The date tells two otherwise equal orders apart. Two calls of Brooms(3) are two
        // purchases, while sending one returned record twice is a purchase and its resend.
        calendar.Advance(1ms);
        return {kHare, TokenOf(kHare), type, boost, amount, calendar.Now(), episode};
    }
    BuyItemData Brooms(std::int16_t amount) { return Item(ShopItemType::Boost, BoostType::Broom, amount); }
    BuyItemData Episode(std::uint8_t id) { return Item(ShopItemType::EpisodeUnlock, BoostType::None, 1, id); }
    BuyItemResponse Buy(const BuyItemData& item) {
        return ReadSigned<BuyItemResponse>(Send("BuyItem.ashx", Signed(Encode(item))));
    }

    // CoinsAmount is deliberately absurd: the server credits what the product is worth, 50 for
    // coinspack2, and not what the request claims. The purchase token is issued for this product
    // and this transaction, so changing either one afterwards spoils it.
    BoughtCoinsData Pack(const std::string& transaction, ShopProduct product = ShopProduct::coinspack2) {
        return {.FBUserId = kHare,
                .FBAccessToken = TokenOf(kHare),
                .Store = Store::GooglePlay,
                .TransactionID = transaction,
                .ProductId = product,
                .CoinsAmount = 9999,
                .PurchaseToken = Trust::IssuePurchaseToken(ToString(product), transaction)};
    }
    /// For a player who has not signed in.
    BoughtCoinsData OfflinePack(const std::string& transaction, const AppStartResponse& identity) {
        // The purchase token stays valid, since it does not depend on the buyer. Account 0 makes
        // the server look for the offline player instead.
        BoughtCoinsData pack = Pack(transaction);
        pack.FBUserId = 0;
        pack.FBAccessToken = {};
        pack.OfflineUserId = identity.OfflineUserId;
        pack.OfflineUserIdKey = identity.OfflineUserIdKey;
        return pack;
    }
    /// Each at an address of its own, as the game sends them.
    BoughtCoinsResponse Confirm(const BoughtCoinsData& pack) {
        // The number is raised before it is used, so sends_ stays at the last address for
        // ConfirmCopy().
        return ConfirmAt(fmt::format("BoughtCoins.ashx?r={}", ++sends_), pack);
    }
    /// What reaches the server when the last send is sent again on the way.
    BoughtCoinsResponse ConfirmCopy(const BoughtCoinsData& pack) {
        return ConfirmAt(fmt::format("BoughtCoins.ashx?r={}", sends_), pack);
    }
    BoughtCoinsResponse ConfirmAt(const std::string& endpoint, const BoughtCoinsData& pack) {
        return ReadSigned<BoughtCoinsResponse>(Send(endpoint, Signed(Encode(pack))));
    }

    // The delta claims 0 coins, which does no harm: once an account exists, the server answers
    // with its own balance.
    std::int32_t Coins() { return Sync(DeltaOf(kHare)).CoinsOwned; }

private:
    int sends_ = 0;
};

TEST_F(ShopTest, AnItemCostsWhatTheContentSaysAndAResendCostsNothing) {
    // Three brooms cost 24, so 50 becomes 26 and then 2. The first order, sent again after a
    // restart, is still recognised and reports today's balance of 2, not the 26 of its first
    // reply. One broom at 9 is then too dear, and an undo at 2 leaves 0.
    const BuyItemData brooms = Brooms(3);
    EXPECT_EQ(Buy(brooms), (BuyItemResponse{.Success = true, .CoinsRemaining = 26}));
    EXPECT_EQ(Buy(Brooms(3)).CoinsRemaining, 2);
    Restart();
    EXPECT_EQ(Buy(brooms), (BuyItemResponse{.Success = true, .CoinsRemaining = 2}));
    EXPECT_EQ(Buy(Brooms(1)), (BuyItemResponse{.CoinsRemaining = 2, .Error = ShopError::NotEnoughCoins}));
    EXPECT_EQ(Buy(Item(ShopItemType::Undo, BoostType::None, 1)), (BuyItemResponse{.Success = true}));
}

// The game asks so about an order whose reply it never had, which the player may no longer want. Games of
// the last version ask with a query.
TEST_F(ShopTest, AskingWhetherAnItemWasChargedForSellsNothing) {
    const std::string questions[] = {std::string(BuyItemData::kIfChargedEndpoint), "BuyItem.ashx?charged"};
    for (const std::string& question : questions) {
        SCOPED_TRACE(question);
        const auto askIfCharged = [&](const BuyItemData& item) {
            return ReadSigned<BuyItemResponse>(Send(question, Signed(Encode(item))));
        };
        // The balance carries over from one question to the next: 50 becomes 41 in the first round
        // and 32 in the second.
        const std::int32_t coins = Coins();
        // Built but never sent to BuyItem.ashx, so the server has no record of it. The answer has
        // to be ItemNotFound, with nothing written.
        const BuyItemData neverSent = Brooms(3);
        const std::string before = Dump();
        EXPECT_EQ(askIfCharged(neverSent),
                  (BuyItemResponse{.CoinsRemaining = coins, .Error = ShopError::ItemNotFound}));
        EXPECT_EQ(Dump(), before);

        const BuyItemData charged = Brooms(1);
        EXPECT_EQ(Buy(charged), (BuyItemResponse{.Success = true, .CoinsRemaining = coins - 9}));
        EXPECT_EQ(askIfCharged(charged), (BuyItemResponse{.Success = true, .CoinsRemaining = coins - 9}));
        // Asked twice, because the question must not use up the record of the charge.
        EXPECT_EQ(askIfCharged(charged), (BuyItemResponse{.Success = true, .CoinsRemaining = coins - 9}));
        EXPECT_EQ(Coins(), coins - 9);
    }
}

// A query that the server ignored could make a question a purchase.
TEST_F(ShopTest, AnItemAskedForWithAQueryThatTheServerDoesNotKnowIsNotSold) {
    const std::string before = Dump();
    // Only the exact "?charged" is a question. "?r=1" is fine for BoughtCoins.ashx but unknown
    // here.
    for (const char* query : {"?charged=1", "?CHARGED", "?charged&x", "?x", "?r=1"}) {
        const auto reply = Send(std::string("BuyItem.ashx") + query, Signed(Encode(Brooms(3))));
        EXPECT_EQ(reply.status, 400) << query;
        EXPECT_EQ(reply.Text(), "Unknown query") << query;
    }
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(ShopTest, EpisodesAreUnlockedInOrderUpToTheLast) {
    // The same record bought twice is a resend, so it succeeds again at no cost. A new order for
    // an episode already open gets EpisodeAlreadyUnlocked instead, as the next test shows.
    const BuyItemData second = Episode(2);
    EXPECT_TRUE(Buy(second).Success);
    EXPECT_TRUE(Buy(second).Success);
    EXPECT_EQ(Sync(DeltaOf(kHare)).LastUnlockedEpisodeId, 2);
    EXPECT_TRUE(Buy(Episode(3)).Success);
    // The shop has three episodes. The 10 coins left would not pay the price of 20 either, so this
    // error also shows that the episode is checked before the balance.
    EXPECT_EQ(Buy(Episode(4)).Error, ShopError::NoEpisodeAvailableToUnlock);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(ShopTest, ARefusedItemChangesNothing) {
    BuyItemData stolen = Brooms(1);
    stolen.FBAccessToken = TokenOf(kOwl);
    // Here the token does belong to the account, but that account has never synced, so the order
    // gets past the token check and fails later.
    BuyItemData beforeFirstSync = stolen;
    beforeFirstSync.FBUserId = kOwl;
    // Brooms are sold by one or by three, so an amount of 2 has no offer, and the shop has no
    // price for a Stork at all. Episode 1 is open from the start, and episode 3 cannot come before
    // 2.
    const std::pair<BuyItemData, ShopError> cases[] = {
        {stolen, ShopError::InvalidFBToken},
        {beforeFirstSync, ShopError::ServerError},
        {Brooms(2), ShopError::ItemNotFound},
        {Brooms(-1), ShopError::ItemNotFound},
        {Item(ShopItemType::Boost, BoostType::Stork, 1), ShopError::ItemNotFound},
        {Episode(1), ShopError::EpisodeAlreadyUnlocked},
        {Episode(3), ShopError::NoEpisodeAvailableToUnlock},
    };
    const std::string before = Dump();
    for (const auto& [item, error] : cases) {
        const BuyItemResponse response = Buy(item);
        EXPECT_FALSE(response.Success);
        EXPECT_EQ(response.Error, error) << item.ToString();
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(ShopTest, APurchaseThatFailsHalfWayTakesNoCoins) {
    // RAISE(FAIL) stops the insert but does not undo earlier changes in the same transaction.
    // Coins already taken come back only if the server rolls back.
    Database(Options().databaseFile)
        .RunScript(
            "CREATE TRIGGER fail BEFORE INSERT ON item_purchases BEGIN SELECT RAISE(FAIL, 'disk'); END");
    EXPECT_EQ(Send("BuyItem.ashx", Signed(Encode(Brooms(1)))).status, 500);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(ShopTest, EachPackIsWorthItsOwnAmountOnce) {
    using enum ShopProduct;
    // The running total goes 60, 110, 210, 410, 910. The second Confirm() has a new address, so it
    // counts as another send: it is refused, yet still reports the balance and the worth of the
    // pack.
    std::int32_t total = 50;
    for (const auto& [product, coins] : {std::pair<ShopProduct, std::int16_t>{coinspack1, 10},
                                         {coinspack2, 50},
                                         {coinspack3, 100},
                                         {coinspack4, 200},
                                         {coinspack5, 500}}) {
        // The product name doubles as the transaction id, which keeps the five purchases distinct.
        const BoughtCoinsData pack = Pack(ToString(product), product);
        total += coins;
        EXPECT_EQ(Confirm(pack), (BoughtCoinsResponse{ShopError::None, total, coins}));
        EXPECT_EQ(Confirm(pack), (BoughtCoinsResponse{ShopError::PaymentIdAlreadyConfirmed, total, coins}));
    }
    EXPECT_EQ(Coins(), 910);
}

TEST_F(ShopTest, ARefusedPackChangesNothing) {
    // Each case spoils one field of a pack that would be accepted. The first two no longer match
    // the purchase token. With account 0 the server looks for an offline player, and the pack
    // names none.
    const std::pair<std::function<void(BoughtCoinsData&)>, ShopError> cases[] = {
        {[](auto& pack) { pack.ProductId = ShopProduct::coinspack5; }, ShopError::InvalidPayload},
        {[](auto& pack) { pack.TransactionID = "another"; }, ShopError::InvalidPayload},
        {[](auto& pack) { pack.Store = Store::AmazonApps; }, ShopError::InvalidPayload},
        {[](auto& pack) { pack.ProductId = ShopProduct::Unknown; }, ShopError::WrongProductId},
        {[](auto& pack) { pack.FBUserId = kOwl; }, ShopError::InvalidFBToken},
        {[](auto& pack) { pack.FBUserId = 0; }, ShopError::UserNotFoundOrInvalidKey},
    };
    const std::string before = Dump();
    for (const auto& [spoil, error] : cases) {
        // All cases can use the same transaction, because a refused pack must not be recorded; the
        // digest below confirms it.
        BoughtCoinsData pack = Pack("t1");
        spoil(pack);
        EXPECT_EQ(Confirm(pack), BoughtCoinsResponse{error});
    }
    EXPECT_EQ(Dump(), before);
}

TEST_F(ShopTest, APackWhoseReplyWasLostFollowsItsPlayerIntoTheAccount) {
    const AppStartResponse identity = Handshake();
    const BoughtCoinsData offline = OfflinePack("t1", identity);
    // An offline player has no balance on the server, so the reply gives 0 coins remaining and 50
    // for the pack.
    EXPECT_EQ(Confirm(offline), (BoughtCoinsResponse{ShopError::None, 0, 50}));
    EXPECT_EQ(Confirm(offline).Error, ShopError::PaymentIdAlreadyConfirmed);
    EXPECT_EQ(Confirm(Pack("t1")).Error, ShopError::PaymentIdAlreadyConfirmed)
        << "Not this account's player yet";

    // The sign-in brings 0 coins, as from a device that never heard that its pack was credited.
    SyncData takeOver = DeltaOf(kHare);
    takeOver.OfflineUserId = identity.OfflineUserId;
    takeOver.OfflineUserIdKey = identity.OfflineUserIdKey;
    Sync(takeOver);
    EXPECT_EQ(Confirm(Pack("t1")).Error, ShopError::PaymentIdAlreadyConfirmed)
        << "the device that does not name its offline player had the coins, and the sign-in brought them";
    // Naming the offline player with the right key is what sets this request apart from the
    // refused one above. It says that the coins never arrived, so the account is credited once: 50
    // + 50 = 100.
    BoughtCoinsData unanswered = Pack("t1");
    unanswered.OfflineUserId = identity.OfflineUserId;
    unanswered.OfflineUserIdKey = identity.OfflineUserIdKey;
    BoughtCoinsData wrongKey = unanswered;
    // A second handshake yields the key of a different offline player, which does not fit this id.
    wrongKey.OfflineUserIdKey = Handshake().OfflineUserIdKey;
    EXPECT_EQ(Confirm(wrongKey).Error, ShopError::PaymentIdAlreadyConfirmed);
    EXPECT_EQ(Confirm(unanswered), (BoughtCoinsResponse{ShopError::None, 100, 50}));
    EXPECT_EQ(Confirm(unanswered).Error, ShopError::PaymentIdAlreadyConfirmed);
    EXPECT_EQ(Confirm(Pack("t1")).Error, ShopError::PaymentIdAlreadyConfirmed);
    EXPECT_EQ(Coins(), 100);
}

// The device had the coins of the pack, and its sign-in brought them to the account: no second time.
TEST_F(ShopTest, APackThatASignInBroughtIsNotCreditedAgain) {
    const AppStartResponse identity = Handshake();
    EXPECT_EQ(Confirm(OfflinePack("t1", identity)), (BoughtCoinsResponse{ShopError::None, 0, 50}));
    // This first sync opens the account with 60 coins, which stand for what the device holds, the
    // 50 of the pack among them.
    SyncData takeOver = DeltaOf(kOwl, 60);
    takeOver.OfflineUserId = identity.OfflineUserId;
    takeOver.OfflineUserIdKey = identity.OfflineUserIdKey;
    EXPECT_EQ(Sync(takeOver).CoinsOwned, 60);
    BoughtCoinsData again = Pack("t1");
    again.FBUserId = kOwl;
    again.FBAccessToken = TokenOf(kOwl);
    EXPECT_EQ(Confirm(again), (BoughtCoinsResponse{ShopError::PaymentIdAlreadyConfirmed, 60, 50}));
    EXPECT_EQ(Sync(DeltaOf(kOwl)).CoinsOwned, 60);
}

// The first reply went nowhere, and the copy is what the game hears.
TEST_F(ShopTest, ACopyOfTheSendThatCreditedAPackIsToldTheSame) {
    const BoughtCoinsData pack = Pack("t1");
    // Traced by address: r=1 credits the pack and its copy hears the same success, while r=2 and
    // its copy are both refused. The reply therefore depends on which send did the crediting, not
    // just on the transaction.
    EXPECT_EQ(Confirm(pack), (BoughtCoinsResponse{ShopError::None, 100, 50}));
    EXPECT_EQ(ConfirmCopy(pack), (BoughtCoinsResponse{ShopError::None, 100, 50}));
    EXPECT_EQ(Confirm(pack).Error, ShopError::PaymentIdAlreadyConfirmed) << "another send";
    EXPECT_EQ(ConfirmCopy(pack).Error, ShopError::PaymentIdAlreadyConfirmed) << "a copy of that one";

    const BoughtCoinsData offline = OfflinePack("t2", Handshake());
    EXPECT_EQ(Confirm(offline), (BoughtCoinsResponse{ShopError::None, 0, 50}));
    EXPECT_EQ(ConfirmCopy(offline), (BoughtCoinsResponse{ShopError::None, 0, 50}));
    // The address is that of the crediting send, but the buyer is now the account and not the
    // offline player, so the success is not repeated.
    EXPECT_EQ(ConfirmCopy(Pack("t2")).Error, ShopError::PaymentIdAlreadyConfirmed) << "not the same buyer";
    EXPECT_EQ(ConfirmAt("BoughtCoins.ashx", Pack("t3")).Error, ShopError::None);
    EXPECT_EQ(ConfirmAt("BoughtCoins.ashx", Pack("t3")).Error, ShopError::PaymentIdAlreadyConfirmed)
        << "without a query, every request is a send of its own";
    // The 50 at the start, 50 for t1 and 50 for t3. The pack t2 went to the offline player and
    // does not show here.
    EXPECT_EQ(Coins(), 150);
}

TEST_F(ShopTest, ManyCopiesOfOneRequestAtOnceCountOnce) {
    std::vector<Platform::WebRequest> requests;
    for (int copy = 0; copy < 30; ++copy) {
        // All 30 are queued before the wait, so that they can overlap in the server. They have no
        // query, so just one may be told that it was credited, and the balance rises from 50 to
        // 100 once.
        requests.push_back(http.Post(server->Url() + "BoughtCoins.ashx", Signed(Encode(Pack("t1")))));
    }
    ASSERT_TRUE(http.WaitUntilIdle(1min));
    const auto credited = [](auto& request) {
        return ReadSigned<BoughtCoinsResponse>(request.Value()).Error == ShopError::None;
    };
    EXPECT_EQ(std::ranges::count_if(requests, credited), 1);
    EXPECT_EQ(Coins(), 100);
}

}  // namespace
}  // namespace VEY::Brackwell::Server
