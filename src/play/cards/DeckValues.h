#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "play/cards/CardValue.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

/// The one list from which board, deck and dock cards take their values. It refills itself with shuffled
/// packs.
class DeckValues {
public:
    /// Removes the first value that the record allows. None if even a fresh pack has no such value.
    std::optional<CardValue> Take(const LoadedCardData2& record, Random& random);
    /// Adds a pack and shuffles the whole list, so that equal ranks seldom follow each other.
    void AddNewDeck(Random& random);
    void Clear() { codes_.clear(); }

    /// As `CardValue::DeckCode`, the next one first.
    const std::vector<int>& Codes() const { return codes_; }

private:
    bool SeparateEqualRanks(Random& random, int& steps);
    void SwapAway(int place, Random& random, int& steps);

    std::vector<int> codes_;
};

}  // namespace VEY::Brackwell
