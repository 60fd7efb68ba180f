#pragma once

#include "compiler/LevelSource.h"
#include "compiler/SourceLine.h"

namespace VEY::Brackwell::Compiler {

// The cards of a "card", "row", "arc" or "peak" line, lowest first, with their options applied.
std::vector<CardSource> ReadShape(SourceLine& line);

}  // namespace VEY::Brackwell::Compiler
