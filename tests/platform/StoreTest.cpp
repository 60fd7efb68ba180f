/*
 * Follows purchases from the sheet to the receipt and across restarts. The store reports through a
 * queue: Events() polls the platform and empties it, and Open() and Buy() are built on that. A
 * paid purchase is reported again at each start until the game confirms it, so tests count the
 * events after a restart to see what was kept.
 */
#include <nlohmann/json.hpp>

#include "platform/PlatformTest.h"
#include "trust/Vouchers.h"

namespace VEY::Platform {
namespace {

class StoreTest : public PlatformTest {
protected:
    Store& Shop() { return World().store; }

    std::vector<StoreEvent> Events() {
        platform->Poll();
        std::vector<StoreEvent> events;
        while (auto event = Shop().NextEvent()) events.push_back(*event);
        return events;
    }

    std::vector<StoreEvent> Open() {
        Shop().Initialize({"coinspack1", "coinspack5"});
        return Events();
    }

    // Returns the first event and drops others that arrive with it. Choose(0) also runs when the
    // store refused the purchase before showing a sheet; at() throws if there is no event at all.
    StoreEvent Buy(std::string_view product) {
        Shop().InitiatePurchase(product);
        World().sheets.Choose(0);
        return Events().at(0);
    }

    // Throws if the event is not a failure, which fails the test.
    static PurchaseFailureReason ReasonOf(const StoreEvent& event) {
        return std::get<PurchaseFailed>(event).reason;
    }
};

TEST_F(StoreTest, APurchaseComesAgainAtEveryStartUntilItIsConfirmed) {
    Open();
    const auto first = std::get<Purchase>(Buy("coinspack1"));
    const auto second = std::get<Purchase>(Buy("coinspack1"));
    EXPECT_NE(first.transactionId, second.transactionId);
    // Both purchases are unconfirmed but already reported in this session, so restoring brings no
    // second report.
    Await(Shop().RestoreTransactions());
    EXPECT_TRUE(Events().empty());
    Shop().ConfirmPendingPurchase(first.transactionId);

    Restart();
    const std::vector<StoreEvent> events = Open();
    // One event for the opened store and one for the second purchase; the confirmed first one is
    // gone.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<StoreInitialized>(events[0]));
    EXPECT_EQ(std::get<Purchase>(events[1]).receipt, second.receipt);
    Shop().ConfirmPendingPurchase(second.transactionId);

    Restart();
    EXPECT_EQ(Open().size(), 1u);
}

TEST_F(StoreTest, TheReceiptProvesThisPurchaseAndNoOther) {
    Open();
    const auto purchase = std::get<Purchase>(Buy("coinspack1"));
    const auto member = [](const std::string& json, const char* name) {
        return nlohmann::json::parse(json).at(name).get<std::string>();
    };
    // The receipt nests JSON as text within JSON, so each level is parsed anew: receipt, then
    // Payload, then json, which holds the token.
    const std::string token = member(member(member(purchase.receipt, "Payload"), "json"), "purchaseToken");
    for (const std::string& proof : {token, purchase.receipt}) {
        EXPECT_TRUE(Trust::ProvesPurchase(proof, "coinspack1", purchase.transactionId));
        EXPECT_FALSE(Trust::ProvesPurchase(proof, "coinspack5", purchase.transactionId));
        EXPECT_FALSE(Trust::ProvesPurchase(proof, "coinspack1", "another"));
    }
}

TEST_F(StoreTest, AFailedPurchaseSaysWhyAndLeavesNothingBehind) {
    using enum PurchaseFailureReason;
    // The store has not been opened yet.
    EXPECT_EQ(ReasonOf(Buy("coinspack1")), PurchasingUnavailable);
    Open();
    EXPECT_EQ(ReasonOf(Buy("coinspack9")), ProductUnavailable);

    Shop().InitiatePurchase("coinspack1");
    // Fails at once while the first purchase waits on its sheet. That sheet stays, and cancelling
    // it below ends the first purchase with an event of its own.
    Shop().InitiatePurchase("coinspack5");
    EXPECT_EQ(ReasonOf(Events().at(0)), ExistingPurchasePending);
    EXPECT_THAT(World().sheets.Current()->note, testing::HasSubstr("No money is taken"));
    World().sheets.Cancel();
    EXPECT_EQ(ReasonOf(Events().at(0)), UserCancelled);

    Faulty().purchase.Add({PaymentDeclined});
    EXPECT_EQ(ReasonOf(Buy("coinspack1")), PaymentDeclined);
    // A purchase that can't be written down must fail, or it would be lost at the next start.
    Faulty().data.Add({FileFault::DiskFull});
    EXPECT_EQ(ReasonOf(Buy("coinspack1")), Unknown);

    Restart();
    // The one event is the opened store: none of the failures left a purchase to report.
    EXPECT_EQ(Open().size(), 1u);
}

TEST_F(StoreTest, StaysClosedRatherThanForgetPaidPurchases) {
    Open();
    Buy("coinspack5");
    Restart();
    // Fails one read. The first Open() must report that instead of an empty list of purchases; the
    // second, without a restart, reads again and finds the paid one.
    Faulty().data.Add({FileFault::InputOutput, "read"});
    EXPECT_TRUE(std::holds_alternative<StoreInitializeFailed>(Open().at(0)));
    EXPECT_EQ(std::get<Purchase>(Open().at(1)).product.id, "coinspack5");
}

TEST_F(StoreTest, PricesFollowTheCountry) {
    // NZ stands for a country without prices of its own here and gets those in dollars.
    for (const auto& [country, price] :
         {std::pair{"DE", "36.99 EUR"}, {"JP", "5,400.00 JPY"}, {"NZ", "34.99 USD"}}) {
        options.device.country = country;
        Restart();
        Open();
        const Product* pack = Shop().FindProduct("coinspack5");
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->PriceText() + " " + pack->isoCurrencyCode, price);
    }
}

}  // namespace
}  // namespace VEY::Platform
