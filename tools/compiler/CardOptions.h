#pragma once

#include <string_view>

#include "compiler/LevelSource.h"

namespace VEY::Brackwell::Compiler {

inline constexpr std::uint8_t kRoseSkin = 1;  // Of roses, and of the scissors that cut them
inline constexpr std::uint8_t kLockSkin = 2;  // Of locks, and of their keys
inline constexpr std::uint8_t kWaterSkin = 0;
inline constexpr std::uint8_t kBombSkin = 1;

// Reads a reward such as "Broom" or "AddMoves=2".
GameRewardData ParseReward(std::string_view word);

// Applies one word such as "turn=15", "locks=2" or "bomb=5:RemoveCard".
void ApplyOption(CardSource& card, std::string_view word);

// The word that writes the feature in a level.
std::string_view NameOf(const LoadedFeatureData2& feature);

}  // namespace VEY::Brackwell::Compiler
