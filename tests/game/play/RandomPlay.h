#pragma once

#include "game/LevelTest.h"

namespace VEY::Brackwell {

/// Taps a board at random, by a seed, and checks the move rule and undo along the way.
class RandomPlay : public LevelTest, public testing::WithParamInterface<int> {
protected:
    /// Random covers and a few jokers, with combos counting. Add features and events before starting it.
    TestLevel RandomBoard(int layouts = 1);
    /// Makes that many taps, legal or not and often in the middle of animations, or plays until the level
    /// ends. Whenever it undoes a move, the game must be as it was before that move.
    void TapAtRandom(int taps);

    /// All that an undo must restore, a line for each thing.
    virtual std::vector<std::string> Snapshot() const;
    /// The part of the snapshot for one card. A board with features adds those that undo restores.
    virtual std::string Describe(const CardScript& card) const;
    /// Called before each tap: the place for a booster, or anything else that should interfere.
    virtual void Interfere() {}

    Random random{static_cast<std::uint64_t>(GetParam())};

private:
    void TapACard();
    void Move(const std::function<void()>& tap);
    void UndoAndCompare();

    /// For each undo group, the game before its move. None where the deck was still being filled.
    std::vector<std::optional<std::vector<std::string>>> before_;
};

}  // namespace VEY::Brackwell
