/*
 * Finds out whether a level can be cleared by taking cards one at a time until none can go. Each
 * card taken may add to the opened_ counts and so free a card passed over earlier, which is why
 * every search starts afresh from the end of the list. Stuck and BlockerOf then describe what
 * remained when the constructor's loop ended.
 */
#include "compiler/Clearing.h"

#include <algorithm>
#include <cstdint>

#include "compiler/CardOptions.h"

namespace VEY::Brackwell::Compiler {

Clearing::Clearing(const LoadedLocationData2& level) : level_(level), isTaken_(level.Cards.size()) {
    // An event may fire any number of times, so one that cuts roses is trusted to cut them all.
    for (const GameEventData& event : level.Events) {
        if (event.GameReward->Type == GameRewardType::Scissors) opened_[kRoseSkin] = INT16_MAX;
    }
    while (TakeOne()) {
    }
}

const LoadedCardData2* Clearing::Stuck() const {
    for (std::size_t i = isTaken_.size(); i-- > 0;) {
        if (!isTaken_[i]) return &level_.Cards[i];
    }
    return nullptr;
}

// A blocker holds while its value exceeds what was opened for its skin: two locks still hold after
// one key. Looking up a new skin adds a zero to the map, so this cannot be const.
const LoadedFeatureData2* Clearing::BlockerOf(const LoadedCardData2& card) {
    for (const LoadedFeatureData2& feature : card.Features) {
        if (feature.Type == CardFeatureType::Blocked && feature.Value > opened_[feature.Skin])
            return &feature;
    }
    return nullptr;
}

bool Clearing::TakeOne() {
    for (std::size_t i = isTaken_.size(); i-- > 0;) {
        const LoadedCardData2& card = level_.Cards[i];
        if (isTaken_[i] || BlockerOf(card) || !IsEverFree(card)) continue;
        isTaken_[i] = true;
        for (const LoadedFeatureData2& feature : card.Features) Release(feature);
        return true;
    }
    return false;
}

void Clearing::Release(const LoadedFeatureData2& feature) {
    if (!feature.Reward) return;
    if (feature.Reward->Type == GameRewardType::Scissors) opened_[kRoseSkin] += feature.Reward->Value;
    // A key opens blockers of its own skin, while a Scissors reward opens roses whatever feature
    // carries it.
    if (feature.Reward->Type == GameRewardType::UnblockCards) opened_[feature.Skin] += feature.Reward->Value;
}

// One layout without a remaining card on top is enough. Ids start at 1, hence the subtraction to
// reach isTaken_.
bool Clearing::IsEverFree(const LoadedCardData2& card) const {
    for (std::size_t layout = 0; layout < card.OverlapList.size(); ++layout) {
        const auto covers = [&](const LoadedCardData2& other) {
            return !isTaken_[other.Id - 1] && std::ranges::count(other.OverlapList[layout], card.Id) > 0;
        };
        if (std::ranges::none_of(level_.Cards, covers)) return true;
    }
    return false;
}

}  // namespace VEY::Brackwell::Compiler
