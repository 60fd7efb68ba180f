/*
 * Tests purchases, syncs and the start handshake over real sockets, with a proxy between game and
 * server that spoils requests or replies as told. The usual path is to plan a fault for one
 * endpoint, make the request through the interface, check what the player sees, clear the plan and
 * let the request be made again. The change must then have counted once, in the game and in the
 * server's database, even where the server had acted on the first request and its answer was lost.
 */
#include "app/text/LangResources.h"
#include "game/shop/ShopTest.h"
#include "platform/Calendar.h"
#include "progress/online/SyncManager.h"
#include "progress/shop/Prices.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "support/FaultProxy.h"
#include "support/Folders.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPackCoins = 50;

/// The real server behind a keep-alive proxy that spoils what it is told to, on real sockets. The server
/// keeps its database over the game's restarts.
class WireTest : public ShopTest {
protected:
    WireTest() {
        options.server = proxy.Url();
        options.beforeStart = [this](Driver& game) {
            // The hook runs at each start, but the server is made at the first one and kept. It
            // cannot exist earlier, since its clock comes from the game's calendar, and the proxy
            // can be given the port only once the server is there.
            if (server) return;
            server.emplace(
                Server::ServiceOptions{.databaseFile = serverFolder / "server.db",
                                       .assetFolder = kAssetFolder,
                                       .clock = [&calendar = game.Calendar()] { return calendar.Now(); }});
            proxy.ForwardTo(server->Port());
        };
    }

    /// What the server holds for the signed-in player.
    int ServerCoins() {
        return Server::Database(serverFolder / "server.db")
            .Number<int>("SELECT coins FROM accounts WHERE id = ?1", User().FBUserId)
            .value_or(-1);
    }
    /// How many levels the server holds for the signed-in player.
    std::size_t ServerScores() {
        return Server::Database(serverFolder / "server.db")
            .Number<std::size_t>("SELECT count(*) FROM scores WHERE account = ?1", User().FBUserId)
            .value();
    }
    void AcknowledgeItemBought() {
        WaitForWindow("WindowItemBought");
        Tap("WindowItemBought/OkButton");
        Wait(1);
    }

    // Members are destroyed in reverse order, so the server goes before the proxy and before the
    // folder with its database.
    TempFolder serverFolder;
    FaultProxy proxy;
    std::optional<Server::GameServer> server;
};

struct Harm {
    ProxyFault fault;
    int times;
    /// Whether the client sends it again by itself: the request has died, unanswered, on a connection that
    /// had carried one before.
    bool clientResends;
};

// GoogleTest finds this by the argument's type and prints with it: a fault numbered 2 that strikes
// once reads 2x1.
void PrintTo(const Harm& harm, std::ostream* out) {
    *out << static_cast<int>(harm.fault) << 'x' << harm.times;
}

constexpr int kForGood = FaultProxy::kForGood;

class WirePackTest : public WireTest, public testing::WithParamInterface<Player> {
protected:
    /// The game shows what a pack has brought, unless a later send of it has found it credited already: for
    /// an account, a sync then brings the coins.
    void SeeCoinsArrive(bool creditedBefore) {
        if (creditedBefore && GetParam() == Player::SignedIn) {
            // An account already credited gets no window for the pack, so the wait gives the sync
            // time to bring the coins.
            Wait(1);
            EXPECT_THAT(State().windows, IsEmpty());
        } else {
            AcknowledgeItemBought();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Wire, WirePackTest, testing::Values(Player::Offline, Player::SignedIn),
                         testing::PrintToStringParamName());

// The client's own re-send must not make the server's second answer the one that counts.
TEST_P(WirePackTest, APackIsCreditedOnceWhateverBecomesOfItsRequests) {
    Arrive(GetParam(), 0);
    const Harm cases[] = {
        {ProxyFault::DropReply, 1, true},     {ProxyFault::DropReply, kForGood, true},
        {ProxyFault::Refuse, kForGood, true}, {ProxyFault::CutReply, 1, false},
        {ProxyFault::ResetReply, 1, false},   {ProxyFault::Stall, 1, false},
    };
    // A running total over the six cases: each adds 50 once, so it ends at 300, and a pack lost or
    // credited twice shows up in the later cases too.
    int expected = 0;
    for (const Harm& harm : cases) {
        SCOPED_TRACE(testing::PrintToString(harm));
        const int delivered = proxy.Delivered("BoughtCoins");
        proxy.Plan(harm.fault, "BoughtCoins", harm.times);
        OpenCoinShop();
        PayForPack(2);
        expected += kPackCoins;
        // A single dropped reply is cured by the client's own second send, so the purchase
        // completes at once. In the other cases the player is told it is not completed, the coins
        // stay as they were and the store keeps the pack.
        if (harm.times == 1 && harm.clientResends) {
            Wait(1);
            EXPECT_EQ(proxy.Delivered("BoughtCoins") - delivered, 2) << "the client sent it again";
            EXPECT_EQ(Coins(), expected);
            AcknowledgeItemBought();
        } else {
            Acknowledge(LangResources::Data().CoinPurchaseNotCompleted_Text);
            EXPECT_THAT(State().windows, IsEmpty());
            EXPECT_EQ(Coins(), expected - kPackCoins);
            EXPECT_TRUE(StoreHoldsPack());
            // The plan has to go before time is sped up, or the retry due within these 610 seconds
            // would be spoiled as well.
            proxy.ClearPlan();
            Hurry(610);
            // A refused request never reached the server, so the later send is the first to credit
            // the pack; under the other faults the server had credited it already.
            SeeCoinsArrive(harm.fault != ProxyFault::Refuse);
        }
        EXPECT_EQ(Coins(), expected);
        EXPECT_FALSE(StoreHoldsPack());
        if (GetParam() == Player::SignedIn) {
            EXPECT_EQ(ServerCoins(), expected);
        }
    }
    KillAndReturn();
    EXPECT_EQ(Coins(), expected);
}

TEST_P(WirePackTest, APackLeftPendingAtAPowerCutIsCreditedOnceAtTheNextStart) {
    Arrive(GetParam(), 0);
    // Whether or not the server has credited it by then.
    int expected = 0;
    for (const ProxyFault fault : {ProxyFault::Refuse, ProxyFault::DropReply}) {
        SCOPED_TRACE(static_cast<int>(fault));
        proxy.Plan(fault, "BoughtCoins", kForGood);
        OpenCoinShop();
        PayForPack(2);
        Acknowledge(LangResources::Data().CoinPurchaseNotCompleted_Text);
        proxy.ClearPlan();
        KillAndReturn();
        expected += kPackCoins;
        EXPECT_FALSE(driver->Find("WindowInformation")) << "nothing about a delay";
        SeeCoinsArrive(fault == ProxyFault::DropReply);
        EXPECT_EQ(Coins(), expected);
        EXPECT_FALSE(StoreHoldsPack());

        // Over a second restart the count must stay the same: with no pack left in the store,
        // there is nothing to send.
        const int delivered = proxy.Delivered("BoughtCoins");
        KillAndReturn();
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(proxy.Delivered("BoughtCoins"), delivered);
    }
}

// The server knows an item by its `BuyRequestDate`, which every re-send keeps.
TEST_F(WireTest, AnItemIsChargedAndGrantedOnceWhateverBecomesOfItsRequests) {
    Arrive(Player::SignedIn, 100);
    const int price = *PriceOf("Boost_PlaceJoker", 1);
    const Harm cases[] = {
        {ProxyFault::DropReply, 1, true},          {ProxyFault::DropReply, kForGood, true},
        {ProxyFault::Refuse, kForGood, true},      {ProxyFault::CutReply, kForGood, false},
        {ProxyFault::ResetReply, kForGood, false},
    };
    for (const Harm& harm : cases) {
        SCOPED_TRACE(testing::PrintToString(harm));
        const int coins = Coins();
        const int jokers = Jokers();
        const int delivered = proxy.Delivered("BuyItem");
        proxy.Plan(harm.fault, "BuyItem", harm.times);
        OpenBoosterWindow();
        Tap("OfferLine1/GetButton");
        if (harm.times == 1) {
            AcknowledgeItemBought();
            EXPECT_EQ(proxy.Delivered("BuyItem") - delivered, 2) << "the client sent it again";
        } else {
            Acknowledge(LangResources::Data().ConnectionIssue_Text);
            EXPECT_EQ(Jokers(), jokers);
            proxy.ClearPlan();
            // This tap must count as the same purchase when the server has already charged the
            // first, so one joker arrives and one price is gone, not two.
            Tap("OfferLine1/GetButton");
            AcknowledgeItemBought();
        }
        EXPECT_EQ(Jokers(), jokers + 1);
        EXPECT_EQ(Coins(), coins - price);
        EXPECT_EQ(ServerCoins(), coins - price);
    }
}

class WireSyncTest : public WireTest, public testing::WithParamInterface<Harm> {};
INSTANTIATE_TEST_SUITE_P(Wire, WireSyncTest,
                         testing::Values(Harm{ProxyFault::DropReply, 1, true},
                                         Harm{ProxyFault::DropReply, kForGood, true},
                                         Harm{ProxyFault::CutReply, kForGood, false},
                                         Harm{ProxyFault::ResetReply, kForGood, false}));

// The sync of a sign-in takes the device's coins and progress to the account, which must get them once.
TEST_P(WireSyncTest, ASignInBringsTheDevicesCoinsOnceAndKeepsThemUntilTheyArrive) {
    Arrive(Player::Offline, 30, Stage::AtSecondEpisode);
    const Harm harm = GetParam();
    proxy.Plan(harm.fault, "ProgressSync", harm.times);
    SignIn();
    WaitUntil([] { return !SyncManager::Inst->IsSyncing(); });
    // Whether or not the sync got through, the player sees 30 coins: not 0 while they are on the
    // way, and not 60 from counting both copies.
    EXPECT_EQ(Coins(), 30);
    // Two deliveries must be seen exactly when the client is expected to send again by itself, so
    // this also fails on a re-send after a cut or reset reply.
    EXPECT_EQ(proxy.Delivered("ProgressSync") >= 2, harm.clientResends);

    proxy.ClearPlan();
    KillAndReturn();
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(ServerCoins(), 30);
    // The device stood at the second episode, so the account must hold a score for each level of
    // the first.
    EXPECT_EQ(ServerScores(), GameControllerScript::GetMainEpisodeData(1)->Locations.size());

    OpenBoosterWindow();
    Tap("OfferLine1/GetButton");
    AcknowledgeItemBought();
    EXPECT_EQ(ServerCoins(), 30 - *PriceOf("Boost_PlaceJoker", 1));
}

class WireHandshakeTest : public WireTest, public testing::WithParamInterface<ProxyFault> {};
INSTANTIATE_TEST_SUITE_P(Wire, WireHandshakeTest,
                         testing::Values(ProxyFault::Refuse, ProxyFault::DropReply, ProxyFault::CutReply,
                                         ProxyFault::ResetReply));

// Nothing is shown: the game plays on and asks again two minutes later.
TEST_P(WireHandshakeTest, AFirstStartWhoseHandshakeIsLostPlaysOnAndTriesAgain) {
    proxy.Plan(GetParam(), "AppStart2", kForGood);
    Start();
    WaitForStatus("Intro");
    WaitUntil([] { return Controller().AppStartSuccess != AppStartSuccess::StartingApp; });
    EXPECT_EQ(Controller().AppStartSuccess, AppStartSuccess::FailedConnection);
    EXPECT_EQ(User().OfflineUserId, 0);
    EXPECT_THAT(State().windows, IsEmpty());

    proxy.ClearPlan();
    // These 130 seconds take the game past its retry at two minutes.
    Hurry(130);
    EXPECT_EQ(Controller().AppStartSuccess, AppStartSuccess::Successful);
    EXPECT_NE(User().OfflineUserId, 0);
    EXPECT_THAT(State().windows, IsEmpty());

    // The identity won by the retry has to last over a restart and serve for a purchase: pack 1
    // adds 10 coins.
    KillAndReturn();
    MarkHelpAsSeen();
    const int coins = Coins();
    OpenCoinShop();
    PayForPack(1);
    AcknowledgeItemBought();
    EXPECT_EQ(Coins(), coins + 10);
}

}  // namespace
}  // namespace VEY::Brackwell
