#pragma once

#include <filesystem>

#include "compiler/LevelSource.h"

namespace VEY::Brackwell::Compiler {

// Reads an episode's file (docs/levels.md), with its cards stacked and their overlaps worked out.
EpisodeSource ReadEpisode(const std::filesystem::path& file);

}  // namespace VEY::Brackwell::Compiler
