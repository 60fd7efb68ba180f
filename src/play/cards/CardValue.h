#pragma once

#include <cstdint>

namespace VEY::Brackwell {

enum class CardSuitEnum : std::int16_t { Any = -1, Hearts, Tiles, Clovers, Pikes };

/// A suit and a rank, Ace being 0, and the two ways of writing them as one number.
struct CardValue {
    static constexpr int kSuits = 4;
    static constexpr int kRanks = 13;
    static constexpr int kCount = kSuits * kRanks;
    static constexpr int kJokerRank = -1;

    int suit = 0;
    int rank = 0;

    static constexpr CardValue Joker() { return {static_cast<int>(CardSuitEnum::Any), kJokerRank}; }
    constexpr bool IsJoker() const { return rank == kJokerRank || suit == Joker().suit; }

    /// The form of the deck's value list and of the swap reward, from 0 to 51. Jokers have none.
    static constexpr CardValue FromDeckCode(int code) { return {code % kSuits, code / kSuits}; }
    constexpr int DeckCode() const { return rank * kSuits + suit; }

    /// The form of the dock's history. Every joker is -14: with a suit it would read back as a King.
    static constexpr CardValue FromHistoryCode(int code) { return {code / kRanks, code % kRanks}; }
    constexpr int HistoryCode() const { return IsJoker() ? -kRanks - 1 : suit * kRanks + rank; }

    /// One rank apart, King and Ace being neighbours, or either one a joker.
    constexpr bool Follows(CardValue other) const {
        if (IsJoker() || other.IsJoker()) return true;
        const int gap = (rank - other.rank + kRanks) % kRanks;
        return gap == 1 || gap == kRanks - 1;
    }

    /// Each wrap past the King goes one suit down, and each past the Ace one suit up.
    constexpr CardValue Raised(int amount) const {
        const int raised = Wrapped(rank + amount, kRanks);
        const int wraps = (rank + amount - raised) / kRanks;
        return {Wrapped(suit - wraps, kSuits), raised};
    }

    friend constexpr bool operator==(CardValue, CardValue) = default;

private:
    static constexpr int Wrapped(int number, int period) { return (number % period + period) % period; }
};

}  // namespace VEY::Brackwell
