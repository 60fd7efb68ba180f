/*
 * Plays random boards on which final rewards come from events, bombs and boosters tapped between
 * moves, then checks that the game comes to rest in a consistent state. The suite runs with seeds
 * 1 to 12, as the upper end of the range is left out.
 */
#include "game/features/MixedBoards.h"
#include "game/rewards/RewardTest.h"

namespace VEY::Brackwell {
namespace {

/// Mixed boards with the rewards that cannot be undone, from events and from boosters tapped at any moment.
class BoostedBoards : public MixedBoards {
protected:
    // Also the mark to compare with: a stock below it proves that a booster was used.
    static constexpr std::int16_t kStock = 200;

    void Interfere() override {
        // Most calls do nothing, so that ordinary moves still make up the game.
        if (random.Range(0, 6) > 0) return;
        const std::string button = ButtonOf(random.Pick(kBoosters));
        if (driver->CanTap(button)) driver->Tap(button);
    }
};

TEST_P(BoostedBoards, NeverCrashNorLeaveInputLocked) {
    AllowError("There is no vulnerable frog!");
    TestLevel level = MixedBoard();
    constexpr GameRewardType kFinal[] = {GameRewardType::PlaceJoker, GameRewardType::Broom,
                                         GameRewardType::Tornado, GameRewardType::Stork};
    level.AddEvent(TriggerType::CardsEvery, 6, random.Pick(kFinal), 2);
    level.AddEvent(TriggerType::Combo, 3, random.Pick(kFinal), 2);
    for (int i = 0; i < 3; ++i) {
        // The same card may be picked twice and then carries two bombs.
        random.Pick(level.record.Cards)
            .Features.push_back(Features::Bomb(2, GameRewardData{random.Pick(kFinal), 1}));
    }

    OpenLevel(level);
    GiveBoosters(kStock);
    Wait(1);
    Tap("PlayButton");
    Settle();
    TapAtRandom(150);

    EXPECT_TRUE(
        std::ranges::any_of(kBoosters, [](GameRewardType booster) { return StockOf(booster) < kStock; }));
    Wait(5);
    EXPECT_FALSE(GameRewardScript::IsTornadoPlaying());
    // The level is being completed exactly when no card is left; otherwise it must accept input
    // again.
    EXPECT_EQ(Play().CompletingLevel, Play().cards.empty());
    EXPECT_TRUE(Play().CompletingLevel || Level().ready);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoostedBoards, testing::Range(1, 13));

}  // namespace
}  // namespace VEY::Brackwell
