/*
 * Buys lives, boosters, episodes and undos through the game's own windows, and checks what the
 * player owns and what was sent to the server. Network faults are set for requests whose address
 * matches a text; the tests then count the requests, restart the game and compare coins and items.
 * The recurring rule is that an item is paid for once and given once, whatever became of the
 * replies. Orders that could not be finished are kept in files, which some tests damage, move or
 * block between two runs. Undos follow a path of their own, since they may be given before they
 * are paid for.
 */
#include "app/text/LangResources.h"
#include "game/shop/ShopTest.h"
#include "platform/LocalPlatform.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "progress/shop/Prices.h"
#include "records/ServerRecords.h"
#include "support/SmallDisk.h"

namespace VEY::Brackwell {
namespace {

using Platform::HttpFault;
using Platform::kForGood;
using testing::ElementsAre;
using testing::IsEmpty;

// The price of a refill to five lives. A price list without that entry makes value() throw, which
// fails the test.
int LivesPrice() {
    return PriceOf("LivesRefill", 5).value();
}

TEST_P(EitherPlayerTest, BuysLivesBoostersAndAnEpisodeAndKeepsThem) {
    Arrive(GetParam(), 100, Stage::AtSecondEpisode);
    const auto& requests = WatchRequests("BuyItem");
    // Computed from the price list before anything is bought, so that the balance after the
    // restart is compared with a sum that the purchases cannot influence.
    const int left = 100 - LivesPrice() - *PriceOf("Boost_PlaceJoker", 3) - *PriceOf("EpisodeUnlock", 1);

    OpenLivesWindow();
    Tap("BUYButton");
    Wait(1);
    EXPECT_THAT(State().windows, ElementsAre("WindowItemBought"));
    EXPECT_TRUE(Shows("lives refilled"));
    Tap("OkButton");

    Tap("InventoryButton");
    Wait(0.5);
    Tap("ContentHolder/PlaceJoker");
    Wait(0.5);
    Tap("GetMoreButton");
    Wait(1);
    Tap("OfferLine2/GetButton");
    Wait(1);
    EXPECT_THAT(State().windows, ElementsAre("WindowInventory", "WindowItemBought"));
    EXPECT_TRUE(Shows("3x"));
    // Four jokers at the start and three bought.
    EXPECT_EQ(Find("PlaceJoker/Text").Require<Text>().GetText(), "7");
    // Two presses, because the bought item's window lies over the inventory and each press closes
    // one.
    driver->PressKey("Escape");
    Wait(1);
    driver->PressKey("Escape");
    Wait(1);

    OpenLockedEpisode();
    Tap("ActivateButton");
    Wait(1);
    EXPECT_FALSE(driver->Find("WindowEpisodeLocked"));
    // A signed-in player orders each of the three items from the server; an offline player buys
    // all of them without a request.
    EXPECT_EQ(requests.size(), GetParam() == Player::SignedIn ? 3 : 0);

    KillAndReturn();
    EXPECT_EQ(Coins(), left);
    EXPECT_EQ(User().Lives, 5);
    EXPECT_EQ(Jokers(), 7);
    EXPECT_EQ(UnlockedEpisode(), 2);
}

TEST_P(EitherPlayerTest, IsOfferedCoinsWhenShortAndCanSpendTheLastOne) {
    Arrive(GetParam(), 9);
    // The balance has to match the price exactly for the second half to spend the last coin. If
    // the price changes, the test stops here instead of failing later for a less obvious reason.
    ASSERT_EQ(LivesPrice(), 9);
    OpenBoosterWindow();
    Tap("OfferLine3/GetButton");
    WaitForWindow("WindowGetCoins");
    // The refused offer must not keep its spinner, or it would look as if an order were under way.
    EXPECT_FALSE(Spins("WindowGetBooster/OfferLine3/GetButton"));
    EXPECT_EQ(Coins(), 9);

    KillAndReturn();
    OpenLivesWindow();
    Tap("BUYButton");
    WaitForWindow("WindowItemBought");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopTest, APlayerWhomTheServerHasNeverMetCannotBuy) {
    options.server = "none";
    Start("Map");
    WaitUntil([] { return Controller().AppStartSuccess == AppStartSuccess::FailedConnection; });
    MarkHelpAsSeen();
    // Enough coins for the cheapest offer, so the refusal can come only from the missing
    // connection and not from a short balance.
    User().CoinsOwned = 50;
    OpenBoosterWindow();
    Tap("OfferLine1/GetButton");
    Acknowledge(LangResources::Data().ConnectionIssue_Text);
    Tap("WindowGetBooster/CloseButton");
    OpenCoinShop();
    Tap("OfferLine1/GetButton");
    Acknowledge(LangResources::Data().ConnectionIssue_Text);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Jokers(), 4);
}

TEST_F(ShopTest, AnAccountThatIsSignedOutMustSignInToBuy) {
    Arrive(Player::SignedIn, 50);
    SignOut();
    OpenLivesWindow();
    Tap("BUYButton");
    WaitForWindow("WindowFBLoginRequired");

    // The account is still known to be signed out after a restart, and the coin shop asks for the
    // sign-in as well.
    KillAndReturn();
    OpenCoinShop();
    Tap("OfferLine1/GetButton");
    WaitForWindow("WindowFBLoginRequired");
    EXPECT_EQ(Coins(), 50);
}

TEST_F(ShopTest, SendsFourTimesAndKeepsTheShopBusyBetweenThem) {
    Arrive(Player::SignedIn, 50);
    Faults().http.Add({.fault = HttpFault::Refused, .matching = "BuyItem", .times = kForGood});
    const auto& requests = WatchRequests("BuyItem");
    OpenBoosterWindow();
    Tap("OfferLine1/GetButton");
    Wait(0.5);
    // These two taps come while the first order is between its sends. They must neither send
    // anything nor start another spinner.
    Tap("OfferLine2/GetButton");
    Tap("OfferLine1/GetButton");
    EXPECT_EQ(requests.size(), 1);
    EXPECT_TRUE(Spins("OfferLine1/GetButton"));
    EXPECT_FALSE(Spins("OfferLine2/GetButton"));

    Acknowledge(LangResources::Data().ConnectionIssue_Text);
    // The first send and three repeats, after which the order is given up and the shop is free
    // again.
    EXPECT_EQ(requests.size(), 4);
    EXPECT_EQ(Api::GetConnectionStatus(), ConnectionToServerStatus::Offline);
    EXPECT_FALSE(Spins("OfferLine1/GetButton"));
    EXPECT_FALSE(Controller().IsWaitingForShopResponse());

    Tap("OfferLine1/GetButton");
    Wait(0.5);
    // The clock jumps past the limit of fifteen seconds while the second order is waiting, so it
    // gets in two sends where the first order had four.
    driver->Skip(15);
    WaitForWindow("WindowInformation");
    EXPECT_EQ(requests.size(), 4 + 2) << "no more once fifteen seconds have passed";
}

TEST_F(ShopTest, AnItemWhoseRepliesCameToHarmIsNotChargedAgain) {
    Arrive(Player::SignedIn, 100);
    AllowError("ItemBuyCourutine()");
    AllowError("GetWWWIncomingFileHashed()");
    const LangData& texts = LangResources::Data();
    // In these cases the player sees a failure for an order that is settled by asking again. The
    // message depends on the fault: a lost reply looks like a bad connection, an unreadable one
    // like a server error.
    const std::pair<HttpFault, std::string> cases[] = {{HttpFault::ReplyLost, texts.ConnectionIssue_Text},
                                                       {HttpFault::Corrupt, texts.ServerError_Text},
                                                       {HttpFault::CutShort, texts.ServerError_Text},
                                                       {HttpFault::ServerError, texts.ServerError_Text},
                                                       {HttpFault::Maintenance, texts.ServerMaintenace_Text}};
    for (const auto& [fault, message] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        const int coins = Coins();
        const int jokers = Jokers();
        Faults().http.Add({.fault = fault, .matching = "BuyItem", .times = kForGood});
        OpenBoosterWindow();
        Tap("OfferLine1/GetButton");
        Acknowledge(message);
        EXPECT_EQ(Jokers(), jokers);

        Faults().http.Clear();
        // With the network well again, the same offer is tapped once more. The player must end up
        // with one joker more and one price less, however often the failed order was sent.
        Tap("OfferLine1/GetButton");
        Tap("WindowItemBought/OkButton");
        EXPECT_EQ(Jokers(), jokers + 1);
        EXPECT_EQ(Coins(), coins - *PriceOf("Boost_PlaceJoker", 1));
        Wait(1);
    }
}

/// A signed-in player with 100 coins and one life orders lives, and every send meets `fault`.
class UnfinishedOrderTest : public ShopTest {
protected:
    /// The requests to the shop from the next start on.
    const std::vector<std::string>& OrderLivesInVain(HttpFault fault) {
        Arrive(Player::SignedIn, 100);
        return OrderLivesAgainInVain(fault);
    }
    /// Where the player has them all.
    const std::vector<std::string>& OrderLivesAgainInVain(HttpFault fault) {
        // Saved at once, so that the next start finds one life too and the refill is still worth
        // having.
        User().Lives = 1;
        ProgressLoader::Inst->SaveProgress();
        Wait(1.1);  // for the lives counter to offer more
        Faults().http.Add({.fault = fault, .matching = "BuyItem", .times = kForGood});
        OpenLivesWindow();
        Tap("BUYButton");
        Acknowledge(LangResources::Data().ConnectionIssue_Text);
        EXPECT_EQ(User().Lives, 1);
        // The faults go before the next start, so that the server can answer the question about
        // the open order.
        Faults().http.Clear();
        // The list goes on filling across later starts, which is why the tests hold it by
        // reference.
        return WatchRequestsOfNextStarts("BuyItem");
    }
};

// A player whose lives have come back by then would never ask again.
TEST_F(UnfinishedOrderTest, AnItemChargedForWhoseRepliesWereLostIsGivenAtTheNextStart) {
    const auto& requests = OrderLivesInVain(HttpFault::ReplyLost);

    KillAndReturn();
    WaitForWindow("WindowItemBought");
    EXPECT_TRUE(Shows("lives refilled"));
    EXPECT_EQ(User().Lives, 5);
    EXPECT_EQ(Coins(), 100 - LivesPrice());
    // The start asks whether the order was charged and does not order again. The answer is yes, so
    // the lives are given for the one price already paid.
    EXPECT_THAT(requests, ElementsAre(testing::HasSubstr(BuyItemData::kIfChargedEndpoint)));
    Tap("WindowItemBought/OkButton");
    // A second start must not give the item again: the order is closed once it has been handed
    // over.
    KillAndReturn();
    Wait(2);
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_EQ(Coins(), 100 - LivesPrice());
}

// Asked at the next start, the server says it never had the order, and the player pays only on asking again.
TEST_F(UnfinishedOrderTest, AnOrderThatNeverReachedTheServerIsNeitherChargedNorGivenByItself) {
    const auto& requests = OrderLivesInVain(HttpFault::Refused);

    KillAndReturn();
    Wait(2);
    // The same question as after a lost reply, but here the answer is no, so the order is dropped
    // with neither coins nor lives changed.
    EXPECT_THAT(requests, ElementsAre(testing::HasSubstr(BuyItemData::kIfChargedEndpoint)));
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_EQ(User().Lives, 1);
    EXPECT_EQ(Coins(), 100);
    KillAndReturn();
    Wait(2);
    EXPECT_EQ(requests.size(), 1) << "asked once";

    OpenLivesWindow();
    Tap("BUYButton");
    WaitForWindow("WindowItemBought");
    EXPECT_EQ(Coins(), 100 - LivesPrice());
}

// The order that the file held is lost; a player who still wants the item asks again.
TEST_F(UnfinishedOrderTest, ADamagedOrderIsReportedOnceAndSetAside) {
    const std::pair<std::string, std::function<void(const std::filesystem::path&)>> harms[] = {
        {"damaged", Damage},
        {"cut to nothing", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
    };
    ExpectError("OpenOrder.bin is damaged");
    Arrive(Player::SignedIn, 100);
    for (const auto& [harm, spoil] : harms) {
        SCOPED_TRACE(harm);
        const auto& requests = OrderLivesAgainInVain(HttpFault::Refused);
        const std::filesystem::path file = PlayerFile("OpenOrder.bin");
        spoil(file);
        // The log grows over both rounds, so the counts are taken before the start and compared
        // with one more afterwards.
        const std::size_t said = TimesLogged("ReadOpenOrder()");
        const std::size_t named = TimesLogged("OpenOrder.bin is damaged");

        // The first start finds the damage, reports it and moves the file away; the second must
        // find nothing left to report.
        KillAndReturn();
        Hurry(100);
        KillAndReturn();
        Hurry(40);
        EXPECT_EQ(TimesLogged("ReadOpenOrder()"), said + 1) << "once over two starts and their questions";
        EXPECT_EQ(TimesLogged("OpenOrder.bin is damaged"), named + 1);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(std::filesystem::exists(PlayerFile("OpenOrder.damaged.bin")));
        // An order that cannot be read cannot be asked about, so neither start sends anything to
        // the shop.
        EXPECT_THAT(requests, IsEmpty());

        const int coins = Coins();
        OpenLivesWindow();
        Tap("BUYButton");
        WaitForWindow("WindowItemBought");
        KillAndReturn();
        EXPECT_EQ(Coins(), coins - LivesPrice());
    }
}

/// The folder on a small disk of its own, with what it held, filled to the last byte until `Free`. Mounting
/// one takes the right to; without it, `Mounted` is false.
class FullDisk {
public:
    // Moves the folder aside, mounts the disk in its place and copies the contents back. The copy
    // is made without a mounted disk too, so the folder is whole again either way. The original
    // stays under its ".moved" name.
    explicit FullDisk(const std::filesystem::path& folder) : held_(MovedAside(folder)), disk_(folder, 256) {
        std::filesystem::copy(held_, folder, std::filesystem::copy_options::recursive);
        if (disk_.Mounted()) disk_.Fill();
    }

    bool Mounted() const { return disk_.Mounted(); }
    void Free() const { disk_.Free(); }

private:
    // Runs while held_ is being initialised, before the disk takes over the path. Renaming needs
    // the folder to have no process working in it, so the game is killed first.
    static std::filesystem::path MovedAside(const std::filesystem::path& folder) {
        std::filesystem::path moved = folder.string() + ".moved";
        std::filesystem::rename(folder, moved);
        return moved;
    }

    // The order of these two members matters, since members are initialised as declared: the
    // folder must have moved away before the disk is mounted at its path.
    std::filesystem::path held_;
    SmallDisk disk_;
};

// A full disk, or a folder where the damaged file would go. The log says what happened once a run, which
// asks for one error report; the file is passed over meanwhile, and set aside once that can be done.
TEST_F(UnfinishedOrderTest, ADamagedOrderThatCannotBeSetAsideIsToldOnceAndSetAsideWhenItCan) {
    ExpectError("OpenOrder.bin is damaged");
    AllowError("HandleFileException()");
    Arrive(Player::SignedIn, 100);
    // Lives outside the loop so that the disk stays mounted for the whole second round. It is
    // empty during the first, which is how the code below tells the two apart.
    std::optional<FullDisk> disk;
    using Folder = const std::filesystem::path&;
    const struct {
        const char* name;
        std::function<void(Folder)> put, clear;
    } obstacles[] = {
        {"a folder in the way",
         [](Folder folder) {
             // The inner folder keeps the obstacle from being empty, so a plain remove of that
             // path fails and the file cannot take its place.
             std::filesystem::create_directories(folder / "OpenOrder.damaged.bin" / "kept");
         },
         [](Folder folder) { std::filesystem::remove_all(folder / "OpenOrder.damaged.bin"); }},
        {"a full disk", [&](Folder folder) { disk.emplace(folder); }, [&](Folder) { disk->Free(); }},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        OrderLivesAgainInVain(HttpFault::Refused);
        const std::filesystem::path file = PlayerFile("OpenOrder.bin");
        const std::filesystem::path folder = file.parent_path();
        Damage(file);
        const std::size_t told = TimesLogged("OpenOrder.bin is damaged");
        const std::size_t setAsideSaid = TimesLogged("set aside as");
        const std::size_t toldStuck = TimesLogged("cannot be set aside");
        // The game is stopped before the obstacle is put up, since the second one replaces the
        // player's folder as a whole. That is why the start is spelled out here.
        driver->Kill();
        obstacle.put(folder);
        if (disk && !disk->Mounted()) GTEST_SKIP() << "no right to mount a filesystem";
        Start("Map");
        WaitForStatus("Map");
        AwaitServer();

        // Long enough for the game to try again several times; the log must still hold one report
        // and one note that the file is stuck.
        Hurry(300);
        EXPECT_EQ(TimesLogged("OpenOrder.bin is damaged"), told + 1) << "once in the run";
        EXPECT_EQ(TimesLogged("cannot be set aside"), toldStuck + 1);
        EXPECT_EQ(TimesLogged("set aside as"), setAsideSaid) << "it is not";
        EXPECT_TRUE(std::filesystem::exists(file));

        obstacle.clear(folder);
        // The same run goes on: once the way is free, the file has to be moved without a restart
        // and without a second report.
        Hurry(40);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "OpenOrder.damaged.bin"));
        EXPECT_EQ(TimesLogged("OpenOrder.bin is damaged"), told + 1) << "with no further report";
        // Cleared so that the next round starts with the name unused and its own check sees a new
        // file.
        std::filesystem::remove(folder / "OpenOrder.damaged.bin");

        // The player is told once that the disk is full.
        if (disk) Acknowledge(LangResources::Data().Error_DiskFull_Text);
        const int coins = Coins();
        OpenLivesWindow();
        Tap("BUYButton");
        WaitForWindow("WindowItemBought");
        Tap("WindowItemBought/OkButton");
        EXPECT_EQ(Coins(), coins - LivesPrice());
    }
}

TEST_F(ShopTest, TheServerCorrectsABalanceThatIsTooHigh) {
    Arrive(Player::SignedIn, 3);
    // The game believes in 50 coins while the server knows of 3. The purchase is refused, the
    // shown balance falls to the server's, and the player is offered coins.
    User().CoinsOwned = 50;
    OpenLivesWindow();
    Tap("BUYButton");
    WaitForWindow("WindowGetCoins");
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(User().Lives, 1);
    EXPECT_FALSE(Spins("BUYButton"));
}

// As when coins were bought on another machine since the server last told this one.
TEST_F(ShopTest, EachItemThatTheCoinsShownFallShortOfIsBoughtWithTheServersBalance) {
    Arrive(Player::SignedIn, 100, Stage::AtSecondEpisode);
    // What the server holds. The shown balance is set to 0 ahead of each purchase, so a purchase
    // that trusted it would be turned away.
    int balance = 100;

    User().CoinsOwned = 0;
    OpenLivesWindow();
    Tap("BUYButton");
    WaitForWindow("WindowItemBought");
    EXPECT_EQ(User().Lives, 5);
    // The macro evaluates its arguments once, so this both lowers the running balance by the price
    // and compares the result with the coins shown.
    EXPECT_EQ(Coins(), balance -= LivesPrice());
    Tap("OkButton");

    User().CoinsOwned = 0;
    OpenBoosterWindow();
    Tap("OfferLine2/GetButton");
    WaitForWindow("WindowItemBought");
    EXPECT_EQ(Jokers(), 7);
    EXPECT_EQ(Coins(), balance -= *PriceOf("Boost_PlaceJoker", 3));
    Tap("OkButton");

    User().CoinsOwned = 0;
    OpenLockedEpisode();
    Tap("ActivateButton");
    WaitUntil([] { return UnlockedEpisode() == 2; });
    EXPECT_EQ(Coins(), balance -= *PriceOf("EpisodeUnlock", 1));

    SpendFreeUndo();
    const int deck = Level().deck;
    User().CoinsOwned = 0;
    PressUndo();
    EXPECT_EQ(Level().deck, deck + 1);
    // The last purchase, so the running balance is not lowered any further.
    EXPECT_EQ(Coins(), balance - Controller().UndoPrice);
    EXPECT_FALSE(driver->Find("WindowGetCoins"));
}

TEST_F(ShopTest, AShortBalanceThatTheServerCannotConfirmIsAConnectionIssueAndBuysNothing) {
    Arrive(Player::SignedIn, 3);
    Faults().http.Add({.fault = HttpFault::Refused, .matching = "ProgressSync", .times = kForGood});
    // Watches requests of more than one kind, so that an order slipping out before the balance is
    // confirmed would show up.
    const auto& requests = WatchRequests(".ashx");
    OpenLivesWindow();
    Tap("BUYButton");
    EXPECT_TRUE(Spins("BUYButton"));
    EXPECT_TRUE(Controller().IsWaitingForShopResponse());

    Acknowledge(LangResources::Data().ConnectionIssue_Text);
    EXPECT_THAT(requests, testing::Each(testing::HasSubstr("ProgressSync")));
    // Needed beside the line above, since Each also holds for an empty list.
    EXPECT_THAT(requests, testing::Not(IsEmpty()));
    EXPECT_FALSE(driver->Find("WindowGetCoins"));
    EXPECT_FALSE(Spins("BUYButton"));
    EXPECT_FALSE(Controller().IsWaitingForShopResponse());
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(User().Lives, 1);
}

TEST_F(ShopTest, CoinsFromBeforeASignInReachTheServerBeforeAPurchase) {
    Arrive(Player::Offline, 50);
    // The coins from before the sign-in are known to this device alone. While they cannot be
    // passed on, the purchase has to stop with a connection issue.
    Faults().http.Add({.fault = HttpFault::Refused, .matching = "ProgressSync", .times = kForGood});
    SignIn();
    OpenLivesWindow();
    Tap("BUYButton");
    Acknowledge(LangResources::Data().ConnectionIssue_Text);

    Faults().http.Clear();
    // The same button works once the sync gets through, and the price comes off the 50 coins
    // brought along.
    Tap("BUYButton");
    WaitForWindow("WindowItemBought");
    EXPECT_EQ(Coins(), 50 - LivesPrice());
}

TEST_F(ShopTest, ALateUnlockDoesNotCloseLaterEpisodes) {
    Arrive(Player::SignedIn, 50, Stage::AtSecondEpisode);
    Faults().http.Add({HttpFault::Held, "BuyItem"});
    OpenLockedEpisode();
    Tap("ActivateButton");
    Wait(0.2);
    EXPECT_TRUE(Spins("ActivateButton"));
    // Progress moves on to episode 3 while the reply for episode 2 is held back. The late reply
    // may take the coins but must not set the record back to 2.
    Controller().LocationsState->LastUnlockedEpisodeId = 3;
    driver->LocalPlatform().ReleaseHeldReplies();
    WaitUntil([] { return Coins() < 50; });
    EXPECT_EQ(UnlockedEpisode(), 3);
}

TEST_F(ShopTest, AnEpisodeThatTheServerHasOpenedCostsNothing) {
    Arrive(Player::SignedIn, 50, Stage::AtSecondEpisode);
    // A copy by value, taken while the episode is locked. Putting it back after the restart makes
    // this device forget an unlock that the server remembers.
    const LocationsState locked = *Controller().LocationsState;
    OpenLockedEpisode();
    Tap("ActivateButton");
    WaitUntil([] { return UnlockedEpisode() == 2; });
    KillAndReturn();
    const int coins = Coins();

    Controller().LocationsState = locked;
    OpenLockedEpisode();
    Tap("ActivateButton");
    WaitUntil([] { return UnlockedEpisode() == 2; });
    EXPECT_TRUE(Logged("EpisodeAlreadyUnlocked"));
    EXPECT_EQ(Coins(), coins);
}

class BoughtUndoTest : public ShopTest {
protected:
    // Leaves the player with 20 coins in a level whose free undo is spent, so the next undo has to
    // be paid for.
    void Begin(Player player) {
        Arrive(player, 20);
        SpendFreeUndo();
        ASSERT_EQ(Coins(), 20);
    }
    /// One undo that is given ahead and never paid for, so that the next waits for the server.
    void FailOnePurchase() {
        // Four refusals match the four sends of one order, so the fault is used up just as the
        // order is given up.
        Faults().http.Add({.fault = HttpFault::Refused, .matching = "BuyItem", .times = 4});
        PressUndo();
        Acknowledge(LangResources::Data().ConnectionIssue_Text);
        // A failed order leaves the connection marked as offline; this check lets it recover
        // before the next undo is ordered.
        Api::CheckConnectionToServer();
        Wait(0.2);
    }
};

class UndoShopTest : public BoughtUndoTest, public testing::WithParamInterface<Player> {};
INSTANTIATE_TEST_SUITE_P(Shop, UndoShopTest, testing::Values(Player::Offline, Player::SignedIn),
                         testing::PrintToStringParamName());

TEST_P(UndoShopTest, TheFirstIsFreeTheSecondAsksAndTheThirdIsJustPaid) {
    Begin(GetParam());
    const int deck = Level().deck;
    PressUndo();
    PressUndo();
    // Both undos act at once and without a window, each putting one card back on the deck. The
    // restart then shows that both were paid for.
    EXPECT_EQ(Level().deck, deck + 2);
    EXPECT_THAT(State().windows, IsEmpty());
    KillAndReturn();
    EXPECT_EQ(Coins(), 20 - 2 * Controller().UndoPrice);
}

TEST_F(BoughtUndoTest, WaitsForTheServerAfterAFailureAndThenForTheAnimation) {
    Begin(Player::SignedIn);
    FailOnePurchase();
    EXPECT_EQ(Play().UndosUsed, 2) << "the undo that was given ahead stays";
    EXPECT_EQ(Coins(), 20);

    Faults().http.Add({HttpFault::Held, "BuyItem"});
    PressUndo();
    // Set before the reply arrives: the undo is paid for at once, but it may not touch the board
    // while an animation holds it. It is applied when the flag falls, which brings the count from
    // 2 to 3.
    Play().PausingAnimPlaying = true;
    driver->LocalPlatform().ReleaseHeldReplies();
    Wait(1);
    EXPECT_EQ(Coins(), 20 - Controller().UndoPrice);
    EXPECT_EQ(Play().UndosUsed, 2);
    Play().PausingAnimPlaying = false;
    Wait(1);
    EXPECT_EQ(Play().UndosUsed, 3);
}

// The server charged for it, and its level went on without it. The file that kept it held every other item
// too before undos had one of their own.
TEST_F(BoughtUndoTest, OneWhoseRepliesWereLostComesWithTheNextPaidUndoWhateverIsBoughtBetween) {
    // Enough coins for both rounds, each of which costs one undo and three jokers.
    Arrive(Player::SignedIn, 100);
    for (const bool keptWithOtherItems : {false, true}) {
        SCOPED_TRACE(keptWithOtherItems);
        SpendFreeUndo();
        const int coins = Coins();
        FailOnePurchase();
        // The server takes the payment but no reply comes back, so the undo is charged and not
        // given.
        Faults().http.Add({.fault = HttpFault::ReplyLost, .matching = "BuyItem", .times = kForGood});
        PressUndo();
        Acknowledge(LangResources::Data().ConnectionIssue_Text);
        Faults().http.Clear();
        EXPECT_EQ(Play().UndosUsed, 2);
        if (keptWithOtherItems)
            std::filesystem::rename(PlayerFile("OpenUndo.bin"), PlayerFile("OpenOrder.bin"));

        OpenBoosterWindow();
        Tap("OfferLine2/GetButton");
        Tap("WindowItemBought/OkButton");
        Wait(1);
        // A fresh level, with its free undo spent again. The next paid undo should be the one
        // already charged, so the round costs a single undo price although two were asked for
        // after the first failure.
        SpendFreeUndo();
        PressUndo();
        EXPECT_EQ(Play().UndosUsed, 2);
        KillAndReturn();
        EXPECT_EQ(Coins(), coins - Controller().UndoPrice - *PriceOf("Boost_PlaceJoker", 3));
    }
}

TEST_F(BoughtUndoTest, IsNotAppliedToAnotherLevel) {
    Begin(Player::SignedIn);
    FailOnePurchase();
    Faults().http.Add({HttpFault::Held, "BuyItem"});
    PressUndo();
    driver->Skip(45);
    // The level is ended while the order is still held, and a retry begins another one before the
    // reply is let go.
    Play().StartCompleteLevelCoroutine(true);
    Wait(3);
    Tap("RetryButton");
    WaitUntil([] { return !Play().CompletingLevel; });
    Wait(1);
    if (driver->CanTap("PlayButton")) Tap("PlayButton");
    Settle();
    // Gives the new level a move that could be undone, so that the count of 0 below means the late
    // undo was held back and not that there was nothing to undo.
    Draw();

    driver->LocalPlatform().ReleaseHeldReplies();
    Wait(1);
    EXPECT_EQ(Coins(), 20 - Controller().UndoPrice);
    EXPECT_EQ(Play().UndosUsed, 0);
}

}  // namespace
}  // namespace VEY::Brackwell
