/*
 * Checks the features that act on a counter step: bombs, water, frogs and moving cards.
 * CountEveryMove, called before Deal, makes each move such a step, so a draw from the deck is the
 * usual way to advance them. Most tests then undo and expect the exact earlier count, place and
 * turn. Where something has to be seen in flight, the deck is tapped directly and the frames or
 * seconds are stepped by hand.
 */
#include "features/cards/counters/FeatureBomb.h"
#include "features/cards/counters/FeatureFrog.h"
#include "features/cards/counters/FeatureMovingCard.h"
#include "features/cards/counters/FeatureWater.h"
#include "features/rewards/GameRewardScript.h"
#include "game/features/FeatureTest.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

using namespace Features;
using Counters = FeatureTest;

TEST_F(Counters, ABombCountsOnceItIsFreeAndHasHadAMoveOfGrace) {
    level.AddCard(kStays, {Bomb(2)});
    level.AddCard(kFits);
    level.AddCard(kStays);
    // Card 2 lies on the bomb's card, so the bomb sleeps until that card is played.
    level.Cover(1, 2);
    CountEveryMove();
    Deal();
    const FeatureBomb& bomb = On<FeatureBomb>(1);

    Draw();
    Undo();
    EXPECT_FALSE(bomb.IsArmed());
    PlayCard(2);
    EXPECT_TRUE(Heard("Sounds_Card_Feature_Bomb_Arm"));
    // The move that uncovers the bomb arms it but does not count. The two draws then take it from
    // 2 to 1 and to 0, and the undo puts it back to 1.
    EXPECT_EQ(bomb.AmountActive, 2);

    Draw();
    Draw();
    EXPECT_TRUE(Heard("Sounds_Card_Feature_Bomb_Explode"));
    EXPECT_FALSE(IsOnBoard(1));

    Undo();
    Wait(0.5);
    EXPECT_TRUE(IsOnBoard(1));
    EXPECT_EQ(bomb.AmountActive, 1);
    EXPECT_TRUE(IsDrawn(bomb, "Picture/Bomb/Spark/Flame"));
}

TEST_F(Counters, ABombWhoseCardSurvivesGoesOffOnceAndAPlayedOneNever) {
    const GameRewardData raise{GameRewardType::IncreaseCardRank, 1};
    level.AddCard(8, {Bomb(1, raise)});
    level.AddCard(kFits, {Bomb(1, raise)});
    // Steps of 2 against bombs that stand at 1, so the count is passed and not met exactly.
    CountEveryMove(2);
    Deal();

    PlayCard(2);
    EXPECT_TRUE(Heard("Sounds_Card_Feature_Bomb_Disarm"));
    // Its own bomb was disarmed by the play, so its rank is not raised; card 1, left on the board,
    // goes from 8 to 9.
    EXPECT_EQ(Card(2).Rank(), kFits);
    EXPECT_EQ(Card(1).Rank(), 9);
    Wait(0.5);
    const FeatureBomb& bomb = On<FeatureBomb>(1);
    EXPECT_FALSE(IsDrawn(bomb, "Picture/Bomb") || IsDrawn(bomb, "Frame") || bomb.IsArmed());
    // A bomb covers its card's picture and frame, so both must come back once it is gone.
    EXPECT_TRUE(Card(1).MiddleImage->IsActive() && Card(1).Frame->IsActive());

    Draw();
    EXPECT_EQ(Card(1).Rank(), 9);
    EXPECT_FALSE(Heard("Sounds_Card_Feature_Bomb_Explode"));
    // The first undo takes back the plain draw, the second the play together with the blast.
    Undo();
    Undo();
    EXPECT_EQ(Card(1).Rank(), 8);
    EXPECT_EQ(bomb.AmountActive, 1);
    EXPECT_TRUE(IsDrawn(bomb, "Picture/Bomb") && bomb.IsArmed());
    EXPECT_FALSE(Card(1).Frame->IsActive());
}

TEST_F(Counters, WaterRisesOneLevelCoveredOrNotAndUndoRestoresItWhateverTheAmount) {
    level.AddCard(8, {Water(3)});
    level.AddCard(kStays);
    level.Cover(1, 2);
    // The step is worth 3, yet the water rises by one level: from 3 to 4, and with the next draw
    // it is full, empties to 0 and raises the card from 8 to 9.
    CountEveryMove(3);
    Deal();
    const FeatureWater& water = On<FeatureWater>(1);
    // The height of the foam is what the player sees of the level, so the animation is checked
    // along with fillAmount.
    const auto surface = [&] { return water.Graphics->Child("Picture/Foam").LocalPosition().y; };

    Draw();
    Wait(0.7);
    EXPECT_NEAR(surface(), 0.558, 0.001);
    Draw();
    Wait(1.3);
    EXPECT_EQ(water.fillAmount, 0);
    EXPECT_NEAR(surface(), -0.9, 0.001);
    EXPECT_EQ(Card(1).Rank(), 9);

    Undo();
    EXPECT_EQ(water.fillAmount, 4);
    EXPECT_EQ(Card(1).Rank(), 8);
    Undo();
    EXPECT_EQ(water.fillAmount, 3);
}

TEST_F(Counters, AFrogHopsToABareFreeCardAndLeavesAtZero) {
    level.AddCard(kFits, {Frog(2)});
    level.AddCard(kStays, {Key()});
    level.AddCard(kStays);
    level.AddCard(kStays);
    // Card 2 has a feature and card 3 is covered, which leaves card 4 as the one place to hop to.
    level.Cover(3, 4);
    CountEveryMove();
    Deal();
    // Fetched while the frog is on card 1. The same object then moves to card 4, so the reference
    // stays good where a new lookup on card 1 would not.
    const FeatureFrog& frog = On<FeatureFrog>(1);
    EXPECT_FALSE(Card(1).isShown || Card(1).IsPlayable());

    Draw();
    EXPECT_EQ(frog.Self().Parent(), Ref(Card(4).Self())) << "even in mid-air";
    EXPECT_TRUE(Card(1).isShown && Card(1).features.empty());
    EXPECT_TRUE(Card(4).IsCardPlayBlocked());

    Draw();
    // The second step brings the count from 1 to 0, so the frog leaves and holds neither card.
    EXPECT_FALSE(Card(4).IsCardPlayBlocked() || Card(1).IsCardPlayBlocked());
    EXPECT_FALSE(IsDrawn(frog, "Body/Torso"));

    Undo();
    Undo();
    Wait(1);
    EXPECT_EQ(frog.AmountActive, 2);
    EXPECT_TRUE(Card(1).IsCardPlayBlocked() && Card(4).features.empty());
    EXPECT_TRUE(IsDrawn(frog, "Body/Torso"));
    EXPECT_EQ(frog.Self().Position(), Card(1).Self().Position());
    // The undos must also put the frog back on its ordinary drawing layer, whatever was used for
    // the leap.
    EXPECT_EQ(frog.Graphics->Child<Graphic>("Body/Torso").Layer(), SortingLayer::Default);
}

TEST_F(Counters, AFrogWithNowhereToGoLeavesAndACoveredOneWaits) {
    level.AddCard(kStays, {Frog(5)});
    level.AddCard(kStays, {Frog(5)});
    // A frog that starts at 0 does not hold its card, which still gives the others nowhere to go
    // because it is not bare.
    level.AddCard(kStays, {Leaves(), Frog(0)});
    level.Cover(1, 3);
    CountEveryMove();
    Deal();
    EXPECT_FALSE(Card(3).IsCardPlayBlocked());

    Draw();
    EXPECT_EQ(On<FeatureFrog>(1).AmountActive, 5);
    // With no card to hop to, the count drops from 5 straight to 0, and the undo must bring back
    // all 5 and not just one.
    EXPECT_EQ(On<FeatureFrog>(2).AmountActive, 0);
    Undo();
    EXPECT_EQ(On<FeatureFrog>(2).AmountActive, 5);
}

TEST_F(Counters, AFrogLeavesItsCardsPictureInSightAndTheStorkFreesTheCard) {
    level.AddCard(kStays, {Frog(5)});
    level.AddEvent(TriggerType::CardsEvery, 1, GameRewardType::Stork);
    Deal();
    // The picture stays switched on even though the card counts as face down.
    EXPECT_TRUE(Card(1).MiddleImage->IsActiveSelf());
    EXPECT_FALSE(Card(1).isShown);
    Draw();
    Wait(1);
    EXPECT_TRUE(Card(1).features.empty());
    EXPECT_TRUE(Card(1).isShown && Card(1).IsPlayable(false, false, true));
    EXPECT_TRUE(Card(1).MiddleImage->IsActive());
}

/// A frog on card 1 with one bare card to go to, so many layout pixels right and up of it.
class FrogJump : public FeatureTest {
protected:
    static constexpr std::int16_t kX = 400, kY = 300;

    // The first card's place is written before the second is added, so its reference is not used
    // after the list has grown.
    FeatureFrog& JumpOnce(int right, int up, std::int16_t targetTurn = 0) {
        LoadedCardData2& frogCard = level.AddCard(kStays, {Frog(5)});
        frogCard.X = kX;
        frogCard.Y = kY;
        LoadedCardData2& target = level.AddCard(kStays);
        target.X = static_cast<std::int16_t>(kX + right);
        // Layout Y grows downwards while the leap is given upwards: 150 up from 300 is Y 150.
        target.Y = static_cast<std::int16_t>(kY - up);
        target.Rotation = targetTurn;
        CountEveryMove();
        Deal();
        Draw();
        // Time for the turn after landing to end, so that the resting direction is returned.
        Wait(0.5);
        return On<FeatureFrog>(2);
    }
};

struct Leap {
    int right, up;
    std::int16_t targetTurn;
    // In degrees counterclockwise from the right: 90 is up, 180 left, 270 down.
    float facing;
};

// The tests are named after this text, so it must differ for every leap. The last two share their
// way with the first and are told apart by the turn.
void PrintTo(const Leap& leap, std::ostream* out) {
    *out << WayName(leap.right, leap.up) << "OntoCardTurned" << leap.targetTurn;
}

class FrogLandings : public FrogJump, public testing::WithParamInterface<Leap> {};

TEST_P(FrogLandings, AFrogSettlesAlongTheSideOfItsCardNearestToItsJump) {
    const Leap leap = GetParam();
    // A leap of 100 right and 150 up points at 56.31 degrees, nearer to 90 than to 0. On a card
    // turned 30 clockwise the sides lie at 330, 60, 150 and 240, so a leap straight right settles
    // at 330; turned by 60, at 30.
    const FeatureFrog& frog = JumpOnce(leap.right, leap.up, leap.targetTurn);
    // The remainder compares around the circle, so 359.995 and 0 count as 0.005 apart.
    EXPECT_NEAR(std::remainder(frog.FacingDegrees() - leap.facing, 360.f), 0, 0.01)
        << "facing " << frog.FacingDegrees();
}

// Halfway between two sides, it takes the even multiple of 90 degrees. Card turns in levels are clockwise.
INSTANTIATE_TEST_SUITE_P(Ways, FrogLandings,
                         testing::Values(Leap{150, 0, 0, 0}, Leap{0, 150, 0, 90}, Leap{-150, 0, 0, 180},
                                         Leap{0, -150, 0, 270}, Leap{150, 100, 0, 0}, Leap{100, 150, 0, 90},
                                         Leap{-100, -150, 0, 270}, Leap{150, 150, 0, 0},
                                         Leap{-150, 150, 0, 180}, Leap{-150, -150, 0, 180},
                                         Leap{150, -150, 0, 0}, Leap{150, 0, 30, 330}, Leap{150, 0, 60, 30}),
                         testing::PrintToStringParamName());

TEST_F(FrogJump, AFrogTurnsInATenthOfASecondOnLandingAndUndoGivesBackItsTurn) {
    LoadedCardData2& frogCard = level.AddCard(kStays, {Frog(5)});
    frogCard.X = kX;
    frogCard.Y = kY;
    LoadedCardData2& left = level.AddCard(kStays);
    left.X = kX - 150;
    left.Y = kY - 100;
    CountEveryMove();
    Deal();
    const FeatureFrog& frog = On<FeatureFrog>(1);
    const auto turn = [&] { return Api::NormalizeAngle(frog.Graphics->LocalRotation()); };
    // Turns are measured from the head pointing up: 150 left and 100 up is atan(150 / 100) = 56.31
    // degrees, and the nearest side, to the left, is at 90.
    constexpr float kInFlight = 56.31f, kLanded = 90;  // Head first up and left, then along the left side

    Tap("DockDeck");
    // A single frame, so that the frog is caught in the air before it has begun to settle.
    driver->Step();
    EXPECT_NEAR(turn(), kInFlight, 0.01);
    // The frog is a child of its new card, so a local position of zero means that it has landed.
    // The turn starts there: after 0.05 seconds it is under way, and after 0.11 it must be done.
    WaitUntil([&] { return frog.Self().LocalPosition() == Vec2{}; });
    Wait(0.05);
    EXPECT_GT(turn(), kInFlight + 1);
    EXPECT_LT(turn(), kLanded - 1);
    Wait(0.06);
    EXPECT_NEAR(turn(), kLanded, 0.001);

    Settle();
    const float landed = frog.Graphics->LocalRotation();
    Draw();
    Wait(0.5);
    EXPECT_EQ(frog.ParentCard.Get(), &Card(1));
    EXPECT_NEAR(frog.FacingDegrees(), 0, 0.01) << "back down and right";
    Undo();
    EXPECT_EQ(frog.ParentCard.Get(), &Card(2));
    // Compared exactly, as the undo restores the old turn and does not work it out again.
    EXPECT_EQ(frog.Graphics->LocalRotation(), landed);
}

TEST_F(Counters, MovingCardsGoAlongTheirOwnAxesAndBack) {
    level.AddCard(kStays, {Moving(0, 49)});
    level.AddCard(kStays, {Moving(1, -98)}).Rotation = -90;
    level.AddCard(kStays, {Moving(2, 30)}).Rotation = -10;
    CountEveryMove();
    Deal();
    // A share of 1 is the far end and 0 the start. 49 layout pixels make one unit, so card 1 goes
    // down by 1. Card 2 moves along its own width, which its turn has made vertical, by 98 / 49 =
    // 2. Card 3 is turned -10 in the layout, which is 10 here, and 30 clockwise brings it to -20.
    const auto expectMoved = [](float share) {
        EXPECT_NEAR((Card(1).Self().LocalPosition() - Card(1).cardPosition - Vec2{0, -share}).Length(), 0,
                    0.001);
        EXPECT_NEAR((Card(2).Self().LocalPosition() - Card(2).cardPosition - Vec2{0, -2 * share}).Length(), 0,
                    0.001);
        EXPECT_NEAR(Card(3).Self().LocalRotation(), 10 - 30 * share, 0.001);
    };

    Tap("DockDeck");
    Wait(0.3);
    // Input stays locked while the cards slide.
    EXPECT_FALSE(Level().ready);
    Settle();
    expectMoved(1);
    Draw();
    expectMoved(0);
    Undo();
    expectMoved(1);
}

TEST_F(Counters, APlayedMovingCardComesBackWhereItWasAndSlidesOn) {
    level.AddCard(kFits, {Moving(1, 49)});
    level.AddCard(kStays);
    CountEveryMove();
    Deal();
    Draw();
    // The draw has put another card on the dock, so the value that card 1 fits is set again.
    SetDock(kDock);
    const Vec2 place = Card(1).Self().LocalPosition();

    PlayCard(1);
    Undo();
    EXPECT_EQ(Card(1).Self().LocalPosition(), place);
    // The card must still know which end it is at, so the next step takes it back to its start.
    Draw();
    EXPECT_NEAR((Card(1).Self().LocalPosition() - Card(1).cardPosition).Length(), 0, 0.001);
}

struct Swing {
    std::int16_t by;
    float nudge;
    bool turns;
};

void PrintTo(const Swing& swing, std::ostream* out) {
    *out << "By" << swing.by << (swing.nudge < 0 ? "Less" : "More")
         << std::lround(std::abs(swing.nudge) * 100) << "Hundredths";
}

class Swings : public FeatureTest, public testing::WithParamInterface<Swing> {};

TEST_P(Swings, ASwingingCardStaysPutOnlyIfItIsTurnedForTheLayoutWithinATenthOfADegree) {
    const auto [by, nudge, turns] = GetParam();
    level.AddCard(kStays, {Moving(2, by)}).Rotation = 10;
    level.AddCard(kStays);
    CountEveryMove();
    Deal();
    // Puts the card slightly off the angle that the layout gave it. Up to a tenth of a degree
    // counts as in place; 0.11 makes it swing, even when the swing itself is 0.
    const float start = Card(1).Self().LocalRotation() + nudge;
    Card(1).Self().SetLocalRotation(start);

    Tap("DockDeck");
    driver->Step();
    EXPECT_EQ(Play().PausingAnimPlaying, turns);
    Wait(0.25);
    EXPECT_EQ(Card(1).Self().LocalRotation() != start, turns);
    Settle();
    // A whole turn counts as none here, and the 0.2 leaves room for the nudge to be corrected.
    EXPECT_NEAR(std::remainder(Card(1).Self().LocalRotation() - start, 360.f), 0, 0.2);
}

// A whole turn leaves the card as it stood.
INSTANTIATE_TEST_SUITE_P(Nudges, Swings,
                         testing::Values(Swing{360, 0.09f, false}, Swing{360, -0.09f, false},
                                         Swing{360, 0.11f, true}, Swing{0, 0, false},
                                         Swing{0, -0.11f, true}));

// A tornado plays a card every few frames, and each one starts a counter step.
TEST_F(Counters, SlidesKeepInputLockedUntilTheTornadoAndTheLastOfThemHaveEnded) {
    level.AddCard(kStays, {Moving(0, 49)});
    for (int i = 0; i < 8; ++i) level.AddCard(kStays);
    // Each card gets an overlap list for every layout a moving card can bring about, and card 1 is
    // covered in all of them.
    for (LoadedCardData2& card : level.record.Cards) card.OverlapList.resize(FeatureMovingCard::kLayouts);
    level.Cover(1, 2, FeatureMovingCard::kLayouts);
    CountEveryMove();
    Deal();
    const FeatureMovingCard& moving = On<FeatureMovingCard>(1);

    GameRewardScript::PlayReward({GameRewardType::Tornado}, false, {});
    int frames = 0;
    // Stops at the first frame that takes moves, or after 600. If the lock opened too early, the
    // tornado would still be playing or the card would stand between two of its places.
    for (; !Play().AcceptsMoves() && frames < 600; ++frames) driver->Step();
    EXPECT_FALSE(GameRewardScript::IsTornadoPlaying());
    EXPECT_EQ(Card(1).Self().LocalPosition(), moving.positions[Play().CurrLayoutId]) << "after " << frames;
    // Nine cards were dealt, so the tornado has played eight, each with a step that could start a
    // new slide before the last had ended.
    EXPECT_EQ(Play().cards.size(), 1u);
}

}  // namespace
}  // namespace VEY::Brackwell
