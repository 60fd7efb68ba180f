#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bot/LevelPlayer.h"

namespace VEY::Brackwell::Bot {

struct SurveyPlan {
    DriverOptions options;
    std::vector<int> locations;
    int games = 0;
    /// Game n of each level, counting from 0, has the seed `firstSeed` + n.
    std::uint64_t firstSeed = 0;
    int workers = 1;
};

/// For each location of the plan, its games in the order of their seeds. They are played in child processes,
/// since a process holds one game at a time. Throws if any game fails, having said which on standard error.
std::vector<std::vector<GameResult>> Survey(const SurveyPlan& plan,
                                            const std::function<void(std::size_t gamesPlayed)>& onProgress);

}  // namespace VEY::Brackwell::Bot
