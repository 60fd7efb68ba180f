#include "BuildSettings.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "game/shop/ShopTest.h"
#include "platform/Calendar.h"
#include "progress/online/SyncManager.h"
#include "progress/saves/SaveFile.h"
#include "progress/shop/Prices.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "support/FaultProxy.h"
#include "support/Folders.h"
#include "trust/Digest.h"
#include "ui/GUIControllerScript.h"

namespace VEY::Brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPackCoins = 50;

/// The real server behind a keep-alive proxy that spoils what it is told to, on real sockets. The server
/// keeps its database over the game's restarts.
class ProxyTest : public ShopTest {
protected:
    ProxyTest() {
        options.server = proxy.Url();
        options.beforeStart = [this](Driver& game) {
            if (server) return;
            server.emplace(ServerOptions(game));
            proxy.ForwardTo(server->Port());
        };
    }

    Server::ServiceOptions ServerOptions(Driver& game) const {
        return {.databaseFile = serverFolder / "server.db",
                .assetFolder = kAssetFolder,
                .clock = [&calendar = game.Calendar()] { return calendar.Now(); }};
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

constexpr int kForGood = FaultProxy::kForGood;

std::string_view NameOf(ProxyFault fault) {
    constexpr std::string_view kNames[] = {"Pass", "Refuse", "DropReply", "CutReply", "ResetReply", "Stall"};
    return kNames[static_cast<int>(fault)];
}

void PrintTo(const Harm& harm, std::ostream* out) {
    *out << NameOf(harm.fault);
    if (harm.times != kForGood) *out << "Times" << harm.times;
}

std::string FaultName(const testing::TestParamInfo<ProxyFault>& info) {
    return std::string(NameOf(info.param));
}

class ProxyPackTest : public ProxyTest, public testing::WithParamInterface<Player> {
protected:
    /// The game shows what a pack has brought, unless a later send of it has found it credited already: for
    /// an account, a sync then brings the coins.
    void SeeCoinsArrive(bool creditedBefore) {
        if (creditedBefore && GetParam() == Player::SignedIn) {
            Wait(1);
            EXPECT_THAT(State().windows, IsEmpty());
        } else {
            AcknowledgeItemBought();
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Proxy, ProxyPackTest, testing::Values(Player::Offline, Player::SignedIn),
                         testing::PrintToStringParamName());

// The client's own re-send must not make the server's second answer the one that counts.
TEST_P(ProxyPackTest, APackIsCreditedOnceWhateverBecomesOfItsRequests) {
    Arrive(GetParam(), 0);
    const Harm cases[] = {
        {ProxyFault::DropReply, 1, true},
        {ProxyFault::DropReply, kForGood, true},
        // Both copies of the first send, and the first copy of the game's own re-send.
        {ProxyFault::DropReply, 3, true},
        {ProxyFault::Refuse, kForGood, true},
        {ProxyFault::CutReply, 1, false},
        {ProxyFault::ResetReply, 1, false},
        {ProxyFault::Stall, 1, false},
    };
    int expected = 0;
    for (const Harm& harm : cases) {
        SCOPED_TRACE(testing::PrintToString(harm));
        const int delivered = proxy.Delivered("BoughtCoins");
        proxy.Plan(harm.fault, "BoughtCoins", harm.times);
        OpenCoinShop();
        PayForPack(2);
        expected += kPackCoins;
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
            proxy.ClearPlan();
            Hurry(610);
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

TEST_P(ProxyPackTest, APackLeftPendingAtAPowerCutIsCreditedOnceAtTheNextStart) {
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

        const int delivered = proxy.Delivered("BoughtCoins");
        KillAndReturn();
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(proxy.Delivered("BoughtCoins"), delivered);
    }
}

/// A server's signed answer that refuses a pack.
std::string Refusal(ShopError error) {
    return std::string(
        Trust::AsText(Trust::Sign(BuildSettings::kCommSecret, Encode(BoughtCoinsResponse{error}))));
}

// The server credits each pack; the player is told the refusal that the proxy puts in place of its answer.
// The window says what becomes of the pack, and the next start shows that it was true.
TEST_F(ProxyTest, ARefusedPackIsToldWhatBecomesOfIt) {
    Arrive(Player::Offline, 0);
    AllowError("ProcessPurchaseCourutine() PurchaseFailed - ");
    const std::pair<ShopError, std::string LangData::*> cases[] = {
        {ShopError::ItemNotFound, &LangData::CoinPurchaseNextStart_Text},
        {ShopError::WrongProductId, &LangData::CoinPurchaseNextStart_Text},
        {ShopError::UserNotFoundOrInvalidKey, &LangData::CoinPurchaseRefused_Text},
        {ShopError::InvalidPayload, &LangData::CoinPurchaseRefused_Text}};
    int coins = 0;
    for (const auto& [error, told] : cases) {
        SCOPED_TRACE(ToString(error));
        proxy.Rewrite("BoughtCoins", [error](std::string_view) { return Refusal(error); });
        OpenCoinShop();
        PayForPack(1);
        Acknowledge(LangResources::Data().*told);
        EXPECT_THAT(State().windows, IsEmpty());
        const int sent = proxy.Delivered("BoughtCoins");
        Hurry(700);
        EXPECT_EQ(proxy.Delivered("BoughtCoins"), sent) << "not tried again in this run";
        EXPECT_THAT(State().windows, IsEmpty());
        EXPECT_TRUE(StoreHoldsPack());

        proxy.ClearPlan();
        KillAndReturn();
        coins += 10;
        AcknowledgeItemBought();
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(StoreHoldsPack());
    }
}

// The server knows an item by its `BuyRequestDate`, which every re-send keeps.
TEST_F(ProxyTest, AnItemIsChargedAndGrantedOnceWhateverBecomesOfItsRequests) {
    Arrive(Player::SignedIn, 100);
    const int price = *PriceOf("Boost_PlaceJoker", 1);
    const Harm cases[] = {
        {ProxyFault::DropReply, 1, true},
        {ProxyFault::DropReply, kForGood, true},
        {ProxyFault::Refuse, kForGood, true},
        {ProxyFault::CutReply, kForGood, false},
        {ProxyFault::ResetReply, kForGood, false},
        // It times out after the server has acted, and the game sends it again.
        {ProxyFault::Stall, 1, false},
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
            EXPECT_EQ(proxy.Delivered("BuyItem") - delivered, 2) << "sent again";
        } else {
            Acknowledge(LangResources::Data().ConnectionIssue_Text);
            EXPECT_EQ(Jokers(), jokers);
            proxy.ClearPlan();
            Tap("OfferLine1/GetButton");
            AcknowledgeItemBought();
        }
        EXPECT_EQ(Jokers(), jokers + 1);
        EXPECT_EQ(Coins(), coins - price);
        EXPECT_EQ(ServerCoins(), coins - price);
    }
}

// Every reply died. What the server charged for comes by itself once it can be reached; what it never had
// is neither charged nor given.
TEST_F(ProxyTest, AnItemWhoseEveryReplyDiedIsGivenOnceTheServerCanBeReached) {
    Arrive(Player::SignedIn, 100);
    const int price = *PriceOf("Boost_PlaceJoker", 1);
    for (const ProxyFault fault : {ProxyFault::DropReply, ProxyFault::Refuse}) {
        SCOPED_TRACE(NameOf(fault));
        const bool charged = fault == ProxyFault::DropReply;
        const int coins = Coins();
        const int jokers = Jokers();
        proxy.Plan(fault, "BuyItem", kForGood);
        OpenBoosterWindow();
        Tap("OfferLine1/GetButton");
        Acknowledge(LangResources::Data().ConnectionIssue_Text);
        driver->PressKey("Escape");
        Wait(1);
        EXPECT_EQ(ServerCoins(), charged ? coins - price : coins);
        EXPECT_EQ(Jokers(), jokers);

        const int delivered = proxy.Delivered("BuyItem");
        proxy.ClearPlan();
        Hurry(40);
        EXPECT_EQ(proxy.Delivered("BuyItem") - delivered, 1) << "asked once whether it was charged for";
        if (charged) {
            AcknowledgeItemBought();
        } else {
            EXPECT_THAT(State().windows, IsEmpty());
        }
        EXPECT_EQ(Jokers(), jokers + charged);
        EXPECT_EQ(Coins(), charged ? coins - price : coins);
        EXPECT_EQ(ServerCoins(), Coins());
        Hurry(40);
        EXPECT_EQ(proxy.Delivered("BuyItem") - delivered, 1) << "and then no more";
    }
}

// The connection drops during a purchase, and the player taps another offer while the game cannot hear
// about the first: a different amount of the same booster is another item. Neither order takes the other's
// place, in that run or after a restart, and each is asked about and given once.
TEST_F(ProxyTest, AnOrderWhoseRepliesDiedOutlivesTheNextPurchase) {
    Arrive(Player::SignedIn, 100);
    const int threePrice = *PriceOf("Boost_PlaceJoker", 3);
    const int onePrice = *PriceOf("Boost_PlaceJoker", 1);
    const struct {
        const char* name;
        Harm meanwhile;
        bool restart;
        /// Whether the second order reached the server.
        bool secondCharged;
    } cases[] = {
        {"the question's reply lost once", {ProxyFault::DropReply, 1}, false, true},
        {"the network down", {ProxyFault::Refuse, kForGood}, true, false},
    };
    for (const auto& [name, meanwhile, restart, secondCharged] : cases) {
        SCOPED_TRACE(name);
        const int coins = Coins();
        const int jokers = Jokers();
        proxy.Plan(ProxyFault::DropReply, "BuyItem.ashx", kForGood);
        OpenBoosterWindow();
        Tap("OfferLine2/GetButton");
        Acknowledge(LangResources::Data().ConnectionIssue_Text);
        EXPECT_EQ(ServerCoins(), coins - threePrice);

        proxy.ClearPlan();
        proxy.Plan(meanwhile.fault, meanwhile.fault == ProxyFault::Refuse ? "" : "BuyItemCharged",
                   meanwhile.times);
        Tap("OfferLine1/GetButton");
        if (secondCharged) {
            AcknowledgeItemBought();
        } else {
            Acknowledge(LangResources::Data().ConnectionIssue_Text);
        }
        driver->PressKey("Escape");
        Wait(1);
        if (!secondCharged) {
            // The game before reads the oldest order alone, where it always was.
            const std::optional<BuyItemData> oldest =
                SaveFile("OpenOrder.bin", BuildSettings::kSaveSalt).Read<BuyItemData>(User().FBUserId);
            ASSERT_TRUE(oldest);
            EXPECT_EQ(oldest->Amount, 3);
        }
        // A loss that is planned once is left for whichever question meets it first.
        if (meanwhile.times == kForGood) proxy.ClearPlan();
        if (restart) KillAndReturn();

        const int asked = proxy.Delivered("BuyItemCharged");
        Hurry(100);
        if (driver->Find("WindowItemBought")) AcknowledgeItemBought();
        const int charged = threePrice + (secondCharged ? onePrice : 0);
        EXPECT_EQ(Jokers(), jokers + 3 + (secondCharged ? 1 : 0));
        EXPECT_EQ(Coins(), coins - charged);
        EXPECT_EQ(ServerCoins(), coins - charged);

        KillAndReturn();
        Hurry(100);
        const int askedAfter = proxy.Delivered("BuyItemCharged");
        KillAndReturn();
        Hurry(100);
        EXPECT_EQ(proxy.Delivered("BuyItemCharged"), askedAfter) << "nothing is left to ask about";
        EXPECT_LE(askedAfter - asked, 2) << "each asked about once, after the lost answer";
        EXPECT_THAT(State().windows, IsEmpty());
        EXPECT_EQ(Jokers(), jokers + 3 + (secondCharged ? 1 : 0));
    }
}

/// The same, with the server as it was before it could be asked whether it had charged for an item: it
/// routed on the path alone, and read the query of two endpoints only.
class OlderServerTest : public ProxyTest {
protected:
    OlderServerTest() {
        proxy.RouteOnPathAlone({.endpoints = {"/AppStart2.ashx", "/ProgressSync.ashx",
                                              "/GetLocationInfo.ashx", "/BuyItem.ashx", "/BoughtCoins.ashx",
                                              "/ReportError.ashx", "/Feedback.ashx", "/TestConnection.ashx"},
                                .endpointsWithQuery = {"/BoughtCoins.ashx", "/Feedback.ashx"}});
    }

    /// When the item that the server charged the player for was ordered.
    DateTime DateCharged() {
        const auto ticks =
            Server::Database(serverFolder / "server.db")
                .Number<DateTime::rep>("SELECT requested FROM item_purchases WHERE account = ?1",
                                       User().FBUserId);
        return DateTime(DateTime::duration(ticks.value_or(0)));
    }
};

// That server took any query to BuyItem.ashx for a purchase. It never had the order, and charges for it only
// when the player tries again.
TEST_F(OlderServerTest, AnOrderThatNeverReachedItIsChargedOnceAtThePlayersOwnNextTry) {
    Arrive(Player::SignedIn, 100);
    const int price = *PriceOf("Boost_PlaceJoker", 1);
    const int jokers = Jokers();
    proxy.Plan(ProxyFault::Refuse, "BuyItem", kForGood);
    OpenBoosterWindow();
    Tap("OfferLine1/GetButton");
    Acknowledge(LangResources::Data().ConnectionIssue_Text);
    const DateTime ordered = driver->Calendar().Now();
    proxy.ClearPlan();
    const auto& asked = WatchRequestsOfNextStarts("BuyItem");

    KillAndReturn();
    Hurry(600);
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_EQ(Jokers(), jokers);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(ServerCoins(), 100);
    EXPECT_EQ(asked.size(), 1) << "asked once, and not again and again";
    EXPECT_EQ(TimesLogged("does not know"), 1);

    OpenBoosterWindow();
    Tap("OfferLine1/GetButton");
    AcknowledgeItemBought();
    EXPECT_EQ(Jokers(), jokers + 1);
    EXPECT_EQ(Coins(), 100 - price);
    EXPECT_EQ(ServerCoins(), 100 - price);
    EXPECT_LE(DateCharged(), ordered) << "the order that was kept";
}

// That server charged for the jokers and every reply died. Another item bought before the player tries the
// jokers again is sold as usual, and the jokers' order waits for that try, which the server knows by its
// date.
TEST_F(OlderServerTest, AKeptOrderWaitsForThePlayersNextTryOfItWhateverIsBoughtBefore) {
    Arrive(Player::SignedIn, 100);
    const int threePrice = *PriceOf("Boost_PlaceJoker", 3);
    const int onePrice = *PriceOf("Boost_PlaceJoker", 1);
    const int jokers = Jokers();
    proxy.Plan(ProxyFault::DropReply, "BuyItem", kForGood);
    OpenBoosterWindow();
    Tap("OfferLine2/GetButton");
    Acknowledge(LangResources::Data().ConnectionIssue_Text);
    proxy.ClearPlan();

    Tap("OfferLine1/GetButton");
    AcknowledgeItemBought();
    KillAndReturn();
    Hurry(100);
    EXPECT_EQ(Jokers(), jokers + 1);
    EXPECT_EQ(ServerCoins(), 100 - threePrice - onePrice);

    OpenBoosterWindow();
    Tap("OfferLine2/GetButton");
    AcknowledgeItemBought();
    EXPECT_EQ(Jokers(), jokers + 4);
    EXPECT_EQ(Coins(), 100 - threePrice - onePrice) << "the jokers are charged once";
    EXPECT_EQ(ServerCoins(), Coins());
    EXPECT_EQ(Server::Database(serverFolder / "server.db")
                  .Number<int>("SELECT count(*) FROM item_purchases WHERE account = ?1", User().FBUserId),
              2);
}

class ProxySyncTest : public ProxyTest, public testing::WithParamInterface<Harm> {};
INSTANTIATE_TEST_SUITE_P(Proxy, ProxySyncTest,
                         testing::Values(Harm{ProxyFault::DropReply, 1, true},
                                         Harm{ProxyFault::DropReply, kForGood, true},
                                         Harm{ProxyFault::CutReply, kForGood, false},
                                         Harm{ProxyFault::ResetReply, kForGood, false},
                                         Harm{ProxyFault::Stall, 1, false}),
                         testing::PrintToStringParamName());

// The sync of a sign-in takes the device's coins and progress to the account, which must get them once.
TEST_P(ProxySyncTest, ASignInBringsTheDevicesCoinsOnceAndKeepsThemUntilTheyArrive) {
    Arrive(Player::Offline, 30, Stage::AtSecondEpisode);
    const Harm harm = GetParam();
    proxy.Plan(harm.fault, "ProgressSync", harm.times);
    SignIn();
    WaitUntil([] { return !SyncManager::Inst->IsSyncing(); });
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(proxy.Delivered("ProgressSync") >= 2, harm.clientResends);

    proxy.ClearPlan();
    KillAndReturn();
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(ServerCoins(), 30);
    EXPECT_EQ(ServerScores(), GameControllerScript::GetMainEpisodeData(1)->Locations.size());

    OpenBoosterWindow();
    Tap("OfferLine1/GetButton");
    AcknowledgeItemBought();
    EXPECT_EQ(ServerCoins(), 30 - *PriceOf("Boost_PlaceJoker", 1));
}

// Offline, the handshake is tried every two minutes, and a notice is for a start, not for each try.
TEST_F(ProxyTest, ANoticeIsShownOnceAStartHoweverOftenTheHandshakeIsTried) {
    Arrive(Player::Offline, 0);
    const DateTime now = driver->Calendar().Now();
    const auto notice = [&](std::int16_t id, const std::string& text) {
        server->GetService().Announce({id, now - std::chrono::days(1), now + std::chrono::days(30), "News",
                                       text,
                                       /*ShowTimes=*/0});
    };
    const auto seenTimes = [](int id) { return User().Announcements.Find(id)->SeenTimes; };
    notice(1, "The owls are back");
    KillAndReturn();
    Acknowledge("The owls are back");
    ASSERT_EQ(seenTimes(1), 1);

    proxy.Plan(ProxyFault::Refuse, "AppStart2", kForGood);
    driver->Kill();
    Start("Map");
    WaitForStatus("Map");
    WaitUntil([] { return Controller().AppStartSuccess == AppStartSuccess::FailedConnection; });
    Acknowledge("The owls are back");
    const std::size_t tries = TimesLogged("SendAppStart() WWW error");
    Hurry(8 * 60);
    EXPECT_GE(TimesLogged("SendAppStart() WWW error") - tries, 3);
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_EQ(seenTimes(1), 2);

    // One that first arrives later in the run is shown then, and only it.
    notice(2, "The frogs sing tonight");
    proxy.ClearPlan();
    Hurry(130);
    ASSERT_EQ(Controller().AppStartSuccess, AppStartSuccess::Successful);
    EXPECT_THAT(State().windows, ElementsAre("WindowInformation"));
    EXPECT_TRUE(Shows("The frogs sing tonight"));
    EXPECT_EQ(seenTimes(1), 2);
    EXPECT_EQ(seenTimes(2), 1);
}

// Nothing is kept of a request that failed, so the next level's window asks again.
TEST_F(ProxyTest, TheSidebarStopsWaitingForScoresThatCannotBeHad) {
    Arrive(Player::SignedIn, 0);
    Controller().SetCurrentLocation(1);
    const LangData& texts = LangResources::Data();
    const auto openLevelWindow = [&] {
        GUIControllerScript::Inst->ShowGameStartingWindow(OpenWindowMethod::OpenNow);
        Wait(1);
    };
    for (const ProxyFault fault : {ProxyFault::Refuse, ProxyFault::DropReply}) {
        SCOPED_TRACE(NameOf(fault));
        proxy.Plan(fault, "GetLocationInfo", kForGood);
        openLevelWindow();
        EXPECT_FALSE(driver->Find("TopFriendsSidebar/LoadingCircle"));
        EXPECT_TRUE(Shows(texts.TopFriends_Unavailable));
        Tap("WindowLevelStarting/CloseButton");
        Wait(1);
        proxy.ClearPlan();
    }
    const int asked = proxy.Delivered("GetLocationInfo");
    openLevelWindow();
    EXPECT_EQ(proxy.Delivered("GetLocationInfo"), asked + 1);
    EXPECT_FALSE(driver->Find("TopFriendsSidebar/LoadingCircle"));
    EXPECT_FALSE(Shows(texts.TopFriends_Unavailable));
    EXPECT_NE(GameAssetsScript::GetLocationInfoData(1, /*forceRefresh=*/false), nullptr);
}

class ProxyHandshakeTest : public ProxyTest, public testing::WithParamInterface<ProxyFault> {};
INSTANTIATE_TEST_SUITE_P(Proxy, ProxyHandshakeTest,
                         testing::Values(ProxyFault::Refuse, ProxyFault::DropReply, ProxyFault::CutReply,
                                         ProxyFault::ResetReply, ProxyFault::Stall),
                         FaultName);

// Nothing is shown: the game plays on and asks again two minutes later.
TEST_P(ProxyHandshakeTest, AFirstStartWhoseHandshakeIsLostPlaysOnAndTriesAgain) {
    proxy.Plan(GetParam(), "AppStart2", kForGood);
    Start();
    WaitForStatus("Intro");
    WaitUntil([] { return Controller().AppStartSuccess != AppStartSuccess::StartingApp; });
    EXPECT_EQ(Controller().AppStartSuccess, AppStartSuccess::FailedConnection);
    EXPECT_EQ(User().OfflineUserId, 0);
    EXPECT_THAT(State().windows, IsEmpty());

    proxy.ClearPlan();
    Hurry(130);
    EXPECT_EQ(Controller().AppStartSuccess, AppStartSuccess::Successful);
    EXPECT_NE(User().OfflineUserId, 0);
    EXPECT_THAT(State().windows, IsEmpty());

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
