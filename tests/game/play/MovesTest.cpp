/*
 * Checks single moves and their undo: which cards are refused, when covered cards turn, how events
 * count and what each undo restores. A level is built from a list of ranks and started with a
 * chosen dock rank, so that every fit can be read from the numbers. Helpers that play, draw or
 * undo are used where a finished move is wanted, while bare taps leave the flight running so that
 * a test can act in the middle of it. Card ids follow the order in which the cards were added,
 * from 1.
 */
#include "game/LevelTest.h"
#include "play/LevelLoader.h"
#include "play/cards/CardSpriteList.h"

namespace VEY::Brackwell {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Moves : public LevelTest {
protected:
    // The goal asks for as many cards as there are ranks given. Cards that a test adds afterwards
    // do not raise it.
    static TestLevel Run(std::initializer_list<int> ranks) {
        TestLevel level;
        level.AddCards(ranks);
        level.AddGoal(ObjectiveType::Cards, static_cast<std::int16_t>(ranks.size()));
        return level;
    }

    // Compares the picture with the value, since the value changes at once but the picture may
    // follow later. It is meant for a dock with a rank, as a joker's rank is -1.
    static bool DockShowsItsValue() {
        const CardScript& dock = *Play().DockDestCard;
        const auto& suit = CardSpriteList::Current().SuitArray.at(dock.Suit());
        return dock.TopLeftNumberRenderer->sprite == suit.TopLeftNumber.at(dock.Rank());
    }
};

TEST_F(Moves, AMisfitIsRefusedAloudAndACoveredCardInSilence) {
    TestLevel level = Run({5, 9, 5});
    // The first card would fit the 4, so it is the cover alone that stops it here.
    level.Cover(1, 2);
    StartLevel(level, 4);
    driver->TakeSounds();

    PlayCard(1);
    EXPECT_THAT(driver->TakeSounds(), testing::IsEmpty());
    PlayCard(2);
    EXPECT_THAT(driver->TakeSounds(), ElementsAre("Sounds_Card_InvalidMove"));
    EXPECT_EQ(Level().undoGroups, 0);

    PlayCard(3);
    EXPECT_EQ(Level().dock.rank, 5);
    EXPECT_EQ(Level().score, 100);
    EXPECT_TRUE(DockShowsItsValue());
}

TEST_F(Moves, UncoveredCardsTurnOneByOneAndStayUpAfterAnUndo) {
    TestLevel level = Run({1, 1, 1, 5, 9});
    // The fourth card lies on the first three, and the fifth also lies on the second. Playing the
    // fourth therefore frees the first and third, which turn one after the other, while the second
    // stays face down.
    for (const int lower : {1, 2, 3}) level.Cover(lower, 4);
    level.Cover(2, 5);
    StartLevel(level, 4);
    const auto faces = [] { return std::vector{Card(1).isShown, Card(2).isShown, Card(3).isShown}; };

    TapCard(4);
    Wait(0.1);
    EXPECT_THAT(faces(), ElementsAre(true, false, false));
    Wait(0.15);
    EXPECT_THAT(faces(), ElementsAre(true, false, true));

    Settle();
    Undo();
    EXPECT_THAT(faces(), ElementsAre(true, false, true));
    EXPECT_TRUE(Card(1).IsCardOverlapped());
}

TEST_F(Moves, UndoWaitsForEveryFlyingCard) {
    StartLevel(Run({5, 6, 0}), 4);
    TapCard(1);
    Wait(0.4);
    TapCard(2);
    // One card in flight means that the first has landed and the second has not. Its landing alone
    // must not allow an undo.
    WaitUntil([] { return Play().CardsFlyingToDock.size() == 1; });
    EXPECT_FALSE(Play().CanUndo());
    Settle();
    EXPECT_TRUE(Play().CanUndo());
}

TEST_F(Moves, ADrawUndoneInFlightLeavesTheOldValueShowing) {
    StartLevel(Run({0}), 4);
    Play().deckPoolCards.back()->ChangeValue(0, 9);
    Tap("DockDeck");
    Tap("DockDeck");
    EXPECT_EQ(Level().deck, 9) << "the second tap came too soon";

    // The drawn 9 is still flying. After the undo its landing must not put the 9 on the dock, and
    // the next draw must bring the same 9 back.
    Play().UndoAction();
    Wait(1);
    EXPECT_EQ(Level().dock.rank, 4);
    EXPECT_TRUE(DockShowsItsValue());
    Draw();
    EXPECT_EQ(Level().dock.rank, 9);
}

TEST_F(Moves, AJokerWithASuitComesBackToTheDockAsAJoker) {
    TestLevel level = Run({3, 9});
    LoadedCardData2& joker = level.AddCard();
    joker.Type = kJokerCardType;
    joker.SuitsList = {2};
    StartLevel(level, 6);

    PlayCard(3);
    PlayCard(1);
    Undo();
    // The suit in the record must not turn the returned joker into a plain card: its rank has to
    // be -1 again.
    EXPECT_EQ(Level().dock.rank, -1);
    EXPECT_EQ(Play().destDeckValueHistory.back(), -14);
}

TEST_F(Moves, GivingUpIsOfferedOnlyWhenDeckAndJokerAreSpent) {
    TestLevel level = Run({5, 9, 0});
    level.record.DeckCards = 0;
    StartLevel(level, 4);

    PlayCard(1);
    PlayJoker();
    // The joker on the dock takes any card, so a move remains. Once the 9 lies there, the
    // remaining 0 does not fit and neither deck nor joker can help.
    EXPECT_EQ(Play().LevelGoalsStatus, LevelGoalsStatus::Reachable);
    PlayCard(2);
    EXPECT_EQ(Play().LevelGoalsStatus, LevelGoalsStatus::Unreachable_NoCardsInDeck);
    EXPECT_TRUE(Shows("GIVE UP"));
}

// Each list has one number per step: cards 1 and 2, a draw, then cards 3 and 4. The layout
// triggers ignore the draw, treat -2 like 2 and never fire for 0. CardsEvery counts the draw too
// and already stands at one before the first step, so 2 fires on steps one, three and five. Combo
// fires again on the fourth step because the draw ended the first combo.
TEST_F(Moves, EventsFireByTheirCounts) {
    const std::tuple<TriggerType, int, std::vector<int>> firings[] = {
        {TriggerType::CardsLayoutSpecific, 2, {0, 1, 0, 0, 0}},
        {TriggerType::CardsLayoutEvery, -2, {0, 1, 0, 0, 1}},
        {TriggerType::CardsLayoutEvery, 0, {0, 0, 0, 0, 0}},
        {TriggerType::CardsEvery, 2, {1, 0, 1, 0, 1}},
        {TriggerType::Combo, 1, {1, 0, 0, 1, 0}},
    };
    for (const auto& [trigger, value, expected] : firings) {
        TestLevel level = Run({1, 2, 3, 4, 9});
        level.location = 11;
        level.AddEvent(trigger, value, GameRewardType::AddMoves);
        StartLevel(level, 0);

        std::vector<int> added;
        for (const int id : {1, 2, 0, 3, 4}) {
            // A draw takes one card itself, so that card is subtracted first and the difference is
            // what the event added.
            const int deck = Level().deck - (id == 0 ? 1 : 0);
            // Any draw brings a 2, on which the 3 of the next step fits.
            Play().deckPoolCards.back()->ChangeValue(0, 2);
            id == 0 ? Draw() : PlayCard(id);
            added.push_back(Level().deck - deck);
        }
        EXPECT_EQ(added, expected) << ToString(trigger) << " " << value;
    }
}

TEST_F(Moves, UndoCancelsDeckCardsThatHaveNotArrived) {
    TestLevel level = Run({0});
    level.AddEvent(TriggerType::CardsEvery, 1, GameRewardType::AddMoves, 20);
    StartLevel(level);

    Tap("DockDeck");
    // The draw leaves 9 cards, so 11 means that two of the twenty have arrived and the others are
    // still coming.
    WaitUntil([] { return Level().deck == 11; });
    Play().UndoAction();
    Wait(4);
    EXPECT_EQ(Level().deck, 10);
    EXPECT_EQ(Play().dockDeck->GetInBranch<CardScript>().size(), 10u);
}

TEST_F(Moves, AValueChangedTwiceInAMoveReturnsToTheFirst) {
    TestLevel level = Run({5, 9});
    for (int i = 0; i < 2; ++i)
        level.AddEvent(TriggerType::CardsLayoutSpecific, 1, GameRewardType::IncreaseCardRank);
    StartLevel(level, 4);

    PlayCard(1);
    // Two events raise the 9 by one each. Undone in the wrong order, the two steps would end at 10
    // instead of 9.
    EXPECT_EQ(Card(2).Rank(), 11);
    Undo();
    EXPECT_EQ(Card(2).Rank(), 9);
}

TEST_F(Moves, ARewardWithoutUndoClearsTheGroupsAfterItsMove) {
    TestLevel level = Run({5, 6, 0});
    level.AddEvent(TriggerType::CardsLayoutSpecific, 2, GameRewardType::PlaceJoker);
    level.AddEvent(TriggerType::CardsLayoutSpecific, 2, GameRewardType::AddMoves);
    StartLevel(level, 4);

    PlayCard(1);
    PlayCard(2);
    // The second event of the same move runs after the joker. Its undo step must go as well, so
    // the groups are cleared when the whole move is over.
    EXPECT_EQ(Level().undoGroups, 0);
    PlayCard(3);
    EXPECT_THAT(driver->TakeSounds(), Contains("Sounds_Reward_PlaceJoker"));
}

TEST_F(Moves, UndoingAMagnetOnAMagnetLeavesTheEarlierOne) {
    TestLevel level = Run({0, 0});
    for (const int rank : {5, 9}) level.AddCard(rank, {{.Type = CardFeatureType::Changeling, .Reward = {}}});
    StartLevel(level, 4);

    PlayCard(3);
    // A 9 does not fit the 5 on the dock, so it goes there by the first magnet alone. After one
    // undo that magnet must still let the 0 be played, and after the second the 0 meets a plain 4
    // and must not fit.
    PlayCard(4);
    ASSERT_FALSE(IsOnBoard(4));
    Undo();
    EXPECT_EQ(Play().DockDestCard->features.size(), 1u);
    EXPECT_TRUE(Card(1).IsPlayable());
    Undo();
    EXPECT_FALSE(Card(1).IsPlayable());
}

}  // namespace
}  // namespace VEY::Brackwell
