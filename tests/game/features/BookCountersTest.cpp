/*
 * Plays levels of the book itself to check count-downs and bombs over many moves. A test starts
 * its level, finds the features on the board and holds on to them while it takes cards or draws,
 * then compares deck, ranks and counts before and after an undo. The level numbers and expected
 * rewards are tied to the book's data and must change with it.
 */
#include "features/cards/counters/FeatureBomb.h"
#include "features/cards/visitors/FeatureCountDown.h"
#include "game/LevelTest.h"

namespace VEY::Brackwell {
namespace {

/// Plays the book's own levels, from their starting window.
class BookLevel : public LevelTest {
protected:
    void StartBookLevel(int location) {
        Start("GamePlay", location);
        WaitForWindow("WindowLevelStarting");
        // Help is marked as seen before play starts, so that it does not come up in the middle of
        // the test.
        MarkHelpAsSeen();
        Wait(1);
        Tap("PlayButton");
        Settle();
        // Throws away the sounds of the start, so that the first call of Heard counts what came
        // after it.
        driver->TakeSounds();
    }

    // Taking the sounds also clears them, so a second question about the same moment gets 0. Each
    // check therefore covers the time since the last one.
    int Heard(std::string_view sound) {
        return static_cast<int>(std::ranges::count(driver->TakeSounds(), sound));
    }

    /// With the dock turned to fit it.
    void Take(const CardScript& card) {
        // The dock gets the next rank up, and the highest rank, kRanks - 1, wraps round to 0.
        SetDock((card.Rank() + 1) % CardValue::kRanks);
        PlayCard(card.Id);
    }
};

// The first one in the order of the cards, or null while none has been hung on a card yet.
Ref<FeatureCountDown> FindCountDown() {
    for (const Ref<CardScript>& card : PlayScript::Inst->cards) {
        if (auto found = card->GetFeatures<FeatureCountDown>(false); !found.empty()) return found.front();
    }
    return nullptr;
}

bool IsInView(const FeatureCountDown& countDown) {
    // The opacity is checked as well, since an active counter may still be faded out.
    return countDown.Graphics->IsActive() && countDown.Graphics->Child<Graphic>("Counter").Opacity() > 0.99f;
}

TEST_F(BookLevel, TheUndoOfACountDownsTakeGivesItBackToBeWonOnceMoreWithinItsTime) {
    constexpr int kTimedLevel = 43;
    constexpr int kReward = 2;
    StartBookLevel(kTimedLevel);
    Ref<FeatureCountDown> countDown;
    for (int played = 0; !countDown; ++played) {
        // Allows five cards, counted from 0 to 4, then fails instead of playing on without a
        // count-down.
        ASSERT_LT(played, 5) << "the fifth card hangs a count-down on a free one";
        const auto free = std::ranges::find_if(
            Play().cards, [](const auto& card) { return !card->IsCardPlayBlocked() && card->isShown; });
        ASSERT_NE(free, Play().cards.end());
        Take(**free);
        countDown = FindCountDown();
    }

    const int deck = Level().deck;
    // Read before the card is taken, as the undo must give back this time and not a full one.
    const float secondsLeft = countDown->Timer;
    Take(*countDown->ParentCard);
    EXPECT_EQ(Level().deck, deck + kReward);
    EXPECT_FALSE(countDown->IsActive());

    Undo();
    EXPECT_EQ(Level().deck, deck);
    EXPECT_TRUE(countDown->IsActive());
    EXPECT_TRUE(IsInView(*countDown));
    EXPECT_NEAR(countDown->Timer, secondsLeft, 0.1f);

    // Taken again, it must pay 2 once more and not 4, and the next undo must bring the deck back
    // to where it was.
    Take(*countDown->ParentCard);
    EXPECT_EQ(Level().deck, deck + kReward);
    Undo();
    EXPECT_EQ(Level().deck, deck);

    // It runs on from where it stood, and pays nothing once it has run out.
    Wait(secondsLeft + 1);
    EXPECT_FALSE(countDown->IsActive());
    // The card can still be taken after the time is up, but the deck no longer grows.
    Take(*countDown->ParentCard);
    EXPECT_EQ(Level().deck, deck);
}

struct BombLevel {
    int location;
    GameRewardType reward;
    /// Whether the move that sets the bomb off can be taken back: a placed joker clears the undos.
    bool undoable;
};

// GoogleTest finds this by the type of its argument and names the level in failures instead of
// printing raw bytes.
void PrintTo(const BombLevel& level, std::ostream* out) {
    *out << "level " << level.location;
}

class BombsInTheBook : public BookLevel, public testing::WithParamInterface<BombLevel> {
protected:
    /// Those whose reward leaves their card on the board.
    static std::vector<Ref<FeatureBomb>> BombsThatStay() {
        std::vector<Ref<FeatureBomb>> bombs;
        for (const Ref<CardScript>& card : Play().cards) {
            for (const Ref<FeatureBomb>& bomb : card->GetFeatures<FeatureBomb>(false)) {
                // Bombs with other rewards are left out, since the test needs every card it
                // follows to stay on the board.
                if (bomb->LoadedFeatureData.Reward->Type == GetParam().reward) bombs.push_back(bomb);
            }
        }
        return bombs;
    }

    static std::vector<int> Counts(const std::vector<Ref<FeatureBomb>>& bombs) {
        std::vector<int> counts;
        for (const Ref<FeatureBomb>& bomb : bombs) counts.push_back(bomb->AmountActive);
        return counts;
    }

    static bool HaveGoneOff(const std::vector<Ref<FeatureBomb>>& bombs) {
        // True for an empty list too, which is why the test first asserts that it has found bombs.
        return std::ranges::all_of(bombs, [](const auto& bomb) { return bomb->AmountActive <= 0; });
    }

    static std::vector<int> RanksOf(const std::vector<Ref<FeatureBomb>>& bombs) {
        std::vector<int> ranks;
        for (const Ref<FeatureBomb>& bomb : bombs) ranks.push_back(bomb->ParentCard->Rank());
        return ranks;
    }
};

TEST_P(BombsInTheBook, ABombGoesOffOnceAndTheUndoOfItsStepArmsItAgainWithItsCount) {
    StartBookLevel(GetParam().location);
    const std::vector<Ref<FeatureBomb>> bombs = BombsThatStay();
    ASSERT_FALSE(bombs.empty());

    std::vector<int> countsBefore;
    while (!HaveGoneOff(bombs)) {
        ASSERT_GT(Level().deck, 0) << "the deck ran out before the bombs went off";
        // Overwritten before each draw, so after the loop it holds the counts from just before the
        // last blast. A lone bomb going 2, 1, 0 leaves 1 here.
        countsBefore = Counts(bombs);
        Draw();
    }
    EXPECT_GE(Heard("Sounds_Card_Feature_Bomb_Explode"), 1);
    for (const Ref<FeatureBomb>& bomb : bombs) {
        EXPECT_TRUE(Play().IsOnBoard(*bomb->ParentCard));
        EXPECT_TRUE(bomb->HasExploded() && !bomb->IsArmed());
    }

    if (GetParam().undoable) {
        // Measured after the blast, with its reward already in it. Undo and draw must lead back to
        // this number, so a reward paid twice would show.
        const int deck = Level().deck;
        Undo();
        EXPECT_EQ(Counts(bombs), countsBefore);
        EXPECT_TRUE(std::ranges::all_of(bombs, [](const auto& bomb) { return bomb->IsArmed(); }));
        Draw();
        EXPECT_TRUE(HaveGoneOff(bombs));
        EXPECT_GE(Heard("Sounds_Card_Feature_Bomb_Explode"), 1);
        EXPECT_EQ(Level().deck, deck) << "the same draw, and the same reward";
    }

    // Every later draw is a plain one: one card fewer, the drawn card on the dock, the bombs' cards alone.
    const std::vector<int> ranks = RanksOf(bombs);
    const std::vector<int> counts = Counts(bombs);
    // Draws the deck empty. Each check would catch a second blast by one kind of reward: added
    // moves spoil the deck's count, a placed joker shows on the dock, and a raised card changes
    // the ranks.
    for (int deck = Level().deck; deck > 0; --deck) {
        SCOPED_TRACE(fmt::format("{} cards in the deck", deck));
        Draw();
        EXPECT_EQ(Level().deck, deck - 1);
        EXPECT_NE(Level().dock.rank, CardValue::Joker().rank);
        EXPECT_EQ(Heard("Sounds_Card_Feature_Bomb_Explode"), 0);
        EXPECT_EQ(RanksOf(bombs), ranks);
        EXPECT_EQ(Counts(bombs), counts);
    }
}

// One level for each kind of reward that leaves the bomb's card in place. The joker's level skips
// the undo part.
INSTANTIATE_TEST_SUITE_P(Levels, BombsInTheBook,
                         testing::Values(BombLevel{58, GameRewardType::AddMoves, true},
                                         BombLevel{139, GameRewardType::PlaceJoker, false},
                                         BombLevel{55, GameRewardType::IncreaseCardRank, true}),
                         [](const auto& info) { return fmt::format("Level{}", info.param.location); });

}  // namespace
}  // namespace VEY::Brackwell
