/*
 * Checks what each kind of reward does to the board, whichever source releases it, and whether an
 * undo can take it back. The large parameterised suite lays out one board with a target for each
 * reward, makes a single move to release it, checks the effect and then undoes it where possible.
 * The other tests call the reward code directly or build small boards for cases of timing and
 * order: rewards that are refused, cards removed in the middle of a sweep, frogs that hop after
 * the stork has chosen, and a tornado that must wait for a slide.
 */
#include "features/cards/counters/FeatureBomb.h"
#include "features/cards/counters/FeatureFrog.h"
#include "features/cards/counters/FeatureMovingCard.h"
#include "features/cards/counters/FeatureWater.h"
#include "game/rewards/RewardTest.h"

namespace VEY::Brackwell {
namespace {

using namespace Features;
using Type = GameRewardType;

enum class Source { Event, Leaves, Bomb, Water, CountDown };

/// Card 1 releases the reward, or carries the feature that does; the others give every reward a target.
class EveryReward : public RewardTest, public testing::WithParamInterface<std::tuple<Source, Type>> {
protected:
    // Card ids count from 1 in the order in which Release adds the cards: two playable ones, then
    // locks, roses, leaves, a frog, a plain card and empty water. A card added in between shifts
    // these numbers.
    static constexpr int kLocked = 3, kThorny = 4, kLeafy = 5, kFroggy = 6, kFree = 7, kFlooded = 8;

    // Builds the board, deals it and makes the one move that releases the reward, then waits for
    // the effect to play out. Nothing may be added to the level after the deal.
    void Release(Source source, GameRewardData reward) {
        LoadedFeatureData2 water = Water(FeatureWater::MaxAmount);
        water.Reward = reward;
        const std::map<Source, LoadedFeatureData2> carriers{{Source::Leaves, Leaves(reward)},
                                                            {Source::Bomb, Bomb(1, reward)},
                                                            {Source::Water, water},
                                                            {Source::CountDown, StillCountDown(reward)}};

        LoadedCardData2& first = level.AddCard(kFits);
        if (source != Source::Event) first.Features = {carriers.at(source)};
        level.AddCard(kFits);
        for (const LoadedFeatureData2& target : {Locks(1), Roses(1), Leaves(), Frog(9)})
            level.AddCard(kStays, {target});
        level.AddCard(kStays);
        level.AddCard(kStays, {Water(0)});

        // A bomb or water goes off by the count of moves, so card 2 is played and card 1, the
        // carrier, is still on the board when the reward acts. For the other sources card 1 itself
        // is played.
        const bool counted = source == Source::Bomb || source == Source::Water;
        if (counted) CountEveryMove();
        if (source == Source::Event)
            level.AddEvent(TriggerType::CardsLayoutEvery, 1, reward.Type, reward.Value);
        Deal();
        // Taken after the deal and before the move, so that AddMoves can be measured as exactly
        // one more card.
        deckBefore = Level().deck;
        PlayCard(counted ? 2 : 1);
        Wait(2.5);
    }

    // Counts over the whole board. The skin tells apart features of the same type, such as the two
    // kinds of blocked card, and defaults to 0.
    static int CountActive(CardFeatureType type, int skin = 0) {
        int count = 0;
        for (const GameState::Card& card : Level().cards) {
            for (const GameState::Feature& feature : card.features)
                count += feature.type == static_cast<int>(type) && feature.skin == skin;
        }
        return count;
    }

    /// Checks what the reward has done, and tells whether an undo can take it back.
    bool ExpectEffect(Source source, Type type) {
        switch (type) {
            case Type::AddMoves: EXPECT_EQ(Level().deck, deckBefore + 1); return true;
            case Type::Scissors:
                // Scissors cut the roses but not the lock, so the thorny card is freed and the
                // locked one stays blocked.
                EXPECT_TRUE(Card(kLocked).HasActiveFeature(Blocked) &&
                            !Card(kThorny).HasActiveFeature(Blocked));
                return true;
            case Type::IncreaseCounter:
                EXPECT_EQ(On<FeatureWater>(kFlooded).fillAmount, 1) << "one step, and none inside it";
                return true;
            case Type::IncreaseCardRank:
                // A bomb or water raises just its own card.
                EXPECT_TRUE(source == Source::Water || source == Source::Bomb
                                ? Card(1).Rank() == kFits + 1
                                : Card(kFree).Rank() == kStays + 1);
                return true;
            // Card 1 is the carrier here, since this reward is tried with a bomb and with water,
            // which both stay on their card.
            case Type::RemoveCard: EXPECT_FALSE(IsOnBoard(1)); return true;
            case Type::PlaceJoker:
                // Leaves go on to scrap the dock's top card, which is the joker.
                if (source != Source::Leaves) {
                    EXPECT_THAT(Play().destDeckValueHistory,
                                testing::Contains(CardValue::Joker().HistoryCode()));
                }
                return false;
            // The value 51 stands for suit 3 and rank 12, as 3 * 13 + 12 = 51.
            case Type::SwapCard: EXPECT_EQ(Card(1).Value(), (CardValue{3, 12})); return false;
            case Type::Broom: EXPECT_EQ(CountActive(XClick), 0); return false;
            case Type::Stork: EXPECT_EQ(CountActive(MovingCountingBlocker), 0); return false;
            case Type::Tornado:
                // The sweep outlasts the wait in Release, so the board has to settle first. At
                // least one of the two open cards must be gone, while the blocked ones are passed
                // over.
                Settle();
                EXPECT_FALSE(IsOnBoard(kFree) && IsOnBoard(kFlooded));
                EXPECT_TRUE(IsOnBoard(kLocked) && IsOnBoard(kThorny));
                return false;
            // A reward type added to the lists below needs a case here, or its tests fail at this
            // point.
            default: ADD_FAILURE(); return false;
        }
    }

    int deckBefore = 0;
};

TEST_P(EveryReward, ActsAndLeavesAnUndoOnlyIfItCanBeTakenBack) {
    const auto [source, type] = GetParam();
    constexpr int kKingOfPikes = 51;
    Release(source, {type, static_cast<std::int16_t>(type == Type::SwapCard ? kKingOfPikes : 1)});

    const bool undoable = ExpectEffect(source, type);
    EXPECT_TRUE(Level().ready);
    // An assertion that ends the test, since the undo below would have no group to take back.
    ASSERT_EQ(Level().undoGroups, undoable ? 1 : 0);
    if (!undoable) return;

    Undo();
    // The undo has to restore the move as well as the reward: the played card returns, ranks, deck
    // and water are as dealt, and both blocked cards, one of each skin, are blocked again.
    EXPECT_EQ(Level().cards.size(), level.record.Cards.size());
    EXPECT_TRUE(Card(1).Self().IsActive());
    EXPECT_TRUE(Card(1).Rank() == kFits && Card(kFree).Rank() == kStays);
    EXPECT_EQ(Level().deck, deckBefore);
    EXPECT_EQ(CountActive(Blocked, 1) + CountActive(Blocked, 2), 2);
    EXPECT_EQ(On<FeatureWater>(kFlooded).fillAmount, 0);
}

// The names are indexed by the value of Source, so they must keep the order of that enum. A bomb
// with AddMoves gives "AddMovesFromBomb".
std::string NameOf(const testing::TestParamInfo<EveryReward::ParamType>& info) {
    constexpr const char* kSources[] = {"Event", "Leaves", "Bomb", "Water", "CountDown"};
    return ToString(std::get<Type>(info.param)) + "From" +
           kSources[static_cast<int>(std::get<Source>(info.param))];
}

using testing::Combine;
using testing::Values;
// Only a key or the booster can open locks, and those have tests of their own.
INSTANTIATE_TEST_SUITE_P(
    AnySource, EveryReward,
    Combine(Values(Source::Event, Source::Leaves, Source::Bomb, Source::Water, Source::CountDown),
            Values(Type::AddMoves, Type::Scissors, Type::PlaceJoker, Type::Broom, Type::Tornado, Type::Stork,
                   Type::IncreaseCounter, Type::IncreaseCardRank)),
    NameOf);
// This reward removes the card it is released from, so it is paired with sources that sit on one.
// Released by a countdown, or with no parent at all, it is refused, as the next test shows.
INSTANTIATE_TEST_SUITE_P(OnACard, EveryReward,
                         Combine(Values(Source::Bomb, Source::Water), Values(Type::RemoveCard)), NameOf);
// A swap is played for a countdown alone; with a card as its parent it is logged as not
// implemented.
INSTANTIATE_TEST_SUITE_P(OnACountDown, EveryReward,
                         Combine(Values(Source::CountDown), Values(Type::SwapCard)), NameOf);

TEST_F(RewardTest, WhatCannotBePlayedIsLoggedAndChangesNothing) {
    level.AddCard(kStays, {StillCountDown({})});
    level.AddCard(kFits);
    Deal();
    PlayCard(2);
    Object& countDown = Card(1).features.at(0)->Self();
    // Each case holds a reward, the object that releases it and a part of the expected error. The
    // card values 52 and -1 lie just outside the range, which runs from 0 to 51, and the stork
    // finds no frog on this board.
    const std::tuple<GameRewardData, Ref<Object>, std::string> cases[] = {
        {{Type::ShowCards}, {}, "Reward type: ShowCards Could not be played"},
        {{static_cast<Type>(77)}, {}, "Reward type: 77 Could not be played"},
        {{Type::SwapCard, 3},
         Card(1).Self(),
         "PlaySwapCard for non countdown not implemented, parent:Card_1"},
        {{Type::SwapCard, 52}, countDown, "52 is not the value of a card"},
        {{Type::SwapCard, -1}, countDown, "-1 is not the value of a card"},
        {{Type::RemoveCard}, countDown, "no card to remove"},
        {{Type::RemoveCard}, {}, "no card to remove"},
        {{Type::Stork, 1}, {}, "There is no vulnerable frog!"}};
    for (const auto& [reward, parent, error] : cases) {
        GameRewardScript::PlayReward(reward, false, parent);
        // One matcher in the list means exactly one error for each reward, so a second message
        // would fail the case too.
        EXPECT_THAT(driver->TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
        EXPECT_TRUE(IsOnBoard(1) && Card(1).Rank() == kStays && Level().ready) << error;
    }
}

TEST_F(RewardTest, RemovingTheLastCardEndsTheLevel) {
    level.AddCard(kStays, {Bomb(1)});
    CountEveryMove();
    Deal();
    // Drawing counts as a move and sets off the bomb, which takes the only card with it. The level
    // must then end although no card was played from the board.
    Tap("DockDeck");
    WaitForWindow("WindowLevelCompleted");
}

TEST_F(RewardTest, ACardRemovedFromUnderLeavesUncoversThoseBeneath) {
    level.AddCard(kStays);
    level.AddCard(kStays, {Leaves(), Bomb(1)});
    // Card 2 lies on card 1. When the bomb takes card 2 away, leaves and all, card 1 must count as
    // uncovered; the undo has to bring back both the cover and the leaves.
    level.Cover(1, 2);
    CountEveryMove();
    Deal();
    Draw();
    EXPECT_FALSE(IsOnBoard(2));
    EXPECT_FALSE(Card(1).IsCardOverlapped());
    Undo();
    EXPECT_TRUE(Card(1).IsCardOverlapped() && Card(2).HasActiveFeature(XClick));
}

TEST_F(RewardTest, ACounterStepSparesAnUncoveredBombOnceAndSkipsARemovedCard) {
    LoadedFeatureData2 flood = Water(FeatureWater::MaxAmount);
    flood.Reward = {Type::RemoveCard};
    level.AddCard(kStays, {Bomb(1)});
    level.AddCard(kFits);
    level.AddCard(kStays, {flood, Frog(5)});
    level.AddCard(kStays);
    level.Cover(1, 2);
    CountEveryMove();
    Deal();
    // Playing card 2 uncovers the bomb within the same move, so its count stays at 1. The full
    // water on card 3 goes off in that step and removes its card, and the frog on it must not be
    // stepped or counted afterwards. The draw that follows is the bomb's first real step, which
    // takes card 1.
    PlayCard(2);
    EXPECT_EQ(On<FeatureBomb>(1).AmountActive, 1);
    EXPECT_FALSE(IsOnBoard(3));
    EXPECT_TRUE(GameRewardScript::GetVulnerableFrogCards().empty()) << "the frog went with its card";
    Draw();
    EXPECT_FALSE(IsOnBoard(1));
}

TEST_F(RewardTest, TheTornadoSweepsFromTheRightAndPassesOverCardsThatHaveGone) {
    level.AddCards({1, 2, 3, 4, 5, 6, 7, 8, 9});
    level.Cover(2, 9);
    Deal();
    GameRewardScript::PlayReward({Type::Tornado}, false, {});
    // Card 3 is removed while the tornado is already on its way, so the sweep meets a card that
    // has gone.
    GameRewardScript::PlayReward({Type::RemoveCard}, true, Card(3).Self());
    EXPECT_FALSE(Level().ready);
    Settle();

    std::vector<int> gone;
    for (const Ref<CardScript>& card : Play().inactiveCards) gone.push_back(card->Id);
    // Card 3 must have left the board exactly once, by its own removal and not again by the sweep.
    // It is taken out of the list so that the rest shows the order of the sweep.
    EXPECT_EQ(std::erase(gone, 3), 1u);
    // Card 2 is missing because card 9 covered it when the sweep began. Seven swept cards at 100
    // points each make the 700 below, so the removed card scored nothing. Card 1 is swept last and
    // ends on the dock.
    EXPECT_THAT(gone, testing::ElementsAre(8, 9, 7, 6, 5, 4, 1));
    EXPECT_EQ(Level().score, 700);
    EXPECT_EQ(Level().dock.rank, 1);
}

TEST_F(RewardTest, TheStorkTakesTheMiddleFrogAndScaresAsManyMoreAsItsValue) {
    for (int id = 1; id <= 6; ++id) level.AddCard(kStays, {Frog(9)}).Y = 390;
    // The record counts from 0, so this is card 4, set apart from the row of the other frogs to be
    // the one the stork takes.
    level.record.Cards[3].Y = 228;
    level.AddCard(kStays);
    level.Cover(1, 7);
    Deal();
    // Of six frogs, the one on card 1 is covered and cannot be chosen, which leaves five. The
    // stork takes one and scares three more, so one vulnerable frog remains at the end.
    GameRewardScript::PlayReward({Type::Stork, 3}, false, {});
    EXPECT_FALSE(Level().ready);
    Wait(3);
    EXPECT_TRUE(Card(4).features.empty() && Card(4).isShown);
    EXPECT_TRUE(Card(1).HasActiveFeature(MovingCountingBlocker)) << "it is covered";
    EXPECT_EQ(GameRewardScript::GetVulnerableFrogCards().size(), 1u);
}

// The counter step comes after the stork has chosen: two frogs hop on, and card 4 goes with its frog.
TEST_F(RewardTest, TheStorkScaresTheFrogsItChoseWhereverTheyHaveHoppedSinceButNotOffTheBoard) {
    LoadedFeatureData2 flood = Water(FeatureWater::MaxAmount);
    flood.Reward = {Type::RemoveCard};
    level.AddCard(kStays, {Frog(5)}).Y = 228;
    level.AddCard(kStays, {Frog(5)}).Y = 390;
    level.AddCard(kStays, {Frog(5)}).Y = 390;
    level.AddCard(kStays, {flood, Frog(5)}).Y = 390;
    level.AddCards({kStays, kStays, kStays});
    // A value of 3 means one frog taken and three scared, which is all four on this board.
    level.AddEvent(TriggerType::CardsEvery, 1, Type::Stork, 3);
    CountEveryMove();
    Deal();

    Draw();
    Wait(2);
    for (const Ref<CardScript>& card : Play().cards)
        EXPECT_FALSE(card->HasActiveFeature(MovingCountingBlocker)) << card->Self().name;
    // One card fewer than dealt: card 4 was removed by its own water, not by the stork.
    EXPECT_EQ(Play().cards.size(), level.record.Cards.size() - 1);
    EXPECT_FALSE(IsOnBoard(4));
    // The feature can still be read after its card has left the board. Its count of 5 shows that
    // the frog was neither stepped nor scared once it was gone.
    EXPECT_EQ(On<FeatureFrog>(4).AmountActive, 5);
}

/// Card 1 slides at every counter step; card 2 releases a tornado at the first. Card 5 stays covered.
class TornadoWhileSliding : public RewardTest, public testing::WithParamInterface<bool> {};

TEST_P(TornadoWhileSliding, ATornadoReleasedWhileACardSlidesSweepsOnceTheSlideHasEnded) {
    const GameRewardData tornado{Type::Tornado};
    LoadedFeatureData2 flood = Water(FeatureWater::MaxAmount);
    flood.Reward = tornado;
    level.AddCard(kStays, {Moving(0, 49)});
    level.AddCard(kStays, {GetParam() ? Bomb(1, tornado) : flood});
    level.AddCards({kStays, kStays, kStays, kStays});
    level.Cover(5, 6, FeatureMovingCard::kLayouts);
    CountEveryMove();
    Deal();

    Tap("DockDeck");
    // A quarter of a second falls within the slide: the pausing animation is running and the
    // tornado has to hold back.
    Wait(0.25);
    EXPECT_TRUE(Play().PausingAnimPlaying);
    EXPECT_FALSE(GameRewardScript::IsTornadoPlaying());
    Settle();
    // One sound means one sweep; a release that was both delayed and played at once would give
    // two.
    EXPECT_EQ(std::ranges::count(driver->TakeSounds(), "Sounds_FullScreenEffects_Tornado"), 1);
    std::vector<int> left;
    for (const Ref<CardScript>& card : Play().cards) left.push_back(card->Id);
    EXPECT_THAT(left, testing::ElementsAre(5));
}

INSTANTIATE_TEST_SUITE_P(Released, TornadoWhileSliding, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByABomb" : "ByWater"; });

// The offset of the frog's jump in level units, and the value expected of the animator's "Front"
// flag when the stork holds it.
struct Hold {
    int right, up;
    bool front;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter in its output.
void PrintTo(const Hold& hold, std::ostream* out) {
    *out << (hold.right == 0 && hold.up == 0 ? "Stayed" : "Jumped" + WayName(hold.right, hold.up));
}

class StorkHolds : public RewardTest, public testing::WithParamInterface<Hold> {};

TEST_P(StorkHolds, TheStorkHoldsAFrogByTheWayItFaces) {
    const auto [right, up, front] = GetParam();
    LoadedCardData2& frogCard = level.AddCard(kStays, {Frog(5)});
    frogCard.X = 400;
    frogCard.Y = 300;
    LoadedCardData2& target = level.AddCard(kStays);
    target.X = static_cast<std::int16_t>(400 + right);
    // Y is smaller further up, so the offset is subtracted. A jump of 150 to the left and 150 up
    // puts the target at 250, 150.
    target.Y = static_cast<std::int16_t>(300 - up);
    CountEveryMove();
    Deal();
    // Without an offset no move is made, so the frog keeps the direction it had when dealt.
    // Otherwise the draw makes it jump to the target card.
    if (right != 0 || up != 0) Draw();
    Wait(0.5);

    GameRewardScript::PlayReward({Type::Stork, 1}, false, {});
    EXPECT_EQ(Play().Level().Self().Child<Animator>("StorkEffect/Graphics").GetBool("Front"), front);
}

// A frog that has not jumped looks up its card.
INSTANTIATE_TEST_SUITE_P(Ways, StorkHolds,
                         testing::Values(Hold{0, 0, true}, Hold{150, 0, true}, Hold{-150, 0, false},
                                         Hold{0, -150, false}, Hold{-150, 150, false},
                                         Hold{150, -150, true}));

}  // namespace
}  // namespace VEY::Brackwell
