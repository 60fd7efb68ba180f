/*
 * Plays small boards on which magnets, rank changers, count-downs, butterflies and fireflies help
 * the player, and checks what plays and undos do to them. A test fills `level` first and then
 * calls `Deal`, which puts rank 4 on the dock and drops the sounds heard so far. Cards go by ids
 * that count from 1 in the order they were added. The last test opens its level by hand, because
 * it has to switch to small cards before play is pressed.
 */
#include "features/cards/pictures/FeatureMagnet.h"
#include "features/cards/visitors/FeatureButterfly.h"
#include "features/cards/visitors/FeatureCountDown.h"
#include "features/cards/visitors/FeatureFirefly.h"
#include "game/features/FeatureTest.h"
#include "play/LevelLoader.h"
#include "play/cards/CardSpriteList.h"
#include "play/hud/PlayUIScript.h"

namespace VEY::Brackwell {
namespace {

using namespace Features;

class Helpers : public FeatureTest {
protected:
    /// Playing card 1 hangs a count-down on card 2, which can be played next, for two more deck cards.
    FeatureCountDown& PlaceCountDown(std::int16_t seconds) {
        level.AddCards({kFits, kFits + 1});
        // The lock leaves card 2 as the only open card once card 1 is gone. `On` asks for element
        // 0 with `at`, so the lookup below fails if the count-down hangs elsewhere.
        level.AddCard(kStays, {Locks(1)});
        level.record.Events.push_back({GameEventType::OnCardTimer, seconds,
                                       EventTriggerData{TriggerType::CardsLayoutSpecific, 1},
                                       GameRewardData{GameRewardType::AddMoves, 2}});
        Deal();
        PlayCard(1);
        return On<FeatureCountDown>(2);
    }

    static std::size_t CountHums() {
        // Searching from the root also finds a magnet that has left its card for the dock.
        const auto magnets = World::Current().Root().GetInBranch<FeatureMagnet>();
        return std::ranges::count_if(magnets, [](const auto& magnet) {
            return magnet->Self().template Require<AudioSource>().IsPlaying();
        });
    }
};

TEST_F(Helpers, AMagnetPullsAnyCardOnceAndItsSoundEndsWithIt) {
    level.AddCard(kFits, {Magnet()});
    // Rank 10 does not fit on the dock's 4, so card 2 can go only through the magnet. Rank 0 does
    // not fit on that 10, whose neighbours are 9 and 11, so card 3 would be playable only if the
    // magnet pulled twice.
    level.AddCards({kStays, 0});
    Deal();

    PlayCard(1);
    EXPECT_EQ(CountHums(), 1);
    Undo();
    Wait(0.5);
    EXPECT_EQ(CountHums(), 0);
    EXPECT_TRUE(IsDrawn(On<FeatureMagnet>(1), "Picture/Magnet"));
    EXPECT_FALSE(Card(2).IsPlayable());

    PlayCard(1);
    EXPECT_TRUE(Play().DockDestCard->MiddleImage->IsActive());
    PlayCard(2);
    EXPECT_FALSE(IsOnBoard(2) || Card(3).IsPlayable());
    EXPECT_EQ(CountHums(), 0);
}

TEST_F(Helpers, ADrawOrTheJokerUsesUpTheDocksMagnetAndAnUndoHangsItBack) {
    level.AddCard(kFits, {Magnet()});
    level.AddCard(kStays);
    Deal();
    PlayCard(1);
    ASSERT_TRUE(Play().IsMagnetActive());

    Draw();
    EXPECT_FALSE(Play().IsMagnetActive());
    // `Heard` empties the list of sounds, so the same check after the joker cannot pass on this
    // pull.
    EXPECT_TRUE(Heard("Sounds_Card_Feature_MagnetPull"));
    Undo();
    EXPECT_TRUE(Play().IsMagnetActive());
    EXPECT_TRUE(Card(2).IsPlayable());

    PlayJoker();
    EXPECT_FALSE(Play().IsMagnetActive());
    EXPECT_TRUE(Heard("Sounds_Card_Feature_MagnetPull"));
}

TEST_F(Helpers, NeitherAMagnetNorAFrogInMidAirOutlivesItsLevel) {
    level.AddCard(kFits, {Magnet()});
    level.AddCard(kStays, {Frog(5)});
    level.AddCard(kStays);
    CountEveryMove();
    Deal();
    // A bare tap does not wait for the board to settle, so the level is cleared while the frog is
    // still jumping. Card 3 has it on its list by then.
    TapCard(1);
    ASSERT_EQ(CountHums(), 1);
    ASSERT_EQ(Card(3).features.size(), 1);

    LevelLoader::Inst->ClearLevelData();
    Wait(1);
    EXPECT_THAT(World::Current().Root().GetInBranch<FeatureScript>(), testing::IsEmpty());
}

TEST_F(Helpers, ARankChangerRaisesOnlyFreeBareCardsAndShowsItWhenItsIconLands) {
    level.AddCard(kFits, {RankChanger()});
    level.AddCard(12);
    level.AddCard(7, {Fireflies()});
    level.AddCard(7, {Water(0)});
    level.AddCard(7);
    level.Cover(5, 4);
    Deal();
    const auto ranks = [] {
        return std::array{Card(1).Rank(), Card(2).Rank(), Card(3).Rank(), Card(4).Rank(), Card(5).Rank()};
    };
    const Sprite king = Card(2).TopLeftNumberRenderer->sprite;

    TapCard(1);
    // Rank 12 wraps round to 0, and the 7 with fireflies becomes 8, as they do not keep a card
    // from being bare. Card 4 stays at 7 for its water, card 5 because card 4 lies on it.
    EXPECT_EQ(ranks(), (std::array{kFits, 0, 8, 7, 7}));
    EXPECT_EQ(Card(2).TopLeftNumberRenderer->sprite, king);
    Settle();
    EXPECT_NE(Card(2).TopLeftNumberRenderer->sprite, king);

    Undo();
    EXPECT_EQ(ranks(), (std::array{kFits, 12, 7, 7, 7}));
    EXPECT_EQ(Card(2).TopLeftNumberRenderer->sprite, king);
}

TEST_F(Helpers, ACountDownWaitsForWindowsPaysInTimeAndAnUndoGivesItBack) {
    const FeatureCountDown& countDown = PlaceCountDown(10);
    const int deck = Level().deck;
    driver->PressKey("Escape");
    WaitForWindow("WindowQuitLevel");
    const float left = countDown.Timer;
    // Twelve seconds would use up all ten if the window did not stop the clock.
    Wait(12);
    EXPECT_EQ(countDown.Timer, left);
    driver->PressKey("Escape");
    WaitUntil([&] { return countDown.Timer < 0.5f; }, 12);
    EXPECT_EQ(std::ranges::count(driver->TakeSounds(), "Sounds_Card_CountDownTick"), 5);

    PlayCard(2);
    EXPECT_EQ(Level().deck, deck + 2);
    Undo();
    EXPECT_EQ(Level().deck, deck);
    // The reference dates from before the play, so a played count-down has to be kept for the
    // undo, not destroyed.
    EXPECT_TRUE(countDown.IsActive() && IsDrawn(countDown, "Counter"));
}

TEST_F(Helpers, AnExpiredCountDownPaysNothing) {
    const FeatureCountDown& countDown = PlaceCountDown(0);
    const int deck = Level().deck;
    EXPECT_EQ(countDown.Graphics->Child<Image>("Counter/Overlay").fillAmount, 0);
    EXPECT_FALSE(IsDrawn(countDown, "Counter"));
    PlayCard(2);
    EXPECT_EQ(Level().deck, deck);
}

TEST_F(Helpers, ACountDownOfTheLevelsRecordNeverRunsOut) {
    level.AddCard(kFits, {StillCountDown(GameRewardData{GameRewardType::AddMoves, 1})});
    level.AddCard(kStays);
    Deal();
    const int deck = Level().deck;
    // Longer than the 5 that `StillCountDown` puts in the record.
    Wait(7);
    PlayCard(1);
    EXPECT_EQ(Level().deck, deck + 1);
}

TEST_F(Helpers, UndoBringsAButterflyBackButNotAFirefly) {
    level.AddCard(kFits, {ButterflyAt(4), Fireflies()});
    level.AddCard(kStays, {ButterflyAt()});
    level.AddGoal(ObjectiveType::Butterflies, 2);
    Deal();
    EXPECT_EQ(On<FeatureButterfly>(1).Self().LocalPosition(), (Vec2{0, -51.f / 49}));

    PlayCard(1);
    // The goal counts the butterfly at once, but its label waits for the landing. The undo must
    // cancel that flight too, or the label would reach 1/2 during the wait.
    EXPECT_EQ(Level().goals[0].have, 1);
    EXPECT_TRUE(Shows("0/2")) << "it is still flying";
    Undo();
    Wait(3);
    EXPECT_TRUE(Shows("0/2"));
    EXPECT_TRUE(IsDrawn(On<FeatureButterfly>(1), "Butterfly/Body"));
    EXPECT_FALSE(On<FeatureFirefly>(1).IsActive());

    PlayCard(1);
    Wait(3);
    EXPECT_TRUE(Shows("1/2"));
    // One in all after two plays: the firefly left with the first, and the undo gave the second
    // none to free.
    EXPECT_EQ(State().player.fireflies, 1);
}

TEST_F(Helpers, ASmallCardsCornerRankIsLargeWhileItsMiddleIsHidden) {
    level.AddCard(kFits, {Key()});
    level.AddCard(kStays, {Locks(1)});
    level.AddCard(kStays, {Water(0)});
    level.AddCard(kStays, {Locks(1), Bomb(3)});
    level.AddCard(kStays, {Frog(3)});
    OpenLevel(level);
    PlayUIScript::Inst->DebugMiniCards = true;
    Wait(1);
    Tap("PlayButton");
    Settle();
    // `StartLevel` sets the dock for the other tests, but this one goes past it.
    SetDock(kDock);
    ASSERT_TRUE(CardSpriteList::IsCardSpritesForSmallDevices());
    const auto enlarged = [] {
        return std::array{Card(1).enhancedNumbers, Card(2).enhancedNumbers, Card(3).enhancedNumbers};
    };
    EXPECT_EQ(enlarged(), (std::array{true, true, false}));
    EXPECT_FALSE(Card(5).enhancedNumbers) << "a frog sits low and leaves the middle picture";
    EXPECT_TRUE(Card(5).MiddleImage->IsActiveSelf());

    PlayCard(1);
    Wait(3);
    // The key leaves with card 1 and opens the lock on card 2, so neither has anything left that
    // hides its middle.
    EXPECT_EQ(enlarged(), (std::array{false, false, false}));
    EXPECT_TRUE(Card(4).enhancedNumbers) << "its bomb is still there";
    Undo();
    EXPECT_EQ(enlarged(), (std::array{true, true, false}));
}

}  // namespace
}  // namespace VEY::Brackwell
