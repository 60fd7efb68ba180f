/*
 * Checks the booster bar: what each booster does to the board, what a tap costs, when it is
 * refused, and which buttons are shown where. Most tests lay out one board with a target for every
 * booster, deal it with a given stock, tap buttons and read the cards and the saved stock.
 */
#include "game/rewards/RewardTest.h"
#include "play/LevelLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/windows/shop/GetBoosterWindowScript.h"

namespace VEY::Brackwell {
namespace {

using namespace Features;
using Type = GameRewardType;

class BoostersTest : public RewardTest {
protected:
    // Card ids count from 1 in the order LayOutTargets adds them: two plain cards, then locked,
    // thorny, leafy and hidden.
    static constexpr int kLocked = 3, kThorny = 4, kLeafy = 5, kHidden = 6;

    /// Something for every booster to do.
    void LayOutTargets() {
        level.AddCards({kFits, kStays});
        for (const LoadedFeatureData2& feature : {Locks(3), Roses(1), Leaves()})
            level.AddCard(kStays, {feature});
        level.AddCard(kStays);
        level.Cover(kHidden, kThorny);
    }

    std::vector<std::string> Bar() const {
        std::vector<std::string> names;
        for (const Driver::Node& node : driver->Tree()) {
            const std::string name = node.path.substr(node.path.rfind('/') + 1);
            // Matching the end of the path keeps direct children of the bar and drops the parts
            // inside each button.
            if (node.path.ends_with("BoostsArea/" + name) && name != "Post") names.push_back(name);
        }
        return names;
    }

    std::string ShownStock(Type booster) const {
        return Find(ButtonOf(booster)).Child<Text>("Text").GetText();
    }

    void Use(Type booster) {
        Tap(ButtonOf(booster));
        Settle();
        Wait(1.2);
    }
};

TEST_F(BoostersTest, EachActsSpendsOneForGoodAndEndsUndo) {
    LayOutTargets();
    DealWithBoosters(2);
    int deck = 0;
    // The tornado comes last because it leaves only two cards. The check that nothing has acted
    // yet, made before each use, shows that no booster does another's work: the key opens the lock
    // but leaves the roses blocked.
    const std::pair<Type, std::function<bool()>> effects[] = {
        {Type::PlaceJoker, [] { return Level().dock.rank == CardValue::kJokerRank; }},
        {Type::AddMoves, [&] { return Level().deck == deck + 5; }},
        {Type::UnblockCards,
         [] { return !Card(kLocked).HasActiveFeature(Blocked) && Card(kThorny).HasActiveFeature(Blocked); }},
        {Type::Broom, [] { return !Card(kLeafy).HasActiveFeature(XClick); }},
        {Type::ShowCards, [] { return Card(kHidden).isShown; }},
        {Type::Tornado, [] { return Level().cards.size() == 2; }}};

    for (const auto& [booster, hasActed] : effects) {
        SCOPED_TRACE(ToString(booster));
        // Gives undo something to lose, so the zero below is the booster's doing. The deck is read
        // afterwards because drawing changes it.
        Draw();
        deck = Level().deck;
        ASSERT_FALSE(hasActed());
        EXPECT_EQ(ShownStock(booster), "2");
        Use(booster);
        EXPECT_TRUE(hasActed());
        EXPECT_EQ(ShownStock(booster), "1");
        EXPECT_EQ(Level().undoGroups, 0);
    }

    // Killed without a chance to save on the way out, so the stock of 1 must already be in the
    // files.
    driver->Kill();
    Restart();
    WaitUntil([] { return GameControllerScript::Inst->UserState.has_value(); });
    for (const Type booster : kBoosters) EXPECT_EQ(StockOf(booster), 1) << ToString(booster);
}

TEST_F(BoostersTest, ARefusedTapSpendsNothing) {
    LayOutTargets();
    DealWithBoosters(3);
    for (const Type booster : {Type::PlaceJoker, Type::UnblockCards, Type::ShowCards}) {
        // The first use takes the stock from 3 to 2 and leaves nothing to act on, so the second
        // must be free.
        Use(booster);
        Use(booster);
        EXPECT_EQ(StockOf(booster), 2) << ToString(booster) << " has nothing left to do";
    }

    // Tapped without waiting, so that the next tap falls into the sweep.
    Tap(ButtonOf(Type::Broom));
    Use(Type::AddMoves);
    EXPECT_EQ(StockOf(Type::AddMoves), 3) << "the broom was sweeping";
    EXPECT_TRUE(BoostScript::GetBoost(Type::Broom)->Disabled);

    const ShopTicket ticket = GameControllerScript::Inst->ShopRequestSent();
    Tap(ButtonOf(Type::AddMoves));
    // The request has to be closed, or the taps on the tornado below would be refused for the same
    // reason.
    GameControllerScript::Inst->ShopRequestCompleted(ticket);
    EXPECT_EQ(StockOf(Type::AddMoves), 3) << "the shop was being asked";

    Use(Type::Tornado);
    Use(Type::Tornado);
    EXPECT_EQ(StockOf(Type::Tornado), 2) << "no card was free";
}

TEST_F(BoostersTest, WithoutStockATapOffersToBuy) {
    LayOutTargets();
    DealWithBoosters(0);
    // With no stock the label is empty instead of showing 0.
    EXPECT_EQ(ShownStock(Type::Broom), "");
    Tap(ButtonOf(Type::Broom));
    WaitForWindow("WindowGetBooster");
    EXPECT_EQ(GUIControllerScript::Inst->GetWindow<GetBoosterWindowScript>("WindowGetBooster")->BoostType,
              Type::Broom);
    EXPECT_TRUE(Card(kLeafy).HasActiveFeature(XClick));
}

TEST_F(BoostersTest, TheBarHoldsWhatIsUnlockedAndOfUse) {
    // On this plain board nothing is locked, leafy or hidden, so even a veteran gets no buttons
    // for those. After level 8 there is no bar at all, and level 9 brings the joker.
    level.AddCards({kFits, kStays});
    const std::pair<std::int16_t, std::vector<std::string>> cases[] = {
        {8, {}},
        {9, {"BoostButton_PlaceJoker", "InventoryButton"}},
        {kVeteran,
         {"BoostButton_PlaceJoker", "BoostButton_AddMoves", "BoostButton_Tornado", "InventoryButton"}}};
    for (const auto& [lastCompleted, buttons] : cases) {
        DealWithBoosters(1, lastCompleted);
        EXPECT_EQ(Bar(), buttons);
    }
}

TEST_F(BoostersTest, TheBarCoversNoCardOnAnyScreen) {
    // Both boxes include their soft shadows.
    constexpr float kShadow = 7;
    LayOutTargets();
    // Puts a card at the left edge of the layout, where it comes closest to the bar.
    level.record.Cards.front().X = 0;
    DealWithBoosters(100);
    for (const int width : {960, 1280, 1680}) {
        driver->Resize(width, 720);
        Wait(1);
        float barRight = 0;
        for (const Ref<Graphic>& part : Find("BoostsArea").GetInBranch<Graphic>()) {
            const Rect box = Camera::Main().WorldToScreen(part->WorldBounds());
            // The rightmost edge of any part of the bar, which a card may overlap by no more than
            // the shadow.
            barRight = std::max(barRight, box.max.x);
            EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.y <= 720) << part->Self().Path();
        }
        for (const GameState::Card& card : Level().cards) EXPECT_GE(card.box.x, barRight - kShadow) << width;
    }
}

TEST_F(BoostersTest, ASweepEndsWithItsLevel) {
    LayOutTargets();
    DealWithBoosters(1);
    Tap(ButtonOf(Type::Tornado));
    LevelLoader::Inst->ClearLevelData();
    Wait(0.1);
    EXPECT_FALSE(GameRewardScript::IsTornadoPlaying() || driver->Find("TornadoEffect"));
    // Gives leftover steps of the sweep time to run into the cleared level, where they would show
    // as an error or a crash.
    Wait(5);
}

}  // namespace
}  // namespace VEY::Brackwell
