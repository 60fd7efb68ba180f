/*
 * Deals card values from a list of shuffled deck codes, and adds a full deck whenever the list
 * runs low or holds nothing that a record allows. Equal ranks side by side are partly broken up
 * after each shuffle.
 */
#include "play/cards/DeckValues.h"

#include <algorithm>

#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr std::size_t kRefillAt = 5;
constexpr int kMostSteps = 101;
constexpr float kChanceToLeaveAPair = 0.5f;

bool Allows(const ByteArray& filter, int number) {
    return filter.IsAbsent() || std::ranges::find(filter, number) != filter.end();
}

int RankOf(int code) {
    return CardValue::FromDeckCode(code).rank;
}

}  // namespace

std::optional<CardValue> DeckValues::Take(const LoadedCardData2& record, Random& random) {
    const auto findFirstAllowed = [&] {
        return std::ranges::find_if(codes_, [&](int code) {
            const CardValue value = CardValue::FromDeckCode(code);
            return Allows(record.RanksList, value.rank) && Allows(record.SuitsList, value.suit);
        });
    };
    if (codes_.size() <= kRefillAt) AddNewDeck(random);
    // The list may hold codes yet none that passes the filters. A whole deck has each rank in each
    // suit, so a miss after this means that the filters admit no card.
    if (findFirstAllowed() == codes_.end()) AddNewDeck(random);

    const auto found = findFirstAllowed();
    if (found == codes_.end()) return std::nullopt;
    const CardValue value = CardValue::FromDeckCode(*found);
    codes_.erase(found);
    return value;
}

void DeckValues::AddNewDeck(Random& random) {
    for (int code = 0; code < CardValue::kCount; ++code) codes_.push_back(code);
    random.Shuffle(codes_);

    int steps = 0;
    while (SeparateEqualRanks(random, steps)) {
        // `steps` counts passes and swap tries together, so the loop ends even if chance keeps
        // making new pairs. The list is then kept as it stands.
        if (steps < kMostSteps) continue;
        Api::LogWarning("AddNewDeck() reached max loops");
        return;
    }
}

/// One pass over the list; tells whether it found a pair to part.
bool DeckValues::SeparateEqualRanks(Random& random, int& steps) {
    ++steps;
    bool changed = false;
    for (int place = 1; place < std::ssize(codes_); ++place) {
        if (RankOf(codes_[place]) != RankOf(codes_[place - 1]) || random.Value() <= kChanceToLeaveAPair)
            continue;
        SwapAway(place, random, steps);
        changed = true;
    }
    return changed;
}

void DeckValues::SwapAway(int place, Random& random, int& steps) {
    do {
        const int other = random.Range(0, static_cast<int>(codes_.size()));
        ++steps;
        // Swapping with itself or its equal neighbour would leave the pair together, so another
        // place is drawn.
        if (other != place && other != place - 1) return std::swap(codes_[place], codes_[other]);
    } while (steps < kMostSteps);
}

}  // namespace VEY::Brackwell
