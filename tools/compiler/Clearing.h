#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "records/MainRecords.h"

namespace VEY::Brackwell::Compiler {

// Takes the board apart as a player with boundless luck would, to find blockers whose keys lie out of reach.
class Clearing {
public:
    explicit Clearing(const LoadedLocationData2& level);

    // The topmost card left, which only its own blocker can be holding; null when the board was cleared.
    const LoadedCardData2* Stuck() const;
    // The blocker that still holds the card, or null.
    const LoadedFeatureData2* BlockerOf(const LoadedCardData2& card);

private:
    bool TakeOne();
    void Release(const LoadedFeatureData2& feature);
    bool IsEverFree(const LoadedCardData2& card) const;

    const LoadedLocationData2& level_;
    std::vector<bool> isTaken_;
    std::map<std::uint8_t, int> opened_;  // By skin
};

}  // namespace VEY::Brackwell::Compiler
