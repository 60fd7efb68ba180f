#pragma once

#include <optional>
#include <string>

#include "records/LevelRecords.h"

namespace VEY::Brackwell {

/// 2 with a moving card on the board, else 1.
int CountLayouts(const LoadedLocationData2& level);

/// Why this level of the episode cannot be played, if there is a reason. Reading a file checks only its form.
std::optional<std::string> FindLevelFault(const EpisodeData& episode, const LoadedLocationData2& level);

}  // namespace VEY::Brackwell
