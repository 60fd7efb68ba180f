#pragma once

#include <span>
#include <string>

#include "compiler/LevelSource.h"

namespace VEY::Brackwell::Compiler {

// Every board as dealt, in one SVG picture: free cards are white, covered ones red, or tan when face up.
// Features are named on their cards, and a dashed outline shows where a moving card goes.
std::string DrawContactSheet(std::span<const EpisodeSource> episodes);

}  // namespace VEY::Brackwell::Compiler
