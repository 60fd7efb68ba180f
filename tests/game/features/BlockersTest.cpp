/*
 * Deals small made-up levels whose cards are held by locks, roses or leaves, and checks what frees
 * them and what an undo brings back. Cards are numbered from 1 in the order they are added, and
 * the level has to be complete before Deal. The tests compare the features' counts with what is
 * drawn, since a count drops at once while its picture still falls.
 */
#include "features/cards/blockers/FeatureLeaves.h"
#include "features/cards/blockers/FeatureLocks.h"
#include "features/cards/blockers/FeatureRoses.h"
#include "features/cards/pictures/FeatureKey.h"
#include "game/features/FeatureTest.h"

namespace VEY::Brackwell {
namespace {

using namespace Features;
using Blockers = FeatureTest;

TEST_F(Blockers, TheLastLockHoldsItsCardUntilItHasFallen) {
    level.AddCard(kFits, {Key()});
    // One rank above card 1, so that once that card is on the dock, the lock alone keeps this one
    // from being played.
    level.AddCard(kFits + 1, {Locks(1)});
    level.AddCard(kStays, {Roses(1)});
    Deal();
    EXPECT_FALSE(Card(2).isShown);
    EXPECT_FALSE(Card(1).MiddleImage->IsActiveSelf());

    PlayCard(1);
    EXPECT_TRUE(Heard("Sounds_Card_Feature_Unblocker_2"));
    // Tapped while the lock is still falling, so the card must stay although its count is already
    // zero.
    PlayCard(2);
    EXPECT_TRUE(IsOnBoard(2));

    WaitUntil([] { return Card(2).IsPlayable(); }, 3);
    EXPECT_TRUE(Card(2).isShown);
    EXPECT_FALSE(IsDrawn(On<FeatureLocks>(2), "Lock1/Locker"));
    // A key opens locks and leaves roses as they were.
    EXPECT_EQ(On<FeatureRoses>(3).AmountActive, 1);

    Undo();
    EXPECT_FALSE(Card(2).isShown);
    EXPECT_TRUE(IsDrawn(On<FeatureLocks>(2), "Lock1/Locker"));
    EXPECT_TRUE(IsDrawn(On<FeatureKey>(1), "Picture/Key"));
    EXPECT_FALSE(Card(1).MiddleImage->IsActiveSelf());
}

TEST_F(Blockers, UndoBringsBackEveryLockThatWasTakenEvenWhileTheyFall) {
    level.AddCard(kFits, {Key(2), Key(1)});
    level.AddCard(kStays, {Locks(5)});
    level.AddCard(kStays, {Locks(3)});
    level.AddCard(kStays, {Locks(1)});
    Deal();
    const auto counts = [] {
        return std::array{On<FeatureLocks>(2).AmountActive, On<FeatureLocks>(3).AmountActive,
                          On<FeatureLocks>(4).AmountActive};
    };

    PlayCard(1);
    // The two keys take 3 from every locked card: 5 - 3 = 2, 3 - 3 = 0, and 1 stops at 0. An undo
    // that simply added 3 would give the last card too many, so it must know what was really
    // taken.
    EXPECT_EQ(counts(), (std::array{2, 0, 0}));
    EXPECT_TRUE(Card(3).IsCardPlayBlocked());
    EXPECT_FALSE(Card(4).IsCardPlayBlocked()) << "more were taken than it had";

    // Catches the moment when the third lock is gone, so that the undo comes in the middle of the
    // fall.
    WaitUntil([] { return !IsDrawn(On<FeatureLocks>(3), "Lock3/Locker"); }, 2);
    Undo();
    // Long enough for what is left of the falling to end; it must not hide the restored locks
    // again.
    Wait(3);
    EXPECT_EQ(counts(), (std::array{5, 3, 1}));
    for (const char* lock : {"Lock1/Iron", "Lock2/Iron", "Lock3/Iron"})
        EXPECT_TRUE(IsDrawn(On<FeatureLocks>(3), lock));
    EXPECT_FALSE(Card(3).isShown);
}

TEST_F(Blockers, ScissorsCutRosesAndAnUndoLeavesTheCardTurnedUp) {
    level.AddCard(kFits, {Scissors(2)});
    level.AddCard(kStays, {Roses(2)});
    level.AddCard(kStays, {Roses(3)});
    level.AddCard(kStays, {Locks(1)});
    Deal();

    PlayCard(1);
    Wait(2);
    EXPECT_TRUE(Heard("Sounds_Card_Feature_Blocked_1"));
    EXPECT_TRUE(Card(2).isShown && !Card(2).IsCardPlayBlocked());
    EXPECT_FALSE(IsDrawn(On<FeatureRoses>(2), "Stems"));
    // Two cuts leave 3 - 2 = 1 rose on this card, while card 2 is free and the lock on card 4 is
    // untouched.
    EXPECT_TRUE(IsDrawn(On<FeatureRoses>(3), "Roses/Rose1"));
    EXPECT_FALSE(IsDrawn(On<FeatureRoses>(3), "Roses/Rose2"));
    EXPECT_EQ(On<FeatureLocks>(4).AmountActive, 1);

    Undo();
    // Unlike a card locked again, which an undo turns face down, one with its roses back stays
    // face up.
    EXPECT_TRUE(Card(2).isShown && Card(2).IsCardPlayBlocked());
    EXPECT_TRUE(IsDrawn(On<FeatureRoses>(2), "Stems"));
    EXPECT_EQ(On<FeatureRoses>(3).AmountActive, 3);
}

TEST_F(Blockers, RecordsThatMakeNoSenseAreLoggedAndTheCardStillPlays) {
    // Three faulty records, one for each expected error: a key without a reward, a skin that has
    // no prefab, and a butterfly in a level without that objective.
    level.AddCard(kFits, {{Unblocker, 0, 0, {}}, {Blocked, 1, 3, {}}, ButterflyAt()});
    level.AddCard(kStays, {Locks(1)});
    ExpectError("FeatureKey has no reward");
    ExpectError("FeaturePrefab not found! Type: Blocked, skin: 3");
    ExpectError("There is no butterfly objective! Location: 1");
    Deal();

    PlayCard(1);
    EXPECT_FALSE(IsOnBoard(1));
    EXPECT_EQ(On<FeatureLocks>(2).AmountActive, 1);
}

TEST_F(Blockers, LeavesCostTheDockItsTopCardAndItsMagnet) {
    level.AddCard(kFits, {Magnet()});
    level.AddCard(kStays, {Leaves()});
    Deal();
    PlayCard(1);
    const int score = Level().score;

    PlayCard(2);
    EXPECT_TRUE(IsOnBoard(2));
    EXPECT_FALSE(IsDrawn(On<FeatureLeaves>(2), "Leaf0"));
    // Card 1 had brought the dock to kFits; the leaves scrap it, which uncovers the value from
    // before.
    EXPECT_EQ(Level().dock.rank, kDock);
    EXPECT_FALSE(Play().IsMagnetActive());
    EXPECT_EQ(Level().score, score);

    Undo();
    EXPECT_TRUE(IsDrawn(On<FeatureLeaves>(2), "Leaf0"));
    EXPECT_EQ(Level().dock.rank, kFits);
    EXPECT_TRUE(Play().IsMagnetActive());
}

TEST_F(Blockers, LeavesRewardBothTapsButAButterflyCountsOnce) {
    level.AddCard(kFits, {ButterflyAt(), Leaves(GameRewardData{GameRewardType::AddMoves, 1})});
    level.AddCard(kStays, {ButterflyAt()});
    level.AddGoal(ObjectiveType::Butterflies, 2);
    Deal();
    const int deck = Level().deck;

    PlayCard(1);
    EXPECT_EQ(Level().dock.rank, kDock) << "the level's first value is never scrapped";
    PlayCard(1);
    EXPECT_FALSE(IsOnBoard(1));
    // One move for the tap that clears the leaves and one for the tap that plays the card.
    EXPECT_EQ(Level().deck, deck + 2);
    EXPECT_EQ(Level().goals[0].have, 1);

    Undo();
    // Undoing the second tap changes nothing here, as the butterfly was counted by the first.
    EXPECT_EQ(Level().goals[0].have, 1);
    Undo();
    EXPECT_EQ(Level().goals[0].have, 0);
}

TEST_F(Blockers, ABombUnderLeavesScrapsTheMoveThatSetItOffAndBothAreUndone) {
    level.AddCard(kFits, {Magnet()});
    level.AddCard(kStays, {Leaves(), Bomb(1)});
    // Still on the board once the other two cards are gone.
    level.AddCard(kStays);
    CountEveryMove();
    Deal();
    const std::vector<int> history = Play().destDeckValueHistory;

    PlayCard(1);
    EXPECT_FALSE(IsOnBoard(2));
    EXPECT_EQ(Level().dock.rank, kDock);

    Undo();
    // The blast belongs to the move that set it off, so a single undo takes back both, and the
    // whole history of the dock must match, not just its top.
    EXPECT_EQ(Play().destDeckValueHistory, history);
    EXPECT_FALSE(Play().IsMagnetActive());
    EXPECT_TRUE(On<FeatureLeaves>(2).IsActive());
}

}  // namespace
}  // namespace VEY::Brackwell
