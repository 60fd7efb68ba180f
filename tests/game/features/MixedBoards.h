#pragma once

#include "game/features/FeatureTest.h"
#include "game/play/RandomPlay.h"

namespace VEY::Brackwell {

/// Random play on boards with every kind of feature, several to a card, and events that drive them.
class MixedBoards : public RandomPlay {
protected:
    TestLevel MixedBoard();
    std::string Describe(const CardScript& card) const override;

private:
    Features::Feature RandomFeature(bool mayMove);
    Features::Reward RandomReward();
    Features::Value Between(int low, int high) {
        return static_cast<Features::Value>(random.Range(low, high + 1));
    }
};

}  // namespace VEY::Brackwell
