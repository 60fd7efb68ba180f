/*
 * Plays coin pack purchases through the shop, the store and the server, breaking one link at a
 * time, and checks that a paid pack's coins arrive once. Arrive sets the player and the opening
 * balance, Faults() breaks a store answer, a request or a file operation, and Hurry passes the
 * time until the game tries again. A pack stays with the store until its coins are saved, so
 * StoreHoldsPack tells whether delivery was confirmed. KillAndReturn restarts the game, which
 * shows what reached the disk and makes it deal again with packs still held. Faults and file
 * damage must therefore be in place before the purchase or restart they are meant to hit.
 */
#include <fstream>

#include "app/text/LangResources.h"
#include "game/shop/ShopTest.h"
#include "platform/LocalPlatform.h"

namespace VEY::Brackwell {
namespace {

using Platform::FileFault;
using Platform::HttpFault;
using Platform::kForGood;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const std::string& NotCompleted() {
    return LangResources::Data().CoinPurchaseNotCompleted_Text;
}

TEST_P(EitherPlayerTest, BuysEachOfTheFivePacks) {
    Arrive(GetParam(), 3);
    int pack = 0;
    for (const int coins : {10, 50, 100, 200, 500}) {
        const int before = Coins();
        OpenCoinShop();
        EXPECT_TRUE(Shows("prices in USD"));
        // Offers are numbered from 1, so the counter is raised before use and stays in step with
        // the coin amounts.
        PayForPack(++pack);
        Wait(1);
        EXPECT_THAT(State().windows, ElementsAre("WindowItemBought"));
        EXPECT_EQ(Find("AmountText").Require<Text>().GetText(), std::to_string(coins));
        EXPECT_EQ(Coins(), before + coins);
        EXPECT_FALSE(StoreHoldsPack());
        Tap("OkButton");
    }
    KillAndReturn();
    // The opening 3 coins and all five packs: 3 + 10 + 50 + 100 + 200 + 500 = 863, read after a
    // restart so that only saved coins count.
    EXPECT_EQ(Coins(), 863);
}

TEST_F(ShopTest, ACancelledPurchaseLeavesTheShopAsItWas) {
    Arrive(Player::Offline, 0);
    OpenCoinShop();
    Tap("OfferLine2/GetButton");
    Wait(1);
    EXPECT_TRUE(Shows("No money is taken"));
    // The spinning button marks a purchase in progress; it has to stop again after the cancel, or
    // the offer would look busy for good.
    EXPECT_TRUE(Spins("OfferLine2/GetButton"));
    Tap("Sheet/cancel");
    Wait(1);
    EXPECT_THAT(State().windows, ElementsAre("WindowGetCoins"));
    EXPECT_FALSE(Spins("OfferLine2/GetButton"));
    EXPECT_FALSE(Controller().IsWaitingForShopResponse());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopTest, ExplainsEachFailureOfTheStore) {
    using enum Platform::PurchaseFailureReason;
    Arrive(Player::Offline, 0);
    for (const char* reason : {"ProductUnavailable", "SignatureInvalid", "Unknown"})
        ExpectError(fmt::format("OnPurchaseFailed() failureReason: {}, product: coinspack1", reason));
    ExpectError("Unhandled failureReason: 42");

    const LangData& texts = LangResources::Data();
    // An empty text means that the player is told nothing: after a cancel of their own, or for a
    // duplicate. The value 42 has no enumerator and stands for a reason that the game does not
    // know, which must still end in the generic message.
    const std::pair<Platform::PurchaseFailureReason, std::string> cases[] = {
        {PurchasingUnavailable, texts.PurchaseFailedGeneric_Text},
        {ExistingPurchasePending, texts.ExistingPurchasePending_Text},
        {ProductUnavailable, texts.PurchaseFailedGeneric_Text},
        {SignatureInvalid, texts.PurchaseFailedGeneric_Text},
        {UserCancelled, ""},
        {PaymentDeclined, texts.PurchasePaymentDeclined_Text},
        {DuplicateTransaction, ""},
        {Unknown, texts.PurchaseFailedGeneric_Text},
        {Platform::PurchaseFailureReason{42}, texts.PurchaseFailedGeneric_Text}};
    OpenCoinShop();
    for (const auto& [reason, message] : cases) {
        SCOPED_TRACE(Platform::ToString(reason));
        Faults().purchase.Add({reason});
        PayForPack(1);
        // With no message to acknowledge, a wait gives a wrongly opened window time to appear, and
        // the next check would find it on top of the shop.
        message.empty() ? Wait(1) : Acknowledge(message);
        EXPECT_THAT(State().windows, ElementsAre("WindowGetCoins"));
        EXPECT_FALSE(Spins("OfferLine1/GetButton"));
    }
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopTest, ExplainsAStoreThatWillNotOpenAndTriesThreeTimesMore) {
    using enum Platform::InitializationFailureReason;
    Arrive(Player::Offline, 0);
    ExpectError("OnInitializeFailed()");
    ExpectError("ShowInitProblemWindow()");
    // Members are named here rather than texts, so each text is read from the language data only
    // after the game has been started for its case.
    const std::pair<Platform::InitializationFailureReason, std::string LangData::*> cases[] = {
        {PurchasingUnavailable, &LangData::Error_PurchasingUnavailable_Text},
        {NoProductsAvailable, &LangData::Error_PurchasingInitGeneric_Text},
        {AppNotKnown, &LangData::Error_AppNotKnownGoogle_Text}};
    for (const auto& [reason, message] : cases) {
        // The store begins to open during the start, so the fault must be added by this hook;
        // added after Start, it would miss the first attempt. The reason is captured by value.
        options.beforeStart = [reason](Driver& game) {
            game.Faults().storeStart.Add({.fault = reason, .times = kForGood});
        };
        Start("Map");
        Hurry(200);
        // The first attempt and three repeats. The fault never runs out, so a fifth attempt within
        // this time would be counted too.
        EXPECT_EQ(Faults().storeStart.Struck(), 4);

        // Lifted before the tap, so that once the message is acknowledged the shop can open in the
        // same run.
        Faults().storeStart.Clear();
        Tap("CoinsArea");
        Acknowledge(LangResources::Data().*message);
        OpenCoinShop();
    }
}

TEST_F(ShopTest, NobodyIsAskedToPayWhileTheServerIsAway) {
    Arrive(Player::Offline, 0);
    OpenCoinShop();
    for (const auto& [fault, message] :
         {std::pair{HttpFault::Refused, LangResources::Data().ConnectionIssue_Text},
          std::pair{HttpFault::Maintenance, LangResources::Data().ServerMaintenace_Text}}) {
        // Only the connection check is hit. It comes before the store's sheet, which is why no
        // sheet may appear and no money can be asked for.
        Faults().http.Add({fault, "TestConnection"});
        Tap("OfferLine1/GetButton");
        Acknowledge(message);
        EXPECT_FALSE(driver->Find("Sheet/buy"));
        EXPECT_FALSE(Spins("OfferLine1/GetButton"));
    }
}

TEST_P(EitherPlayerTest, GetsADelayedPackOnceWhenTheWaitIsOver) {
    Arrive(GetParam(), 0);
    AllowError("ProcessPurchaseCourutine()");
    AllowError("GetWWWIncomingFileHashed()");
    // `wait` is the pause before the game sends the pack again, shorter for maintenance than for
    // the other failures. `closesShop` tells whether the shop window is gone once the message has
    // been acknowledged.
    const struct {
        HttpFault fault;
        float wait;
        bool closesShop;
    } cases[] = {{HttpFault::Refused, 600, true},
                 {HttpFault::ReplyLost, 600, true},
                 {HttpFault::ServerError, 600, true},
                 {HttpFault::Maintenance, 240, false},
                 {HttpFault::Corrupt, 600, false}};
    for (const auto& [fault, wait, closesShop] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        const int before = Coins();
        // Must stay a reference: the list grows as requests go out, and the sizes below are read
        // from it later. Watching starts before the purchase so that the first request is in it.
        const auto& requests = WatchRequests("BoughtCoins");
        // Two failures use up the first attempt and the first resend, so the coins come with the
        // third request.
        Faults().http.Add({.fault = fault, .matching = "BoughtCoins", .times = 2});
        OpenCoinShop();
        PayForPack(2);
        Acknowledge(NotCompleted());
        EXPECT_EQ(State().windows.empty(), closesShop);
        EXPECT_FALSE(Controller().IsWaitingForShopResponse());

        // Brackets the resend. With a wait of 600, nothing new may be sent by 590, and the second
        // request must be out by 610.
        Hurry(wait - 10);
        EXPECT_EQ(requests.size(), 1);
        Hurry(20);
        ASSERT_EQ(requests.size(), 2);
        // A resend is not a byte-for-byte repeat of the first request.
        EXPECT_NE(requests[0], requests[1]);
        EXPECT_FALSE(driver->Find("WindowInformation")) << "only the first attempt is reported";
        // The second failure starts another full wait. For 600 the third request falls near 1200,
        // and this brings the clock to 1210.
        Hurry(wait);
        EXPECT_EQ(Coins(), before + 50);
        EXPECT_FALSE(StoreHoldsPack());
        KillAndReturn();
        EXPECT_EQ(Coins(), before + 50);
    }
}

TEST_F(ShopTest, AResendLeavesAnotherPurchasesMarkAlone) {
    Arrive(Player::Offline, 0);
    PayForPackInVain(HttpFault::Refused);
    OpenCoinShop();
    Tap("OfferLine1/GetButton");
    // The second purchase is left open at the store's sheet while the first pack's resend, due
    // after 600, goes through. The 10 coins are the first pack's; the waiting mark belongs to the
    // second and must survive.
    Hurry(610);
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(Controller().IsWaitingForShopResponse());
}

TEST_F(ShopTest, ARefusedPackIsReportedAndStaysWithTheStore) {
    Arrive(Player::Offline, 0);
    ExpectError("PurchaseFailed - UserNotFoundOrInvalidKey");
    User().OfflineUserIdKey = {};
    OpenCoinShop();
    PayForPack(1);
    Acknowledge(LangResources::Data().CoinPurchaseRefused_Text);
    EXPECT_THAT(State().windows, IsEmpty());
    EXPECT_TRUE(StoreHoldsPack());

    // A refusal does not use the pack up: the store still holds it, so the next start sends it
    // again and this time it is credited.
    KillAndReturn();
    EXPECT_THAT(State().windows, ElementsAre("WindowItemBought"));
    EXPECT_EQ(Coins(), 10);
}

TEST_P(EitherPlayerTest, TheStoreKeepsAPackUntilItsCoinsAreSaved) {
    Arrive(GetParam(), 0);
    AllowError("HandleFileException()");
    OpenCoinShop();
    // The server's answer arrives, but the player's state cannot be written. Confirming the pack
    // to the store at this point would lose the coins at the next restart.
    Faults().data.Add({FileFault::InputOutput, "/UserState.bin"});
    PayForPack(1);
    Acknowledge(NotCompleted());
    EXPECT_TRUE(StoreHoldsPack());
    Hurry(610);
    EXPECT_FALSE(StoreHoldsPack());
    KillAndReturn();
    EXPECT_EQ(Coins(), 10);
}

TEST_F(ShopTest, APackThatAnotherDeviceSentAddsNothing) {
    Arrive(Player::Offline, 0);
    PayForPackInVain(HttpFault::ReplyLost);
    // The other device has neither copy of the purchases file.
    std::filesystem::remove(options.dataFolder / "Purchases.bin");
    std::filesystem::remove(options.dataFolder / "PurchasesB.bin");
    // Without either file the game cannot tell that the reply was lost here, so it takes the
    // server's "confirmed already" at its word: no coins, but the store is told to let go of the
    // pack.
    KillAndReturn();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(StoreHoldsPack());
}

// The server answers a pack that it has credited as confirmed already, and only the file tells the game that
// it never had the reply.
TEST_F(ShopTest, APackWhoseReplyWasLostIsCreditedOnceWhateverBecomesOfThePurchasesFile) {
    const std::pair<std::string, std::function<void(const std::filesystem::path&)>> harms[] = {
        {"damaged", Damage},
        {"cut short",
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    };
    AllowError("PackLedger.Load() Purchases.bin is damaged");
    int coins = 0;
    for (const auto& [harm, spoil] : harms) {
        SCOPED_TRACE(harm);
        Arrive(Player::Offline, coins);
        PayForPackInVain(HttpFault::ReplyLost);
        // Only the first file is harmed. PurchasesB.bin stays whole and carries the knowledge that
        // the reply never came.
        spoil(options.dataFolder / "Purchases.bin");
        // The log runs on through the cases, so each one compares with its own starting count.
        const std::size_t reported = TimesLogged("is damaged");

        KillAndReturn();
        coins += 10;
        EXPECT_THAT(State().windows, ElementsAre("WindowItemBought"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(StoreHoldsPack());
        // Damage is reported once, while a missing file is no damage and goes unreported. The
        // count must not rise at the second restart, because the bad file has been moved aside and
        // a good one written.
        EXPECT_EQ(TimesLogged("is damaged"), reported + (harm == "deleted" ? 0 : 1));
        KillAndReturn();
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(TimesLogged("is damaged"), reported + (harm == "deleted" ? 0 : 1))
            << "set aside and written anew";
        if (harm != "deleted") {
            EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "Purchases.damaged.bin"));
        }
    }
}

std::string ContentOf(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, so equal strings mean equal files. A file
    // that cannot be opened gives an empty string.
    std::ifstream bytes(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(bytes), {}};
}

// The copy only stands in for a lost first file, so one that cannot be read or written costs no more than
// none: every pack is sold, and one whose reply was lost is credited from the first file alone.
TEST_F(ShopTest, APurchasesCopyThatCannotBeUsedStandsInTheWayOfNoPack) {
    const std::filesystem::path file = options.dataFolder / "Purchases.bin";
    const std::filesystem::path copy = options.dataFolder / "PurchasesB.bin";
    // Hung on the start, so the refusal is already there when the new game first reaches for the
    // copy, and is there again after each restart.
    const std::function<void(Driver&)> refuseCopy = [](Driver& game) {
        game.Faults().data.Add(
            {.fault = FileFault::AccessDenied, .matching = "PurchasesB.bin", .times = kForGood});
    };
    const std::pair<std::string, std::function<void(bool)>> harms[] = {
        {"a folder in its place",
         [&](bool harmed) {
             // Clears a file or a folder alike, and does nothing if neither exists. Lifting the
             // harm leaves no copy at all, so the game has to write one itself.
             std::filesystem::remove_all(copy);
             if (harmed) std::filesystem::create_directory(copy);
         }},
        {"refused",
         [&](bool harmed) {
             // The hook acts from the next start on, while Clear frees the running game at once.
             // That is why spoil(true) is followed by a restart and spoil(false) needs none.
             options.beforeStart = harmed ? refuseCopy : nullptr;
             Faults().data.Clear();
         }},
    };
    int coins = 0;
    for (const auto& [harm, spoil] : harms) {
        SCOPED_TRACE(harm);
        Arrive(Player::Offline, coins);
        spoil(true);
        const std::size_t logged = TimesLogged("PurchasesB.bin");
        KillAndReturn();
        EXPECT_THAT(State().windows, IsEmpty());
        PayForPackInVain(HttpFault::ReplyLost);

        KillAndReturn();
        coins += 10;
        EXPECT_THAT(State().windows, ElementsAre("WindowItemBought"));
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(StoreHoldsPack());
        // Two starts have passed since the count was taken, each with one line about the copy; the
        // purchase in between adds none.
        EXPECT_EQ(TimesLogged("PurchasesB.bin"), logged + 2) << "once a start";
        Tap("WindowItemBought/OkButton");

        spoil(false);
        OpenCoinShop();
        PayForPack(1);
        Tap("WindowItemBought/OkButton");
        coins += 10;
        EXPECT_EQ(Coins(), coins);
        // The copy is usable again without a restart, and the next purchase writes it in full
        // rather than adding to what it missed.
        EXPECT_EQ(ContentOf(copy), ContentOf(file)) << "made anew";
    }
}

// The device had the pack's coins, and the sign-in brought them to the account. With the purchases file lost
// and the store's confirmation too, the pack comes again, sent as the account.
TEST_F(ShopTest, APackThatASignInBroughtToTheAccountIsNotCreditedThereAgain) {
    Arrive(Player::Offline, 10);
    // The store's first write, which records the purchase, passes; the second, which would drop
    // the delivered pack, fails. The player has the coins and the store still holds the pack.
    Faults().data.Add({.fault = FileFault::InputOutput, .matching = "write platform/purchases", .after = 1});
    OpenCoinShop();
    PayForPack(2);
    Tap("WindowItemBought/OkButton");
    EXPECT_EQ(Coins(), 60);
    EXPECT_TRUE(StoreHoldsPack()) << "the store did not hear that it was delivered";
    // With both files gone, nothing on the device says that this pack was delivered, so the next
    // start sends it to the server once more.
    std::filesystem::remove(options.dataFolder / "Purchases.bin");
    std::filesystem::remove(options.dataFolder / "PurchasesB.bin");

    SignIn();
    EXPECT_EQ(Coins(), 60);
    KillAndReturn();
    Wait(2);
    EXPECT_THAT(State().windows, IsEmpty());
    // 10 + 50, as before the sign-in. A second credit would make it 110.
    EXPECT_EQ(Coins(), 60);
    EXPECT_FALSE(StoreHoldsPack());
}

// The pack reached the account after a sign-in; signed out, the device is an offline player again.
TEST_F(ShopTest, APackOwedBeforeASignInIsNotCreditedOnTheDeviceAfterASignOut) {
    Arrive(Player::Offline, 3);
    PayForPackInVain(HttpFault::ReplyLost);
    SignIn();
    // No `after` here: the store recorded the pack back when it was bought, so its next write is
    // the one that confirms delivery.
    Faults().data.Add({FileFault::InputOutput, "write platform/purchases"});
    Hurry(610);
    WaitForWindow("WindowItemBought");
    Tap("WindowItemBought/OkButton");
    EXPECT_EQ(Coins(), 13);
    EXPECT_TRUE(StoreHoldsPack()) << "the store did not hear that it was delivered";

    // Without the account's folder, the next start is a new offline player's.
    SignOut();
    // The id is still set after the sign-out and names the account's folder; it has to be read
    // before the restart, which leaves it at 0.
    std::filesystem::remove_all(options.dataFolder / std::to_string(User().FBUserId));
    KillAndReturn();
    Wait(2);
    EXPECT_EQ(User().FBUserId, 0);
    EXPECT_THAT(State().windows, Not(Contains("WindowItemBought")));
    // The new offline player starts from nothing. The pack is sent again and leaves the store, but
    // its 10 coins stay with the account.
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(StoreHoldsPack());
}

TEST_F(ShopTest, PacksFromBeforeASignInAreCountedOnce) {
    Arrive(Player::Offline, 3);
    // The first is credited, but the store does not hear of that. The second loses its reply.
    Faults().data.Add({.fault = FileFault::InputOutput, .matching = "write platform/purchases", .after = 1});
    // The first pack's request gets its reply, and the second pack's is the one that loses it.
    Faults().http.Add({.fault = HttpFault::ReplyLost, .matching = "BoughtCoins", .after = 1});
    OpenCoinShop();
    PayForPack(1);
    Tap("WindowItemBought/OkButton");
    std::string first;
    // Taken now, while the first pack is the one in the store's file; the second purchase writes
    // that file again.
    std::getline(std::ifstream(options.dataFolder / "platform/purchases"), first);
    ASSERT_NE(first, "");
    OpenCoinShop();
    PayForPack(2);
    Acknowledge(NotCompleted());
    // Puts the first pack's line back behind whatever the second purchase left. The temporary
    // stream is closed at the end of the statement, so the line is on file before the sign-in and
    // restart.
    std::ofstream(options.dataFolder / "platform/purchases", std::ios::app) << first << '\n';

    SignIn();
    KillAndReturn();
    EXPECT_FALSE(StoreHoldsPack());
    // 3 + 10 + 50. Counting the first pack twice would give 73, and losing the second would give
    // 13.
    EXPECT_EQ(Coins(), 63);
}

TEST_F(ShopTest, APackWhoseReplyCrossesASignInReachesTheAccount) {
    Arrive(Player::Offline, 3);
    Faults().http.Add({HttpFault::Held, "BoughtCoins"});
    OpenCoinShop();
    PayForPack(1);
    // Lets the request go out as the offline player; the sign-in then falls between the request
    // and its held reply.
    Wait(1);
    SignIn();
    driver->LocalPlatform().ReleaseHeldReplies();
    WaitForWindow("WindowItemBought");
    KillAndReturn();
    // The 3 coins brought along and the pack's 10, read after a restart to show that they were
    // saved for the account and not only shown.
    EXPECT_EQ(Coins(), 13);
}

TEST_F(ShopTest, AnAccountsPackWaitsForItsNextSignIn) {
    Arrive(Player::SignedIn, 0);
    PayForPackInVain(HttpFault::Refused);
    SignOut();
    KillAndReturn();
    // Signed out, the game leaves the account's pack with the store, neither crediting it to the
    // offline player nor confirming it.
    EXPECT_TRUE(StoreHoldsPack());
    SignIn();
    WaitForWindow("WindowItemBought");
    EXPECT_EQ(Coins(), 10);
}

/// As a disk that will not give the file up: a folder in its place cannot be read as a file.
void MakeUnreadable(const std::filesystem::path& file) {
    // The file has to go first, since a folder cannot be created where a file stands. If there is
    // no file, this does nothing.
    std::filesystem::remove(file);
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it
    // away; the test that lifts the harm needs remove_all.
    std::filesystem::create_directories(file / "in the way");
}

TEST_F(ShopTest, NoPackIsSoldWhileItsDeliveryCannotBeRecorded) {
    Arrive(Player::Offline, 0);
    AllowError("HandleFileException()");
    MakeUnreadable(options.dataFolder / "Purchases.bin");
    KillAndReturn();
    OpenCoinShop();
    // The sale ends before the store is asked: without a readable purchases file, the game could
    // not record that a paid pack was delivered.
    Tap("OfferLine1/GetButton");
    Acknowledge(LangResources::Data().PurchaseFailedGeneric_Text);
    EXPECT_THAT(State().windows, ElementsAre("WindowGetCoins"));
    EXPECT_FALSE(Spins("OfferLine1/GetButton"));
    EXPECT_FALSE(Shows("No money is taken")) << "the store is not asked";
    EXPECT_FALSE(StoreHoldsPack());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopTest, APaidPackWaitsForItsPurchasesFileToReadAgain) {
    Arrive(Player::Offline, 0);
    AllowError("HandleFileException()");
    PayForPackInVain(HttpFault::Refused);
    MakeUnreadable(options.dataFolder / "Purchases.bin");
    KillAndReturn();
    EXPECT_THAT(State().windows, IsEmpty()) << "a pack from an earlier run is dealt with quietly";
    EXPECT_TRUE(StoreHoldsPack());
    std::filesystem::remove_all(options.dataFolder / "Purchases.bin");
    // No restart is needed: the resend after 600 tries the file again, and with the folder gone
    // the pack goes through.
    Hurry(610);
    EXPECT_THAT(State().windows, ElementsAre("WindowItemBought"));
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(StoreHoldsPack());
}

}  // namespace
}  // namespace VEY::Brackwell
