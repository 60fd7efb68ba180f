// Each purchase is made over and over: with every one of its messages lost in turn, and with the power cut
// before every one of its steps.
#include "game/shop/ShopTest.h"
#include "progress/ProgressLoader.h"
#include "progress/shop/Prices.h"

namespace VEY::Brackwell {
namespace {

using Platform::FileFault;
using Platform::HttpFault;
using Platform::kForGood;

enum class Mishap { RequestLost, ReplyLost, PowerCut };

class MishapTest : public ShopTest, public testing::WithParamInterface<std::tuple<Player, Mishap>> {
protected:
    MishapTest() {
        AllowError("HandleFileException()");
        AllowError("OnPurchaseFailed() failureReason: Unknown");
    }

    static Player Buyer() { return std::get<Player>(GetParam()); }

    /// Runs `purchase` with the mishap at its step `at`, and starts the game again. False if the purchase has
    /// no such step.
    bool Suffer(int at, const std::function<void()>& purchase) {
        const Mishap mishap = std::get<Mishap>(GetParam());
        if (mishap == Mishap::PowerCut) {
            PlanPowerCut(at);
        } else {
            const HttpFault fault = mishap == Mishap::RequestLost ? HttpFault::Refused : HttpFault::ReplyLost;
            Faults().http.Add({.fault = fault, .after = at});
        }
        purchase();
        Wait(2);
        const bool struck = Faults().http.Struck() + Faults().data.Struck() > 0;
        KillAndReturn();
        // An item that the server has charged for comes by itself.
        Wait(1);
        if (driver->Find("WindowItemBought")) Tap("WindowItemBought/OkButton");
        return struck;
    }

    static void ExpectPaidOnce(int paid, int price) {
        // A cut may leave the player an item for nothing, which is the harmless way to be wrong.
        const bool mayBeFree = std::get<Mishap>(GetParam()) == Mishap::PowerCut;
        EXPECT_THAT(paid, testing::AnyOf(price, mayBeFree ? 0 : price));
    }

private:
    // Each write and each request is a step. From the cut on, nothing leaves the process.
    void PlanPowerCut(int at) {
        stepsLeft_ = at;
        const auto count = [this](std::string_view operation) {
            if (!Platform::LeavesTrace(operation) || stepsLeft_-- != 0) return;
            Faults().data.Add({.fault = FileFault::InputOutput, .matching = "write", .times = kForGood});
            Faults().http.Add({.fault = HttpFault::NoAnswer, .times = kForGood});
        };
        Faults().data.Watch(count);
        Faults().http.Watch(count);
    }

    int stepsLeft_ = 0;
};

std::string NameOf(const testing::TestParamInfo<MishapTest::ParamType>& info) {
    constexpr const char* kMishaps[] = {"RequestLost", "ReplyLost", "PowerCut"};
    return testing::PrintToString(std::get<Player>(info.param)) +
           kMishaps[static_cast<int>(std::get<Mishap>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Shop, MishapTest,
                         testing::Combine(testing::Values(Player::Offline, Player::SignedIn),
                                          testing::Values(Mishap::RequestLost, Mishap::ReplyLost,
                                                          Mishap::PowerCut)),
                         NameOf);

TEST_P(MishapTest, APaidPackIsCreditedExactlyOnce) {
    Arrive(Buyer(), 0);
    int step = 0;
    for (bool struck = true; struck; ++step) {
        SCOPED_TRACE(step);
        const int before = Coins();
        bool paid = false;
        OpenCoinShop();
        struck = Suffer(step, [&] {
            Tap("OfferLine1/GetButton");
            Wait(0.6);
            if (!driver->CanTap("Sheet/buy")) return;
            Tap("Sheet/buy");
            paid = StoreHoldsPack();
        });
        EXPECT_EQ(Coins(), before + (paid ? 10 : 0));
        EXPECT_FALSE(StoreHoldsPack());
        KillAndReturn();
        EXPECT_EQ(Coins(), before + (paid ? 10 : 0));
    }
    EXPECT_GE(step, 3);
}

TEST_P(MishapTest, NoItemIsPaidForTwice) {
    Arrive(Buyer(), 1000, Stage::AtSecondEpisode);
    const auto press = [this](const char* button) { return [this, button] { Tap(button); }; };
    const struct {
        const char* name;
        int price;
        std::function<void()> open, buy;
        std::function<int()> owned;
        int bought;
    } items[] = {{"lives", *PriceOf("LivesRefill", 5), [this] { OpenLivesWindow(); }, press("BUYButton"),
                  [] { return User().Lives; }, ProgressLoader::MAX_LIVES - 1},
                 {"boosters", *PriceOf("Boost_PlaceJoker", 3), [this] { OpenBoosterWindow(); },
                  press("OfferLine2/GetButton"), Jokers, 3},
                 {"episode", *PriceOf("EpisodeUnlock", 1), [this] { OpenLockedEpisode(); },
                  press("ActivateButton"), UnlockedEpisode, 1}};

    for (const auto& item : items) {
        bool struck = true;
        for (int step = 0; struck; ++step) {
            SCOPED_TRACE(fmt::format("{}, step {}", item.name, step));
            User().Lives = 1;
            if (item.name == std::string_view("episode")) WinEpisode(UnlockedEpisode());
            ProgressLoader::Inst->SaveProgress();
            Wait(1.1);  // for the lives counter to offer more
            const int coins = Coins();
            const int owned = item.owned();
            item.open();
            struck = Suffer(step, item.buy);

            if (item.owned() == owned) {
                // The player who got nothing asks again.
                item.open();
                item.buy();
                Wait(1);
                KillAndReturn();
            }
            EXPECT_EQ(item.owned(), owned + item.bought);
            ExpectPaidOnce(coins - Coins(), item.price);
        }
    }
}

TEST_P(MishapTest, NoUndoIsPaidForTwice) {
    Arrive(Buyer(), 100);
    bool struck = true;
    for (int step = 0; struck; ++step) {
        SCOPED_TRACE(step);
        SpendFreeUndo();
        const int coins = Coins();
        struck = Suffer(step, [this] {
            PressUndo();
            EXPECT_EQ(Play().UndosUsed, 2);
        });
        ExpectPaidOnce(coins - Coins(), Controller().UndoPrice);
    }
}

}  // namespace
}  // namespace VEY::Brackwell
