#pragma once

#include "game/LevelTest.h"

namespace VEY::Brackwell {

/// The record of each kind of feature.
namespace Features {

using Feature = LoadedFeatureData2;
using Reward = std::optional<GameRewardData>;
using Value = std::int16_t;
using enum CardFeatureType;

inline Feature Locks(Value count) {
    return {Blocked, count, 2, {}};
}
inline Feature Roses(Value count) {
    return {Blocked, count, 1, {}};
}
inline Feature Key(Value opens = 1) {
    return {Unblocker, 0, 0, GameRewardData{GameRewardType::UnblockCards, opens}};
}
inline Feature Scissors(Value cuts = 1) {
    return {Unblocker, 0, 1, GameRewardData{GameRewardType::UnblockCards, cuts}};
}
inline Feature Leaves(Reward reward = {}) {
    return {XClick, 0, 0, reward};
}
inline Feature Magnet() {
    return {Changeling, 0, 0, {}};
}
inline Feature RankChanger(Value by = 1) {
    return {Changer, 0, 0, GameRewardData{GameRewardType::IncreaseCardRank, by}};
}
inline Feature Bomb(Value count, Reward reward = GameRewardData{GameRewardType::RemoveCard}) {
    return {Counter, count, 1, reward};
}
inline Feature Water(Value level) {
    return {Counter, level, 0, GameRewardData{GameRewardType::IncreaseCardRank, 1}};
}
inline Feature Frog(Value count) {
    return {MovingCountingBlocker, count, 0, {}};
}
/// The skins are down, right and turn.
inline Feature Moving(std::uint8_t skin, Value by) {
    return {MovingCard, by, skin, {}};
}
inline Feature StillCountDown(Reward reward) {
    return {CountdownTimed, 5, 0, reward};
}
inline Feature ButterflyAt(Value cell = 7) {
    return {Butterfly, cell, 0, {}};
}
inline Feature Fireflies() {
    return {Firefly, 0, 0, {}};
}

}  // namespace Features

/// Names a way across the board in layout pixels, as in "Left150Up100", for the names of tests.
inline std::string WayName(int right, int up) {
    return fmt::format("{}{}{}{}", right < 0 ? "Left" : "Right", std::abs(right), up < 0 ? "Down" : "Up",
                       std::abs(up));
}

class FeatureTest : public LevelTest {
protected:
    /// Ranks count from the Ace; with this one on the dock, `kFits` can be played and `kStays` cannot.
    static constexpr int kDock = 4;
    static constexpr int kFits = 5;
    static constexpr int kStays = 10;

    void CountEveryMove(std::int16_t by = 1) {
        level.AddEvent(TriggerType::CardsEvery, 1, GameRewardType::IncreaseCounter, by);
    }
    void Deal() {
        StartLevel(level, kDock);
        driver->TakeSounds();
    }
    bool Heard(std::string_view sound) { return std::ranges::count(driver->TakeSounds(), sound) > 0; }

    /// The card's first, active or not.
    template <class Kind>
    static Kind& On(int id) {
        return *Card(id).GetFeatures<Kind>(false).at(0);
    }
    /// Whether this child of the feature's `Graphics` is in full view.
    static bool IsDrawn(const FeatureScript& feature, std::string_view part) {
        return feature.Graphics->Child<Graphic>(part).Opacity() > 0.99f;
    }

    TestLevel level;
};

}  // namespace VEY::Brackwell
